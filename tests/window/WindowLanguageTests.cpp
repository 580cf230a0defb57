// The main window in the chosen language: the window started in English shows no Slovak text in any
// control, menu or open window; switching Slovak → English → Slovak in a running window, with a step
// of the run looked at, brings back exactly the Slovak texts and leaves the run as it was; which
// language the system's locale chooses; --lang on the command line; the choice in "Jazyk / Language"
// remembered for the next start.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QSlider>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTreeView>
#include <QtTest>
#include <clocale>
#include <memory>

#include "control/Words.h"
#include "execution/RunFile.h"
#include "ui/Accessibility.h"
#include "ui/CommandLine.h"
#include "ui/FileDialogs.h"
#include "ui/HelpWindow.h"
#include "ui/MessageBoxes.h"
#include "ui/StepReplayView.h"
#include "ui/TAboutBox.h"
#include "ui/TCompareForm.h"
#include "ui/TForm1.h"
#include "ui/TForm7.h"
#include "ui/TLearnForm.h"
#include "ui/Translations.h"
#include "ui/WindowLanguage.h"

using namespace tobrik;

namespace {
WindowOptions Options(const QString& language) {
  WindowOptions options{TOBRIK_PICTURES, QStringLiteral("/nonexistent/tobrik-test-port"), 1};
  options.language = language;
  return options;
}

QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Names that are the same in every language, and the language menu, which names each language in
// its own words.
const QStringList ProperNames = {QStringLiteral("Tobrik"), QStringLiteral("Monte Carlo"), QStringLiteral("Slovenčina"),
                                 QStringLiteral("Jazyk / Language")};

bool HasSlovakLetters(const QString& text) {
  static const QRegularExpression slovak(QStringLiteral("[áäčďéíĺľňóôŕšťúýžÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ„]"));
  return slovak.match(text).hasMatch();
}

// The Slovak captions of the control table that English words differently.
QSet<QString> SlovakCaptions() {
  QSet<QString> captions;
  for (int i = 0; i < ControlCount; ++i) {
    const Ctl c = static_cast<Ctl>(i);
    if (CaptionOf(c, Slovak) != CaptionOf(c, English)) captions.insert(Utf8(CaptionOf(c, Slovak)));
  }
  return captions;
}

void AddMenuTexts(QMenu* menu, QStringList& texts) {
  texts.append(Accessibility::WithoutMnemonic(menu->title()));
  for (QAction* action : menu->actions()) {
    if (action->isSeparator()) continue;
    if (action->menu()) {
      AddMenuTexts(action->menu(), texts);
      continue;
    }
    texts.append(Accessibility::WithoutMnemonic(action->text()));
    texts.append(action->toolTip());
  }
}

// Every text a person reads in the open windows: titles, labels, buttons, group boxes, fields, the
// memo, tool tips, the step log's headings and rows, the status bar, and every menu and its items.
QStringList Texts(const QList<QWidget*>& windows, TForm1& form) {
  QStringList texts;
  for (QWidget* window : windows) {
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
      if (w->isWindow()) texts.append(w->windowTitle());
      texts.append(w->toolTip());
      // What a screen reader says of it.
      texts.append(w->accessibleName());
      texts.append(w->accessibleDescription());
      if (auto* label = qobject_cast<QLabel*>(w)) texts.append(label->text());
      if (auto* button = qobject_cast<QAbstractButton*>(w))
        texts.append(Accessibility::WithoutMnemonic(button->text()));
      if (auto* group = qobject_cast<QGroupBox*>(w)) texts.append(Accessibility::WithoutMnemonic(group->title()));
      if (auto* edit = qobject_cast<QLineEdit*>(w)) texts.append(edit->text());
      if (auto* combo = qobject_cast<QComboBox*>(w))
        for (int i = 0; i < combo->count(); ++i) texts.append(combo->itemText(i));
      if (auto* list = qobject_cast<QListWidget*>(w))
        for (int i = 0; i < list->count(); ++i) texts.append(list->item(i)->text());
      if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) texts += memo->toPlainText().split(QLatin1Char('\n'));
      if (auto* table = qobject_cast<QTableWidget*>(w))
        for (int r = 0; r < table->rowCount(); ++r)
          for (int c = 0; c < table->columnCount(); ++c)
            if (const QTableWidgetItem* item = table->item(r, c)) texts.append(item->text());
      if (auto* tree = qobject_cast<QTreeView*>(w)) {
        const QAbstractItemModel* model = tree->model();
        for (int c = 0; c < model->columnCount(); ++c) texts.append(model->headerData(c, Qt::Horizontal).toString());
        for (int r = 0; r < model->rowCount(); ++r)
          for (int c = 0; c < model->columnCount(); ++c) texts.append(model->index(r, c).data().toString());
      }
    }
  }
  for (QAction* action : form.menuBar()->actions())
    if (action->menu()) AddMenuTexts(action->menu(), texts);
  texts.removeAll(QString());
  return texts;
}

