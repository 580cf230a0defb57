// A robot run from end to end: the virtual robot tobrik-robot runs as a child process behind a
// pseudo-terminal, the real main window opens that terminal through QSerialPort, and an automatic
// run "V reále" goes through real serial I/O both ways until the robot stands on the goal. The
// robot's own report on its standard error is then held against what the window made of its replies.
// The robot's port is also chosen in "Port robota…" and found again at the next start. The line's
// troubles: no robot, a robot that goes away and comes back, a flood of bytes, settings that cannot be
// used.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSerialPortInfo>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeView>
#include <QTreeWidget>
#include <QtTest>
#include <atomic>
#include <clocale>
#include <cstdlib>
#include <memory>
#include <thread>

#include "control/Words.h"
#include "robotlink/Commands.h"
#include "ui/CommandLine.h"
#include "ui/FileDialogs.h"
#include "ui/MessageBoxes.h"
#include "ui/RobotPortSetting.h"
#include "ui/TForm1.h"
#include "ui/TPortDialog.h"

using namespace tobrik;

namespace {

const QString AtGoal = QStringLiteral("Robot dorazil do cieľa.");

// A maze file as the window writes it: the goal, then the 13 rows from the south ring up, with the
// ring and the listed cells blocked.
QByteArray MazeFile(Cell goal, const QList<Cell>& obstacles) {
  QByteArray text = "bludisk 1\r\nXCiel " + QByteArray::number(goal.x) + " YCiel " + QByteArray::number(goal.y) + " ";
  for (int y = 0; y < GridSize; ++y) {
    text += "\r\n";
    for (int x = 0; x < GridSize; ++x) {
      const bool blocked = !InInterior(x, y) || obstacles.contains(Cell{x, y});
      text += blocked ? "2 " : "1 ";
    }
  }
  return text;
}

// One command as tobrik-robot reports it: "tobrik-robot: h -> EE, at 2,1 heading 2".
struct Reported {
  QString command;
  QString reply;  // hex bytes, or "no reply"
  Cell cell;      // where the robot stands afterwards
  int heading;    // and which way it faces
};

// The commands the robot answered, from its report on standard error.
QList<Reported> AnsweredCommands(const QByteArray& report) {
  static const QRegularExpression line(
      QStringLiteral("^tobrik-robot: (\\S+) -> (.+), at (\\d+),(\\d+) heading (\\d)$"));
  QList<Reported> answered;
  for (const QByteArray& raw : report.split('\n')) {
    const QRegularExpressionMatch m = line.match(QString::fromUtf8(raw).trimmed());
    if (m.hasMatch() && m.captured(2) != QLatin1String("no reply"))
      answered.append(
          {m.captured(1), m.captured(2), Cell{m.captured(3).toInt(), m.captured(4).toInt()}, m.captured(5).toInt()});
  }
  return answered;
}

// Clicks a radio button or check box on its indicator, where a click always lands.
void ClickIndicator(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2)); }

const QString MissingPort = QStringLiteral("/nonexistent/tobrik-test-port");
const QString NoRobotStatus = QStringLiteral("Robot: bez robota, príkazy sa nikam neodosielajú");

QString Unavailable(const QString& port) {
  return QString::fromStdString(SlovakWords(msg::PortUnavailable(port.toStdString())));
}

// tobrik-robot in the empty maze, with its terminal behind the link; it is stopped when this goes.
struct VirtualRobotProcess {
  QProcess process;
  bool Start(const QString& link) {
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(TOBRIK_ROBOT), {"--link", link, "--delay", "20", "--quiet"});
    return process.waitForStarted(10000) && QTest::qWaitFor([&] { return QFileInfo(link).isSymLink(); }, 10000);
  }
  ~VirtualRobotProcess() {
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
      process.kill();
      process.waitForFinished(5000);
    }
  }
};

// The window started as the program starts it, from these arguments and the ones every test gives.
std::unique_ptr<TForm1> StartWindow(QStringList arguments) {
  arguments << "--seed"
            << "1"
            << "--images" << QStringLiteral(TOBRIK_PICTURES);
  const CommandLine options = ParseCommandLine(arguments);
  WindowOptions window;
  window.pictureFolder = QDir(options.images.value_or(QString())).absolutePath().toStdString();
  window.portName = StartRobotPort(options.port);
  window.replyTimeLimitSeconds = RememberedReplyTimeLimit();
  window.seed = options.seed.value_or(0);
  auto form = std::make_unique<TForm1>(window);
  form->show();
  return form;
}

const QString NoRobotText = QString::fromStdString(SlovakWords(msg::NoRobotConnected));

// An automatic run "V reále" with the gradient at the highest speed (a command 1 s after the suggestion).
void StartAutomaticRun(TForm1& form) {
  ClickIndicator(form.Widget(Ctl::PrimaryMethod2));
  ClickIndicator(form.Widget(Ctl::RealityRadioButton));
  auto* track = qobject_cast<QSlider*>(form.Widget(Ctl::AutoStepSpeedTrack));
  track->setFocus();
  QTest::keyClick(track, Qt::Key_End);
  ClickIndicator(form.Widget(Ctl::AutoStepCheckBox));
  QTest::mouseClick(form.Widget(Ctl::SuggestStep), Qt::LeftButton);
}

