// The method "Vlastný program" in the main window, with real child processes: small programs written
// by the tests into a temporary folder (shell or Python scripts that speak the protocol). What is
// looked at: the method's controls, an automatic run against the same run in the in-memory form, the
// window going on while a program thinks, a program that never answers, its standard error in
// "Výstup programu", the dialog "Nastavenie programu…" with "Vyskúšať", the remembered choice and
// --program, and that no program is left running.
#include <signal.h>
#include <sys/stat.h>

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>
#include <cerrno>
#include <clocale>
#include <memory>

#include "advisor/ProgramProtocol.h"
#include "console/Program.h"
#include "control/Words.h"
#include "ui/CommandLine.h"
#include "ui/FileDialogs.h"
#include "ui/MessageBoxes.h"
#include "ui/ProgramOutputWindow.h"
#include "ui/ProgramSetting.h"
#include "ui/TForm1.h"
#include "ui/TProgramDialog.h"

using namespace tobrik;

namespace {
WindowOptions Options() { return {TOBRIK_PICTURES, QStringLiteral("/nonexistent/tobrik-test-port"), 4}; }

// Clicks a radio button or check box on its indicator, where a click always lands.
void ClickIndicator(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2)); }

// The process pid has ended and been reaped: nothing of it is left, not even a zombie.
bool Gone(pid_t pid) { return kill(pid, 0) != 0 && errno == ESRCH; }

// The process pid no longer runs: gone, or a zombie that its parent (here whoever adopted it) has not
// reaped yet.
bool Ended(pid_t pid) {
  if (Gone(pid)) return true;
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  return stat.open(QIODevice::ReadOnly) && stat.readAll().contains(") Z");
}

// A process id a program wrote into a file (0 while it has not).
pid_t PidIn(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return 0;
  return static_cast<pid_t>(file.readAll().trimmed().toInt());
}

// A shell program that reads one request after another and answers each with the output of `answer`
// (shell commands), the request's lines in $request.
QString ShellAnswering(const QString& answer) {
  return QStringLiteral(
             "#!/bin/sh\n"
             "request=\n"
             "while IFS= read -r line; do\n"
             "  request=\"$request$line\n\"\n"
             "  [ \"$line\" = end ] || continue\n"
             "%1\n"
             "  request=\n"
             "done\n")
      .arg(answer);
}

// A right-hand wall follower in Python that gives up after 60 steps: its steps depend on the robot's
// map, so a run shows whether the requests carry what the run holds.
const char* WallFollower = R"(#!/usr/bin/env python3
import sys
DIRS = {1: (0, 1), 2: (1, 0), 3: (0, -1), 4: (-1, 0)}
request = []
for line in sys.stdin:
    line = line.rstrip("\n")
    request.append(line)
    if line != "end":
        continue
    step = int(next(l for l in request if l.startswith("step ")).split()[1])
    x, y, h = map(int, next(l for l in request if l.startswith("robot ")).split()[1:])
    rows = request[request.index("map") + 1:request.index("map") + 14]
    grid = [list(map(int, r.split())) for r in rows]
    request = []
    if step >= 60:
        print("give-up dosť krokov", flush=True)
        continue
    for d in (h % 4 + 1, h, (h + 2) % 4 + 1, (h + 1) % 4 + 1):
        dx, dy = DIRS[d]
        if grid[12 - (y + dy)][x + dx] in (0, 1):
            break
    print("say smer %d" % d)
    print("move %d" % d, flush=True)
)";
}  // namespace