// The Slovak texts among them: Slovak letters, or a Slovak caption whole, once proper names are taken out.
QStringList SlovakAmong(const QStringList& texts) {
  const QSet<QString> captions = SlovakCaptions();
  QStringList found;
  for (const QString& whole : texts) {
    QString text = whole;
    for (const QString& name : ProperNames) text.replace(name, QString());
    if (HasSlovakLetters(text) || captions.contains(whole)) found.append(whole);
  }
  return found;
}

// A step by hand: the suggestion, then its execution.
void StepByHand(TForm1& form) {
  form.Click(Ctl::SuggestStep);
  form.Click(Ctl::ExecuteStepButton);
}

// The run as it stands, whole: its file (the maze, the genotype, every step's fields and explanation
// as messages, the actions), the step looked at, the live step count and the automatic run's timer.
QString RunState(TForm1& form) {
  const StepView* shown = form.core().history.Shown();
  return QString::fromStdString(WriteRunFile(form.core().CurrentRun())) +
         QStringLiteral("\nshown %1 steps %2 history %3 auto %4 model hidden %5")
             .arg(shown ? shown->fields.StepCount : -1)
             .arg(form.core().S.StepCount)
             .arg(form.core().history.Steps().size())
             .arg(form.TimerEnabled(Timer::AutoStepTimer))
             .arg(form.core().settings.MazeHidden());
}
}  // namespace

class WindowLanguageTests : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> settings_;

 private slots:
  void initTestCase() {
    MessageBoxes::SetAutoOk(true);
    std::setlocale(LC_NUMERIC, "C");
  }
  void init() {
    // Every test has settings of its own, never the user's.
    settings_ = std::make_unique<QTemporaryDir>();
    QVERIFY(settings_->isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_->path());
  }
  void cleanup() { InstallLanguage(QStringLiteral("sk")); }

  void languageOfTheSystem_data();
  void languageOfTheSystem();
  void languageOption_data();
  void languageOption();
  void englishWindowShowsNoSlovakText();
  void switchingKeepsTheRun();
  void theChoiceIsRemembered();
  void englishCaptionsFit();
  void fileDialogsInTheWindowsLanguage();
};

void WindowLanguageTests::languageOfTheSystem_data() {
  QTest::addColumn<QString>("lcAll");
  QTest::addColumn<QString>("lcMessages");
  QTest::addColumn<QString>("lang");
  QTest::addColumn<QString>("language");  // LANGUAGE
  QTest::addColumn<QString>("expected");
  const QString none;
  QTest::newRow("Slovak") << none << none << "sk_SK.UTF-8" << none << "sk";
  QTest::newRow("Czech") << none << none << "cs_CZ.UTF-8" << none << "sk";
  QTest::newRow("English") << none << none << "en_US.UTF-8" << none << "en";
  QTest::newRow("German") << none << none << "de_DE" << none << "en";
  QTest::newRow("a modifier") << none << none << "en_IE@euro" << none << "en";
  QTest::newRow("no territory") << none << none << "sk" << none << "sk";
  QTest::newRow("C") << none << none << "C" << none << "sk";
  QTest::newRow("C.UTF-8") << none << none << "C.UTF-8" << none << "sk";
  QTest::newRow("POSIX") << none << none << "POSIX" << none << "sk";
  QTest::newRow("LC_ALL before LANG") << "de_AT.UTF-8" << none << "sk_SK.UTF-8" << none << "en";
  QTest::newRow("LC_MESSAGES before LANG") << none << "sk_SK.UTF-8"
                                           << "en_GB.UTF-8" << none << "sk";
  QTest::newRow("LC_ALL before LC_MESSAGES") << "cs_CZ.UTF-8"
                                             << "fr_FR.UTF-8" << none << none << "sk";
  QTest::newRow("LANGUAGE first") << none << none << "en_US.UTF-8"
                                  << "cs:en"
                                  << "sk";
  QTest::newRow("LANGUAGE over Slovak") << none << none << "sk_SK.UTF-8"
                                        << "en_GB:sk"
                                        << "en";
  QTest::newRow("LANGUAGE not under C") << "C" << none << none << "en"
                                        << "sk";
}

