// The main window with its real start-up, driven the way a person drives it: key presses in the
// edit fields, mouse presses on the maze view, clicks on buttons, radio buttons and menu items,
// real timers. Message boxes are answered with OK at once and recorded; file dialogs are
// answered in advance.
#include <sys/stat.h>

#include <QAbstractItemModelTester>
#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTreeView>
#include <QtTest>
#include <algorithm>
#include <clocale>
#include <filesystem>
#include <functional>
#include <memory>

#include "console/Program.h"
#include "control/Words.h"
#include "ui/Accessibility.h"
#include "ui/FileDialogs.h"
#include "ui/HelpWindow.h"
#include "ui/MessageBoxes.h"
#include "ui/PictureView.h"
#include "ui/StepReplayView.h"
#include "ui/TAboutBox.h"
#include "ui/TForm1.h"
#include "ui/TForm7.h"
#include "ui/Translations.h"
#include "views/StepPicture.h"

using namespace tobrik;

namespace {
const QString UnavailablePort = QStringLiteral("/nonexistent/tobrik-test-port");

WindowOptions Options(const std::string& pictures = TOBRIK_PICTURES) { return {pictures, UnavailablePort, 1}; }

// A menu's or menu item's caption as it reads, without the mnemonic the window gives it.
QString Caption(const QAction* action) { return Accessibility::WithoutMnemonic(action->text()); }

int ObstacleCount(const Core& core) {
  int count = 0;
  for (int x = 1; x <= 11; ++x)
    for (int y = 1; y <= 11; ++y) count += core.S.WorldGrid[x][y] == Obstacle;
  return count;
}

// Types text the way a keyboard does, one key press and release per character (any Unicode text).
void Type(QWidget* widget, const QString& text) {
  for (const QChar ch : text) {
    QKeyEvent press(QEvent::KeyPress, ch.isLetter() ? int(Qt::Key_unknown) : ch.unicode(), Qt::NoModifier, ch);
    QKeyEvent release(QEvent::KeyRelease, press.key(), Qt::NoModifier, ch);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
  }
}

// Clicks a radio button or check box on its indicator, where a click always lands.
void ClickIndicator(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2)); }

// Calls back at every paint event of the widgets it watches.
class PaintSpy : public QObject {
 public:
  std::function<void(QObject*)> painted;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && painted) painted(watched);
    return false;
  }
};
}  // namespace

class MainWindowTests : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TForm1> form;
  TAboutBox* about = nullptr;
  TForm7* legend = nullptr;

  template <class W = QWidget>
  W* widget(Ctl c) {
    W* w = qobject_cast<W*>(form->Widget(c));
    if (!w) qFatal("control %d is not of the expected kind", static_cast<int>(c));
    return w;
  }
  QLineEdit* edit(Ctl c) { return widget<QLineEdit>(c); }
  // What an image control shows: the widget painted as on the screen.
  QImage shown(Ctl image) { return widget<PictureView>(image)->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  // The step log: its view, its rows and a cell's text.
  QTreeView* logView() { return widget<QTreeView>(Ctl::LogListView); }
  int logRows() { return logView()->model()->rowCount(); }
  QModelIndex logRow(int row) { return logView()->model()->index(row, 0); }
  QString logText(int row, int column) { return logView()->model()->index(row, column).data().toString(); }
  QImage pictureOf(Ctl image) { return form->Pictures().Picture(image).convertToFormat(QImage::Format_RGB32); }
  QStringList notices() { return MessageBoxes::RecordedTexts(); }
  Cell robot() { return form->core().S.Robot; }
  Cell goal() { return form->core().S.Goal; }
  // A new window on seed 4 with a generated maze of 30 obstacles and `method` chosen; false when the
  // window is not shown.
  bool startOnSeed4Maze(Ctl method) {
    form.reset();
    WindowOptions options = Options();
    options.seed = 4;
    form = std::make_unique<TForm1>(options);
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) return false;
    edit(Ctl::ObstacleAmmountEdit)->setText(QStringLiteral("30"));
    QTest::mouseClick(widget(Ctl::GenerateModelButton), Qt::LeftButton);
    ClickIndicator(widget(method));
    return true;
  }

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void startUpBuildsTheWindowFromTheControlTable();
  void startUpReportsAnUnavailablePort();
  void startUpErrorEndsTheStartUp();
  void platformErrorAbortsTheHandlerAndTheWindowGoesOn();

  void typedObstacleCountIsCheckedAndEnterGenerates();
  void keyFilterDiscardsNonDigits();
  void fieldHoldingNoNumberCanStillBeEdited();
  void mousePressesOnTheMazeView();
  void leavingAnEmptiedGoalField();

  void methodSelectionShowsAndHidesGroups();
  void humanTestModeEnteredAndLeft();
  void arrowKeysSteerInTestMode();
  void reachingTheGoalInTestModeSaysSo();
  void menuItemDoesWhatItsButtonDoes_data();
  void menuItemDoesWhatItsButtonDoes();

  void exportedPicturesAreWrittenAndOverwritten();
  void mazeSavedAndLoadedThroughTheDialogs();
  void fifoChosenAsAMazeOrGenotypeIsRefusedWithoutWaiting();
  void secondaryWindowsAndHelp();
  void qtDialogsSpeakSlovak();
  void fileDialogsShowNamesSizesAndDatesWhole();
  void genotypeCountsOfFiveDigitsFitTheirCells();
  void modificationCountKeepsItsGap();
  void koniecClosesTheWindow();

  void timerWithIntervalZeroNeverFiresUntilGivenOne();
  void modelRunReachesTheGoalOnRealTimers();
  void stepChosenInTheLogShowsWhileTheRunGoesOn();
  void brokenPictureStopsTheAutomaticRunWithOneBox();
  void viewedRowStaysChosenAndInSightWhileTheLogGrows();
  void stepLogOnScreenIsWhatAPlainTreeViewPaints();
  void fastRunPaintsEachFrameFromOneStep();
  void fastRunShowsWhatTheModelRunShows_data();
  void fastRunShowsWhatTheModelRunShows();
  void comparisonWindowComesFromItsModule();
};

void MainWindowTests::initTestCase() {
  MessageBoxes::SetAutoOk(true);
  QApplication::setQuitOnLastWindowClosed(false);  // "Koniec" closes a window, not the test
  // Distances are compared as written with a decimal point, whatever the machine's locale.
  std::setlocale(LC_NUMERIC, "C");
}

void MainWindowTests::init() {
  FileDialogs::ClearAnswers();
  FileDialogs::ClearRequests();
  form = std::make_unique<TForm1>(Options());
  about = new TAboutBox(TOBRIK_PICTURES, form.get());
  legend = new TForm7(TOBRIK_PICTURES, form.get());
  form->SetSecondaryWindows(about, legend);
  form->show();
  QVERIFY(QTest::qWaitForWindowExposed(form.get()));
  MessageBoxes::ClearRecorded();
}

void MainWindowTests::cleanup() {
  form.reset();
  MessageBoxes::ClearRecorded();
}

