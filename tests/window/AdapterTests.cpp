// The Qt adapters under the window: timers with the classic semantics, the file dialogs' filters and
// answers, the serial line on a pseudo-terminal, the command line, and the help viewer's language.
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>
#include <chrono>
#include <vector>

#include "ui/ClassicTimer.h"
#include "ui/CommandLine.h"
#include "ui/FileDialogs.h"
#include "ui/HelpWindow.h"
#include "ui/SerialLink.h"
#include "world/Ports.h"

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>
#endif

using namespace tobrik;

class AdapterTests : public QObject {
  Q_OBJECT

 private slots:
  void timerWithIntervalZeroNeverFires();
  void timerCountdownRestartsOnNewIntervalAndOnEnabling();
  void disabledTimerStopsFiring();
  void timerNeverFiresBeforeItsDueTime();
  void fileDialogFiltersAndAnswers();
  void serialLineMovesBytesBothWays();
  void serialLineThatCannotOpen();
  void commandLine();
  void withoutADisplayTheOptionsAreCheckedFirst_data();
  void withoutADisplayTheOptionsAreCheckedFirst();
  void helpInTheWindowsLanguage_data();
  void helpInTheWindowsLanguage();
  void englishHelpWithoutItsFileIsTheSlovakOne();
  void bothHelpFilesHaveTheSameSections();
};

void AdapterTests::timerWithIntervalZeroNeverFires() {
  ClassicTimer timer;
  int fired = 0;
  timer.OnTimer = [&] { ++fired; };
  timer.SetEnabled(true);
  QVERIFY(!timer.Counting());
  QTest::qWait(100);  // a zero-interval QTimer would have fired at every pass of the loop by now
  QCOMPARE(fired, 0);

  timer.SetInterval(1);
  QTRY_VERIFY_WITH_TIMEOUT(fired > 0, 5000);
  timer.SetInterval(0);
  QVERIFY(!timer.Counting());
  QVERIFY(timer.Enabled());
  fired = 0;
  QTest::qWait(50);
  QCOMPARE(fired, 0);
}

void AdapterTests::timerCountdownRestartsOnNewIntervalAndOnEnabling() {
  ClassicTimer timer;
  timer.SetInterval(60000);
  QVERIFY(!timer.Counting());  // not enabled yet
  timer.SetEnabled(true);
  QVERIFY(timer.Counting());

  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 120) QTest::qWait(20);
  const int before = timer.RemainingTime();
  QVERIFY(before >= 0 && before <= 60000 - 100);

  timer.SetInterval(50000);  // a new interval: the countdown starts again from it
  QVERIFY(timer.RemainingTime() > 50000 - 100);

  timer.SetInterval(60000);
  while (clock.elapsed() < 240) QTest::qWait(20);
  const int running = timer.RemainingTime();
  timer.SetEnabled(false);
  QVERIFY(!timer.Counting());
  timer.SetEnabled(true);  // enabled again: a full countdown
  QVERIFY(timer.RemainingTime() > running);
  QVERIFY(timer.RemainingTime() > 60000 - 100);

  // Enabling a timer that is enabled changes nothing; setting the interval it already has starts
  // the countdown again.
  while (clock.elapsed() < 360) QTest::qWait(20);
  const int waited = timer.RemainingTime();
  QVERIFY(waited >= 0 && waited <= 60000 - 100);
  timer.SetEnabled(true);
  QVERIFY(timer.RemainingTime() <= waited);
  timer.SetInterval(60000);
  QVERIFY(timer.RemainingTime() > 60000 - 100);
}

void AdapterTests::disabledTimerStopsFiring() {
  ClassicTimer timer;
  int fired = 0;
  timer.OnTimer = [&] {
    ++fired;
    timer.SetEnabled(false);  // a handler may stop its own timer
  };
  timer.SetInterval(5);
  timer.SetEnabled(true);
  QTRY_VERIFY_WITH_TIMEOUT(fired > 0, 5000);
  QVERIFY(!timer.Counting());
  QTest::qWait(50);
  QCOMPARE(fired, 1);
}