void WindowLanguageTests::languageOfTheSystem() {
  QFETCH(QString, lcAll);
  QFETCH(QString, lcMessages);
  QFETCH(QString, lang);
  QFETCH(QString, language);
  QFETCH(QString, expected);
  const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};
  const QString values[] = {lcAll, lcMessages, lang, language};
  QByteArray saved[4];
  bool had[4];
  for (int i = 0; i < 4; ++i) {
    had[i] = qEnvironmentVariableIsSet(names[i]);
    saved[i] = qgetenv(names[i]);
    if (values[i].isEmpty())
      qunsetenv(names[i]);
    else
      qputenv(names[i], values[i].toUtf8());
  }
  const QString chosen = SystemLanguage();
  for (int i = 0; i < 4; ++i) {
    if (had[i])
      qputenv(names[i], saved[i]);
    else
      qunsetenv(names[i]);
  }
  QCOMPARE(chosen, expected);
}

void WindowLanguageTests::languageOption_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QString>("language");  // empty: none chosen
  QTest::addColumn<QString>("error");     // the start of the error; empty: none
  QTest::newRow("English") << QStringList{"--lang", "en"} << "en"
                           << "";
  QTest::newRow("Slovak, with a file") << QStringList{"--lang", "sk", "beh.tobrik"} << "sk"
                                       << "";
  QTest::newRow("after the other options") << QStringList{"--seed", "3", "--lang", "en"} << "en"
                                           << "";
  QTest::newRow("none") << QStringList{"--seed", "3"} << ""
                        << "";
  QTest::newRow("unknown") << QStringList{"--lang", "de"} << ""
                           << "--lang potrebuje jeden z jazykov en, sk, nie de";
  QTest::newRow("missing") << QStringList{"--lang"} << ""
                           << "--lang potrebuje hodnotu";
}

void WindowLanguageTests::languageOption() {
  QFETCH(QStringList, arguments);
  QFETCH(QString, language);
  QFETCH(QString, error);
  const CommandLine options = ParseCommandLine(arguments);
  QCOMPARE(options.error, error);
  QCOMPARE(options.language.value_or(QString()), language);
  // The value is the program's own, not one of Qt's options.
  QCOMPARE(WithoutQtOptions(arguments), arguments);
  QVERIFY(CommandLineUsage().contains(QStringLiteral("--lang JAZYK")));
  // The usage in English where English is installed.
  QVERIFY(InstallLanguage(QStringLiteral("en")));
  QVERIFY(CommandLineUsage().contains(QStringLiteral("--lang LANGUAGE")));
  QVERIFY(!HasSlovakLetters(CommandLineUsage()));
}