void MainWindowTests::startUpBuildsTheWindowFromTheControlTable() {
  QCOMPARE(form->windowTitle(),
           QStringLiteral("Tobrik - Expertný systém optimalizujúci problém hľadania cesty v bludisku"));
  QCOMPARE(form->centralWidget()->size(), QSize(975, 752));
  QCOMPARE(form->font().family(), QStringLiteral("Arial"));
  QCOMPARE(form->font().pixelSize(), 11);

  // Every control exists, with its position, parent, caption and start visibility.
  QCOMPARE(widget(Ctl::ObstacleAmmountEdit)->geometry(), QRect(816, 376, 41, 22));
  QCOMPARE(widget(Ctl::DistanceLabel)->parentWidget(), widget(Ctl::GroupBox1));
  QCOMPARE(widget(Ctl::DistanceLabel)->pos(), QPoint(176, 16));
  QCOMPARE(widget(Ctl::Metrics3)->parentWidget(), widget(Ctl::MetricsMethodGroup));
  QCOMPARE(widget(Ctl::ArrayModelImage)->geometry(), QRect(600, 8, 362, 362));
  QCOMPARE(widget<QPushButton>(Ctl::SuggestStep)->text(), QStringLiteral("Navrhni ďalší krok"));
  QCOMPARE(widget<QGroupBox>(Ctl::RecoveryGroup)->title(), QStringLiteral("Zotavenie sa zo zacyklenia"));
  QCOMPARE(widget<QRadioButton>(Ctl::PrimaryMethod1)->text(), QStringLiteral("Znalosti typu \"genotyp\""));
  QVERIFY(widget<QRadioButton>(Ctl::PrimaryMethod1)->isChecked());
  QVERIFY(widget<QRadioButton>(Ctl::SimulateRadioButton)->isChecked());
  QVERIFY(!widget<QCheckBox>(Ctl::AutoStepCheckBox)->isChecked());
  QVERIFY(widget<QCheckBox>(Ctl::ZonesCheckBox)->isChecked());
  for (Ctl hidden : {Ctl::MetricsMethodGroup, Ctl::UpButton, Ctl::DownButton, Ctl::SuggestNextStepRandomButton,
                     Ctl::SuggestNextStepTemporaryButton, Ctl::StringGrid1, Ctl::Button1, Ctl::ListBox1}) {
    QVERIFY2(widget(hidden)->isHidden(), Info(hidden).name.data());
    QVERIFY(!form->Visible(hidden));
  }
  for (Ctl shown : {Ctl::RecoveryGroup, Ctl::ArrayModelImage, Ctl::GenotypeGrid, Ctl::RobotImage})
    QVERIFY2(widget(shown)->isVisible(), Info(shown).name.data());

  auto* track = widget<QSlider>(Ctl::AutoStepSpeedTrack);
  QCOMPARE(track->minimum(), 10);
  QCOMPARE(track->maximum(), 5000);
  QCOMPARE(track->value(), 4999);
  QCOMPARE(track->singleStep(), 2);

  auto* memo = widget<QPlainTextEdit>(Ctl::ExplanationMemo);
  QVERIFY(memo->isReadOnly());
  QCOMPARE(memo->toPlainText(), QStringLiteral("Vysvetľovací modul"));
  QCOMPARE(memo->font().pixelSize(), 9);

  QCOMPARE(logView()->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Vzdialenosť"));
  QCOMPARE(logView()->header()->sectionSize(0), 34);
  QCOMPARE(logView()->header()->sectionSize(1), 48);
  QCOMPARE(logView()->header()->sectionSize(3), 70);

  // The genotype table is display only and shows the default genotype.
  auto* grid = widget<QTableWidget>(Ctl::GenotypeGrid);
  QVERIFY(!grid->isEnabled());
  QCOMPARE(grid->columnCount(), 33);
  QCOMPARE(grid->rowCount(), 4);
  QCOMPARE(grid->item(1, 0)->text(), QStringLiteral("Kód"));
  QCOMPARE(grid->item(1, 24)->text(), QStringLiteral("11"));
  QCOMPARE(grid->item(2, 32)->text(), QStringLiteral("BR"));

  // The menu in display order.
  QStringList menus;
  for (QAction* action : form->menuBar()->actions()) menus.append(Caption(action));
  QCOMPARE(menus, (QStringList{"Súbor", "Bludisko", "Genotyp", "Výber metódy", "Nápoveda"}));
  QStringList methodItems;
  for (QAction* action : form->Menu(Ctl::Vbermetdy1)->actions()) methodItems.append(Caption(action));
  QCOMPARE(methodItems,
           (QStringList{"Metóda pohybu", "Nastavenie programu…", "Zotavenie sa zo zacyklenia",
                        "Metrika pre dočasný cieľ", "Skry model (testovanie človekom)", "Porovnanie metód"}));
  QStringList fileItems, genotypeItems;
  for (QAction* action : form->Menu(Ctl::Sbor1)->actions()) fileItems.append(Caption(action));
  for (QAction* action : form->Menu(Ctl::Genotyp1)->actions()) genotypeItems.append(Caption(action));
  QCOMPARE(fileItems, (QStringList{"Inicializácia", "Ulož beh…", "Otvor beh…", "Over beh", "Ulož kroky ako CSV…",
                                   "Port robota…", "Jazyk / Language", "Koniec"}));
  QCOMPARE(genotypeItems, (QStringList{"Nahraj genotyp", "Ulož genotyp", "Inicializuj genotyp",
                                       "Generuj náhodný genotyp", "Učenie genotypu…"}));

  // The pictures on the screen are the pictures the logic drew: maze, goal at (11, 11), robot.
  QCOMPARE(shown(Ctl::ArrayModelImage).size(), QSize(362, 362));
  QCOMPARE(shown(Ctl::ArrayModelImage), pictureOf(Ctl::ArrayModelImage));
  QCOMPARE(shown(Ctl::ArrayImage), pictureOf(Ctl::ArrayImage));
  QCOMPARE(shown(Ctl::SmallSituationImage), pictureOf(Ctl::SmallSituationImage));
  QCOMPARE(widget(Ctl::RobotImage)->pos(), QPoint(232 + 5, 8 + 325));
  QCOMPARE(robot(), (Cell{1, 1}));
  QCOMPARE(goal(), (Cell{11, 11}));
  QCOMPARE(widget<QLabel>(Ctl::StepCounterLabel)->text(), QStringLiteral("0"));
  QCOMPARE(widget<QLabel>(Ctl::MinStepsLabel)->text(), QStringLiteral("20"));

  // The timers as designed: only the release countdown runs.
  QVERIFY(form->TimerEnabled(Timer::ReleaseTimer));
  QCOMPARE(form->TimerInterval(Timer::ReleaseTimer), 10000);
  QVERIFY(!form->TimerEnabled(Timer::AutoStepTimer));
  QVERIFY(!form->TimerEnabled(Timer::AutoStepTimerReal));
  QCOMPARE(form->TimerInterval(Timer::RealTimer), 5000);
}

void MainWindowTests::startUpReportsAnUnavailablePort() {
  form.reset();
  MessageBoxes::ClearRecorded();
  TForm1 window(Options());
  QCOMPARE(QString::fromStdString(window.SerialPortName()), UnavailablePort);
  QCOMPARE(MessageBoxes::Recorded().size(), 1);
  const MessageBoxes::Shown box = MessageBoxes::Recorded().first();
  QCOMPARE(box.caption, QStringLiteral("Tobrik ROBOT"));
  QCOMPARE(box.text, "Port " + UnavailablePort + " pre pripojenie robota nie je k dispozícii");
  QVERIFY(box.icon == MessageBoxes::Icon::Error);
  // The model works all the same.
  QCOMPARE(window.core().S.Robot, (Cell{1, 1}));
}

void MainWindowTests::startUpErrorEndsTheStartUp() {
  form.reset();
  QTemporaryDir empty;
  QVERIFY(empty.isValid());
  try {
    TForm1 window(Options(empty.path().toStdString()));
    QFAIL("the window started without its pictures");
  } catch (const PlatformError& e) {
    const QString message = QString::fromUtf8(e.what());
    QVERIFY2(message.contains("bludisko.bmp") && message.contains("sa nepodarilo načítať"), e.what());
  }
}

void MainWindowTests::platformErrorAbortsTheHandlerAndTheWindowGoesOn() {
  // Pasted text that is no number: the conversion fails, the error box shows it, nothing is generated.
  edit(Ctl::XDestinationEdit)->setText("abc");
  QTest::mouseClick(widget(Ctl::GenerateModelButton), Qt::LeftButton);
  QCOMPARE(MessageBoxes::Recorded().size(), 1);
  const MessageBoxes::Shown box = MessageBoxes::Recorded().first();
  QCOMPARE(box.caption, QStringLiteral("Tobrik"));
  QVERIFY(box.icon == MessageBoxes::Icon::Error);
  QVERIFY2(box.text.contains("abc"), qPrintable(box.text));
  QCOMPARE(ObstacleCount(form->core()), 0);

  // The event loop goes on and the next click works.
  edit(Ctl::XDestinationEdit)->setText("11");
  MessageBoxes::ClearRecorded();
  QTest::mouseClick(widget(Ctl::GenerateModelButton), Qt::LeftButton);
  QVERIFY(notices().isEmpty());
  QCOMPARE(ObstacleCount(form->core()), 20);
  QCOMPARE(shown(Ctl::ArrayModelImage), pictureOf(Ctl::ArrayModelImage));
}

void MainWindowTests::typedObstacleCountIsCheckedAndEnterGenerates() {
  QLineEdit* count = edit(Ctl::ObstacleAmmountEdit);
  count->clear();
  QTest::keyClicks(count, "50");
  QCOMPARE(count->text(), QStringLiteral("50"));
  QVERIFY(notices().isEmpty());  // a typed value is checked at the next key

  QTest::keyClick(count, Qt::Key_Return);
  QCOMPARE(notices(), QStringList{"Príliš veľa prekážok."});
  QCOMPARE(count->text(), QStringLiteral("40"));
  QCOMPARE(ObstacleCount(form->core()), 40);
  QCOMPARE(form->core().S.WorldGrid[1][1], int(Free));
  QCOMPARE(form->core().S.WorldGrid[11][11], int(Free));
  QCOMPARE(shown(Ctl::ArrayModelImage), pictureOf(Ctl::ArrayModelImage));

  // Leading zeros go at the next key; Backspace edits the field as usual.
  count->setText("007");
  QTest::keyClick(count, Qt::Key_Backspace);
  QCOMPARE(count->text(), QStringLiteral(""));
  QTest::keyClicks(count, "3");
  QCOMPARE(count->text(), QStringLiteral("03"));
  QTest::keyClicks(count, "1");
  QCOMPARE(count->text(), QStringLiteral("31"));
}

void MainWindowTests::keyFilterDiscardsNonDigits() {
  QLineEdit* x = edit(Ctl::XDestinationEdit);
  x->setText("1");
  x->setCursorPosition(1);
  Type(x, QStringLiteral("aá -"));
  QCOMPARE(x->text(), QStringLiteral("1"));
  QTest::keyClicks(x, "0");
  QCOMPARE(x->text(), QStringLiteral("10"));
  QVERIFY(notices().isEmpty());

  // Enter sets the goal from both fields and adds nothing to the field.
  edit(Ctl::YDestinationEdit)->setText("4");
  QTest::keyClick(x, Qt::Key_Return);
  QCOMPARE(x->text(), QStringLiteral("10"));
  QCOMPARE(goal(), (Cell{10, 4}));
  QVERIFY(notices().isEmpty());
}

void MainWindowTests::fieldHoldingNoNumberCanStillBeEdited() {
  // Pasted text: every key raises the conversion error, but Backspace, Delete and cut still edit.
  QLineEdit* count = edit(Ctl::ObstacleAmmountEdit);
  count->setText("abc");
  count->setCursorPosition(3);
  QTest::keyClick(count, Qt::Key_Backspace);
  QCOMPARE(count->text(), QStringLiteral("ab"));
  QCOMPARE(MessageBoxes::Recorded().size(), 1);
  QVERIFY(MessageBoxes::Recorded().first().icon == MessageBoxes::Icon::Error);
  QTest::keyClicks(count, "7");  // discarded: the handler failed
  QCOMPARE(count->text(), QStringLiteral("ab"));
  count->setCursorPosition(0);
  QTest::keyClick(count, Qt::Key_Delete);
  QCOMPARE(count->text(), QStringLiteral("b"));
  count->selectAll();
  QTest::keySequence(count, QKeySequence::Cut);
  QCOMPARE(count->text(), QString());
  // Corrected, the field takes digits again.
  MessageBoxes::ClearRecorded();
  QTest::keyClicks(count, "12");
  QCOMPARE(count->text(), QStringLiteral("12"));
  QVERIFY(notices().isEmpty());
}

void MainWindowTests::mousePressesOnTheMazeView() {
  QWidget* maze = widget(Ctl::ArrayModelImage);
  QTest::mouseClick(maze, Qt::RightButton, {}, QPoint(40, 40));
  QCOMPARE(goal(), (Cell{2, 10}));
  QCOMPARE(edit(Ctl::XDestinationEdit)->text(), QStringLiteral("2"));
  QCOMPARE(edit(Ctl::YDestinationEdit)->text(), QStringLiteral("10"));
  QVERIFY(notices().isEmpty());
  QCOMPARE(shown(Ctl::ArrayModelImage), pictureOf(Ctl::ArrayModelImage));
  QCOMPARE(shown(Ctl::ArrayImage), pictureOf(Ctl::ArrayImage));

  // A left press toggles the cell under the pixel: (3, 10) here.
  QTest::mouseClick(maze, Qt::LeftButton, {}, QPoint(72, 40));
  QCOMPARE(form->core().S.WorldGrid[3][10], int(Obstacle));
  QCOMPARE(shown(Ctl::ArrayModelImage), pictureOf(Ctl::ArrayModelImage));
  const QImage obstacle = form->Pictures().ReadPicture("obstacle.bmp").convertToFormat(QImage::Format_RGB32);
  QCOMPARE(shown(Ctl::ArrayModelImage).copy(32 * 3 - 27, 357 - 32 * 10, 32, 32), obstacle);
  QTest::mouseClick(maze, Qt::LeftButton, {}, QPoint(72, 40));
  QCOMPARE(form->core().S.WorldGrid[3][10], int(Free));

  // A left press on the goal is refused with the message; the goal stays free.
  QTest::mouseClick(maze, Qt::LeftButton, {}, QPoint(40, 40));
  QCOMPARE(notices(), QStringList{"Nemožno umiestniť prekážku na pozíciu ceľa."});
  QCOMPARE(form->core().S.WorldGrid[2][10], int(Free));
}

void MainWindowTests::leavingAnEmptiedGoalField() {
  form->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form.get()));
  QLineEdit* x = edit(Ctl::XDestinationEdit);
  edit(Ctl::YDestinationEdit)->setText("5");
  x->setFocus(Qt::MouseFocusReason);
  QTRY_VERIFY(x->hasFocus());
  x->clear();
  widget(Ctl::GenerateModelButton)->setFocus(Qt::TabFocusReason);
  QTRY_VERIFY(!x->hasFocus());
  QCOMPARE(notices(), QStringList{"Cieľ mimo rozsah."});
  QCOMPARE(x->text(), QStringLiteral("11"));
  QCOMPARE(goal(), (Cell{11, 5}));
}