class ProgramWindowTests : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> settings_;
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<TForm1> form;

  template <class W = QWidget>
  W* widget(Ctl c) {
    W* w = qobject_cast<W*>(form->Widget(c));
    if (!w) qFatal("control %d is not of the expected kind", static_cast<int>(c));
    return w;
  }
  // Writes an executable program into the test's folder (sub: a folder of it, made when missing).
  QString Program(const QString& name, const QByteArray& text) {
    const QString path = dir_->filePath(name);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
      qFatal("cannot write %s", qPrintable(path));
    file.close();
    chmod(QFile::encodeName(path).constData(), 0755);
    return path;
  }
  void StartForm(const WindowOptions& options = Options()) {
    form = std::make_unique<TForm1>(options);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    MessageBoxes::ClearRecorded();
  }
  // Chooses the program as the dialog's OK does.
  void Choose(const QString& path, const QString& arguments = {}, int timeLimitMs = 2000) {
    ProgramChoice choice{path, arguments, timeLimitMs};
    QCOMPARE(form->ProgramDialogAccepted(choice), QString());
  }
  void StartAutomaticRun() {
    widget<QSlider>(Ctl::AutoStepSpeedTrack)->setValue(5000);
    ClickIndicator(widget(Ctl::PrimaryMethod4));
    ClickIndicator(widget(Ctl::AutoStepCheckBox));
    QTest::mouseClick(widget(Ctl::SuggestStep), Qt::LeftButton);
  }

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void methodHidesTheRecoveryAndMetricGroups();
  void automaticRunTakesTheStepsOfTheConsole();
  void windowGoesOnWhileTheProgramThinks();
  void programThatNeverAnswersStopsTheRunAndIsEnded();
  void noProgramIsLeftWhenTheChoiceChangesOrTheWindowCloses();
  void standardErrorShowsInItsOwnWindow();
  void dialogTriesTheProgramWithoutChangingTheRun();
  void dialogShowsAFaultInTheWordsOfTheNotice();
  void choiceIsRememberedAndCommandLineChoosesForOneStart();
};

void ProgramWindowTests::initTestCase() {
  MessageBoxes::SetAutoOk(true);
  QApplication::setQuitOnLastWindowClosed(false);
  std::setlocale(LC_NUMERIC, "C");
}

void ProgramWindowTests::init() {
  // Every test has settings of its own, never the user's.
  settings_ = std::make_unique<QTemporaryDir>();
  QVERIFY(settings_->isValid());
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_->path());
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
  FileDialogs::ClearAnswers();
  FileDialogs::ClearRequests();
  StartForm();
}

void ProgramWindowTests::cleanup() {
  form.reset();
  MessageBoxes::ClearRecorded();
}

void ProgramWindowTests::methodHidesTheRecoveryAndMetricGroups() {
  // The radio button: both groups go; the genotype brings the recovery group back; the menu item
  // hides it again and selects the button.
  ClickIndicator(widget(Ctl::PrimaryMethod3));
  QVERIFY(widget(Ctl::MetricsMethodGroup)->isVisible());
  ClickIndicator(widget(Ctl::PrimaryMethod4));
  QCOMPARE(form->core().S.PrimaryMethod, 4);
  QVERIFY(widget(Ctl::RecoveryGroup)->isHidden());
  QVERIFY(widget(Ctl::MetricsMethodGroup)->isHidden());
  form->Action(Ctl::Znalostitypugenotyp1)->trigger();
  QVERIFY(widget(Ctl::RecoveryGroup)->isVisible());
  form->Action(Ctl::Vlastnprogram1)->trigger();
  QVERIFY(widget<QRadioButton>(Ctl::PrimaryMethod4)->isChecked());
  QVERIFY(!widget<QRadioButton>(Ctl::PrimaryMethod1)->isChecked());
  QVERIFY(widget(Ctl::RecoveryGroup)->isHidden());
  QVERIFY(widget(Ctl::MetricsMethodGroup)->isHidden());

  // Without a program, a step says how to choose one.
  QTest::mouseClick(widget(Ctl::SuggestStep), Qt::LeftButton);
  QCOMPARE(MessageBoxes::RecordedTexts(), QStringList{QString::fromStdString(SlovakWords(msg::ProgramNotChosen))});
}

