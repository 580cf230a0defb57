// A run in one file in the main window: a run saved in one window opens whole in another (the state,
// the step log, the graph, the explanation, the pictures, every step in the replay, and the run goes
// on from its end as it would have); a bad file leaves a run going on as it was; the timeline under
// the distance graph moves through the steps as the log does; and a file named on the command line
// opens by what it holds, through the same paths as the menu items.
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>
#include <clocale>
#include <memory>
#include <sstream>

#include "execution/RunFile.h"
#include "knowledge/Genotype.h"
#include "ui/FileDialogs.h"
#include "ui/MessageBoxes.h"
#include "ui/PictureView.h"
#include "ui/StepReplayView.h"
#include "ui/TForm1.h"
#include "views/StepPicture.h"
#include "world/MazeFile.h"

using namespace tobrik;

namespace {
WindowOptions Options(uint32_t seed) {
  return {TOBRIK_PICTURES, QStringLiteral("/nonexistent/tobrik-test-port"), seed};
}

std::unique_ptr<TForm1> ShownWindow(uint32_t seed) {
  auto form = std::make_unique<TForm1>(Options(seed));
  form->show();
  if (!QTest::qWaitForWindowExposed(form.get())) qFatal("the window was not shown");
  return form;
}

template <class W = QWidget>
W* WidgetOf(TForm1& form, Ctl c) {
  W* w = qobject_cast<W*>(form.Widget(c));
  if (!w) qFatal("control %d is not of the expected kind", static_cast<int>(c));
  return w;
}

// Clicks a radio button or check box on its indicator, where a click always lands.
void ClickIndicator(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2)); }

// What an image control shows: the widget painted as on the screen.
QImage Shown(TForm1& form, Ctl image) {
  return WidgetOf<PictureView>(form, image)->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QTreeView* Log(TForm1& form) { return WidgetOf<QTreeView>(form, Ctl::LogListView); }

QStringList LogTexts(TForm1& form) {
  QStringList rows;
  const QAbstractItemModel* model = Log(form)->model();
  for (int row = 0; row < model->rowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < 4; ++column) cells.append(model->index(row, column).data().toString());
    rows.append(cells.join('\t'));
  }
  return rows;
}

QString MemoText(TForm1& form) { return WidgetOf<QPlainTextEdit>(form, Ctl::ExplanationMemo)->toPlainText(); }

// Everything the window shows of the run as text: the labels, the fields, the speed, the ticks, what is
// visible, the genotype table.
QStringList ShownTexts(TForm1& form) {
  QStringList texts;
  for (int i = 0; i < ControlCount; ++i) {
    const Ctl c = static_cast<Ctl>(i);
    const Kind kind = Info(c).kind;
    QString text = QString::fromStdString(std::string(Info(c).name)) + ":";
    if (kind == Kind::Label || kind == Kind::Edit || kind == Kind::Track)
      text += QString::fromStdString(form.WidgetText(c));
    if (kind == Kind::Radio || kind == Kind::Check) text += form.Checked(c) ? " checked" : " unchecked";
    text += form.Visible(c) ? " visible" : " hidden";
    texts.append(text);
  }
  auto* grid = WidgetOf<QTableWidget>(form, Ctl::GenotypeGrid);
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 33; ++column) texts.append(grid->item(row, column)->text());
  return texts;
}

// The run as a run file writes it, line by line: its start, its actions, every step and its end; without
// its actions and notices, the run as it stands.
QStringList RunLines(TForm1& form, bool actionsAndNotices = true) {
  RunRecord run = form.core().CurrentRun();
  if (!actionsAndNotices) {
    run.actions.clear();
    run.start.notices.clear();
    for (StepView& step : run.steps) step.notices.clear();
  }
  return QString::fromStdString(WriteRunFile(run)).split('\n');
}

// The first line where two lists differ, for a failure that says where.
QString FirstDifference(const QStringList& a, const QStringList& b) {
  for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
    if (i >= a.size() || i >= b.size() || a[i] != b[i])
      return QStringLiteral("line %1:\n  %2\n  %3").arg(i).arg(a.value(i), b.value(i));
  return {};
}

QStringList Notices() { return MessageBoxes::RecordedTexts(); }