void WindowLanguageTests::englishWindowShowsNoSlovakText() {
  TForm1 form(Options(QStringLiteral("en")));
  QCOMPARE(form.Language(), QStringLiteral("en"));
  QCOMPARE(InstalledLanguage(), QStringLiteral("en"));
  TAboutBox about(TOBRIK_PICTURES, &form);
  TForm7 legend(TOBRIK_PICTURES, &form);
  form.SetSecondaryWindows(&about, &legend);
  form.show();
  // A run of a few steps, with a maze, a step looked at, and every window of the menu open.
  form.Click(Ctl::GenerateModelButton);
  for (int i = 0; i < 4; ++i) StepByHand(form);
  form.Click(Ctl::toggleitem);  // the test by a person: "Show model"
  for (Ctl item : {Ctl::Oprograme1, Ctl::Popispolokbludiska1, Ctl::Porovnaniemetd1, Ctl::Ueniegenotypu1,
                   Ctl::Portrobota1, Ctl::Nastavenieprogramu1, Ctl::Ovldanie1})
    form.Action(item)->trigger();
  form.ShowStep(2);
  QVERIFY(form.Help() && form.Help()->isVisible());
  QVERIFY2(form.Help()->Browser()->source().toString().endsWith(QStringLiteral("tobrik.en.hlp")),
           qPrintable(form.Help()->Browser()->source().toString()));

  QList<QWidget*> windows;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible()) windows.append(window);
  QVERIFY(windows.size() >= 8);
  const QStringList texts = Texts(windows, form);
  const QStringList slovak = SlovakAmong(texts);
  QVERIFY2(slovak.isEmpty(), qPrintable(slovak.join(QLatin1Char('\n'))));
  // English, not merely without diacritics.
  QVERIFY(texts.contains(QStringLiteral("File")));
  QVERIFY(texts.contains(QStringLiteral("Show model")));
  QVERIFY(texts.contains(QStringLiteral("English")));
  QVERIFY(texts.contains(QStringLiteral("Step")));  // the step log's heading
  QCOMPARE(form.Timeline()->toolTip(), QStringLiteral("Run timeline: step 2"));
  QCOMPARE(form.Replay()->Banner()->text().left(14), QStringLiteral("Showing step 2"));
  QCOMPARE(form.Widget(Ctl::UpButton)->toolTip(), QStringLiteral("Move up"));
  QCOMPARE(qobject_cast<QTableWidget*>(form.Widget(Ctl::GenotypeGrid))->item(1, 0)->text(), QStringLiteral("Code"));
  // A caption longer than the Slovak one widens its radio button as at the start.
  QWidget* gradient = form.Widget(Ctl::PrimaryMethod2);
  QVERIFY(gradient->width() >= gradient->sizeHint().width());
}

void WindowLanguageTests::switchingKeepsTheRun() {
  TForm1 form(Options(QStringLiteral("sk")));
  form.show();
  form.Click(Ctl::GenerateModelButton);
  // Gene modifications on the way: the count the run writes in words.
  qobject_cast<QAbstractButton*>(form.Widget(Ctl::PrimaryMethod1))->click();
  for (int i = 0; i < 12; ++i) StepByHand(form);
  QVERIFY(form.core().S.StepCount >= 10);
  form.ShowStep(5);
  QVERIFY(form.Replay()->Showing());
  const QList<QWidget*> windows = {&form};
  const QStringList slovak = Texts(windows, form);
  const QString run = RunState(form);
  const QStringList replayMemo = QString::fromStdString(form.Text(Ctl::ExplanationMemo)).split('\n');
  const QString liveModifications = QString::fromStdString(form.Text(Ctl::ModifyAmmountLabel));
  QVERIFY(slovak.contains(QStringLiteral("Súbor")));

  // The menu item, as a person chooses it.
  QAction* english = form.findChild<QAction*>(QStringLiteral("Language_en"));
  QVERIFY(english && english->isCheckable());
  QVERIFY(form.findChild<QAction*>(QStringLiteral("Language_sk"))->isChecked());
  english->trigger();
  QCOMPARE(form.Language(), QStringLiteral("en"));
  QVERIFY(english->isChecked());
  QCOMPARE(RunState(form), run);
  QVERIFY(form.Replay()->Showing());
  const QStringList inEnglish = Texts(windows, form);
  QCOMPARE(inEnglish.size(), slovak.size());
  QVERIFY(inEnglish.contains(QStringLiteral("File")));
  QVERIFY(inEnglish.contains(QStringLiteral("Step")));
  QVERIFY2(SlovakAmong(inEnglish).isEmpty(), qPrintable(SlovakAmong(inEnglish).join('\n')));
  // The step looked at, and the live run's words kept aside for the return, in English.
  QVERIFY(form.Replay()->Banner()->text().startsWith(QStringLiteral("Showing step 5 of ")));
  QVERIFY(!HasSlovakLetters(QString::fromStdString(form.Text(Ctl::ExplanationMemo))));
  QVERIFY(QString::fromStdString(form.Text(Ctl::ModifyAmmountLabel)).endsWith(QStringLiteral("times")));

  // An automatic run goes on through a switch.
  form.ShowLive();
  auto* automatic = qobject_cast<QCheckBox*>(form.Widget(Ctl::AutoStepCheckBox));
  automatic->click();
  form.Click(Ctl::SuggestStep);
  const QString running = RunState(form);
  QVERIFY2(running.endsWith(QStringLiteral("auto 1 model hidden 0")), qPrintable(running.section('\n', -1)));
  form.findChild<QAction*>(QStringLiteral("Language_sk"))->trigger();
  QCOMPARE(form.Language(), QStringLiteral("sk"));
  QCOMPARE(RunState(form), running);
  automatic->click();

  // Back in Slovak, at the same step: exactly the Slovak texts.
  form.ShowStep(5);
  QCOMPARE(Texts(windows, form), slovak);
  QCOMPARE(QString::fromStdString(form.Text(Ctl::ExplanationMemo)).split('\n'), replayMemo);
  QCOMPARE(QString::fromStdString(form.Text(Ctl::ModifyAmmountLabel)), liveModifications);
}