// A pseudo-terminal of the test's own: the test writes at the master side, the window opens the other.
struct Terminal {
  int master = -1;
  QString device;
  Terminal() {
    master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return;
    device = QString::fromLocal8Bit(ptsname(master));
  }
  ~Terminal() {
    if (master >= 0) close(master);
  }
  bool Write(const QByteArray& bytes) const {
    for (qsizetype done = 0; done < bytes.size();) {
      const ssize_t n = ::write(master, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
      if (n < 0) return false;
      done += n;
    }
    return true;
  }
};

// "Port robota…" from the menu.
TPortDialog* OpenPortDialog(TForm1& form) {
  form.Action(Ctl::Portrobota1)->trigger();
  TPortDialog* dialog = form.PortDialog();
  return dialog && dialog->isVisible() ? dialog : nullptr;
}

// A port typed over whatever the dialog's field holds.
void TypePort(TPortDialog& dialog, const QString& port) {
  QTest::keyClick(dialog.PortEdit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(dialog.PortEdit, port);
}

}  // namespace

class RobotEndToEndTests : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void automaticRunOnTheRobotReachesTheGoal();
  void garbledReplyIsExplainedAndShownInTheStatusBar();
  void unavailablePortIsShownInTheStatusBar();
  void portChosenInTheDialogOpensAtOnceAndAtTheNextStart();
  void withoutRobotNothingOpensAndTheStatusBarSaysSo();
  void automaticRunWithoutRobotStopsAndSaysWhereToChooseOne_data();
  void automaticRunWithoutRobotStopsAndSaysWhereToChooseOne();
  void robotThatWentAwayIsOpenedAgain();
  void floodOfBytesIsBoundedAndShownByItsFirstBytes();
  void choiceThatCannotBeRememberedIsSaidInTheDialog();
  void settingsFileThatIsAFifoDoesNotBlockTheStart();
  void robotReplacesOnlyALinkToATerminal_data();
  void robotReplacesOnlyALinkToATerminal();
  void robotUnderAFloodOfCommandsStaysSmall();

 private:
  std::unique_ptr<QTemporaryDir> settings_;
};

void RobotEndToEndTests::initTestCase() {
  MessageBoxes::SetAutoOk(true);
  std::setlocale(LC_NUMERIC, "C");
}

void RobotEndToEndTests::init() {
  // Every test has settings of its own, in a folder that goes with it: never the user's.
  settings_ = std::make_unique<QTemporaryDir>();
  QVERIFY(settings_->isValid());
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_->path());
}