// The point of the timeline's handle, and the point of a value along its groove.
QPoint HandleCenter(QSlider* slider) {
  QStyleOptionSlider option;
  option.initFrom(slider);
  option.orientation = slider->orientation();
  option.minimum = slider->minimum();
  option.maximum = slider->maximum();
  option.sliderPosition = slider->sliderPosition();
  option.sliderValue = slider->value();
  return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
}

void Drag(QSlider* slider, QPoint from, QPoint to) {
  QMouseEvent press(QEvent::MouseButtonPress, from, slider->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(slider, &press);
  for (int i = 1; i <= 4; ++i) {
    const QPoint at = from + (to - from) * i / 4;
    QMouseEvent move(QEvent::MouseMove, at, slider->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(slider, &move);
  }
  QMouseEvent release(QEvent::MouseButtonRelease, to, slider->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(slider, &release);
}
}  // namespace

class RunWindowTests : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TForm1> form;
  QTemporaryDir dir;
  QString savedRun;  // a run of the gradient on a random maze, saved in a window of its own

  QString file(const QString& name) const { return dir.filePath(name); }
  // A method on a maze of 25 obstacles, automatically (a step every 40 ms), until it has made `steps`
  // steps or stops by itself.
  void startRun(TForm1& window, int steps, Ctl method = Ctl::PrimaryMethod0, int speed = 4960) {
    WidgetOf<QLineEdit>(window, Ctl::ObstacleAmmountEdit)->setText(QStringLiteral("25"));
    QTest::mouseClick(WidgetOf(window, Ctl::GenerateModelButton), Qt::LeftButton);
    ClickIndicator(WidgetOf(window, method));
    WidgetOf<QSlider>(window, Ctl::AutoStepSpeedTrack)->setValue(speed);
    ClickIndicator(WidgetOf(window, Ctl::AutoStepCheckBox));
    QTest::mouseClick(WidgetOf(window, Ctl::SuggestStep), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(
        window.core().S.StepCount >= steps || !WidgetOf<QCheckBox>(window, Ctl::AutoStepCheckBox)->isChecked(), 20000);
  }
  void stopRun(TForm1& window) {
    if (WidgetOf<QCheckBox>(window, Ctl::AutoStepCheckBox)->isChecked())
      ClickIndicator(WidgetOf(window, Ctl::AutoStepCheckBox));
    QTest::qWait(100);  // a step already due, and the last frame
  }
  // A step by hand: the suggestion, then its execution.
  void stepByHand(TForm1& window) {
    QTest::mouseClick(WidgetOf(window, Ctl::SuggestStep), Qt::LeftButton);
    QTest::mouseClick(WidgetOf(window, Ctl::ExecuteStepButton), Qt::LeftButton);
  }

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void runSavedInOneWindowOpensWholeInAnother();
  void badRunFileInTheMiddleOfARunLeavesItGoingOn_data();
  void badRunFileInTheMiddleOfARunLeavesItGoingOn();
  void timelineMovesTheReplayAndFollowsTheLog();
  void timelineFollowsAnAutomaticRunOncePerFrame();
  void fileNamedOnTheCommandLineOpensByWhatItHolds_data();
  void fileNamedOnTheCommandLineOpensByWhatItHolds();
};

void RunWindowTests::initTestCase() {
  MessageBoxes::SetAutoOk(true);
  QApplication::setQuitOnLastWindowClosed(false);
  std::setlocale(LC_NUMERIC, "C");
  QVERIFY(dir.isValid());
  // The run the command-line cases open.
  auto maker = ShownWindow(3);
  startRun(*maker, 12, Ctl::PrimaryMethod2);
  stopRun(*maker);
  savedRun = file(QStringLiteral("made.tobrik"));
  FileDialogs::SetNextFileName(savedRun);
  maker->Click(Ctl::Ulobeh1);
  QVERIFY(QFile::exists(savedRun));
}

void RunWindowTests::init() {
  FileDialogs::ClearAnswers();
  FileDialogs::ClearRequests();
  form = ShownWindow(1);
  MessageBoxes::ClearRecorded();
}

void RunWindowTests::cleanup() {
  form.reset();
  MessageBoxes::ClearRecorded();
}

void RunWindowTests::runSavedInOneWindowOpensWholeInAnother() {
  // A run with an automatic part, a change of the detector in its middle and steps by hand.
  startRun(*form, 15, Ctl::PrimaryMethod1, 4990);
  ClickIndicator(WidgetOf(*form, Ctl::ZonesCheckBox));
  stepByHand(*form);
  stepByHand(*form);
  stopRun(*form);
  const int steps = form->core().S.StepCount;
  QVERIFY(steps >= 3);
  const QString path = file(QStringLiteral("whole.tobrik"));
  FileDialogs::SetNextFileName(path);
  form->Click(Ctl::Ulobeh1);

  // Another window, another seed, a run of its own under way: "Otvor beh…".
  auto other = ShownWindow(77);
  stepByHand(*other);
  MessageBoxes::ClearRecorded();
  FileDialogs::SetNextFileName(path);
  QTest::qWait(50);
  other->Click(Ctl::Otvorbeh1);
  QTest::qWait(100);  // whatever the window does after the handler, within a frame
  QCOMPARE(Notices(), QStringList());

  // The program stands as the run ended: its state, its history of steps, its actions.
  const QString runDifference = FirstDifference(RunLines(*form), RunLines(*other));
  QVERIFY2(runDifference.isEmpty(), qPrintable(runDifference));
  // The window shows it: the log row by row, the explanation, the controls, the pictures.
  QCOMPARE(LogTexts(*other), LogTexts(*form));
  QCOMPARE(LogTexts(*other).size(), steps);
  QCOMPARE(MemoText(*other), MemoText(*form));
  const QString textDifference = FirstDifference(ShownTexts(*form), ShownTexts(*other));
  QVERIFY2(textDifference.isEmpty(), qPrintable(textDifference));
  for (Ctl image :
       {Ctl::ProgressGraphImage, Ctl::ArrayImage, Ctl::ArrayModelImage, Ctl::SmallSituationImage, Ctl::RobotImage})
    QVERIFY2(Shown(*other, image) == Shown(*form, image), Info(image).name.data());
  QCOMPARE(WidgetOf(*other, Ctl::RobotImage)->pos(), WidgetOf(*form, Ctl::RobotImage)->pos());
  QVERIFY(!other->Replay()->Showing());
  QCOMPARE(other->Timeline()->maximum(), steps);
  QCOMPARE(other->Timeline()->value(), steps);

  // Every step in the replay, backward and forward, through the timeline's keys: the same in both.
  for (TForm1* window : {form.get(), other.get()}) window->Timeline()->setFocus();
  const auto sameStepShown = [&](int step) {
    for (TForm1* window : {form.get(), other.get()})
      if (!window->Replay()->Showing() || window->core().history.Viewed() != step) return false;
    for (Ctl image : {Ctl::ArrayImage, Ctl::SmallSituationImage, Ctl::RobotImage})
      if (Shown(*form, image) != Shown(*other, image)) return false;
    return MemoText(*form) == MemoText(*other) && ShownTexts(*form) == ShownTexts(*other) &&
           form->Replay()->Banner()->text() == other->Replay()->Banner()->text();
  };
  for (int step = steps - 1; step >= 0; --step) {
    for (TForm1* window : {form.get(), other.get()}) QTest::keyClick(window->Timeline(), Qt::Key_Left);
    QVERIFY2(sameStepShown(step), qPrintable(QString::number(step)));
  }
  for (int step = 1; step < steps; ++step) {
    for (TForm1* window : {form.get(), other.get()}) QTest::keyClick(window->Timeline(), Qt::Key_Right);
    QVERIFY2(sameStepShown(step), qPrintable(QString::number(step)));
  }

  // Back to the live run, and on from its end: the same steps, random draws included.
  for (TForm1* window : {form.get(), other.get()}) {
    QTest::keyClick(window->Timeline(), Qt::Key_End);
    QVERIFY(!window->Replay()->Showing());
    ClickIndicator(WidgetOf(*window, Ctl::PrimaryMethod0));  // the random walk
    for (int i = 0; i < 4; ++i) stepByHand(*window);
  }
  QCOMPARE(form->core().S.StepCount, steps + 4);
  QCOMPARE(LogTexts(*other), LogTexts(*form));
  QCOMPARE(MemoText(*other), MemoText(*form));
  for (Ctl image : {Ctl::ProgressGraphImage, Ctl::ArrayImage})
    QVERIFY2(Shown(*other, image) == Shown(*form, image), Info(image).name.data());
  QCOMPARE(other->core().S.Robot, form->core().S.Robot);
  QCOMPARE(other->core().random.State(), form->core().random.State());
}

void RunWindowTests::badRunFileInTheMiddleOfARunLeavesItGoingOn_data() {
  QTest::addColumn<QByteArray>("contents");
  QTest::addColumn<QString>("says");
  QFile good(savedRun);
  QVERIFY(good.open(QIODevice::ReadOnly));
  const QByteArray run = good.readAll();
  QTest::newRow("cut short") << run.left(run.size() / 2) << QStringLiteral("jeho text JSON je poškodený alebo neúplný");
  QByteArray newer = run;
  newer.replace("\"formatVersion\": 1", "\"formatVersion\": 2");
  QTest::newRow("newer format") << newer << QStringLiteral("má formát verzie 2");
  QTest::newRow("no run") << QByteArray("{\"format\": \"iny\"}") << QStringLiteral("nie je to súbor behu");
}

void RunWindowTests::badRunFileInTheMiddleOfARunLeavesItGoingOn() {
  QFETCH(QByteArray, contents);
  QFETCH(QString, says);
  const QString bad = file(QStringLiteral("zly beh.tobrik"));
  QFile out(bad);
  QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
  out.write(contents);
  out.close();

  startRun(*form, 3);
  QVERIFY(WidgetOf<QCheckBox>(*form, Ctl::AutoStepCheckBox)->isChecked());
  // Within one turn of the event loop: no step of the run comes between.
  const QStringList run = RunLines(*form), log = LogTexts(*form), texts = ShownTexts(*form);
  const QString memo = MemoText(*form);
  const QImage maze = Shown(*form, Ctl::ArrayImage), graph = Shown(*form, Ctl::ProgressGraphImage);
  FileDialogs::SetNextFileName(bad);
  form->Click(Ctl::Otvorbeh1);
  QCOMPARE(Notices().size(), 1);
  QVERIFY2(Notices().front().contains(QStringLiteral("\"%1\"").arg(bad)) && Notices().front().contains(says),
           qPrintable(Notices().front()));
  QCOMPARE(RunLines(*form), run);
  QCOMPARE(LogTexts(*form), log);
  QCOMPARE(ShownTexts(*form), texts);
  QCOMPARE(MemoText(*form), memo);
  QVERIFY(Shown(*form, Ctl::ArrayImage) == maze);
  QVERIFY(Shown(*form, Ctl::ProgressGraphImage) == graph);

  // The run goes on.
  const int at = form->core().S.StepCount;
  QTRY_VERIFY_WITH_TIMEOUT(form->core().S.StepCount >= at + 2, 10000);
  QVERIFY(WidgetOf<QCheckBox>(*form, Ctl::AutoStepCheckBox)->isChecked());
}

void RunWindowTests::timelineMovesTheReplayAndFollowsTheLog() {
  startRun(*form, 30);
  stopRun(*form);
  const int steps = form->core().S.StepCount;
  QVERIFY(steps >= 10);
  QSlider* timeline = form->Timeline();
  QTreeView* log = Log(*form);
  // Under the distance graph, left of "Krok číslo", in the room that was there.
  const QRect graph = WidgetOf(*form, Ctl::ProgressGraphImage)->geometry();
  QVERIFY(timeline->isVisible());
  QCOMPARE(timeline->orientation(), Qt::Horizontal);
  QVERIFY(timeline->geometry().top() >= graph.bottom());
  QVERIFY(timeline->geometry().bottom() < log->geometry().top());
  QVERIFY(timeline->geometry().right() < WidgetOf(*form, Ctl::StepCounterAxisLabel)->geometry().left());
  QCOMPARE(form->centralWidget()->size(), QSize(975, 752));
  // Its far right end is the live run.
  QCOMPARE(timeline->minimum(), 0);
  QCOMPARE(timeline->maximum(), steps);
  QCOMPARE(timeline->value(), steps);
  QCOMPARE(timeline->accessibleName(), QStringLiteral("Časová os behu: krok %1").arg(steps));

  // Its keys: the step shown as a click on its log row shows it, the row chosen and in sight.
  const auto showsStep = [&](int step) {
    const StepView* view = form->core().history.Find(step);
    if (!view || !form->Replay()->Showing()) return false;
    PictureBoard expected(TOBRIK_PICTURES);
    DrawStep(*view, expected);
    const QModelIndex row = log->currentIndex();
    const bool rowChosen = step == 0 ? !row.isValid()
                                     : row.isValid() && row.data().toInt() == step &&
                                           log->selectionModel()->isRowSelected(row.row(), {}) &&
                                           log->viewport()->rect().contains(log->visualRect(row));
    return rowChosen &&
           Shown(*form, Ctl::ArrayImage) == expected.Picture(Ctl::ArrayImage).convertToFormat(QImage::Format_RGB32) &&
           WidgetOf<QLabel>(*form, Ctl::StepCounterLabel)->text() == QString::number(step) &&
           timeline->value() == step && timeline->toolTip() == QStringLiteral("Časová os behu: krok %1").arg(step) &&
           timeline->accessibleName() == timeline->toolTip();
  };
  timeline->setFocus();
  QTest::keyClick(timeline, Qt::Key_Left);
  QVERIFY(showsStep(steps - 1));
  QTest::keyClick(timeline, Qt::Key_Home);
  QVERIFY(showsStep(0));
  QTest::keyClick(timeline, Qt::Key_Right);
  QVERIFY(showsStep(1));

  // Dragged with the mouse: halfway, then all the way to the right, the live run.
  Drag(timeline, HandleCenter(timeline), QPoint(timeline->width() / 2, timeline->height() / 2));
  const int middle = timeline->value();
  QVERIFY2(middle > 1 && middle < steps, qPrintable(QString::number(middle)));
  QVERIFY(showsStep(middle));
  Drag(timeline, HandleCenter(timeline), QPoint(timeline->width() + 20, timeline->height() / 2));
  QCOMPARE(timeline->value(), steps);
  QVERIFY(!form->Replay()->Showing());
  QVERIFY(!log->currentIndex().isValid());

  // A click on a log row, and the keys in the log, move the timeline.
  log->scrollTo(log->model()->index(4, 0));
  QTest::mouseClick(log->viewport(), Qt::LeftButton, {}, log->visualRect(log->model()->index(4, 0)).center());
  QVERIFY(showsStep(5));
  QTest::keyClick(log, Qt::Key_Down);
  QVERIFY(showsStep(6));
  QTest::keyClick(log, Qt::Key_Escape);
  QVERIFY(!form->Replay()->Showing());
  QCOMPARE(timeline->value(), steps);

  // A new run: the timeline starts again at step 0.
  QTest::mouseClick(WidgetOf(*form, Ctl::InitializeButton), Qt::LeftButton);
  QCOMPARE(timeline->maximum(), 0);
  QCOMPARE(timeline->value(), 0);
}

void RunWindowTests::timelineFollowsAnAutomaticRunOncePerFrame() {
  // The fastest speed, a step a millisecond: the timeline is written once a frame, as the log is.
  int writes = 0;
  connect(form->Timeline(), &QSlider::rangeChanged, this, [&] { ++writes; });
  startRun(*form, 300, Ctl::PrimaryMethod0, 5000);
  stopRun(*form);
  const int steps = form->core().S.StepCount;
  QVERIFY(steps >= 100);
  QCOMPARE(form->Timeline()->maximum(), steps);
  QCOMPARE(form->Timeline()->value(), steps);
  QVERIFY2(writes < steps / 4, qPrintable(QStringLiteral("%1 writes, %2 steps").arg(writes).arg(steps)));
}

void RunWindowTests::fileNamedOnTheCommandLineOpensByWhatItHolds_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QByteArray>("contents");  // "@run": the run saved in initTestCase; "@none": no file
  QTest::addColumn<QString>("opens");        // run, maze, genotype or nothing
  QTest::addColumn<QString>("says");         // the one message box, or none

  std::ostringstream maze;
  Grid world{};
  for (int x = 0; x < GridSize; ++x)
    for (int y = 0; y < GridSize; ++y) world[x][y] = x == 0 || y == 0 || x == 12 || y == 12 || x == 5 ? Obstacle : Free;
  world[5][3] = Free;
  WriteMaze(maze, Cell{9, 7}, world);
  const QByteArray mazeFile = QByteArray::fromStdString(maze.str());
  std::array<int32_t, 32> genes{};
  for (int s = 0; s < 32; ++s) genes[s] = 101 + s % 12;
  const QByteArray genotypeFile = QByteArray::fromStdString(GenotypeText(genes));

  QTest::newRow("run") << "beh.tobrik" << QByteArray("@run") << "run"
                       << "";
  QTest::newRow("run by its contents") << "beh.txt" << QByteArray("@run") << "run"
                                       << "";
  QTest::newRow("maze") << "bludisko.blu" << mazeFile << "maze"
                        << "";
  QTest::newRow("maze by its contents") << "bludisko.pop" << mazeFile << "maze"
                                        << "";
  QTest::newRow("genotype") << "genotyp.pop" << genotypeFile << "genotype"
                            << "";
  QTest::newRow("genotype without a suffix") << "genotyp" << genotypeFile << "genotype"
                                             << "";
  QTest::newRow("short genotype, as the menu takes it") << "kratky.pop" << QByteArray("101 102 103\r\n") << "genotype"
                                                        << "obsahuje len 3 gény z 32";
  QTest::newRow("run cut short") << "beh.dat" << QByteArray("{\"format\": \"tobrik-run\", \"formatVer") << "nothing"
                                 << "nie je platný beh Tobrika";
  QTest::newRow("no run, by its suffix") << "zly.tobrik" << QByteArray("nič") << "nothing"
                                         << "nie je platný beh Tobrika";
  QTest::newRow("maze cut short, by its suffix") << "zle.blu" << QByteArray("bludisk 1\r\nXCiel 9 ") << "nothing"
                                                 << "nie je úplné bludisko";
  QTest::newRow("none of them") << "poznamky.txt" << QByteArray("Ahoj, svet.\n") << "nothing"
                                << "nie je beh, bludisko ani genotyp Tobrika";
  QTest::newRow("JSON of another kind") << "data.json" << QByteArray("{\"format\": \"iny\"}") << "nothing"
                                        << "nie je beh, bludisko ani genotyp Tobrika";
  QTest::newRow("no such file") << "chyba.tobrik" << QByteArray("@none") << "nothing"
                                << "neexistuje alebo sa nedá čítať";
}

void RunWindowTests::fileNamedOnTheCommandLineOpensByWhatItHolds() {
  QFETCH(QString, name);
  QFETCH(QByteArray, contents);
  QFETCH(QString, opens);
  QFETCH(QString, says);
  const QString path = file(name);
  QFile::remove(path);
  if (contents == "@run") {
    QVERIFY(QFile::copy(savedRun, path));
  } else if (contents != "@none") {
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(contents);
  }
  const QStringList before = RunLines(*form, false);
  form->OpenFile(path);
  // The dialogs were not asked: the file came in their place.
  QVERIFY(FileDialogs::Requests().isEmpty());

  // At most one box, naming the file (a file given by a relative name is named whole).
  if (says.isEmpty()) {
    QCOMPARE(Notices(), QStringList());
  } else {
    QCOMPARE(Notices().size(), 1);
    QVERIFY2(Notices().front().contains(QStringLiteral("\"%1\"").arg(path)) && Notices().front().contains(says),
             qPrintable(Notices().front()));
  }
  const Core& core = form->core();
  if (opens == "run") {
    auto source = ShownWindow(5);
    FileDialogs::SetNextFileName(savedRun);
    source->Click(Ctl::Otvorbeh1);
    QCOMPARE(RunLines(*form), RunLines(*source));
    QCOMPARE(LogTexts(*form), LogTexts(*source));
    QVERIFY(core.S.StepCount > 0);
  } else if (opens == "maze") {
    QCOMPARE(core.S.Goal, (Cell{9, 7}));
    QCOMPARE(core.S.WorldGrid[5][6], int(Obstacle));
    QCOMPARE(core.S.WorldGrid[5][3], int(Free));
    QCOMPARE(form->Text(Ctl::XDestinationEdit), std::string("9"));
  } else if (opens == "genotype") {
    QCOMPARE(core.S.Genotype[1], 102);
    QCOMPARE(core.S.Genotype[2], 103);
    QCOMPARE(WidgetOf<QTableWidget>(*form, Ctl::GenotypeGrid)->item(1, 2)->text(), QStringLiteral("102"));
  } else {
    // The window as it started (a maze or genotype refused within a run is among its actions and its
    // notice with its step, as from the menu).
    QCOMPARE(RunLines(*form, false), before);
    QCOMPARE(LogTexts(*form), QStringList());
  }
}

QTEST_MAIN(RunWindowTests)
#include "RunWindowTests.moc"