void WindowLanguageTests::theChoiceIsRemembered() {
  QCOMPARE(RememberedLanguage(), std::nullopt);
  {
    TForm1 form(Options(QStringLiteral("sk")));
    form.findChild<QAction*>(QStringLiteral("Language_en"))->trigger();
  }
  QCOMPARE(RememberedLanguage(), std::optional<QString>(QStringLiteral("en")));
  QCOMPARE(StartLanguage(std::nullopt), QStringLiteral("en"));
  // --lang for one start only: it goes first, and is not remembered.
  QCOMPARE(StartLanguage(QStringLiteral("sk")), QStringLiteral("sk"));
  QCOMPARE(RememberedLanguage(), std::optional<QString>(QStringLiteral("en")));
  // A start in the remembered language: the menu ticks it.
  TForm1 form(Options(StartLanguage(std::nullopt)));
  QVERIFY(form.findChild<QAction*>(QStringLiteral("Language_en"))->isChecked());
  QCOMPARE(Accessibility::WithoutMnemonic(form.Action(Ctl::Koniec1)->text()), QStringLiteral("Exit"));
}

// Where each control of the table stands, and what no longer fits.
QList<QRect> Places(TForm1& form) {
  QList<QRect> places;
  for (int i = 0; i < ControlCount; ++i)
    if (QWidget* w = form.Widget(static_cast<Ctl>(i))) places.append(w->geometry());
  return places;
}

QStringList Clipped(TForm1& form, const QList<QRect>& built) {
  QStringList clipped;
  const QRect client(QPoint(), form.centralWidget()->size());
  QList<std::pair<int, QWidget*>> shown;
  for (int i = 0; i < ControlCount; ++i) {
    const Ctl c = static_cast<Ctl>(i);
    QWidget* w = form.Widget(c);
    if (!w || Info(c).kind == Kind::Image) continue;  // pictures stand where the run puts them
    shown.append({i, w});
    const QString name = w->objectName();
    int needed = 0;
    if (Info(c).kind == Kind::Button) {
      const auto* button = static_cast<QAbstractButton*>(w);
      needed = button->fontMetrics().horizontalAdvance(Accessibility::WithoutMnemonic(button->text())) + 4;
    } else if (Info(c).kind == Kind::Radio || Info(c).kind == Kind::Check || Info(c).kind == Kind::Label) {
      needed = w->sizeHint().width();
    }
    if (w->width() < needed) clipped << name + QStringLiteral(" is narrower than its caption");
    if (!QRect(QPoint(), w->parentWidget()->size()).contains(w->geometry()))
      clipped << name + QStringLiteral(" reaches out of ") + w->parentWidget()->objectName();
    if (w->parentWidget() == form.centralWidget() && !client.contains(w->geometry()))
      clipped << name + QStringLiteral(" reaches out of the window");
  }
  // Controls that stood apart in the table still do.
  for (qsizetype a = 0; a < shown.size(); ++a)
    for (qsizetype b = a + 1; b < shown.size(); ++b) {
      QWidget *first = shown[a].second, *second = shown[b].second;
      if (first->parentWidget() != second->parentWidget()) continue;
      if (!built[shown[a].first].intersects(built[shown[b].first]) && first->geometry().intersects(second->geometry()))
        clipped << first->objectName() + QStringLiteral(" overlaps ") + second->objectName();
    }
  return clipped;
}