void MainWindowTests::methodSelectionShowsAndHidesGroups() {
  // The gradient hides two recovery methods and selects the temporary goal, which shows the metrics.
  ClickIndicator(widget(Ctl::PrimaryMethod2));
  const Core& core = form->core();
  QCOMPARE(core.S.PrimaryMethod, 2);
  QVERIFY(!widget<QRadioButton>(Ctl::PrimaryMethod1)->isChecked());
  QVERIFY(widget(Ctl::RecoveryMethod1)->isHidden());
  QVERIFY(widget(Ctl::RecoveryMethod2)->isHidden());
  QVERIFY(widget<QRadioButton>(Ctl::RecoveryMethod3)->isChecked());
  QVERIFY(!widget<QRadioButton>(Ctl::RecoveryMethod1)->isChecked());
  QCOMPARE(core.S.RecoveryMethod, 3);
  QVERIFY(widget(Ctl::MetricsMethodGroup)->isVisible());

  // The random walk hides both groups and keeps the recovery method.
  ClickIndicator(widget(Ctl::PrimaryMethod0));
  QVERIFY(widget(Ctl::RecoveryGroup)->isHidden());
  QVERIFY(widget(Ctl::MetricsMethodGroup)->isHidden());
  QCOMPARE(core.S.PrimaryMethod, 0);
  QCOMPARE(core.S.RecoveryMethod, 3);

  // From the menu: the genotype shows the recovery group with all four methods again.
  form->Action(Ctl::Znalostitypugenotyp1)->trigger();
  QVERIFY(widget<QRadioButton>(Ctl::PrimaryMethod1)->isChecked());
  QVERIFY(!widget<QRadioButton>(Ctl::PrimaryMethod0)->isChecked());
  QVERIFY(widget(Ctl::RecoveryGroup)->isVisible());
  for (Ctl c : {Ctl::RecoveryMethod0, Ctl::RecoveryMethod1, Ctl::RecoveryMethod2, Ctl::RecoveryMethod3})
    QVERIFY(widget(c)->isVisible());
  QVERIFY(widget<QRadioButton>(Ctl::RecoveryMethod3)->isChecked());
  QVERIFY(widget(Ctl::MetricsMethodGroup)->isVisible());

  // Clicking the selected button leaves it selected; a menu item selects a hidden group's button.
  ClickIndicator(widget(Ctl::PrimaryMethod1));
  QVERIFY(widget<QRadioButton>(Ctl::PrimaryMethod1)->isChecked());
  ClickIndicator(widget(Ctl::RecoveryMethod1));
  QVERIFY(widget(Ctl::MetricsMethodGroup)->isHidden());
  form->Action(Ctl::Vzdialenoskcieu1)->trigger();
  QVERIFY(widget<QRadioButton>(Ctl::Metrics2)->isChecked());
  QVERIFY(!widget<QRadioButton>(Ctl::Metrics1)->isChecked());
  QCOMPARE(core.S.Metrics, 2);
  QVERIFY(form->Action(Ctl::Vzdialenoskcieu1)->isCheckable() == false);
}

void MainWindowTests::humanTestModeEnteredAndLeft() {
  QTest::mouseClick(widget(Ctl::HideModelButton), Qt::LeftButton);
  QVERIFY(widget(Ctl::ArrayModelImage)->isHidden());
  QCOMPARE(widget<QPushButton>(Ctl::HideModelButton)->text(), QStringLiteral("Zobraz model"));
  QCOMPARE(Caption(form->Action(Ctl::toggleitem)), QStringLiteral("Zobraz model"));
  for (Ctl c : {Ctl::GenotypeGrid, Ctl::LogListView, Ctl::SuggestStep, Ctl::ExplanationMemo, Ctl::ExecuteStepButton,
                Ctl::AutoStepSpeedTrack, Ctl::PrimaryMethodGroup, Ctl::RecoveryGroup, Ctl::ModifyAmmountLabel})
    QVERIFY2(widget(c)->isHidden(), Info(c).name.data());
  for (Ctl c : {Ctl::ArrayImage, Ctl::ProgressGraphImage, Ctl::InitializeButton, Ctl::SimulateRadioButton})
    QVERIFY2(widget(c)->isVisible(), Info(c).name.data());
  QVERIFY(!widget<QCheckBox>(Ctl::BlindHolesCheckBox)->isChecked());
  QVERIFY(!widget<QCheckBox>(Ctl::ZonesCheckBox)->isChecked());
  const std::pair<Ctl, const char*> arrows[] = {{Ctl::UpButton, "Pohyb hore"},
                                                {Ctl::RightButton, "Pohyb doprava"},
                                                {Ctl::DownButton, "Pohyb dole"},
                                                {Ctl::LeftButton, "Pohyb doľava"}};
  for (const auto& [button, hint] : arrows) {
    auto* b = widget<QPushButton>(button);
    QVERIFY(b->isVisible());
    QCOMPARE(b->size(), QSize(48, 48));
    QCOMPARE(b->toolTip(), QString::fromUtf8(hint));
    QVERIFY(!b->icon().isNull());
    QVERIFY(b->text().isEmpty());
  }

  // The person steers: up moves the robot north, and the step is counted.
  QTest::mouseClick(widget(Ctl::UpButton), Qt::LeftButton);
  QCOMPARE(robot(), (Cell{1, 2}));
  QCOMPARE(widget<QLabel>(Ctl::StepCounterLabel)->text(), QStringLiteral("1"));
  QCOMPARE(logRows(), 1);
  QCOMPARE(shown(Ctl::ArrayImage), pictureOf(Ctl::ArrayImage));

  // The random walk, chosen from the menu, would hide both method groups; leaving the test mode
  // through the menu shows them all the same, and both detectors are on again.
  form->Action(Ctl::Nhodnpohybopilec1)->trigger();
  form->Action(Ctl::toggleitem)->trigger();
  QVERIFY(widget(Ctl::ArrayModelImage)->isVisible());
  QVERIFY(widget(Ctl::RecoveryGroup)->isVisible());
  QVERIFY(widget(Ctl::MetricsMethodGroup)->isVisible());
  QVERIFY(widget<QCheckBox>(Ctl::BlindHolesCheckBox)->isChecked());
  QVERIFY(widget<QCheckBox>(Ctl::ZonesCheckBox)->isChecked());
  for (const auto& arrow : arrows) QVERIFY(widget(arrow.first)->isHidden());
  QCOMPARE(widget<QPushButton>(Ctl::HideModelButton)->text(), QStringLiteral("Skry model"));
  QCOMPARE(Caption(form->Action(Ctl::toggleitem)), QStringLiteral("Skry model (testovanie človekom)"));
}