void ProgramWindowTests::automaticRunTakesTheStepsOfTheConsole() {
  // The same maze, the same program, at the fastest speed on real timers and in the in-memory form
  // on its virtual clock: the same steps, explanation and end.
  const QString follower = Program(QStringLiteral("follower.py"), WallFollower);
  Choose(follower);
  static_cast<QLineEdit*>(form->Widget(Ctl::ObstacleAmmountEdit))->setText(QStringLiteral("30"));
  QTest::mouseClick(widget(Ctl::GenerateModelButton), Qt::LeftButton);
  StartAutomaticRun();
  QTRY_VERIFY_WITH_TIMEOUT(!widget<QCheckBox>(Ctl::AutoStepCheckBox)->isChecked(), 30000);
  const QStringList windowNotices = MessageBoxes::RecordedTexts();

  HeadlessProgram model(TOBRIK_PICTURES);
  model.form.Print = [](const std::string&) {};
  model.Start(4, false);
  model.core.ChooseProgram(program::QuoteWord(follower.toStdString()), 2000);
  model.core.EditField(Ctl::ObstacleAmmountEdit, "30");
  model.core.Click(Ctl::GenerateModelButton);
  model.core.Click(Ctl::PrimaryMethod4);
  model.core.MoveTrack(5000);
  model.core.Click(Ctl::AutoStepCheckBox);
  model.core.Click(Ctl::SuggestStep);
  while (model.form.Checked(Ctl::AutoStepCheckBox)) model.form.Advance(1000);

  QVERIFY(form->core().S.StepCount > 5);
  QCOMPARE(form->core().S.StepCount, model.core.S.StepCount);
  QCOMPARE(form->core().S.Robot.x, model.core.S.Robot.x);
  QCOMPARE(form->core().S.Robot.y, model.core.S.Robot.y);
  const QAbstractItemModel* log = widget<QTreeView>(Ctl::LogListView)->model();
  QCOMPARE(log->rowCount(), static_cast<int>(model.form.Log().size()));
  for (int row = 0; row < log->rowCount(); ++row)
    for (int column = 0; column < 4; ++column)
      QCOMPARE(log->index(row, column).data().toString().toStdString(),
               model.form.Log()[row].cells[column].value_or(std::string()));
  QStringList memo;
  for (const std::string& line : model.form.Memo()) memo.append(QString::fromStdString(line));
  QCOMPARE(widget<QPlainTextEdit>(Ctl::ExplanationMemo)->toPlainText(), memo.join('\n'));
  QCOMPARE(windowNotices.size(), 1);
}

void ProgramWindowTests::windowGoesOnWhileTheProgramThinks() {
  // The first answer comes after 1.5 s, the next one at once and gives up.
  const QString marker = dir_->filePath(QStringLiteral("asked"));
  Choose(Program(QStringLiteral("slow.sh"),
                 ShellAnswering(QStringLiteral("  if [ -e '%1' ]; then echo 'give-up hotovo'; continue; fi\n"
                                               "  touch '%1'; sleep 1.5; echo 'say po premýšľaní'; echo 'move 1'")
                                    .arg(marker))
                     .toUtf8()),
         {}, 3000);
  StartAutomaticRun();
  QVERIFY(form->core().AwaitingProgram());
  QLabel* status = form->ProgramStatusLabel();
  QVERIFY(status->text().isEmpty());

  // Meanwhile a click on another control is handled at once.
  QTest::qWait(300);
  const bool zones = form->core().settings.Checked(Ctl::ZonesCheckBox);
  ClickIndicator(widget(Ctl::ZonesCheckBox));
  QCOMPARE(form->core().settings.Checked(Ctl::ZonesCheckBox), !zones);
  QVERIFY(form->core().AwaitingProgram());
  QVERIFY(status->text().isEmpty());  // not before a second has passed

  // After a second the status bar says how long, beside the robot line's status.
  QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("čaká sa na odpoveď programu 1 s"), 1500);
  QVERIFY(status->isVisible());
  QVERIFY(form->LinkStatusLabel()->isVisible());
  QCOMPARE(form->core().S.StepCount, 0);

  // Then the answer is carried out, the next one gives up, and the status is cleared.
  QTRY_VERIFY_WITH_TIMEOUT(!widget<QCheckBox>(Ctl::AutoStepCheckBox)->isChecked(), 5000);
  QCOMPARE(form->core().S.StepCount, 1);
  QCOMPARE(form->core().S.Robot.x, 1);
  QCOMPARE(form->core().S.Robot.y, 2);
  QCOMPARE(MessageBoxes::RecordedTexts(), QStringList{QStringLiteral("hotovo")});
  QVERIFY(status->text().isEmpty());
  QVERIFY(status->isHidden());
}