void WindowLanguageTests::englishCaptionsFit() {
  TForm1 form(Options(QStringLiteral("sk")));
  form.show();
  // The metric's group, shown with the temporary goal's recovery.
  qobject_cast<QAbstractButton*>(form.Widget(Ctl::RecoveryMethod3))->click();
  const QList<QRect> built = Places(form);
  QStringList clipped = Clipped(form, built);
  QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));

  form.findChild<QAction*>(QStringLiteral("Language_en"))->trigger();
  clipped = Clipped(form, built);
  QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
  // The captions that grew moved what stands beside them, nothing else.
  QVERIFY(form.Widget(Ctl::GenerateGenotypeButton)->width() >
          built[static_cast<int>(Ctl::GenerateGenotypeButton)].width());
  QCOMPARE(form.Widget(Ctl::LoadArrayModelButton)->geometry(), built[static_cast<int>(Ctl::LoadArrayModelButton)]);

  // Back in Slovak, every control stands exactly where the table puts it.
  form.findChild<QAction*>(QStringLiteral("Language_sk"))->trigger();
  QCOMPARE(Places(form), built);
}

// The file dialogs that the core opens and the learning window's genotype dialog, in the window's
// language: English titles and filters, and the Slovak ones again after a switch back.
void WindowLanguageTests::fileDialogsInTheWindowsLanguage() {
  TForm1 form(Options(QStringLiteral("en")));
  form.show();
  const struct {
    Ctl item;
    const char* title;
    const char* filter;
  } dialogs[] = {{Ctl::Ulobludisko1, "Save maze", "Maze files (*.blu);;All files (*.*)"},
                 {Ctl::Nahrajbludisko1, "Load maze", "Maze files (*.blu);;All files (*.*)"},
                 {Ctl::Nahrajgenotyp1, "Load genotype", "Population files (*.pop);;All files (*.*)"},
                 {Ctl::Ulogenotyp1, "Save genotype", "Population files (*.pop);;All files (*.*)"},
                 {Ctl::Ulobeh1, "Save run", "Tobrik runs (*.tobrik);;All files (*.*)"},
                 {Ctl::Otvorbeh1, "Open run", "Tobrik runs (*.tobrik);;All files (*.*)"},
                 {Ctl::UlokrokyakoCSV1, "Save steps as CSV", "CSV files (*.csv);;All files (*.*)"}};
  for (const auto& dialog : dialogs) {
    FileDialogs::ClearRequests();
    FileDialogs::SetNextFileName(std::nullopt);
    form.Action(dialog.item)->trigger();
    QCOMPARE(FileDialogs::Requests().size(), 1);
    QCOMPARE(FileDialogs::Requests()[0].title, QString::fromUtf8(dialog.title));
    QCOMPARE(FileDialogs::Requests()[0].nameFilter, QString::fromUtf8(dialog.filter));
  }
  form.Action(Ctl::Ueniegenotypu1)->trigger();
  TLearnForm* learn = form.LearningWindow();
  QVERIFY(learn);
  learn->StartGenotypeCombo->setCurrentIndex(2);  // a file's genotype
  FileDialogs::SetNextFileName(std::nullopt);
  QTest::mouseClick(learn->GenotypeFileButton, Qt::LeftButton);
  QCOMPARE(FileDialogs::Requests().last().nameFilter, QStringLiteral("Population files (*.pop);;All files (*.*)"));

  form.findChild<QAction*>(QStringLiteral("Language_sk"))->trigger();
  FileDialogs::SetNextFileName(std::nullopt);
  form.Action(Ctl::Ulobludisko1)->trigger();
  QCOMPARE(FileDialogs::Requests().last().title, QStringLiteral("Uložiť bludisko"));
  QCOMPARE(FileDialogs::Requests().last().nameFilter, QStringLiteral("Súbory bludiska (*.blu);;Všetky súbory (*.*)"));
  FileDialogs::ClearAnswers();
  FileDialogs::ClearRequests();
}

QTEST_MAIN(WindowLanguageTests)
#include "WindowLanguageTests.moc"