void RobotEndToEndTests::automaticRunOnTheRobotReachesTheGoal() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  // The goal two cells off the start, with a stone on the robot's first way there: the gradient bumps
  // into it once, then goes round it in three steps.
  const Cell goal{3, 2};
  const Cell stone{2, 1};
  const QString maze = dir.filePath("maze.blu");
  {
    QFile file(maze);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(MazeFile(goal, {stone})) > 0);
  }

  // The robot, with its report collected as it comes.
  const QString link = dir.filePath("robot");
  QByteArray report;
  QProcess robot;
  connect(&robot, &QProcess::readyReadStandardError, &robot, [&] { report += robot.readAllStandardError(); });
  robot.start(QStringLiteral(TOBRIK_ROBOT), {"--link", link, "--delay", "20", "--maze", maze});
  // However the test ends, the robot goes: asked first (it removes its link then), killed if need be.
  auto stopRobot = qScopeGuard([&] {
    if (robot.state() == QProcess::NotRunning) return;
    robot.terminate();
    if (!robot.waitForFinished(5000)) {
      robot.kill();
      robot.waitForFinished(5000);
    }
  });
  QVERIFY2(robot.waitForStarted(10000), qPrintable(robot.errorString()));
  QTRY_VERIFY_WITH_TIMEOUT(robot.canReadLine() || robot.state() != QProcess::Running, 10000);
  const QString device = QString::fromUtf8(robot.readLine()).trimmed();
  QVERIFY2(device.startsWith('/'), qPrintable("tobrik-robot printed no device: " + QString::fromUtf8(report)));
  QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(link).isSymLink(), 10000);
  QCOMPARE(QFileInfo(link).symLinkTarget(), device);

  // The window, started the way the program starts it with "--port <link>". It goes before the robot
  // does, so the port is closed while the other end is still there.
  const CommandLine options =
      ParseCommandLine({"--port", link, "--seed", "1", "--images", QStringLiteral(TOBRIK_PICTURES)});
  QVERIFY2(options.error.isEmpty(), qPrintable(options.error));
  WindowOptions window;
  window.pictureFolder = QDir(*options.images).absolutePath().toStdString();
  window.portName = options.port.value_or(SerialLink::DefaultPortName());
  window.seed = options.seed.value_or(0);
  MessageBoxes::ClearRecorded();
  auto form = std::make_unique<TForm1>(window);
  form->show();
  QVERIFY(QTest::qWaitForWindowExposed(form.get()));
  QVERIFY(form->Serial().IsOpen());
  QCOMPARE(MessageBoxes::RecordedTexts(), QStringList{});  // no "Port ... nie je k dispozícii"
  const Core& core = form->core();

  // The same maze in the window, through the open dialog.
  FileDialogs::SetNextFileName(maze);
  QTest::mouseClick(form->Widget(Ctl::LoadArrayModelButton), Qt::LeftButton);
  QCOMPARE(core.S.Goal, goal);
  QCOMPARE(core.S.WorldGrid[stone.x][stone.y], int(Obstacle));

  // The gradient, on the robot, automatically, at the highest speed: 1000 ms before each command, and
  // 1000 ms after each reply once the stone has stopped the robot (5000 ms before that).
  ClickIndicator(form->Widget(Ctl::PrimaryMethod2));
  ClickIndicator(form->Widget(Ctl::RealityRadioButton));
  QVERIFY(qobject_cast<QRadioButton*>(form->Widget(Ctl::RealityRadioButton))->isChecked());
  QVERIFY(!qobject_cast<QRadioButton*>(form->Widget(Ctl::SimulateRadioButton))->isChecked());
  auto* track = qobject_cast<QSlider*>(form->Widget(Ctl::AutoStepSpeedTrack));
  track->setFocus();
  QTest::keyClick(track, Qt::Key_End);
  QCOMPARE(track->value(), track->maximum());
  auto* automatic = qobject_cast<QCheckBox*>(form->Widget(Ctl::AutoStepCheckBox));
  ClickIndicator(automatic);
  QVERIFY(automatic->isChecked());
  QTest::mouseClick(form->Widget(Ctl::SuggestStep), Qt::LeftButton);
  QVERIFY(form->TimerEnabled(Timer::AutoStepTimerReal));
  QCOMPARE(form->TimerInterval(Timer::AutoStepTimerReal), 1000);
  QVERIFY(!form->TimerEnabled(Timer::AutoStepTimer));

  // Every step goes out as a command byte and comes back as the robot's reply.
  QTRY_VERIFY_WITH_TIMEOUT(core.S.Robot == goal, 60000);
  QTRY_VERIFY_WITH_TIMEOUT(MessageBoxes::RecordedTexts().contains(AtGoal), 10000);
  // The run ends by itself: the box unticked, nothing left armed.
  QTRY_VERIFY_WITH_TIMEOUT(
      !automatic->isChecked() && !form->TimerEnabled(Timer::AutoStepTimerReal) && !form->TimerEnabled(Timer::RealTimer),
      10000);
  for (const QString& text : MessageBoxes::RecordedTexts()) QCOMPARE(text, AtGoal);

  const int logRows = qobject_cast<QTreeView*>(form->Widget(Ctl::LogListView))->model()->rowCount();
  QVERIFY(logRows > 0);
  QCOMPARE(qobject_cast<QLabel*>(form->Widget(Ctl::StepCounterLabel))->text(), QString::number(logRows));

  // What the robot says it did, against what the window made of it. Each reply is a row of the log.
  QTRY_VERIFY_WITH_TIMEOUT(AnsweredCommands(report).size() >= logRows, 5000);
  const QList<Reported> replies = AnsweredCommands(report);
  QCOMPARE(replies.size(), logRows);
  int blocked = 0;
  for (const Reported& r : replies) {
    QVERIFY2(r.reply.size() == 2, qPrintable("a reply of one byte, not " + r.reply));
    const auto byte = static_cast<unsigned char>(r.reply.toUInt(nullptr, 16));
    const ReplyKind kind = ClassifyReply(std::string(1, static_cast<char>(byte)));
    QVERIFY2(kind != ReplyKind::None, qPrintable(r.reply));
    if (kind == ReplyKind::ForwardDone || kind == ReplyKind::BackwardDone) {
      QVERIFY2(core.S.RobotMap[r.cell.x][r.cell.y] == Free,
               qPrintable(QStringLiteral("the robot went to %1,%2").arg(r.cell.x).arg(r.cell.y)));
    } else {
      const int towards = kind == ReplyKind::BackwardBlocked ? TurnedBy(r.heading, 2) : r.heading;
      const Cell wall = Neighbour(r.cell, towards);
      QVERIFY2(core.S.RobotMap[wall.x][wall.y] == Obstacle,
               qPrintable(QStringLiteral("the robot was stopped by %1,%2").arg(wall.x).arg(wall.y)));
      ++blocked;
    }
  }
  QVERIFY(blocked > 0);  // the stone was met on the way
  QCOMPARE(core.S.RobotMap[stone.x][stone.y], int(Obstacle));
  QCOMPARE(replies.last().cell, core.S.Robot);
  QCOMPARE(replies.last().heading, core.S.Heading);
}