void MainWindowTests::arrowKeysSteerInTestMode() {
  // Outside the test mode the arrow keys are the widgets' own.
  form->activateWindow();
  widget(Ctl::InitializeButton)->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  QCOMPARE(robot(), (Cell{1, 1}));

  QTest::mouseClick(widget(Ctl::HideModelButton), Qt::LeftButton);
  widget(Ctl::InitializeButton)->setFocus();
  const std::pair<Qt::Key, Cell> keys[] = {
      {Qt::Key_Up, {1, 2}}, {Qt::Key_Right, {2, 2}}, {Qt::Key_Down, {2, 1}}, {Qt::Key_Left, {1, 1}}};
  int steps = 0;
  for (const auto& [key, cell] : keys) {
    QTest::keyClick(QApplication::focusWidget(), key);
    QCOMPARE(robot(), cell);
    QCOMPARE(form->core().S.StepCount, ++steps);
  }
  // A radio button keeps its arrows for steering too; an edit field keeps them for its cursor.
  widget(Ctl::SimulateRadioButton)->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  QCOMPARE(robot(), (Cell{1, 2}));
  QLineEdit* x = edit(Ctl::XDestinationEdit);
  x->setFocus();
  x->setCursorPosition(2);
  QTest::keyClick(x, Qt::Key_Left);
  QTest::keyClick(x, Qt::Key_Down);
  QCOMPARE(robot(), (Cell{1, 2}));
  QCOMPARE(x->cursorPosition(), 1);
  QVERIFY(notices().isEmpty());
}

void MainWindowTests::reachingTheGoalInTestModeSaysSo() {
  // Outside the test mode the step onto the goal shows nothing.
  form->core().maze.SetGoal(1, 3);
  form->core().S.PendingManeuver = MoveNorth;
  QTest::mouseClick(widget(Ctl::ExecuteStepButton), Qt::LeftButton);
  form->core().S.PendingManeuver = MoveNorth;
  QTest::mouseClick(widget(Ctl::ExecuteStepButton), Qt::LeftButton);
  QCOMPARE(robot(), goal());
  QVERIFY(notices().isEmpty());

  // In the test mode it does, once; the next press says the robot is on the goal, as before.
  QTest::mouseClick(widget(Ctl::InitializeButton), Qt::LeftButton);
  form->core().S.WorldGrid[2][1] = Obstacle;
  form->core().maze.SetGoal(3, 2);
  QTest::mouseClick(widget(Ctl::HideModelButton), Qt::LeftButton);
  widget(Ctl::InitializeButton)->setFocus();
  for (Qt::Key key : {Qt::Key_Up, Qt::Key_Right, Qt::Key_Right}) QTest::keyClick(QApplication::focusWidget(), key);
  QCOMPARE(robot(), goal());
  QCOMPARE(notices(), QStringList{"Cieľ dosiahnutý po 3 krokoch, najkratšia cesta má 3 kroky."});
  QTest::mouseClick(widget(Ctl::UpButton), Qt::LeftButton);
  QCOMPARE(notices().size(), 2);
  QCOMPARE(notices().last(), QStringLiteral("Robot sa nachádza v cieli."));
}

// Everything of a window that a click can change: the run's state, every control's visibility,
// check mark and text, the pictures, the message boxes, the file dialogs asked for and the files written.
QStringList WindowState(TForm1& window, const QDir& folder) {
  const SharedState& s = window.core().S;
  QStringList state;
  auto bytes = [](const auto& array) {
    return QByteArray(reinterpret_cast<const char*>(array.data()), sizeof array).toHex();
  };
  state << QStringLiteral("maps %1 %2").arg(bytes(s.WorldGrid), bytes(s.RobotMap))
        << QStringLiteral("genes %1 %2").arg(bytes(s.Genotype), bytes(s.GeneStats))
        << QStringLiteral("histories %1 %2 %3")
               .arg(bytes(s.DistanceHistory), bytes(s.PositionHistory), bytes(s.SituationHistory));
  state << QStringLiteral("cells %1,%2 %3,%4 %5,%6")
               .arg(s.Robot.x)
               .arg(s.Robot.y)
               .arg(s.Goal.x)
               .arg(s.Goal.y)
               .arg(s.TemporaryGoal.x)
               .arg(s.TemporaryGoal.y);
  for (int value : {s.Heading, s.PendingManeuver, s.StepCount, s.CycleWindowLength, s.SituationHistoryCount,
                    s.TemporaryGoalCount, s.GeneModificationCount, s.RecoveryMethod, s.PrimaryMethod, s.Metrics,
                    int(s.CycleDetected), int(s.StepExecuted), int(s.TemporaryGoalActive), s.LinkPhase})
    state << QString::number(value);
  for (int i = 0; i < ControlCount; ++i) {
    const Ctl c = static_cast<Ctl>(i);
    QString line = QString::fromUtf8(Info(c).name.data(), Info(c).name.size());
    if (QAction* action = window.Action(c)) line += QStringLiteral(" action ") + action->text();
    if (QWidget* w = window.Widget(c)) {
      line += w->isVisible() ? QStringLiteral(" shown") : QStringLiteral(" hidden");
      if (auto* b = qobject_cast<QAbstractButton*>(w)) line += (b->isChecked() ? " checked " : " ") + b->text();
      if (auto* l = qobject_cast<QLabel*>(w)) line += QStringLiteral(" label ") + l->text();
      if (auto* e = qobject_cast<QLineEdit*>(w)) line += QStringLiteral(" edit ") + e->text();
      if (auto* m = qobject_cast<QPlainTextEdit*>(w)) line += QStringLiteral(" memo ") + m->toPlainText();
      if (auto* t = qobject_cast<QTreeView*>(w)) line += QStringLiteral(" rows %1").arg(t->model()->rowCount());
      if (auto* g = qobject_cast<QTableWidget*>(w))
        for (int r = 0; r < g->rowCount(); ++r)
          for (int k = 0; k < g->columnCount(); ++k)
            if (g->item(r, k)) line += ' ' + g->item(r, k)->text();
    }
    state << line;
  }
  for (Ctl image : {Ctl::ArrayImage, Ctl::ArrayModelImage, Ctl::ProgressGraphImage}) {
    const QImage picture = window.Pictures().Picture(image).convertToFormat(QImage::Format_RGB32);
    state << QString::number(qHashBits(picture.constBits(), picture.sizeInBytes()));
  }
  state << MessageBoxes::RecordedTexts();
  for (const FileDialogs::Request& r : FileDialogs::Requests())
    state << QStringLiteral("dialog %1 %2").arg(int(r.mode)).arg(r.title);
  for (const QFileInfo& f : folder.entryInfoList(QDir::Files))
    state << QStringLiteral("file %1 %2").arg(f.fileName()).arg(f.size());
  return state;
}

// The 21 menu items that do what a button does: the eight buttons of the run, the maze and the
// genotype, the test-mode switch, and the twelve radio buttons of the method groups.
void MainWindowTests::menuItemDoesWhatItsButtonDoes_data() {
  QTest::addColumn<int>("button");
  QTest::addColumn<int>("item");
  QTest::addColumn<int>("before");  // for a radio button: another of its group, selected first
  const struct {
    const char* name;
    Ctl button, item, before;
  } pairs[] = {
      {"Inicializacia", Ctl::InitializeButton, Ctl::Inicializcia1, Ctl::Count},
      {"InicializujGenotyp", Ctl::InitializeGenotypeButton, Ctl::Inicializujgenotyp1, Ctl::Count},
      {"NahrajGenotyp", Ctl::LoadGenotypeButton, Ctl::Nahrajgenotyp1, Ctl::Count},
      {"GenerujGenotyp", Ctl::GenerateGenotypeButton, Ctl::Generujnhodngenotyp1, Ctl::Count},
      {"NahrajBludisko", Ctl::LoadArrayModelButton, Ctl::Nahrajbludisko1, Ctl::Count},
      {"UlozBludisko", Ctl::SaveArrayModelButton, Ctl::Ulobludisko1, Ctl::Count},
      {"UlozBludiskoAkoObrazok", Ctl::SaveAsImageButton, Ctl::Ulobludiskoakoobrzok1, Ctl::Count},
      {"OtestujBludisko", Ctl::TestArrayModel, Ctl::Otestujbludisko1, Ctl::Count},
      {"SkryModel", Ctl::HideModelButton, Ctl::toggleitem, Ctl::Count},
      {"NahodnyPohyb", Ctl::PrimaryMethod0, Ctl::Nhodnpohybopilec1, Ctl::PrimaryMethod2},
      {"Genotyp", Ctl::PrimaryMethod1, Ctl::Znalostitypugenotyp1, Ctl::PrimaryMethod0},
      {"Gradient", Ctl::PrimaryMethod2, Ctl::Pohybvsmeregradientu1, Ctl::PrimaryMethod1},
      {"DocasneCiele", Ctl::PrimaryMethod3, Ctl::Vobadoasnchcieov1, Ctl::PrimaryMethod1},
      {"Nepouzivat", Ctl::RecoveryMethod0, Ctl::Nepouva1, Ctl::RecoveryMethod3},
      {"RotaciaGenov", Ctl::RecoveryMethod1, Ctl::Rotciagnov1, Ctl::RecoveryMethod3},
      {"NahodnaModifikacia", Ctl::RecoveryMethod2, Ctl::Nhodnmodifikciagnov1, Ctl::RecoveryMethod3},
      {"DocasnyCiel", Ctl::RecoveryMethod3, Ctl::Vobadoasnhociea1, Ctl::RecoveryMethod1},
      {"KRobotovi", Ctl::Metrics1, Ctl::Vzdialenoskrobotovi1, Ctl::Metrics3},
      {"KCielu", Ctl::Metrics2, Ctl::Vzdialenoskcieu1, Ctl::Metrics1},
      {"Suma", Ctl::Metrics3, Ctl::Sumavzdialenostkrobotoviakcieu1, Ctl::Metrics1},
      {"BezMetriky", Ctl::Metrics4, Ctl::Nhodnebezmetriky1, Ctl::Metrics1},
  };
  for (const auto& p : pairs) QTest::newRow(p.name) << int(p.button) << int(p.item) << int(p.before);
}