void AdapterTests::timerNeverFiresBeforeItsDueTime() {
  // The timer wakes up ahead of its due time by the lateness of its wake-ups; the handler still never
  // runs before the interval has passed since the restart, nor a periodic firing before its turn.
  using Clock = ClassicTimer::Clock;
  ClassicTimer timer;
  Clock::time_point restarted;
  std::vector<double> early;  // µs by which a firing came before its due time (none, or negative)
  int fired = 0;
  bool restartInHandler = true;
  timer.OnTimer = [&] {
    const Clock::time_point now = Clock::now();
    const auto due = restarted + std::chrono::milliseconds(timer.Interval()) * (restartInHandler ? 1 : fired + 1);
    if (now < due) early.push_back(std::chrono::duration<double, std::micro>(due - now).count());
    ++fired;
    if (restartInHandler) {
      // As the automatic run does: the countdown restarts in the middle of the handler.
      restarted = Clock::now();
      timer.SetInterval(1);
    }
  };
  restarted = Clock::now();
  timer.SetInterval(1);
  timer.SetEnabled(true);
  QTRY_VERIFY_WITH_TIMEOUT(fired >= 400, 20000);
  QVERIFY2(early.empty(), qPrintable(QStringLiteral("%1 early firings, the first %2 µs early")
                                         .arg(early.size())
                                         .arg(early.empty() ? 0 : early.front())));
  // It has measured its wake-ups and sets the timerfd ahead of the due time, by at most a quarter of
  // the interval.
#ifdef Q_OS_LINUX
  QVERIFY(timer.Lead() > std::chrono::nanoseconds(0));
#endif
  QVERIFY(timer.Lead() <= std::chrono::microseconds(250));

  // Left running on its own: every firing on the schedule of the restart, none before its turn.
  restartInHandler = false;
  fired = 0;
  restarted = Clock::now();
  timer.SetInterval(2);
  QTRY_VERIFY_WITH_TIMEOUT(fired >= 100, 20000);
  timer.SetEnabled(false);
  QVERIFY2(early.empty(), qPrintable(QStringLiteral("%1 early periodic firings").arg(early.size())));
}

void AdapterTests::fileDialogFiltersAndAnswers() {
  QCOMPARE(FileDialogs::QtFilter("Súbory bludiska (*.blu)|*.blu|Všetky súbory (*.*)|*.*"),
           QStringLiteral("Súbory bludiska (*.blu);;Všetky súbory (*.*)"));
  QCOMPARE(FileDialogs::QtFilter("Bitmaps|*.bmp;*.dib"), QStringLiteral("Bitmaps (*.bmp *.dib)"));

  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString bare = dir.filePath("bludisko1");
  FileDialogs::ClearRequests();
  FileDialogs::SetNextFileName(bare);
  FileDialogs::SetNextFileName(std::nullopt);
  FileDialogs::SetNextFileName(dir.filePath("stary.txt"));
  const std::string filter = "Súbory bludiska (*.blu)|*.blu|Všetky súbory (*.*)|*.*";
  // A name typed without a suffix gets the default one; Cancel gives nothing; a suffix stays.
  QCOMPARE(FileDialogs::Ask(nullptr, FileDialogs::Mode::Save, "Uložiť bludisko", filter, "blu"),
           std::optional<QString>(bare + ".blu"));
  QCOMPARE(FileDialogs::Ask(nullptr, FileDialogs::Mode::Open, "Nahrať bludisko", filter, "blu"), std::nullopt);
  QCOMPARE(FileDialogs::Ask(nullptr, FileDialogs::Mode::Open, "Nahrať bludisko", filter, "blu"),
           std::optional<QString>(dir.filePath("stary.txt")));
  QCOMPARE(FileDialogs::Requests().size(), 3);
  QCOMPARE(FileDialogs::Requests()[0].title, QStringLiteral("Uložiť bludisko"));
  QCOMPARE(FileDialogs::Requests()[0].nameFilter, QStringLiteral("Súbory bludiska (*.blu);;Všetky súbory (*.*)"));
  QCOMPARE(FileDialogs::Requests()[0].defaultSuffix, QStringLiteral("blu"));
  QVERIFY(FileDialogs::Requests()[1].mode == FileDialogs::Mode::Open);

  // An existing file without a suffix is taken as it is.
  QFile plain(bare);
  QVERIFY(plain.open(QIODevice::WriteOnly));
  plain.close();
  FileDialogs::SetNextFileName(bare);
  QCOMPARE(FileDialogs::Ask(nullptr, FileDialogs::Mode::Open, "Nahrať bludisko", filter, "blu"),
           std::optional<QString>(bare));
}