// A robot that garbles every reply: the run stops at the first one, and the window says so twice,
// in the explanation memo and in the status bar, which goes on counting the wait; once the robot is
// gone, the status bar says that too.
void RobotEndToEndTests::garbledReplyIsExplainedAndShownInTheStatusBar() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString link = dir.filePath("robot");
  QProcess robot;
  robot.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  robot.start(QStringLiteral(TOBRIK_ROBOT), {"--link", link, "--delay", "20", "--garble", "1", "--quiet"});
  auto stopRobot = qScopeGuard([&] {
    if (robot.state() == QProcess::NotRunning) return;
    robot.kill();
    robot.waitForFinished(5000);
  });
  QVERIFY2(robot.waitForStarted(10000), qPrintable(robot.errorString()));
  QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(link).isSymLink(), 10000);

  MessageBoxes::ClearRecorded();
  auto form = std::make_unique<TForm1>(WindowOptions{TOBRIK_PICTURES, link, 1});
  form->show();
  QVERIFY(QTest::qWaitForWindowExposed(form.get()));
  QVERIFY(form->Serial().IsOpen());
  QCOMPARE(MessageBoxes::RecordedTexts(), QStringList{});
  QLabel* status = form->LinkStatusLabel();
  QVERIFY(status && status->isVisible());
  QCOMPARE(status->text(), "Robot: port " + link + QStringLiteral(" otvorený · nič neodoslané"));
  // The bar sits under the client area, which keeps its size, and a long text does not widen the window.
  QCOMPARE(form->centralWidget()->size(), QSize(975, 752));
  QVERIFY(form->statusBar()->geometry().top() >= form->centralWidget()->geometry().bottom());
  QCOMPARE(form->width(), 975);

  ClickIndicator(form->Widget(Ctl::RealityRadioButton));
  auto* track = qobject_cast<QSlider*>(form->Widget(Ctl::AutoStepSpeedTrack));
  track->setFocus();
  QTest::keyClick(track, Qt::Key_End);
  ClickIndicator(form->Widget(Ctl::AutoStepCheckBox));
  QTest::mouseClick(form->Widget(Ctl::SuggestStep), Qt::LeftButton);

  auto* memo = qobject_cast<QPlainTextEdit*>(form->Widget(Ctl::ExplanationMemo));
  QTRY_COMPARE_WITH_TIMEOUT(memo->toPlainText(),
                            QStringLiteral("Navrhovaný krok bol vykonaný\nRobot poslal neočakávanú odpoveď 55, "
                                           "jeho skutočná poloha nemusí zodpovedať mape."),
                            20000);
  QCOMPARE(form->core().S.StepCount, 0);
  QVERIFY(status->text().startsWith("Robot: port " + link + QStringLiteral(" otvorený · odoslané ")));
  QVERIFY2(status->text().contains(QStringLiteral(" · odpoveď 55 (neprijatá odpoveď)")), qPrintable(status->text()));
  // The run waits, and the bar counts the seconds without any event of the line.
  static const QRegularExpression waited(QStringLiteral(" · čaká sa na odpoveď robota (\\d+) s$"));
  QTRY_VERIFY_WITH_TIMEOUT(waited.match(status->text()).captured(1).toInt() >= 2, 10000);

  // The robot goes away: the port is closed, and the bar says why.
  robot.kill();
  QVERIFY(robot.waitForFinished(5000));
  QTRY_COMPARE_WITH_TIMEOUT(status->text(),
                            "Robot: port " + link + QStringLiteral(" zatvorený, zariadenie sa odpojilo"), 10000);
}

void RobotEndToEndTests::unavailablePortIsShownInTheStatusBar() {
  const QString port = QStringLiteral("/nonexistent/tobrik-test-port");
  TForm1 form(WindowOptions{TOBRIK_PICTURES, port, 1});
  QCOMPARE(form.LinkStatusLabel()->text(), "Robot: port " + port + QStringLiteral(" nie je k dispozícii"));
}