void MainWindowTests::menuItemDoesWhatItsButtonDoes() {
  QFETCH(int, button);
  QFETCH(int, item);
  QFETCH(int, before);
  const QString previous = QDir::currentPath();
  auto restore = qScopeGuard([&] { QDir::setCurrent(previous); });

  // The same start in two windows: a random genotype, a step made, the group's other radio button selected (the
  // temporary-goal recovery shows the metrics), a file dialog that will be cancelled; then the
  // button in one window and the menu item in the other.
  auto run = [&](TForm1& window, bool byMenu) {
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    MessageBoxes::ClearRecorded();  // what the start-up reported (the port)
    FileDialogs::ClearRequests();
    QTest::mouseClick(window.Widget(Ctl::GenerateGenotypeButton), Qt::LeftButton);  // a genotype to initialize
    window.core().S.PendingManeuver = MoveEast;
    QTest::mouseClick(window.Widget(Ctl::ExecuteStepButton), Qt::LeftButton);
    if (before != int(Ctl::Count)) {
      if (Ctl(before) != Ctl::RecoveryMethod3) ClickIndicator(window.Widget(Ctl::RecoveryMethod3));
      ClickIndicator(window.Widget(Ctl(before)));
    }
    const QStringList prepared = WindowState(window, QDir(dir.path()));
    FileDialogs::ClearRequests();
    MessageBoxes::ClearRecorded();
    FileDialogs::SetNextFileName(std::nullopt);
    if (byMenu) {
      window.Action(Ctl(item))->trigger();
    } else if (before != int(Ctl::Count)) {
      ClickIndicator(window.Widget(Ctl(button)));
    } else {
      QTest::mouseClick(window.Widget(Ctl(button)), Qt::LeftButton);
    }
    QStringList after = WindowState(window, QDir(dir.path()));
    FileDialogs::ClearAnswers();
    FileDialogs::ClearRequests();
    MessageBoxes::ClearRecorded();
    return std::make_pair(prepared, after);
  };

  const auto [prepared, byButton] = run(*form, false);
  // The button did something: the run restarted, a radio button selected, a dialog or a message shown.
  QVERIFY(prepared != byButton);
  if (before != int(Ctl::Count)) QVERIFY(widget<QRadioButton>(Ctl(button))->isChecked());

  auto twin = std::make_unique<TForm1>(Options());
  twin->show();
  QVERIFY(QTest::qWaitForWindowExposed(twin.get()));
  const auto [preparedTwin, byMenu] = run(*twin, true);
  QCOMPARE(preparedTwin, prepared);
  for (int i = 0; i < std::min(byMenu.size(), byButton.size()); ++i) QCOMPARE(byMenu[i], byButton[i]);
  QCOMPARE(byMenu.size(), byButton.size());

  if (Ctl(button) == Ctl::InitializeButton) {
    // Initialization: the robot back at the start, no step, an empty log, and the picture redrawn.
    QCOMPARE(robot(), (Cell{1, 1}));
    QCOMPARE(form->core().S.StepCount, 0);
    QCOMPARE(logRows(), 0);
    QCOMPARE(widget<QLabel>(Ctl::StepCounterLabel)->text(), QStringLiteral("0"));
    QCOMPARE(widget<QLabel>(Ctl::DistanceLabel)->text(), QStringLiteral("14.15"));
    QCOMPARE(widget(Ctl::RobotImage)->pos(), QPoint(232 + 5, 8 + 325));
    QCOMPARE(shown(Ctl::ArrayImage), pictureOf(Ctl::ArrayImage));
    QVERIFY(notices().isEmpty());
  }
}

void MainWindowTests::exportedPicturesAreWrittenAndOverwritten() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString previous = QDir::currentPath();
  QVERIFY(QDir::setCurrent(dir.path()));
  auto restore = qScopeGuard([&] { QDir::setCurrent(previous); });

  for (const char* name : {"bludisko.bmp", "graf.bmp"}) {
    QFile old(dir.filePath(name));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an old file that is no picture");
  }
  // Each save says in the status bar which file it wrote, with the file's whole path.
  const auto saved = [&](const char* name) { return QStringLiteral("Súbor bol uložený: ") + dir.filePath(name); };
  QVERIFY(form->SavedStatusLabel()->text().isEmpty());
  QTest::mouseClick(widget(Ctl::SaveAsImageButton), Qt::LeftButton);
  QCOMPARE(form->SavedStatusLabel()->text(), saved("bludisko.bmp"));
  QImage maze(dir.filePath("bludisko.bmp"), "BMP");
  QCOMPARE(maze.size(), QSize(362, 362));
  QCOMPARE(maze.convertToFormat(QImage::Format_RGB32), pictureOf(Ctl::ArrayModelImage));

  // The menu item saves the true maze again, even while the maze view is hidden.
  QTest::mouseClick(widget(Ctl::HideModelButton), Qt::LeftButton);
  form->core().maze.SetGoal(5, 5);
  form->Action(Ctl::Ulobludiskoakoobrzok1)->trigger();
  maze = QImage(dir.filePath("bludisko.bmp"), "BMP");
  QCOMPARE(maze.convertToFormat(QImage::Format_RGB32), pictureOf(Ctl::ArrayModelImage));

  // A click on the progress graph saves it; a second click overwrites it silently.
  QTest::mouseClick(widget(Ctl::ProgressGraphImage), Qt::LeftButton);
  QCOMPARE(form->SavedStatusLabel()->text(), saved("graf.bmp"));
  QTest::mouseClick(widget(Ctl::ProgressGraphImage), Qt::LeftButton);
  const QImage graph(dir.filePath("graf.bmp"), "BMP");
  QCOMPARE(graph.size(), QSize(225, 105));
  QCOMPARE(graph.convertToFormat(QImage::Format_RGB32), pictureOf(Ctl::ProgressGraphImage));
  QVERIFY(notices().isEmpty());
}

void MainWindowTests::mazeSavedAndLoadedThroughTheDialogs() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  FileDialogs::SetNextFileName(dir.filePath("moje"));
  QTest::mouseClick(widget(Ctl::SaveArrayModelButton), Qt::LeftButton);
  QCOMPARE(FileDialogs::Requests().size(), 1);
  QCOMPARE(FileDialogs::Requests()[0].title, QStringLiteral("Uložiť bludisko"));
  QCOMPARE(FileDialogs::Requests()[0].nameFilter, QStringLiteral("Súbory bludiska (*.blu);;Všetky súbory (*.*)"));
  QVERIFY(FileDialogs::Requests()[0].mode == FileDialogs::Mode::Save);
  const QString saved = dir.filePath("moje.blu");
  QCOMPARE(QFileInfo(saved).size(), qint64(393));

  // Change the maze and the goal, then load the file back from the menu.
  QTest::mouseClick(widget(Ctl::ArrayModelImage), Qt::RightButton, {}, QPoint(40, 40));
  QTest::mouseClick(widget(Ctl::ArrayModelImage), Qt::LeftButton, {}, QPoint(72, 40));
  QCOMPARE(goal(), (Cell{2, 10}));
  FileDialogs::SetNextFileName(saved);
  form->Action(Ctl::Nahrajbludisko1)->trigger();
  QCOMPARE(FileDialogs::Requests().last().title, QStringLiteral("Nahrať bludisko"));
  QVERIFY(FileDialogs::Requests().last().mode == FileDialogs::Mode::Open);
  QCOMPARE(goal(), (Cell{11, 11}));
  QCOMPARE(edit(Ctl::XDestinationEdit)->text(), QStringLiteral("11"));
  QCOMPARE(edit(Ctl::YDestinationEdit)->text(), QStringLiteral("11"));
  QCOMPARE(ObstacleCount(form->core()), 0);
  QCOMPARE(shown(Ctl::ArrayModelImage), pictureOf(Ctl::ArrayModelImage));

  // Cancelling the dialog changes nothing, not even the run.
  form->core().S.PendingManeuver = MoveNorth;
  QTest::mouseClick(widget(Ctl::ExecuteStepButton), Qt::LeftButton);
  FileDialogs::SetNextFileName(std::nullopt);
  QTest::mouseClick(widget(Ctl::LoadArrayModelButton), Qt::LeftButton);
  QCOMPARE(form->core().S.StepCount, 1);
  QCOMPARE(robot(), (Cell{1, 2}));
  QVERIFY(notices().isEmpty());
}

// A FIFO chosen in "Nahraj bludisko" or "Nahraj genotyp" used to freeze the window, waiting for a
// writer that never came; now it is refused at once and the maze and the genotype stay.
void MainWindowTests::fifoChosenAsAMazeOrGenotypeIsRefusedWithoutWaiting() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString fifo = dir.filePath("rura.blu");
  QCOMPARE(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
  const Grid world = form->core().S.WorldGrid;
  const auto genes = form->core().S.Genotype;
  FileDialogs::SetNextFileName(fifo);
  form->Action(Ctl::Nahrajbludisko1)->trigger();
  FileDialogs::SetNextFileName(fifo);
  QTest::mouseClick(widget(Ctl::LoadGenotypeButton), Qt::LeftButton);
  QCOMPARE(notices(), (QStringList{"\"" + fifo + "\" je pomenovaná rúra (FIFO), nie súbor, bludisko nebolo nahrané.",
                                   "\"" + fifo + "\" je pomenovaná rúra (FIFO), nie súbor, genotyp nebol nahraný."}));
  QVERIFY(form->core().S.WorldGrid == world);
  QVERIFY(form->core().S.Genotype == genes);
}