void ProgramWindowTests::programThatNeverAnswersStopsTheRunAndIsEnded() {
  // It writes its process id and then only waits (and so does a process it started).
  const QString pidFile = dir_->filePath(QStringLiteral("pid"));
  const QString childFile = dir_->filePath(QStringLiteral("child"));
  const QString mute = Program(
      QStringLiteral("mute.sh"),
      QStringLiteral("#!/bin/sh\nsleep 60 &\necho $! > '%1'\necho $$ > '%2'\nwait\n").arg(childFile, pidFile).toUtf8());
  Choose(mute, {}, 300);
  StartAutomaticRun();
  QTRY_VERIFY_WITH_TIMEOUT(!MessageBoxes::RecordedTexts().isEmpty(), 5000);
  const std::string expected =
      SlovakWords(msg::ProgramFault(program::QuoteWord(mute.toStdString()), ProgramFault::TimeLimit, 300));
  QCOMPARE(MessageBoxes::RecordedTexts(), QStringList{QString::fromStdString(expected)});
  QVERIFY(!widget<QCheckBox>(Ctl::AutoStepCheckBox)->isChecked());
  QVERIFY(!form->core().AwaitingProgram());
  QCOMPARE(form->core().S.PendingManeuver, NoManeuver);
  const pid_t pid = PidIn(pidFile);
  QVERIFY(pid > 0);
  QVERIFY(Gone(pid));
  // What it started is ended with it (reaped by whoever adopted it).
  const pid_t child = PidIn(childFile);
  QVERIFY(child > 0);
  QTRY_VERIFY_WITH_TIMEOUT(Ended(child), 2000);
}