// The robot's terminal chosen in "Port robota…" replaces the port of the start at once, carries a
// step of the robot, and is the port of the next start; Cancel changes nothing, and --port chooses
// for its own start without being remembered.
void RobotEndToEndTests::portChosenInTheDialogOpensAtOnceAndAtTheNextStart() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString link = dir.filePath("robot");
  VirtualRobotProcess robot;
  QVERIFY2(robot.Start(link), qPrintable(robot.process.errorString()));

  MessageBoxes::ClearRecorded();
  auto form = StartWindow({"--port", MissingPort});
  QCOMPARE(MessageBoxes::RecordedTexts(), QStringList{Unavailable(MissingPort)});
  QVERIFY(!RememberedRobotPort());

  // The dialog offers the present port and the system's ports after "Bez robota"; Cancel changes nothing.
  TPortDialog* dialog = OpenPortDialog(*form);
  QVERIFY(dialog);
  QCOMPARE(dialog->PortEdit->text(), MissingPort);
  QStringList listed;
  for (int i = 1; i < dialog->PortList->topLevelItemCount(); ++i) listed << dialog->PortList->topLevelItem(i)->text(0);
  QStringList system;
  for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts()) system << port.portName();
  QCOMPARE(listed, system);
  // No text runs into the next column: each column but the last is wider than its texts, with a gap.
  const QFontMetrics metrics(dialog->PortList->font());
  for (int column = 0; column + 1 < dialog->PortList->columnCount(); ++column)
    for (int i = 0; i < dialog->PortList->topLevelItemCount(); ++i) {
      const QString text = dialog->PortList->topLevelItem(i)->text(column);
      QVERIFY2(metrics.horizontalAdvance(text) + 12 <= dialog->PortList->columnWidth(column), qPrintable(text));
    }
  TypePort(*dialog, link);
  QTest::mouseClick(dialog->CancelButton, Qt::LeftButton);
  QVERIFY(!dialog->isVisible());
  QCOMPARE(form->Serial().PortName(), MissingPort);
  QCOMPARE(form->LinkStatusLabel()->text(), "Robot: port " + MissingPort + QStringLiteral(" nie je k dispozícii"));
  QVERIFY(!RememberedRobotPort());

  // OK: the robot's terminal opens at once, without a notice, and the status bar shows it.
  dialog = OpenPortDialog(*form);
  QVERIFY(dialog);
  TypePort(*dialog, link);
  QTest::mouseClick(dialog->OkButton, Qt::LeftButton);
  QVERIFY(form->Serial().IsOpen());
  QCOMPARE(MessageBoxes::RecordedTexts(), QStringList{Unavailable(MissingPort)});
  QCOMPARE(form->LinkStatusLabel()->text(), "Robot: port " + link + QStringLiteral(" otvorený · nič neodoslané"));
  QCOMPARE(RememberedRobotPort().value_or(QString()), link);

  // A step of the robot over it: suggested, executed "V reále", answered.
  const Core& core = form->core();
  ClickIndicator(form->Widget(Ctl::RealityRadioButton));
  QTest::mouseClick(form->Widget(Ctl::SuggestStep), Qt::LeftButton);
  QTest::mouseClick(form->Widget(Ctl::ExecuteStepButton), Qt::LeftButton);
  QTRY_COMPARE_WITH_TIMEOUT(core.S.StepCount, 1, 10000);
  QVERIFY(core.robot.Link.lastReply && core.robot.Link.replyAccepted);
  QVERIFY(!(core.S.Robot == Cell{1, 1}));
  QVERIFY2(form->LinkStatusLabel()->text().contains(QStringLiteral(" · odpoveď ")),
           qPrintable(form->LinkStatusLabel()->text()));

  // The next start without --port opens the robot's terminal again.
  form.reset();
  MessageBoxes::ClearRecorded();
  form = StartWindow({});
  QCOMPARE(form->Serial().PortName(), link);
  QVERIFY(form->Serial().IsOpen());
  QCOMPARE(MessageBoxes::RecordedTexts(), QStringList{});
  QCOMPARE(form->LinkStatusLabel()->text(), "Robot: port " + link + QStringLiteral(" otvorený · nič neodoslané"));

  // --port chooses for one start and leaves the remembered port as it was.
  form.reset();
  form = StartWindow({"--port", MissingPort});
  QCOMPARE(form->Serial().PortName(), MissingPort);
  QCOMPARE(RememberedRobotPort().value_or(QString()), link);
}

// "Bez robota" opens nothing, at once and at the next start, and shows no notice; "V reále" then
// writes nowhere and the status bar says so. A port chosen after it that cannot be opened gets the
// start's notice.
void RobotEndToEndTests::withoutRobotNothingOpensAndTheStatusBarSaysSo() {
  auto form = StartWindow({"--port", MissingPort});
  TPortDialog* dialog = OpenPortDialog(*form);
  QVERIFY(dialog);
  QTreeWidgetItem* none = dialog->PortList->topLevelItem(0);
  QCOMPARE(none->text(0), QStringLiteral("Bez robota"));
  QTest::mouseClick(dialog->PortList->viewport(), Qt::LeftButton, {}, dialog->PortList->visualItemRect(none).center());
  QVERIFY(none->isSelected());
  QCOMPARE(dialog->PortEdit->text(), QString());
  QTest::mouseClick(dialog->OkButton, Qt::LeftButton);
  QCOMPARE(form->LinkStatusLabel()->text(), NoRobotStatus);
  QCOMPARE(RememberedRobotPort(), std::optional<QString>(QString()));

  form.reset();
  MessageBoxes::ClearRecorded();
  form = StartWindow({});
  QCOMPARE(MessageBoxes::RecordedTexts(), QStringList{});
  QVERIFY(!form->Serial().IsOpen());
  QCOMPARE(form->LinkStatusLabel()->text(), NoRobotStatus);
  ClickIndicator(form->Widget(Ctl::RealityRadioButton));
  QTest::mouseClick(form->Widget(Ctl::SuggestStep), Qt::LeftButton);
  QTest::mouseClick(form->Widget(Ctl::ExecuteStepButton), Qt::LeftButton);
  QCOMPARE(form->LinkStatusLabel()->text(), NoRobotStatus);
  // The step went nowhere, and the window says so, once.
  QCOMPARE(MessageBoxes::RecordedTexts(), QStringList{NoRobotText});
  MessageBoxes::ClearRecorded();

  // The dialog offers "Bez robota" as the present choice; a name typed over it leaves it.
  dialog = OpenPortDialog(*form);
  QVERIFY(dialog);
  none = dialog->PortList->topLevelItem(0);
  QVERIFY(none->isSelected());
  TypePort(*dialog, MissingPort);
  QVERIFY(!none->isSelected());
  QTest::mouseClick(dialog->OkButton, Qt::LeftButton);
  QCOMPARE(MessageBoxes::RecordedTexts(), QStringList{Unavailable(MissingPort)});
  QCOMPARE(form->LinkStatusLabel()->text(), "Robot: port " + MissingPort + QStringLiteral(" nie je k dispozícii"));
}