void AdapterTests::serialLineMovesBytesBothWays() {
#ifndef Q_OS_LINUX
  QSKIP("needs a pseudo-terminal");
#else
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  QVERIFY(master >= 0);
  QVERIFY(grantpt(master) == 0 && unlockpt(master) == 0);
  const QString device = QString::fromLocal8Bit(ptsname(master));

  SerialLink link(device);
  QCOMPARE(link.PortName(), device);
  link.Write("x");  // before opening: nothing happens
  link.Open();
  QVERIFY(link.IsOpen());
  link.SetRTS(true);  // a pseudo-terminal has no modem lines; raising RTS must not fail the link

  // Bytes out: the robot's side of the line reads them.
  link.Write("f");
  QByteArray out;
  auto readMaster = [&] {
    pollfd p{master, POLLIN, 0};
    if (poll(&p, 1, 0) > 0) {
      char buffer[16];
      const ssize_t n = read(master, buffer, sizeof buffer);
      if (n > 0) out.append(buffer, n);
    }
    return out.contains('f');
  };
  QTRY_VERIFY_WITH_TIMEOUT(readMaster(), 5000);
  QCOMPARE(out, QByteArray("f"));

  // Bytes in: the receive event reports how many wait, and reading takes them.
  int reported = 0;
  link.OnReceived = [&](int count) { reported = count; };
  QCOMPARE(write(master, "\xEE\xF0", 2), ssize_t(2));
  QTRY_VERIFY_WITH_TIMEOUT(reported == 2, 5000);
  QCOMPARE(link.Read(reported), std::string("\xEE\xF0"));

  link.Close();
  QVERIFY(!link.IsOpen());
  link.Write("u");  // after closing: nothing happens either
  QCOMPARE(link.Read(1), std::string());
  close(master);
#endif
}

void AdapterTests::serialLineThatCannotOpen() {
  SerialLink link("/nonexistent/tobrik-port");
  QVERIFY_THROWS_EXCEPTION(PlatformError, link.Open());
  QVERIFY(!link.IsOpen());
  link.Write("f");
  link.SetRTS(true);
#ifdef Q_OS_WIN
  QCOMPARE(SerialLink::DefaultPortName(), QStringLiteral("COM1"));
#else
  QCOMPARE(SerialLink::DefaultPortName(), QStringLiteral("ttyS0"));
#endif
}