void MainWindowTests::secondaryWindowsAndHelp() {
  QVERIFY(about->isHidden());
  QVERIFY(legend->isHidden());
  form->Action(Ctl::Oprograme1)->trigger();
  form->Action(Ctl::Oprograme1)->trigger();
  QVERIFY(about->isVisible());
  QCOMPARE(form->findChildren<TAboutBox*>().size(), 1);
  QCOMPARE(about->windowTitle(), QStringLiteral("O programe"));
  QCOMPARE(about->size(), QSize(298, 213));
  QCOMPARE(about->ProductName->text(), QStringLiteral("Tobrik"));
  QCOMPARE(about->Version->text(), QStringLiteral("4.0"));
  QCOMPARE(about->ProgramIcon->pixmap().size(), QSize(65, 57));
  // The last lines give the version and the licence, whole within their place.
  QVERIFY(about->Comments->text().contains(QStringLiteral("Verzia 4.0")));
  QVERIFY(about->Comments->text().contains(QStringLiteral("licenciou MIT")));
  QVERIFY(about->Comments->heightForWidth(about->Comments->width()) <= about->Comments->height());
  QVERIFY(about->OKButton->isDefault());
  QTest::mouseClick(about->OKButton, Qt::LeftButton);
  QVERIFY(about->isHidden());

  form->Action(Ctl::Popispolokbludiska1)->trigger();
  QVERIFY(legend->isVisible());
  QCOMPARE(legend->windowTitle(), QStringLiteral("Popis políčok bludiska"));
  QCOMPARE(legend->Labels[0]->text(), QStringLiteral("Nezmapované políčko"));
  QCOMPARE(legend->Labels[6]->text(), QStringLiteral("Aktuálna pozícia robota"));
  for (QLabel* picture : legend->Images) QCOMPARE(picture->pixmap().size(), QSize(32, 32));
  QVERIFY(!legend->windowIcon().isNull());
  QTest::mouseClick(legend->Button1, Qt::LeftButton);
  QVERIFY(legend->isHidden());

  // Help: the help file beside the executable in a window of its own.
  form->Action(Ctl::Ovldanie1)->trigger();
  QVERIFY(notices().isEmpty());
  QVERIFY(form->Help() && form->Help()->isVisible());
  QVERIFY(form->Help()->Browser()->toPlainText().contains(QStringLiteral("Navrhni ďalší krok")));
  form->ShowHelp("/nonexistent/tobrik.hlp");
  QCOMPARE(notices(), QStringList{"Súbor pomocníka \"/nonexistent/tobrik.hlp\" sa nenašiel"});
}

void MainWindowTests::qtDialogsSpeakSlovak() {
  QVERIFY(InstallQtTranslations(*QCoreApplication::instance()));
  // A real open dialog, closed as soon as it shows: Qt's own, with Qt's texts in Slovak.
  bool seen = false, native = true;
  QString lookIn, cancel;
  QTimer::singleShot(0, this, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    seen = true;
    native = !dialog->testOption(QFileDialog::DontUseNativeDialog);
    if (auto* label = dialog->findChild<QLabel*>(QStringLiteral("lookInLabel"))) lookIn = label->text();
    if (auto* box = dialog->findChild<QDialogButtonBox*>())
      if (QPushButton* button = box->button(QDialogButtonBox::Cancel)) cancel = button->text();
    dialog->reject();
  });
  QCOMPARE(
      FileDialogs::Ask(form.get(), FileDialogs::Mode::Open, "Nahrať bludisko", "Súbory bludiska (*.blu)|*.blu", "blu"),
      std::nullopt);
  QVERIFY(seen);
  QVERIFY(!native);
  QCOMPARE(lookIn, QStringLiteral("Hľadať v:"));
  QCOMPARE(cancel, QStringLiteral("Zrušiť"));
}

void MainWindowTests::fileDialogsShowNamesSizesAndDatesWhole() {
  // A folder with a long name in it; the dialog opens there and lists it in its detail view.
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString name = QStringLiteral("bludisko so 40 prekážkami, pokus 2.blu");
  QFile file(dir.filePath(name));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(QByteArray(123456, '1'));
  file.close();
  const QString previous = QDir::currentPath();
  QVERIFY(QDir::setCurrent(dir.path()));
  auto restore = qScopeGuard([&] { QDir::setCurrent(previous); });

  QList<int> cut;  // columns narrower than their texts
  bool listed = false;
  QTimer::singleShot(0, this, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    if (list) {
      listed = QTest::qWaitFor([&] { return list->model()->rowCount(list->rootIndex()) > 0; }, 5000);
      QTest::qWait(50);  // the sizes and dates come in after the names
      // Each text with a little room, the name also with its icon.
      for (int column = 0; column < list->header()->count(); ++column) {
        if (list->isColumnHidden(column)) continue;
        for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row) {
          const QString text = list->model()->index(row, column, list->rootIndex()).data().toString();
          const int needed = list->fontMetrics().horizontalAdvance(text) + 4 + (column == 0 ? 20 : 0);
          if (list->columnWidth(column) < needed && !cut.contains(column)) cut.append(column);
        }
      }
    }
    dialog->reject();
  });
  FileDialogs::Ask(form.get(), FileDialogs::Mode::Open, "Nahrať bludisko", "Súbory bludiska (*.blu)|*.blu", "blu");
  QVERIFY(listed);
  QCOMPARE(cut, QList<int>{});
}

void MainWindowTests::genotypeCountsOfFiveDigitsFitTheirCells() {
  // A count of five digits is drawn whole within its cell, not cut at the cell's edge.
  auto* grid = widget<QTableWidget>(Ctl::GenotypeGrid);
  form->core().S.GeneStats[0] = 88888;
  form->core().knowledge.RefreshGenotypeGrid();
  const QRect cell = grid->visualItemRect(grid->item(3, 1));
  const QImage image = grid->viewport()->grab().toImage();
  auto inkIn = [&](int x) {
    for (int y = cell.top(); y < cell.bottom(); ++y)
      if (qGray(image.pixel(x, y)) < 128) return true;
    return false;
  };
  int columns = 0;
  for (int x = cell.left(); x < cell.left() + 20; ++x) columns += inkIn(x);
  QVERIFY2(columns >= 14, qPrintable(QString::number(columns)));
  QVERIFY(!inkIn(cell.left() + 20));  // the cell's last column before its grid line stays clear
}

void MainWindowTests::modificationCountKeepsItsGap() {
  const QWidget* info = widget(Ctl::GenotypeModifyInfoLabel);
  const QWidget* count = widget(Ctl::ModifyAmmountLabel);
  QVERIFY(count->x() >= info->x() + info->width() + 3);
  QCOMPARE(count->y(), info->y());
}

void MainWindowTests::koniecClosesTheWindow() {
  form->Action(Ctl::Koniec1)->trigger();
  QVERIFY(!form->isVisible());
  QVERIFY(!form->Serial().IsOpen());
}

void MainWindowTests::timerWithIntervalZeroNeverFiresUntilGivenOne() {
  // AutoStepTimer's handler with nothing suggested stops the run with a notice: a visible firing.
  form->SetTimerInterval(Timer::AutoStepTimer, 0);
  form->SetTimerEnabled(Timer::AutoStepTimer, true);
  QTest::qWait(100);
  QVERIFY(notices().isEmpty());
  form->SetTimerInterval(Timer::AutoStepTimer, 1);
  QTRY_VERIFY_WITH_TIMEOUT(!notices().isEmpty(), 5000);
  QCOMPARE(notices().first(), QStringLiteral("Nebol navrhnutý ďalší krok. Nevykonám žiadnu zmenu."));
  QVERIFY(!form->TimerEnabled(Timer::AutoStepTimer));
}

void MainWindowTests::modelRunReachesTheGoalOnRealTimers() {
  // The empty maze, the gradient, automatic steps at the start speed (1 ms).
  ClickIndicator(widget(Ctl::PrimaryMethod2));
  ClickIndicator(widget(Ctl::AutoStepCheckBox));
  QVERIFY(widget<QCheckBox>(Ctl::AutoStepCheckBox)->isChecked());
  QTest::mouseClick(widget(Ctl::SuggestStep), Qt::LeftButton);
  QVERIFY(form->TimerEnabled(Timer::AutoStepTimer));
  QCOMPARE(form->TimerInterval(Timer::AutoStepTimer), 1);
  QTRY_VERIFY_WITH_TIMEOUT(robot() == goal(), 30000);
  // The run stops by itself once the robot stands on the goal.
  QTRY_VERIFY_WITH_TIMEOUT(!widget<QCheckBox>(Ctl::AutoStepCheckBox)->isChecked(), 10000);
  QTRY_VERIFY_WITH_TIMEOUT(!form->TimerEnabled(Timer::AutoStepTimer), 10000);
  const QString steps = widget<QLabel>(Ctl::StepCounterLabel)->text();
  QCOMPARE(steps, QString::number(form->core().S.StepCount));
  QCOMPARE(logText(logRows() - 1, 0), steps);
  QCOMPARE(shown(Ctl::ArrayImage), pictureOf(Ctl::ArrayImage));
  QCOMPARE(shown(Ctl::ProgressGraphImage), pictureOf(Ctl::ProgressGraphImage));
}