// "V reále" with "Bez robota", or with a port that could not be opened: the automatic run does not
// stand at step 0 in silence; it stops at its first command, and one notice says where to choose a port.
void RobotEndToEndTests::automaticRunWithoutRobotStopsAndSaysWhereToChooseOne_data() {
  QTest::addColumn<QString>("port");
  QTest::addColumn<QStringList>("startNotices");
  QTest::newRow("Bez robota") << QString() << QStringList{};
  QTest::newRow("port not available") << MissingPort << QStringList{Unavailable(MissingPort)};
}

void RobotEndToEndTests::automaticRunWithoutRobotStopsAndSaysWhereToChooseOne() {
  QFETCH(QString, port);
  QFETCH(QStringList, startNotices);
  MessageBoxes::ClearRecorded();
  auto form = std::make_unique<TForm1>(WindowOptions{TOBRIK_PICTURES, port, 1});
  form->show();
  QCOMPARE(MessageBoxes::RecordedTexts(), startNotices);
  StartAutomaticRun(*form);
  QTRY_COMPARE_WITH_TIMEOUT(MessageBoxes::RecordedTexts(), startNotices + QStringList{NoRobotText}, 10000);
  QVERIFY(NoRobotText.contains(QStringLiteral("Súbor → Port robota…")));
  auto* automatic = qobject_cast<QCheckBox*>(form->Widget(Ctl::AutoStepCheckBox));
  QVERIFY(!automatic->isChecked());
  QVERIFY(!form->TimerEnabled(Timer::AutoStepTimerReal));
  QVERIFY(!form->TimerEnabled(Timer::RealTimer));

  // Started again, it stops again at once, without saying it twice.
  ClickIndicator(automatic);
  QTest::mouseClick(form->Widget(Ctl::SuggestStep), Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(!automatic->isChecked(), 10000);
  QCOMPARE(MessageBoxes::RecordedTexts(), startNotices + QStringList{NoRobotText});
}

// The virtual robot ends (its terminal goes away with its link) and starts again on the same --link
// path: the window opens the port again by itself, says so, and the next step goes over it.
void RobotEndToEndTests::robotThatWentAwayIsOpenedAgain() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString link = dir.filePath("robot");
  auto robot = std::make_unique<VirtualRobotProcess>();
  QVERIFY2(robot->Start(link), qPrintable(robot->process.errorString()));
  MessageBoxes::ClearRecorded();
  auto form = StartWindow({"--port", link});
  QVERIFY(form->Serial().IsOpen());
  QLabel* status = form->LinkStatusLabel();

  robot.reset();  // asked to end: it removes its link
  QTRY_COMPARE_WITH_TIMEOUT(status->text(),
                            "Robot: port " + link + QStringLiteral(" zatvorený, zariadenie sa odpojilo"), 10000);
  // Not back yet: the window keeps looking, quietly.
  QTest::qWait(1500);
  QVERIFY(!form->Serial().IsOpen());

  robot = std::make_unique<VirtualRobotProcess>();
  QVERIFY2(robot->Start(link), qPrintable(robot->process.errorString()));
  QTRY_VERIFY_WITH_TIMEOUT(form->Serial().IsOpen(), 10000);
  QTRY_VERIFY2_WITH_TIMEOUT(status->text().startsWith("Robot: port " + link + QStringLiteral(" znovu otvorený · ")),
                            qPrintable(status->text()), 5000);
  QCOMPARE(MessageBoxes::RecordedTexts(), QStringList{});

  const Core& core = form->core();
  ClickIndicator(form->Widget(Ctl::RealityRadioButton));
  QTest::mouseClick(form->Widget(Ctl::SuggestStep), Qt::LeftButton);
  QTest::mouseClick(form->Widget(Ctl::ExecuteStepButton), Qt::LeftButton);
  QTRY_COMPARE_WITH_TIMEOUT(core.S.StepCount, 1, 10000);
  QVERIFY(core.robot.Link.replyAccepted);
  QVERIFY2(status->text().startsWith("Robot: port " + link + QStringLiteral(" otvorený · ")),
           qPrintable(status->text()));
}