void AdapterTests::commandLine() {
  const CommandLine all = ParseCommandLine({"--port", "/dev/pts/7", "--seed", "42", "--images", "/tmp/obrazky"});
  QVERIFY(all.error.isEmpty());
  QCOMPARE(all.port, std::optional<QString>("/dev/pts/7"));
  QCOMPARE(all.seed, std::optional<uint32_t>(42));
  QCOMPARE(all.images, std::optional<QString>("/tmp/obrazky"));

  const CommandLine none = ParseCommandLine({});
  QVERIFY(none.error.isEmpty() && !none.port && !none.seed && !none.images && !none.help && !none.file);
  QVERIFY(ParseCommandLine({"--help"}).help);

  // One file to open, before the options, after them or between them; after "--" whatever it looks like.
  for (const QStringList& withFile : {QStringList{"beh.tobrik"}, QStringList{"--seed", "3", "beh.tobrik"},
                                      QStringList{"beh.tobrik", "--seed", "3"}, QStringList{"--", "beh.tobrik"}}) {
    const CommandLine parsed = ParseCommandLine(withFile);
    QVERIFY2(parsed.error.isEmpty(), qPrintable(parsed.error));
    QCOMPARE(parsed.file, std::optional<QString>("beh.tobrik"));
  }
  QCOMPARE(ParseCommandLine({"--seed", "3", "--", "--port"}).file, std::optional<QString>("--port"));
  QCOMPARE(ParseCommandLine({"--images", "obrazky"}).file, std::nullopt);
  QCOMPARE(ParseCommandLine({"a.blu", "b.pop"}).error,
           QStringLiteral("nadbytočný argument: b.pop (otvoriť sa dá jeden súbor)"));
  QVERIFY(CommandLineUsage().startsWith(QStringLiteral("Použitie: tobrik [VOĽBY] [SÚBOR]\n")));
  QCOMPARE(WithoutQtOptions({"-platform", "offscreen", "beh.tobrik"}), QStringList({"beh.tobrik"}));

  for (const QStringList& wrong : {QStringList{"--port"}, QStringList{"--seed", "abc"}, QStringList{"--seed", "-1"},
                                   QStringList{"--seed", "4294967296"}, QStringList{"--colour", "red"}})
    QVERIFY2(!ParseCommandLine(wrong).error.isEmpty(), qPrintable(wrong.join(' ')));

  // Qt's own options, with one dash or two, and their values are left to Qt.
  QCOMPARE(WithoutQtOptions({"-platform", "offscreen", "--seed", "1", "-style=fusion", "--reverse", "-display", ":0",
                             "--images", "-platform", "--stylesheet", "a.qss", "--bogus"}),
           QStringList({"--seed", "1", "--images", "-platform", "--bogus"}));
}

// tobrik started without a display: a mistake in its options is reported first (status 2), then the
// missing display (status 1).
void AdapterTests::withoutADisplayTheOptionsAreCheckedFirst_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<int>("status");
  QTest::addColumn<QString>("says");
  const QString noDisplay = QStringLiteral("nie je k dispozícii žiadna grafická obrazovka");
  QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << QStringLiteral("neznámy argument: --bogus");
  QTest::newRow("after Qt's option") << QStringList{"-style", "fusion", "--bogus"} << 2
                                     << QStringLiteral("neznámy argument: --bogus");
  QTest::newRow("seed no number") << QStringList{"--seed", "1e3"} << 2 << QStringLiteral("--seed potrebuje");
  QTest::newRow("value missing") << QStringList{"--images"} << 2 << QStringLiteral("--images potrebuje hodnotu");
  QTest::newRow("two files") << QStringList{"a.tobrik", "b.tobrik"} << 2
                             << QStringLiteral("nadbytočný argument: b.tobrik");
  QTest::newRow("good options") << QStringList{"--seed", "7", "-reverse"} << 1 << noDisplay;
  QTest::newRow("good options and a file") << QStringList{"--seed", "7", "beh.tobrik"} << 1 << noDisplay;
}

void AdapterTests::withoutADisplayTheOptionsAreCheckedFirst() {
  QFETCH(QStringList, arguments);
  QFETCH(int, status);
  QFETCH(QString, says);
  QProcess tobrik;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
  tobrik.setProcessEnvironment(environment);
  tobrik.start(QStringLiteral(TOBRIK_WINDOW), arguments);
  QVERIFY(tobrik.waitForFinished(20000));
  QCOMPARE(tobrik.exitCode(), status);
  const QString error = QString::fromUtf8(tobrik.readAllStandardError());
  QVERIFY2(error.contains(says), qPrintable(error));
}