void MainWindowTests::stepChosenInTheLogShowsWhileTheRunGoesOn() {
  // The log's rows keep their model consistent with the view through the run, the choice and the
  // initialization.
  QAbstractItemModelTester tester(logView()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
  // The gradient on the empty maze, a step every 40 ms.
  ClickIndicator(widget(Ctl::PrimaryMethod2));
  widget<QSlider>(Ctl::AutoStepSpeedTrack)->setValue(4960);
  ClickIndicator(widget(Ctl::AutoStepCheckBox));
  QTest::mouseClick(widget(Ctl::SuggestStep), Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(form->core().S.StepCount >= 5, 10000);

  QTreeView* log = logView();
  const auto clickRow = [&](int row) {
    log->scrollTo(logRow(row));
    QTest::mouseClick(log->viewport(), Qt::LeftButton, {}, log->visualRect(logRow(row)).center());
  };
  // What a step shows: its pictures drawn anew, its texts, the explanation that led to it.
  const auto showsStep = [&](int step) {
    const StepView* view = form->core().history.Find(step);
    if (!view) return false;
    PictureBoard expected(TOBRIK_PICTURES);
    DrawStep(*view, expected);
    QStringList memo;
    for (const Message& line : *view->memo) memo.append(QString::fromStdString(SlovakWords(line, form->core().format)));
    return shown(Ctl::ArrayImage) == expected.Picture(Ctl::ArrayImage).convertToFormat(QImage::Format_RGB32) &&
           shown(Ctl::SmallSituationImage) ==
               expected.Picture(Ctl::SmallSituationImage).convertToFormat(QImage::Format_RGB32) &&
           widget<QLabel>(Ctl::StepCounterLabel)->text() == QString::number(step) &&
           widget<QPlainTextEdit>(Ctl::ExplanationMemo)->toPlainText() == memo.join('\n') &&
           form->Replay()->Banner()->isVisible() &&
           form->Replay()->Banner()->text().startsWith(QStringLiteral("Zobrazený krok %1 z ").arg(step));
  };
  clickRow(2);
  QVERIFY(showsStep(3));
  // The run goes on underneath; the view stays, the log grows, the logic reads the live texts.
  const int shownAt = form->core().S.StepCount;
  QTRY_VERIFY_WITH_TIMEOUT(form->core().S.StepCount > shownAt + 2 || robot() == goal(), 10000);
  QVERIFY(showsStep(3));
  QCOMPARE(logRows(), form->core().S.StepCount);
  QCOMPARE(form->Text(Ctl::StepCounterLabel), std::to_string(form->core().S.StepCount));
  QTest::keyClick(log, Qt::Key_Down);
  QVERIFY(showsStep(4));

  // Esc: the live run as it stands now.
  QTest::keyClick(log, Qt::Key_Escape);
  QVERIFY(!form->Replay()->Banner()->isVisible());
  QTRY_VERIFY_WITH_TIMEOUT(!widget<QCheckBox>(Ctl::AutoStepCheckBox)->isChecked(), 20000);
  QCOMPARE(widget<QLabel>(Ctl::StepCounterLabel)->text(), QString::number(form->core().S.StepCount));
  QCOMPARE(shown(Ctl::ArrayImage), pictureOf(Ctl::ArrayImage));
  QCOMPARE(shown(Ctl::RobotImage), pictureOf(Ctl::RobotImage));

  // An action on the run returns to it first: "Inicializácia" while step 2 shows.
  clickRow(1);
  QVERIFY(showsStep(2));
  QTest::mouseClick(widget(Ctl::InitializeButton), Qt::LeftButton);
  QVERIFY(!form->Replay()->Banner()->isVisible());
  QCOMPARE(logRows(), 0);
  QCOMPARE(widget<QLabel>(Ctl::StepCounterLabel)->text(), QStringLiteral("0"));
  QCOMPARE(shown(Ctl::ArrayImage), pictureOf(Ctl::ArrayImage));
}

void MainWindowTests::brokenPictureStopsTheAutomaticRunWithOneBox() {
  // The window on a copy of the pictures, a step every 40 ms on the empty maze.
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  std::filesystem::copy(TOBRIK_PICTURES, dir.path().toStdString(), std::filesystem::copy_options::recursive);
  form = std::make_unique<TForm1>(Options(dir.path().toStdString()));
  form->show();
  QVERIFY(QTest::qWaitForWindowExposed(form.get()));
  MessageBoxes::ClearRecorded();
  widget<QSlider>(Ctl::AutoStepSpeedTrack)->setValue(4960);
  ClickIndicator(widget(Ctl::AutoStepCheckBox));
  QTest::mouseClick(widget(Ctl::SuggestStep), Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(form->core().S.StepCount >= 2, 10000);

  // The tile of a free cell breaks while the run goes on: one error box, and the run stops.
  QFile tile(dir.filePath("free.bmp"));
  QVERIFY(tile.open(QIODevice::WriteOnly | QIODevice::Truncate));
  tile.write("no picture");
  tile.close();
  QTRY_VERIFY_WITH_TIMEOUT(!widget<QCheckBox>(Ctl::AutoStepCheckBox)->isChecked(), 10000);
  const int steps = form->core().S.StepCount;
  QTest::qWait(300);  // several intervals of the timer
  QVERIFY(!form->TimerEnabled(Timer::AutoStepTimer));
  QCOMPARE(form->core().S.StepCount, steps);
  QCOMPARE(notices().size(), 1);
  QVERIFY(notices().front().contains(QStringLiteral("free.bmp")));
}

void MainWindowTests::viewedRowStaysChosenAndInSightWhileTheLogGrows() {
  // The random walk on the empty maze at the fastest speed: a long run, many rows below the one chosen.
  // New rows reach the view a frame's worth at a time, through a model that stays consistent.
  QAbstractItemModelTester tester(logView()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
  int insertions = 0;
  connect(logView()->model(), &QAbstractItemModel::rowsInserted, this, [&] { ++insertions; });
  ClickIndicator(widget(Ctl::PrimaryMethod0));
  widget<QSlider>(Ctl::AutoStepSpeedTrack)->setValue(5000);
  ClickIndicator(widget(Ctl::AutoStepCheckBox));
  QTest::mouseClick(widget(Ctl::SuggestStep), Qt::LeftButton);
  QTreeView* log = logView();
  QTRY_VERIFY_WITH_TIMEOUT(logRows() >= 3, 10000);

  const QPersistentModelIndex chosen = logRow(1);
  log->scrollTo(chosen);
  QTest::mouseClick(log->viewport(), Qt::LeftButton, {}, log->visualRect(chosen).center());
  QVERIFY(form->Replay()->Showing());
  // Far more rows than the log shows at once come in under the chosen one.
  const int rowsInSight = log->viewport()->height() / log->visualRect(chosen).height();
  const int atChoice = logRows();
  QTRY_VERIFY_WITH_TIMEOUT(logRows() >= atChoice + 3 * rowsInSight, 20000);
  QVERIFY(widget<QCheckBox>(Ctl::AutoStepCheckBox)->isChecked());  // the run went on meanwhile
  QVERIFY(form->Replay()->Banner()->text().startsWith(QStringLiteral("Zobrazený krok 2 z ")));
  QCOMPARE(log->currentIndex().row(), 1);
  QCOMPARE(chosen.row(), 1);
  QVERIFY(log->selectionModel()->isRowSelected(1));
  QVERIFY(log->viewport()->rect().contains(log->visualRect(chosen)));

  // Back in the live run the log shows its newest rows again.
  QTest::keyClick(log, Qt::Key_Escape);
  QVERIFY(!form->Replay()->Showing());
  QTRY_VERIFY_WITH_TIMEOUT(!widget<QCheckBox>(Ctl::AutoStepCheckBox)->isChecked(), 20000);
  const int last = logRows() - 1;
  QCOMPARE(logText(last, 0), QString::number(form->core().S.StepCount));
  QVERIFY(log->viewport()->rect().contains(log->visualRect(logRow(last))));
  QVERIFY2(insertions * 4 < logRows(), qPrintable(QStringLiteral("%1 insertions").arg(insertions)));
}

void MainWindowTests::stepLogOnScreenIsWhatAPlainTreeViewPaints() {
  // The log's view copies cells painted before and leaves its header and scroll bar alone while they
  // do not change. What reaches the screen, frame after frame, must be what a plain tree view of the
  // same rows paints at once: after steps made one by one (the slider shrinking), after a run at the
  // fastest speed, with a row chosen (the focus elsewhere), and scrolled. The gradient on seed 4's
  // maze: some hundred rows.
  QVERIFY(startOnSeed4Maze(Ctl::PrimaryMethod2));
  QTreeView* log = logView();

  // The plain view under the log, set up as the window sets up the log.
  QTreeView plain(log->parentWidget());
  plain.setModel(log->model());
  plain.setRootIsDecorated(false);
  plain.setItemsExpandable(false);
  plain.setUniformRowHeights(true);
  plain.setAllColumnsShowFocus(true);
  plain.header()->setStretchLastSection(false);
  plain.header()->setSectionsMovable(false);
  for (int column = 0; column < 4; ++column) plain.header()->resizeSection(column, log->header()->sectionSize(column));
  plain.setGeometry(log->geometry());
  plain.stackUnder(log);
  plain.show();
  // The log on the screen (once the last frame is painted) against the plain view scrolled as the log.
  const auto showsAsPlain = [&] {
    QTest::qWait(100);
    const QPoint at = log->mapTo(form.get(), QPoint(0, 0));
    const QImage shown =
        form->screen()->grabWindow(form->winId(), at.x(), at.y(), log->width(), log->height()).toImage();
    plain.doItemsLayout();  // the rows that came meanwhile, then the log's scrolling
    plain.verticalScrollBar()->setValue(log->verticalScrollBar()->value());
    return shown.convertToFormat(QImage::Format_RGB32) == plain.grab().toImage().convertToFormat(QImage::Format_RGB32);
  };

  for (int step = 1; step <= 24; ++step) {
    QTest::mouseClick(widget(Ctl::SuggestStep), Qt::LeftButton);
    QTest::mouseClick(widget(Ctl::ExecuteStepButton), Qt::LeftButton);
    if (step % 6 == 0) QVERIFY(showsAsPlain());
  }

  widget<QSlider>(Ctl::AutoStepSpeedTrack)->setValue(5000);
  ClickIndicator(widget(Ctl::AutoStepCheckBox));
  QTest::mouseClick(widget(Ctl::SuggestStep), Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(!widget<QCheckBox>(Ctl::AutoStepCheckBox)->isChecked(), 30000);
  QVERIFY(logRows() > 3 * log->viewport()->height() / log->visualRect(logRow(0)).height());
  QVERIFY(showsAsPlain());

  const int row = logRows() - 5;
  QTest::mouseClick(log->viewport(), Qt::LeftButton, {}, log->visualRect(logRow(row)).center());
  QVERIFY(form->Replay()->Showing());
  widget(Ctl::ExplanationMemo)->setFocus();
  plain.setCurrentIndex(logRow(row));
  QVERIFY(showsAsPlain());
  // Scrolled by the user: the slider moves, the rows painted before come back.
  log->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
  QVERIFY(showsAsPlain());
  log->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
  QVERIFY(showsAsPlain());
}

void MainWindowTests::fastRunPaintsEachFrameFromOneStep() {
  // At the fastest speed the widgets are written once a frame and painted in pieces at the ends of
  // the next steps. Whatever is painted shows the step the frame was taken at: the robot's map as
  // the board had it then (not as the steps after it drew it), the genotype table written with the
  // labels (not at every step) and the log's newest row the step the counter shows. The run, paused
  // right after the log's piece, shows its newest rows.
  QVERIFY(startOnSeed4Maze(Ctl::PrimaryMethod1));
  widget<QSlider>(Ctl::AutoStepSpeedTrack)->setValue(5000);
  ClickIndicator(widget(Ctl::AutoStepCheckBox));

  auto* counter = widget<QLabel>(Ctl::StepCounterLabel);
  auto* memo = widget<QPlainTextEdit>(Ctl::ExplanationMemo);
  auto* grid = widget<QTableWidget>(Ctl::GenotypeGrid);
  auto* map = widget<PictureView>(Ctl::ArrayImage);
  QTreeView* log = logView();
  const auto cells = [&] {
    QStringList texts;
    for (int row = 0; row < grid->rowCount(); ++row)
      for (int column = 0; column < grid->columnCount(); ++column)
        texts.append(grid->item(row, column) ? grid->item(row, column)->text() : QString());
    return texts;
  };
  const auto hashOf = [](const QImage& image) {
    return qHashBits(image.constBits(), static_cast<size_t>(image.sizeInBytes()));
  };
  // What the widgets other than the table and the map were given last: a new frame changes it.
  const auto written = [&] {
    return QStringList{
        counter->text(), memo->toPlainText(),
        QString::number(widget(Ctl::RobotImage)->x()) + ',' + QString::number(widget(Ctl::RobotImage)->y())};
  };
  QStringList frameWritten = written(), frameCells = cells(), stepCells = frameCells;
  size_t frameMap = hashOf(map->Shown());
  int frames = 0, tableWithoutFrame = 0, paintsSeen = 0;
  QStringList wrongPaints;
  bool paused = false;

  PaintSpy spy;
  spy.painted = [&](QObject* watched) {
    if (paused || frames == 0) return;
    ++paintsSeen;
    if (watched == map && hashOf(map->Shown()) != frameMap) wrongPaints.append(QStringLiteral("map"));
    if (watched == grid->viewport() && cells() != frameCells) wrongPaints.append(QStringLiteral("table"));
    if (watched == log->viewport() && logRows() > 0 && logText(logRows() - 1, 0) != counter->text())
      wrongPaints.append(QStringLiteral("log row %1, counter %2").arg(logText(logRows() - 1, 0), counter->text()));
  };
  for (QObject* watched :
       {static_cast<QObject*>(map), static_cast<QObject*>(grid->viewport()), static_cast<QObject*>(log->viewport())})
    watched->installEventFilter(&spy);

  ClassicTimer& timer = form->TimerOf(Timer::AutoStepTimer);
  const std::function<void()> step = timer.OnTimer;
  timer.OnTimer = [&] {
    if (paused) return;
    const int published = logRows();
    step();
    if (written() != frameWritten) {
      ++frames;
      frameWritten = written();
      frameCells = cells();
      frameMap = hashOf(form->Pictures().Picture(Ctl::ArrayImage));
    } else if (cells() != stepCells) {
      ++tableWithoutFrame;
    }
    stepCells = cells();
    // Right after the log's piece of a later frame the run is paused, as a person pauses it.
    if (frames >= 4 && logRows() != published && !paused) {
      paused = true;
      QTimer::singleShot(0, this, [&] { widget<QCheckBox>(Ctl::AutoStepCheckBox)->click(); });
    }
  };
  auto* autoStep = widget<QCheckBox>(Ctl::AutoStepCheckBox);
  QTest::mouseClick(widget(Ctl::SuggestStep), Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(paused || !autoStep->isChecked(), 20000);
  QCOMPARE(tableWithoutFrame, 0);
  QVERIFY2(wrongPaints.isEmpty(), qPrintable(wrongPaints.join(QStringLiteral("; "))));
  QVERIFY(paintsSeen > 0);
  QVERIFY(paused);
  QTRY_VERIFY(!autoStep->isChecked());
  QTest::qWait(100);
  QCOMPARE(logRows(), form->core().S.StepCount);
  QCOMPARE(logText(logRows() - 1, 0), counter->text());
  QVERIFY(log->viewport()->rect().contains(log->visualRect(logRow(logRows() - 1))));
}

void MainWindowTests::fastRunShowsWhatTheModelRunShows_data() {
  QTest::addColumn<int>("method");
  QTest::newRow("genotype, 501 steps") << static_cast<int>(Ctl::PrimaryMethod1);
  QTest::newRow("temporary goals, 128 steps") << static_cast<int>(Ctl::PrimaryMethod3);
}

void MainWindowTests::fastRunShowsWhatTheModelRunShows() {
  // A whole run at the fastest speed on real timers, against the same run in the in-memory form on
  // its virtual clock: at the end the window shows exactly what the logic wrote, pictures included.
  QFETCH(int, method);
  QVERIFY(startOnSeed4Maze(static_cast<Ctl>(method)));
  widget<QSlider>(Ctl::AutoStepSpeedTrack)->setValue(5000);
  ClickIndicator(widget(Ctl::AutoStepCheckBox));
  QTest::mouseClick(widget(Ctl::SuggestStep), Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(!widget<QCheckBox>(Ctl::AutoStepCheckBox)->isChecked(), 30000);

  HeadlessProgram model(TOBRIK_PICTURES);
  model.form.Print = [](const std::string&) {};
  model.Start(4, false);
  model.core.EditField(Ctl::ObstacleAmmountEdit, "30");
  model.core.Click(Ctl::GenerateModelButton);
  model.core.Click(static_cast<Ctl>(method));
  model.core.MoveTrack(5000);
  model.core.Click(Ctl::AutoStepCheckBox);
  model.core.Click(Ctl::SuggestStep);
  while (model.form.Checked(Ctl::AutoStepCheckBox)) model.form.Advance(1000);
  QCOMPARE(form->core().S.StepCount, model.core.S.StepCount);

  QCOMPARE(logRows(), static_cast<int>(model.form.Log().size()));
  for (int row = 0; row < logRows(); ++row)
    for (int column = 0; column < 4; ++column)
      QCOMPARE(logText(row, column).toStdString(), model.form.Log()[row].cells[column].value_or(std::string()));
  QStringList memo;
  for (const std::string& line : model.form.Memo()) memo.append(QString::fromStdString(line));
  QCOMPARE(widget<QPlainTextEdit>(Ctl::ExplanationMemo)->toPlainText(), memo.join('\n'));
  for (Ctl label :
       {Ctl::DistanceLabel, Ctl::MinStepsLabel, Ctl::StepCounterLabel, Ctl::CodeLabel, Ctl::ModifyAmmountLabel})
    QCOMPARE(widget<QLabel>(label)->text().toStdString(), model.form.Text(label));
  auto* grid = widget<QTableWidget>(Ctl::GenotypeGrid);
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 33; ++column)
      QCOMPARE(grid->item(row, column)->text().toStdString(), model.form.Cell(Ctl::GenotypeGrid, column, row));
  for (Ctl image :
       {Ctl::ArrayImage, Ctl::ArrayModelImage, Ctl::SmallSituationImage, Ctl::ProgressGraphImage, Ctl::RobotImage})
    QVERIFY2(shown(image) == model.form.Pictures().Picture(image).convertToFormat(QImage::Format_RGB32),
             Info(image).name.data());
  QCOMPARE(widget(Ctl::RobotImage)->pos(), model.form.Pictures().RobotPosition());
}

void MainWindowTests::comparisonWindowComesFromItsModule() {
  // What tobrik loads at the first opening of "Porovnanie metód" (this test has the window linked in).
  QLibrary module(QStringLiteral(TOBRIK_COMPARE_MODULE));
  const auto make = reinterpret_cast<TForm1::ComparisonWindowMaker>(module.resolve("tobrik_make_comparison_window"));
  QVERIFY2(make, qPrintable(module.errorString()));
  std::unique_ptr<QWidget> window(make(form.get()));
  QCOMPARE(window->windowTitle(), QStringLiteral("Porovnanie metód"));
  QCOMPARE(window->parentWidget(), form.get());
  QVERIFY(window->findChild<QTabWidget*>());
  window->show();
  QVERIFY(QTest::qWaitForWindowExposed(window.get()));

  // "Učenie genotypu" comes from the same module.
  const auto makeLearning =
      reinterpret_cast<TForm1::ComparisonWindowMaker>(module.resolve("tobrik_make_learning_window"));
  QVERIFY2(makeLearning, qPrintable(module.errorString()));
  std::unique_ptr<QWidget> learning(makeLearning(form.get()));
  QCOMPARE(learning->windowTitle(), QStringLiteral("Učenie genotypu"));
  QCOMPARE(learning->parentWidget(), form.get());
}

QTEST_MAIN(MainWindowTests)
#include "MainWindowTests.moc"