// A megabyte comes over a real pseudo-terminal while "V modele" is selected and nothing reads it, then
// one byte more once "V reále" is: the chunk handed over is bounded, and the status bar (one short
// line) and the memo show its first bytes and its length.
void RobotEndToEndTests::floodOfBytesIsBoundedAndShownByItsFirstBytes() {
  Terminal terminal;
  QVERIFY(!terminal.device.isEmpty());
  MessageBoxes::ClearRecorded();
  auto form = StartWindow({"--port", terminal.device});
  QVERIFY(form->Serial().IsOpen());

  std::atomic<bool> written{false};
  std::thread writer([&] {
    terminal.Write(QByteArray(1 << 20, '\x55'));
    written = true;
  });
  auto join = qScopeGuard([&] { writer.join(); });
  QTRY_VERIFY_WITH_TIMEOUT(written.load(), 60000);
  QTest::qWait(200);  // the last of it read from the terminal

  ClickIndicator(form->Widget(Ctl::RealityRadioButton));
  QVERIFY(terminal.Write(QByteArray(1, '\xEE')));
  const QString shown = QStringLiteral("55 55 55 55 55 55 55 55 … (spolu %1 bajtov)").arg(MaxWaitingBytes);
  auto* memo = qobject_cast<QPlainTextEdit*>(form->Widget(Ctl::ExplanationMemo));
  QTRY_VERIFY_WITH_TIMEOUT(memo->toPlainText().contains(shown), 20000);
  for (const QString& line : memo->toPlainText().split('\n')) QVERIFY2(line.size() < 200, qPrintable(line.left(200)));
  const QString status = form->LinkStatusLabel()->text();
  QVERIFY2(status.contains(QStringLiteral("odpoveď ") + shown), qPrintable(status.left(300)));
  QVERIFY2(status.size() < 200 && !status.contains('\n'), qPrintable(status.left(300)));
  QCOMPARE(form->LinkStatusLabel()->toolTip(), status);
  QCOMPARE(form->core().S.StepCount, 0);
}