void ProgramWindowTests::noProgramIsLeftWhenTheChoiceChangesOrTheWindowCloses() {
  // A program that answers and keeps running between requests, with its process id in a file.
  const QString pidFile = dir_->filePath(QStringLiteral("pid"));
  const QByteArray text = ShellAnswering(QStringLiteral("  echo $$ > '%1'; echo 'move 1'").arg(pidFile)).toUtf8();
  const QString first = Program(QStringLiteral("first.sh"), text);
  Choose(first);
  ClickIndicator(widget(Ctl::PrimaryMethod4));
  QTest::mouseClick(widget(Ctl::SuggestStep), Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(!form->core().AwaitingProgram(), 3000);
  const pid_t before = PidIn(pidFile);
  QVERIFY(before > 0);
  QVERIFY(!Gone(before));  // still running, for the next request

  // Another command line ends it.
  Choose(Program(QStringLiteral("second.sh"), text));
  QVERIFY(Gone(before));
  QTest::mouseClick(widget(Ctl::SuggestStep), Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(!form->core().AwaitingProgram(), 3000);
  const pid_t after = PidIn(pidFile);
  QVERIFY(after > 0 && after != before);
  QVERIFY(!Gone(after));

  // Closing the window ends it.
  form->close();
  QVERIFY(Gone(after));
  QVERIFY(MessageBoxes::RecordedTexts().isEmpty());
}

void ProgramWindowTests::standardErrorShowsInItsOwnWindow() {
  const QString program =
      Program(QStringLiteral("talkative.sh"),
              ShellAnswering(QStringLiteral("  echo \"ladím: $(echo \"$request\" | head -n 1)\" >&2\n"
                                            "  echo 'move 1'"))
                  .toUtf8());
  Choose(program);
  ProgramOutputWindow* output = form->ProgramOutput();
  QVERIFY(output->isHidden());
  ClickIndicator(widget(Ctl::PrimaryMethod4));
  QTest::mouseClick(widget(Ctl::SuggestStep), Qt::LeftButton);
  // It shows itself with the line, without taking the focus from the main window.
  QTRY_VERIFY_WITH_TIMEOUT(output->isVisible(), 3000);
  QCOMPARE(output->windowTitle(), QStringLiteral("Výstup programu"));
  QCOMPARE(output->Lines(), QStringList{QStringLiteral("ladím: run 1")});
  // (Qt counts some monospace families, Noto Sans Mono among them, as not of fixed pitch.)
  const QFontInfo font(output->Text->font());
  QVERIFY2(font.fixedPitch() || font.family().contains(QStringLiteral("Mono")), qPrintable(font.family()));
  // (The offscreen platform activates every window it shows: only the window's wish can be seen here.)
  QVERIFY(output->testAttribute(Qt::WA_ShowWithoutActivating));

  // Kept across runs: a new run ("Inicializácia") and its request add to them.
  QTest::mouseClick(widget(Ctl::InitializeButton), Qt::LeftButton);
  QTest::mouseClick(widget(Ctl::SuggestStep), Qt::LeftButton);
  QTRY_COMPARE_WITH_TIMEOUT(output->Lines().size(), 2, 3000);
  QCOMPARE(output->Lines().last(), QStringLiteral("ladím: run 2"));

  // Closed and cleared, it shows itself again with the next line.
  output->close();
  QTest::mouseClick(output->ClearButton, Qt::LeftButton);
  QVERIFY(output->Lines().isEmpty());
  QTest::mouseClick(widget(Ctl::SuggestStep), Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(output->isVisible(), 3000);
  QCOMPARE(output->Lines(), QStringList{QStringLiteral("ladím: run 2")});

  // A flood keeps the newest lines only.
  for (int i = 1; i <= ProgramOutputWindow::MaxLines + 2500; ++i) output->AddLine(QString::number(i));
  const QStringList lines = output->Lines();
  QCOMPARE(lines.size(), ProgramOutputWindow::MaxLines);
  QCOMPARE(lines.last(), QString::number(ProgramOutputWindow::MaxLines + 2500));
}

void ProgramWindowTests::dialogTriesTheProgramWithoutChangingTheRun() {
  // A program in a folder with spaces in its name, with an argument with a space: it says where it
  // runs and what it got, and answers.
  const QString path = Program(QStringLiteral("moje programy/metóda 1.sh"),
                               ShellAnswering(QStringLiteral("  echo \"priečinok $(pwd)\" >&2\n"
                                                             "  echo \"argumenty $# [$1] [$2]\" >&2\n"
                                                             "  echo \"say $(echo \"$request\" | grep '^robot')\"\n"
                                                             "  echo 'move 2'"))
                                   .toUtf8());
  Choose(Program(QStringLiteral("other.sh"), ShellAnswering(QStringLiteral("  echo 'move 1'")).toUtf8()));
  const std::string chosen = form->core().program.CommandLine();
  ClickIndicator(widget(Ctl::PrimaryMethod4));
  const SharedState before = form->core().S;
  const QString memo = widget<QPlainTextEdit>(Ctl::ExplanationMemo)->toPlainText();

  form->Action(Ctl::Nastavenieprogramu1)->trigger();
  TProgramDialog* dialog = form->ProgramDialog();
  QVERIFY(dialog && dialog->isVisible());
  QCOMPARE(dialog->ProgramEdit->text(), dir_->filePath(QStringLiteral("other.sh")));
  QCOMPARE(dialog->TimeLimitEdit->value(), 2000);
  // "…" chooses the file with the file dialog.
  FileDialogs::SetNextFileName(path);
  QTest::mouseClick(dialog->BrowseButton, Qt::LeftButton);
  QCOMPARE(dialog->ProgramEdit->text(), path);
  QCOMPARE(FileDialogs::Requests().last().mode, FileDialogs::Mode::Open);
  dialog->ArgumentsEdit->setText(QStringLiteral("--meno 'Ján Novák'"));
  QTest::mouseClick(dialog->TryButton, Qt::LeftButton);
  QVERIFY(dialog->Trying());
  QVERIFY(!dialog->TryButton->isEnabled());
  QTRY_VERIFY_WITH_TIMEOUT(!dialog->Trying(), 3000);
  const QString result = dialog->ResultView->toPlainText();
  QVERIFY2(result.contains(QStringLiteral("say robot 1 1 1\nmove 2")), qPrintable(result));
  QVERIFY2(result.contains(QStringLiteral("priečinok ") + dir_->filePath(QStringLiteral("moje programy"))),
           qPrintable(result));
  QVERIFY2(result.contains(QStringLiteral("argumenty 2 [--meno] [Ján Novák]")), qPrintable(result));
  QVERIFY2(result.contains(QStringLiteral("Program odpovedal za ")), qPrintable(result));
  QVERIFY2(result.contains(QStringLiteral("run 1\nstep 0\nrobot 1 1 1\n")), qPrintable(result));
  QVERIFY(dialog->TryButton->isEnabled());

  // The run and the method's program are as they were, and so is "Výstup programu".
  const Core& core = form->core();
  QCOMPARE(core.S.PendingManeuver, before.PendingManeuver);
  QCOMPARE(core.S.StepCount, before.StepCount);
  QCOMPARE(core.S.Robot.x, before.Robot.x);
  QCOMPARE(core.S.Robot.y, before.Robot.y);
  QVERIFY(core.S.RobotMap == before.RobotMap);
  QCOMPARE(core.program.CommandLine(), chosen);
  QCOMPARE(widget<QPlainTextEdit>(Ctl::ExplanationMemo)->toPlainText(), memo);
  QVERIFY(form->ProgramOutput()->Lines().isEmpty());
  QVERIFY(MessageBoxes::RecordedTexts().isEmpty());

  // OK chooses it: the method runs it in its folder, with its arguments.
  QTest::mouseClick(dialog->OkButton, Qt::LeftButton);
  QVERIFY(!dialog->isVisible());
  QCOMPARE(core.program.CommandLine(), program::QuoteWord(path.toStdString()) + " --meno 'Ján Novák'");
  QCOMPARE(core.program.Folder(), dir_->filePath(QStringLiteral("moje programy")).toStdString());
  QTest::mouseClick(widget(Ctl::SuggestStep), Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(!core.AwaitingProgram(), 3000);
  QCOMPARE(core.S.PendingManeuver, 12);
  QVERIFY(MessageBoxes::RecordedTexts().isEmpty());
  QTRY_VERIFY_WITH_TIMEOUT(form->ProgramOutput()->Lines().contains(QStringLiteral("argumenty 2 [--meno] [Ján Novák]")),
                           2000);
}

void ProgramWindowTests::dialogShowsAFaultInTheWordsOfTheNotice() {
  struct Case {
    const char* name;
    QByteArray text;
    ProgramFault fault;
    int number;
    std::string line;
  };
  const Case cases[] = {
      {"garbage.sh", ShellAnswering(QStringLiteral("  echo 'say hm'; echo 'skoč 3'")).toUtf8(),
       ProgramFault::NotAnAnswer, 0, "skoč 3"},
      {"quits.sh", "#!/bin/sh\necho 'zle' >&2\nexit 3\n", ProgramFault::EndedEarly, 0, {}},
      {"sleeps.sh", "#!/bin/sh\necho $$ > \"$0.pid\"\nexec sleep 30\n", ProgramFault::TimeLimit, 200, {}},
  };
  form->Action(Ctl::Nastavenieprogramu1)->trigger();
  TProgramDialog* dialog = form->ProgramDialog();
  dialog->TimeLimitEdit->setValue(200);
  for (const Case& c : cases) {
    const QString path = Program(QString::fromLatin1(c.name), c.text);
    dialog->ProgramEdit->setText(path);
    QTest::mouseClick(dialog->TryButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->Trying(), 3000);
    const QString expected = QString::fromStdString(
        SlovakWords(msg::ProgramFault(program::QuoteWord(path.toStdString()), c.fault, c.number, c.line)));
    const QString result = dialog->ResultView->toPlainText();
    QVERIFY2(result.startsWith(expected + '\n'), qPrintable(result));
  }
  QVERIFY(dialog->ResultView->toPlainText().contains(QStringLiteral("(program neposlal nijaký riadok)")));
  // The trial's program is ended with its trial.
  const pid_t sleeper = PidIn(dir_->filePath(QStringLiteral("sleeps.sh.pid")));
  QVERIFY(sleeper > 0);
  QVERIFY(Gone(sleeper));
  // A program that cannot be started.
  dialog->ProgramEdit->setText(dir_->filePath(QStringLiteral("nie je tu")));
  QTest::mouseClick(dialog->TryButton, Qt::LeftButton);
  QVERIFY(!dialog->Trying());
  QVERIFY2(dialog->ResultView->toPlainText().startsWith(QString::fromStdString(SlovakWords(
               msg::ProgramFault(program::QuoteWord(dir_->filePath(QStringLiteral("nie je tu")).toStdString()),
                                 ProgramFault::CannotStart, ENOENT)))),
           qPrintable(dialog->ResultView->toPlainText()));
  // Zrušiť changes nothing.
  QTest::mouseClick(dialog->CancelButton, Qt::LeftButton);
  QVERIFY(!form->core().program.Chosen());
  QVERIFY(MessageBoxes::RecordedTexts().isEmpty());
}

void ProgramWindowTests::choiceIsRememberedAndCommandLineChoosesForOneStart() {
  // OK remembers the choice; the next start takes it.
  const QString path =
      Program(QStringLiteral("a b/north.sh"), ShellAnswering(QStringLiteral("  echo 'move 1'")).toUtf8());
  form->Action(Ctl::Nastavenieprogramu1)->trigger();
  TProgramDialog* dialog = form->ProgramDialog();
  dialog->ProgramEdit->setText(path);
  dialog->ArgumentsEdit->setText(QStringLiteral("-v"));
  dialog->TimeLimitEdit->setValue(1500);
  QTest::mouseClick(dialog->OkButton, Qt::LeftButton);
  const auto remembered = RememberedProgram();
  QVERIFY(remembered);
  QCOMPARE(remembered->program, path);
  QCOMPARE(remembered->arguments, QStringLiteral("-v"));
  QCOMPARE(remembered->timeLimitMs, 1500);

  form.reset();
  WindowOptions options = Options();
  options.program = ProgramAtStart(std::nullopt);
  StartForm(options);
  QCOMPARE(form->core().program.CommandLine(), program::QuoteWord(path.toStdString()) + " -v");
  QCOMPARE(form->core().program.TimeLimitMs(), 1500);
  QCOMPARE(form->core().program.Folder(), QFileInfo(path).path().toStdString());

  // --program chooses for this start only, in the working folder, and the dialog offers it.
  const CommandLine arguments = ParseCommandLine({"--program", "python3 'moja metóda.py' --x", "--seed", "3"});
  QVERIFY(arguments.error.isEmpty());
  QCOMPARE(arguments.program, std::optional<QString>(QStringLiteral("python3 'moja metóda.py' --x")));
  QCOMPARE(WithoutQtOptions({"--program", "-style", "-platform", "offscreen"}), QStringList({"--program", "-style"}));
  QVERIFY(!ParseCommandLine({"--program"}).error.isEmpty());
  QVERIFY(CommandLineUsage().contains(QStringLiteral("--program PRÍKAZ")));
  form.reset();
  options.program = ProgramAtStart(arguments.program);
  StartForm(options);
  QCOMPARE(form->core().program.CommandLine(), std::string("python3 'moja metóda.py' --x"));
  QCOMPARE(form->core().program.Folder(), std::string());
  QCOMPARE(form->core().program.TimeLimitMs(), 2000);
  form->Action(Ctl::Nastavenieprogramu1)->trigger();
  QCOMPARE(form->ProgramDialog()->ProgramEdit->text(), QStringLiteral("python3"));
  QCOMPARE(form->ProgramDialog()->ArgumentsEdit->text(), QStringLiteral("'moja metóda.py' --x"));
  form->ProgramDialog()->reject();
  QCOMPARE(RememberedProgram()->program, path);

  // With neither, no program is chosen.
  QSettings(QSettings::NativeFormat, QSettings::UserScope, "Tobrik", "Tobrik").clear();
  QVERIFY(ProgramAtStart(std::nullopt).commandLine.empty());
}

QTEST_MAIN(ProgramWindowTests)
#include "ProgramWindowTests.moc"