// The help files as the build puts them beside the executables.
static QString HelpFile(const QString& name) { return QStringLiteral(TOBRIK_HELP_FOLDER "/") + name; }

void AdapterTests::helpInTheWindowsLanguage_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("file");
  QTest::addColumn<QString>("says");
  const QString slovak = QStringLiteral("Navrhni ďalší krok"), english = QStringLiteral("Suggest next step");
  QTest::newRow("sk") << QStringLiteral("sk") << QStringLiteral("tobrik.hlp") << slovak;
  QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("tobrik.en.hlp") << english;
  QTest::newRow("a language without help") << QStringLiteral("de") << QStringLiteral("tobrik.hlp") << slovak;
}

void AdapterTests::helpInTheWindowsLanguage() {
  QFETCH(QString, language);
  QFETCH(QString, file);
  QFETCH(QString, says);
  HelpWindow help(nullptr, language);
  QVERIFY(help.ShowContents(HelpFile("tobrik.hlp")));
  QCOMPARE(help.Browser()->source(), QUrl::fromLocalFile(HelpFile(file)));
  QVERIFY(help.Browser()->toPlainText().contains(says));

  // Switching the language shows the help again in the other one.
  const QString other = language == QLatin1String("en") ? QStringLiteral("sk") : QStringLiteral("en");
  help.SetLanguage(other);
  QCOMPARE(help.Browser()->source(), QUrl::fromLocalFile(HelpWindow::FileFor(HelpFile("tobrik.hlp"), other)));
  help.SetLanguage(language);
  QCOMPARE(help.Browser()->source(), QUrl::fromLocalFile(HelpFile(file)));
}

void AdapterTests::englishHelpWithoutItsFileIsTheSlovakOne() {
  QTemporaryDir folder;
  const QString slovak = folder.filePath(QStringLiteral("tobrik.hlp"));
  QVERIFY(QFile::copy(HelpFile("tobrik.hlp"), slovak));
  HelpWindow help(nullptr, QStringLiteral("en"));
  QVERIFY(help.ShowContents(slovak));
  QCOMPARE(help.Browser()->source(), QUrl::fromLocalFile(slovak));
  // A folder with that name is no help file either.
  QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("tobrik.en.hlp")));
  QCOMPARE(HelpWindow::FileFor(slovak, QStringLiteral("en")), slovak);
  // Neither file: nothing to show.
  QVERIFY(!help.ShowContents(folder.filePath(QStringLiteral("none.hlp"))));
}

// The English help is the Slovak one translated: the same anchors, and every link lands on one.
void AdapterTests::bothHelpFilesHaveTheSameSections() {
  const auto targets = [](const QString& name, const QString& pattern) {
    QFile file(HelpFile(name));
    if (!file.open(QIODevice::ReadOnly)) return QStringList{QStringLiteral("cannot read ") + name};
    QStringList found;
    for (const auto& match : QRegularExpression(pattern).globalMatch(QString::fromUtf8(file.readAll())))
      found << match.captured(1);
    return found;
  };
  const QString anchor = QStringLiteral("<a name=\"([^\"]*)\">"), link = QStringLiteral("href=\"#([^\"]*)\"");
  const QStringList slovakAnchors = targets("tobrik.hlp", anchor);
  QVERIFY(slovakAnchors.size() > 10);
  QCOMPARE(targets("tobrik.en.hlp", anchor), slovakAnchors);
  QCOMPARE(targets("tobrik.en.hlp", link), targets("tobrik.hlp", link));
  for (const QString& target : targets("tobrik.en.hlp", link))
    QVERIFY2(slovakAnchors.contains(target), qPrintable(target));
}

QTEST_MAIN(AdapterTests)
#include "AdapterTests.moc"