// Settings that cannot be written (here a file stands where their folder should be): OK keeps the
// dialog open and says that the choice will not be there at the next start; the port is taken all the same.
void RobotEndToEndTests::choiceThatCannotBeRememberedIsSaidInTheDialog() {
  {
    QFile blocker(settings_->filePath("Tobrik"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
  }
  auto form = StartWindow({"--port", MissingPort});
  TPortDialog* dialog = OpenPortDialog(*form);
  QVERIFY(dialog);
  QVERIFY(dialog->ProblemLabel->isHidden());
  MessageBoxes::ClearRecorded();
  QTreeWidgetItem* none = dialog->PortList->topLevelItem(0);
  QTest::mouseClick(dialog->PortList->viewport(), Qt::LeftButton, {}, dialog->PortList->visualItemRect(none).center());
  QTest::mouseClick(dialog->OkButton, Qt::LeftButton);
  QVERIFY(dialog->isVisible());
  QVERIFY(!dialog->ProblemLabel->isHidden());
  QVERIFY2(dialog->ProblemLabel->text().startsWith(QStringLiteral("Voľbu sa nepodarilo uložiť do nastavení")),
           qPrintable(dialog->ProblemLabel->text()));
  QCOMPARE(form->LinkStatusLabel()->text(), NoRobotStatus);
  QVERIFY(!RememberedRobotPort());
  QTest::mouseClick(dialog->CancelButton, Qt::LeftButton);
  QVERIFY(!dialog->isVisible());

  // Once they can be written, OK remembers and closes; the time limit goes with the port.
  QVERIFY(QFile::remove(settings_->filePath("Tobrik")));
  dialog = OpenPortDialog(*form);
  QVERIFY(dialog);
  QVERIFY(dialog->ProblemLabel->isHidden());
  QCOMPARE(dialog->ReplyTimeLimitEdit->value(), 15);
  dialog->ReplyTimeLimitEdit->setValue(40);
  QTest::mouseClick(dialog->OkButton, Qt::LeftButton);
  QVERIFY(!dialog->isVisible());
  QCOMPARE(RememberedRobotPort(), std::optional<QString>(QString()));
  QCOMPARE(RememberedReplyTimeLimit(), 40);
  QCOMPARE(form->core().robot.ReplyTimeLimit(), 40000);
}

// A FIFO in place of the settings file would block the start for ever (the window would never come):
// it is refused, the window starts with the defaults, and the dialog says why nothing is remembered.
void RobotEndToEndTests::settingsFileThatIsAFifoDoesNotBlockTheStart() {
  QVERIFY(QDir(settings_->path()).mkpath(QStringLiteral("Tobrik")));
  const QString fifo = settings_->filePath("Tobrik/Tobrik.conf");
  QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

  QVERIFY(!RememberedRobotPort());
  QCOMPARE(RememberedReplyTimeLimit(), 15);
  MessageBoxes::ClearRecorded();
  auto form = StartWindow({});
  QCOMPARE(form->Serial().PortName(), SerialLink::DefaultPortName());
  TPortDialog* dialog = OpenPortDialog(*form);
  QVERIFY(dialog);
  QVERIFY(!dialog->ProblemLabel->isHidden());
  QVERIFY2(dialog->ProblemLabel->text().contains(QStringLiteral("nie je obyčajný súbor")),
           qPrintable(dialog->ProblemLabel->text()));
  QVERIFY(SettingsProblem().contains(fifo));
  // OK takes the port and says again that it is not remembered; the FIFO is left as it is.
  TypePort(*dialog, MissingPort);
  QTest::mouseClick(dialog->OkButton, Qt::LeftButton);
  QVERIFY(dialog->isVisible());
  QCOMPARE(form->Serial().PortName(), MissingPort);
  QVERIFY(!QFileInfo(fifo).isFile());
}

// tobrik-robot --link PATH: a link that an earlier robot left (to a terminal, maybe gone) is replaced;
// a link to anything else is somebody's, and the robot refuses to start rather than delete it.
void RobotEndToEndTests::robotReplacesOnlyALinkToATerminal_data() {
  QTest::addColumn<QString>("target");  // "FILE" and "DIR": a file and a folder of the test
  QTest::addColumn<bool>("replaced");
  QTest::newRow("a terminal that has gone") << QStringLiteral("/dev/pts/999999") << true;
  QTest::newRow("a file") << QStringLiteral("FILE") << false;
  QTest::newRow("a folder") << QStringLiteral("DIR") << false;
  QTest::newRow("nothing there") << QStringLiteral("/nonexistent/tobrik-file") << false;
}

void RobotEndToEndTests::robotReplacesOnlyALinkToATerminal() {
  QFETCH(QString, target);
  QFETCH(bool, replaced);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  if (target == "FILE") {
    target = dir.filePath("notes.txt");
    QFile file(target);
    QVERIFY(file.open(QIODevice::WriteOnly));
  } else if (target == "DIR") {
    target = dir.filePath("folder");
    QVERIFY(QDir(dir.path()).mkdir("folder"));
  }
  const QString link = dir.filePath("robot");
  QVERIFY(QFile::link(target, link));

  QProcess robot;
  robot.start(QStringLiteral(TOBRIK_ROBOT), {"--link", link, "--quiet"});
  auto stop = qScopeGuard([&] {
    if (robot.state() == QProcess::NotRunning) return;
    robot.terminate();
    robot.waitForFinished(5000);
  });
  QVERIFY(robot.waitForStarted(10000));
  if (replaced) {
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(link).symLinkTarget() != target, 10000);
    QVERIFY(QFileInfo(link).symLinkTarget().startsWith("/dev/"));
    QCOMPARE(robot.state(), QProcess::Running);
  } else {
    QVERIFY(robot.waitForFinished(10000));
    QCOMPARE(robot.exitCode(), 2);
    const QString error = QString::fromUtf8(robot.readAllStandardError());
    QVERIFY2(error.contains(QStringLiteral("nie na pseudoterminál")), qPrintable(error));
    QCOMPARE(QFileInfo(link).symLinkTarget(), QFileInfo(target).absoluteFilePath());
  }
}

// Megabytes of commands at once: the robot keeps a bounded queue of them, drops the rest and says so,
// and its memory stays small (it grew by hundreds of megabytes before).
void RobotEndToEndTests::robotUnderAFloodOfCommandsStaysSmall() {
  QProcess robot;
  QByteArray report;
  connect(&robot, &QProcess::readyReadStandardError, &robot, [&] { report += robot.readAllStandardError(); });
  robot.start(QStringLiteral(TOBRIK_ROBOT), {"--delay", "1", "--quiet"});
  auto stop = qScopeGuard([&] {
    if (robot.state() == QProcess::NotRunning) return;
    robot.terminate();
    robot.waitForFinished(5000);
  });
  QVERIFY(robot.waitForStarted(10000));
  QTRY_VERIFY_WITH_TIMEOUT(robot.canReadLine(), 10000);
  const QByteArray device = robot.readLine().trimmed();
  const int line = ::open(device.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  QVERIFY2(line >= 0, device.constData());
  auto closeLine = qScopeGuard([&] { ::close(line); });

  // 8 MB of "f", written as fast as the robot takes them; its replies are read and thrown away.
  const QByteArray commands(64 * 1024, 'f');
  char sink[4096];
  for (qsizetype written = 0; written < 8 * 1024 * 1024;) {
    const ssize_t n = ::write(line, commands.constData(), static_cast<size_t>(commands.size()));
    if (n > 0) written += n;
    while (::read(line, sink, sizeof sink) > 0) {
    }
    QCoreApplication::processEvents();
    QVERIFY(robot.state() == QProcess::Running);
    if (n <= 0) QTest::qWait(1);
  }
  QTRY_VERIFY_WITH_TIMEOUT(report.contains("spolu zahodených príkazov"), 20000);
  QVERIFY2(report.contains("príliš veľa príkazov naraz"), report.constData());

  // The robot's peak memory, from the kernel.
  QFile status(QStringLiteral("/proc/%1/status").arg(robot.processId()));
  QVERIFY(status.open(QIODevice::ReadOnly));
  static const QRegularExpression peak(QStringLiteral("VmHWM:\\s+(\\d+) kB"));
  const QRegularExpressionMatch m = peak.match(QString::fromLatin1(status.readAll()));
  QVERIFY(m.hasMatch());
  QVERIFY2(m.captured(1).toLongLong() < 64 * 1024, qPrintable(m.captured(0)));
}

QTEST_MAIN(RobotEndToEndTests)
#include "RobotEndToEndTests.moc"
