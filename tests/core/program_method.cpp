// The method "Vlastný program": the protocol's pure parts (the command line's words, the request, the
// answer's lines), the program's link with a scripted pipe (answers in pieces, cancelled requests,
// faults), and the child process itself.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <fstream>
#include <thread>

#include "Fixture.h"
#include "advisor/ProgramLink.h"
#include "advisor/ProgramProtocol.h"
#include "control/Words.h"
#include "process/ChildProcess.h"

namespace tobrik::test {
namespace {

using Words = std::vector<std::string>;

// The cases fix how quotes, backslashes and blanks mix. Inside double quotes a backslash goes only
// before a quote or a dollar sign, so \x keeps both its characters. Quotes touching a word add
// nothing to it, while a pair standing alone makes an empty word: x'' "" '' gives three words.
TEST(ProgramCommandLine, SplitsAsAShellWithoutExpandingAnything) {
  const struct {
    const char* line;
    // nullopt means the line cannot be split, as a quote or a final backslash is left open. An
    // empty line is no such failure and gives an empty list.
    std::optional<Words> words;
  } cases[] = {
      {"python3 wall.py", Words{"python3", "wall.py"}},
      {"  a\t b  ", Words{"a", "b"}},
      {"'/home/ja/moje programy/m.py' --rýchlo", Words{"/home/ja/moje programy/m.py", "--rýchlo"}},
      {"\"a \\\"b\\\" \\$HOME \\x\"", Words{"a \"b\" $HOME \\x"}},
      {"a\\ b c\\\\", Words{"a b", "c\\"}},
      {"x'' \"\" ''", Words{"x", "", ""}},
      {"$HOME *.py > out | less", Words{"$HOME", "*.py", ">", "out", "|", "less"}},
      {"", Words{}},
      {"'unclosed", std::nullopt},
      {"\"unclosed", std::nullopt},
      {"ends\\", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(program::SplitCommandLine(c.line), c.words) << c.line;
}

TEST(ProgramCommandLine, QuotedWordsReadBackAsThemselves) {
  for (const std::string word : {"plain/path.py", "", "with space", "it's", "a\"b\\c$d", "tab\there", "ľščť"}) {
    // The second word shows that the quoting ends where it should: a quote left open would swallow
    // it or make the split fail. The empty word must be quoted too, or only "next" would come
    // back.
    const auto words = program::SplitCommandLine(program::QuoteWord(word) + " next");
    ASSERT_TRUE(words) << word;
    EXPECT_EQ(*words, (Words{word, "next"})) << word;
  }
  // Reading back would succeed with needless quotes as well, so the plain form is checked by
  // itself.
  EXPECT_EQ(program::QuoteWord("/usr/bin/python3"), "/usr/bin/python3");
}

TEST(ProgramRequest, CarriesTheRunTheStepTheRobotTheGoalTheCycleAndTheMap) {
  SharedState s;
  for (int x = 0; x < GridSize; ++x)
    for (int y = 0; y < GridSize; ++y) s.RobotMap[x][y] = InInterior(x, y) ? Unmapped : Obstacle;
  // Three cells with different contents, two of them in row 1, so that swapped axes or a reversed
  // row order would show in the text.
  s.RobotMap[1][1] = Free;
  s.RobotMap[2][1] = Obstacle;
  s.RobotMap[1][11] = VirtualObstacle;
  s.Robot = {1, 1};
  // East is written as 2, the third number of the robot line.
  s.Heading = East;
  s.Goal = {11, 10};
  s.StepCount = 7;
  const std::string request = program::BuildRequest(s, 3, true);
  const std::string head = "run 3\nstep 7\nrobot 1 1 2\ngoal 11 10\ncycle\nmap\n";
  // Must hold before the rest is cut off: substr throws when the request is shorter than the head.
  ASSERT_EQ(request.substr(0, head.size()), head);
  const std::string map = request.substr(head.size());
  const std::string ring = "2 2 2 2 2 2 2 2 2 2 2 2 2\n";
  const std::string open = "2 0 0 0 0 0 0 0 0 0 0 0 2\n";
  // Rows go from y = 12 down to y = 0, x growing along each. The second line is therefore y = 11,
  // and its second number, 12, is the virtual obstacle at cell 1 11.
  std::string expected = ring + "2 12 0 0 0 0 0 0 0 0 0 0 2\n";
  for (int y = 10; y >= 2; --y) expected += open;
  // Row y = 1 holds the free cell as 1 and the obstacle beside it as 2. With the two ring rows,
  // rows 11 and 1 and the nine open ones, the map has 13 lines.
  expected += "2 1 2 0 0 0 0 0 0 0 0 0 2\n" + ring + "end\n";
  EXPECT_EQ(map, expected);
  EXPECT_EQ(program::BuildRequest(s, 1, false).find("cycle"), std::string::npos);
}

TEST(ProgramAnswer, EachLineReadsAsTheMethodsSuggestionOrAsAFault) {
  using A = program::AnswerLine;
  // A number that reads well but names nothing, as in "move 5", is out of range; one with a sign
  // or too many digits is no answer at all. The literal with the control character is split in two
  // because \x would take the following b as another hexadecimal digit.
  const struct {
    const char* line;
    A::Kind kind;
    int maneuver;
    const char* text;
  } cases[] = {
      {"", A::Blank, 0, ""},
      {"   ", A::Blank, 0, ""},
      {"say Idem na sever.", A::Say, 0, "Idem na sever."},
      {"say", A::Say, 0, ""},
      {"say a\x01" "b", A::Say, 0, "a?b"},
      {"turn 2", A::Maneuver, FaceEast, ""},
      {"turn 1", A::TurnToHeading, 0, ""},
      {"move 1", A::Maneuver, MoveNorth, ""},
      {"move 4", A::Maneuver, MoveWest, ""},
      {"maneuver 1", A::Maneuver, 101, ""},
      {"maneuver 12", A::Maneuver, 112, ""},
      {"stay", A::Maneuver, NoMove, ""},
      {"give-up Neviem.", A::GiveUp, 0, "Neviem."},
      {"move 0", A::OutOfRange, 0, ""},
      {"move 5", A::OutOfRange, 0, ""},
      {"maneuver 13", A::OutOfRange, 0, ""},
      {"move 99999999999999", A::NotAnAnswer, 0, ""},
      {"move -1", A::NotAnAnswer, 0, ""},
      {"move +1", A::NotAnAnswer, 0, ""},
      {"move 1 2", A::NotAnAnswer, 0, ""},
      {"move", A::NotAnAnswer, 0, ""},
      {"MOVE 1", A::NotAnAnswer, 0, ""},
      {"stay 1", A::NotAnAnswer, 0, ""},
      {"sayhello", A::NotAnAnswer, 0, ""},
  };
  for (const auto& c : cases) {
    // The heading decides what a turn means: facing north, "turn 1" names the heading the robot
    // already has and gives TurnToHeading without a maneuver, while "turn 2" gives FaceEast.
    const A a = program::ReadAnswerLine(c.line, North);
    EXPECT_EQ(a.kind, c.kind) << c.line;
    // Maneuver and text are compared for each kind, so a line that carries neither must leave them
    // at 0 and empty.
    EXPECT_EQ(a.maneuver, c.maneuver) << c.line;
    EXPECT_EQ(a.text, c.text) << c.line;
  }
}

// A program that the test plays: what was written to it, and what it answers when the test says so.
struct ScriptedPipe : ProgramPipe {
  bool running = false;
  int starts = 0;
  // The error number that the next write returns; 0 lets it succeed.
  int writeError = 0;
  std::vector<std::string> requests;
  // The limit last handed over in milliseconds, or nullopt once the waiting is called off.
  std::optional<int> awaited;
  int ProgramStart(const std::vector<std::string>&, const std::string&) override {
    ++starts;
    running = true;
    return 0;
  }
  bool ProgramRunning() const override { return running; }
  int ProgramWrite(const std::string& bytes) override {
    // The error is used up by one write and that request is not recorded, so a second attempt
    // succeeds and appears in the list as the next entry.
    if (writeError) return std::exchange(writeError, 0);
    requests.push_back(bytes);
    return 0;
  }
  void ProgramAwait(std::optional<int> ms) override { awaited = ms; }
  void ProgramStop() override { running = false; }
};

struct Link : ::testing::Test {
  struct Events : RunEvents {
    std::vector<std::string> calls;
    void InitializeRun() override {}
    // The one event recorded, since a fault has to stop the automatic stepping.
    void StopAutoStepping() override { calls.push_back("stop"); }
    void ArmAutoStepTimers() override {}
    void AnnounceGoalInTestMode() override {}
    void SelectTemporaryGoalRecovery() override {}
  };
  Program p;
  ScriptedPipe pipe;
  Events events;
  // Members are initialised in the order of their declaration, so the program, the pipe and the
  // events must stand above the link that is built from them.
  ProgramLink link{p.S(), pipe, p.core.explanation, p.form, p.form, events};

  Link() {
    link.Choose("my program", 2000, {});
    p.core.explanation.Clear();  // as the strategy leaves it before it asks
  }
  // The first line of a request, such as "run 1". A request that was never written makes at()
  // throw, which fails the test.
  std::string Run(size_t i) const { return pipe.requests.at(i).substr(0, pipe.requests.at(i).find('\n')); }
};

TEST_F(Link, AnAnswerInPiecesWithCarriageReturnsLeavesItsManeuverAndItsSaysInTheExplanation) {
  link.Ask();
  ASSERT_EQ(pipe.requests.size(), 1u);
  EXPECT_EQ(Run(0), "run 1");
  EXPECT_TRUE(link.Awaiting());
  EXPECT_EQ(pipe.awaited, 2000);
  // The pieces break inside words and line ends: "sa" and "y Prvý" make one say line, the blank
  // line between is skipped, and "move" waits for " 3" and its newline. The maneuver line ends the
  // answer, and with it the waiting.
  for (const char* piece : {"sa", "y Prvý\r\n\r\nsay Druhý", "\nmove", " 3\r\n"}) link.Output(piece);
  EXPECT_FALSE(link.Awaiting());
  EXPECT_EQ(pipe.awaited, std::nullopt);
  EXPECT_EQ(p.S().PendingManeuver, MoveSouth);
  EXPECT_EQ(p.form.Memo(), (std::vector<std::string>{"Prvý", "Druhý"}));
  EXPECT_TRUE(p.form.Notices.empty());
}

TEST_F(Link, TheAnswerOfACancelledRequestIsReadAndDropped) {
  link.Ask();
  // The program still owes an answer to this request. Answer lines carry no run number, so the
  // link can tell old from new only by their order.
  link.Cancel();
  EXPECT_FALSE(link.Awaiting());
  link.RunReset();  // a reset while the program runs: the run number grows
  link.Ask();
  EXPECT_EQ(Run(1), "run 2");
  // The first answer (to the cancelled request) comes now, then the second one.
  link.Output("say staré\nmove 1\nsay nové\nmove 2\n");
  // The second answer's move 2; MoveNorth here would mean that the cancelled request's move 1 was
  // taken.
  EXPECT_EQ(p.S().PendingManeuver, MoveEast);
  EXPECT_EQ(p.form.Memo(), std::vector<std::string>{"nové"});
  // Lines that nobody asked for are dropped too.
  link.Output("move 4\ngarbage\n");
  EXPECT_EQ(p.S().PendingManeuver, MoveEast);
  EXPECT_TRUE(p.form.Notices.empty());
}

TEST_F(Link, FaultsStopTheRunLeaveNothingPendingAndEndTheProgram) {
  const struct {
    std::function<void(Link&)> act;
    const char* notice;
  } cases[] = {
      {[](Link& t) { t.link.Output(std::string(5000, 'x')); },
       "Program „my program“ poslal riadok dlhší ako 4096 bajtov: „"},
      {[](Link& t) { t.link.TimeLimitPassed(); }, "Program „my program“ neodpovedal do 2000 ms."},
      {[](Link& t) { t.link.Ended(); }, "Program „my program“ skončil alebo zavrel svoj výstup skôr, ako odpovedal."},
  };
  for (const auto& c : cases) {
    // A leftover value that has to be gone after the fault, whichever way the request fails.
    p.S().PendingManeuver = 42;
    events.calls.clear();
    p.form.Notices.clear();
    link.Ask();
    c.act(*this);
    EXPECT_FALSE(link.Awaiting()) << c.notice;
    EXPECT_FALSE(pipe.running) << c.notice;
    EXPECT_EQ(p.S().PendingManeuver, NoManeuver) << c.notice;
    EXPECT_EQ(events.calls, std::vector<std::string>{"stop"}) << c.notice;
    ASSERT_EQ(p.form.Notices.size(), 1u) << c.notice;
    const std::string words = SlovakWords(p.form.Notices[0], p.core.format);
    // Only the beginning is compared, because the notice about the long line goes on with text
    // after the opening quote. That case sends 5000 bytes without a newline, so the limit of 4096
    // applies before the line ends.
    EXPECT_EQ(words.rfind(c.notice, 0), 0u) << words;
  }
  EXPECT_EQ(pipe.starts, 3);  // started afresh at every request after a fault
}

TEST_F(Link, AProgramThatDoesNotReadItsInputIsAFaultAndOneThatEndedBetweenRequestsStartsAgain) {
  link.Ask();
  link.Output("stay\n");
  // The write fails once, the link starts the program again and sends the same request. That makes
  // two starts, and the run number stays 1 because a restart is not a reset.
  pipe.writeError = EPIPE;  // it answered and ended
  link.Ask();
  EXPECT_EQ(pipe.starts, 2);
  EXPECT_EQ(Run(1), "run 1");
  EXPECT_TRUE(link.Awaiting());
  EXPECT_TRUE(p.form.Notices.empty());
  link.Output("stay\n");
  // Unlike EPIPE, this error leads to no second attempt: the program is still there but takes
  // nothing in, so it is stopped and reported.
  pipe.writeError = EAGAIN;  // its input is full: it does not read it
  link.Ask();
  ASSERT_EQ(p.form.Notices.size(), 1u);
  EXPECT_EQ(SlovakWords(p.form.Notices[0], p.core.format).rfind("Program „my program“ nečíta svoj štandardný vstup.", 0), 0u);
  EXPECT_FALSE(pipe.running);
}

// ---- the child process ----

bool Alive(pid_t pid) { return kill(pid, 0) == 0; }

TEST(ChildProcess, StartsInItsFolderAndEndsWithEverythingItStarted) {
  // The space in the name checks that the folder reaches the child as one piece.
  const auto folder = std::filesystem::temp_directory_path() / ("tobrik child " + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  ChildProcess child;
  // The program prints its folder and the process id of a sleeper it leaves behind, then waits.
  ASSERT_EQ(child.Start({"sh", "-c", "pwd; sleep 60 & echo $!; cat"}, folder.string()), 0);
  // Kept now, since it is needed after the child has been stopped.
  const pid_t pid = child.Pid();
  // Output may come in pieces, so it is gathered until both lines are there, with at most 5
  // seconds for each wait.
  std::string out;
  bool ended = false;
  while (std::count(out.begin(), out.end(), '\n') < 2 && child.WaitReadable(5000)) out += child.ReadOutput(ended);
  const std::string where = out.substr(0, out.find('\n'));
  // Both sides are resolved, as the temporary folder may be reached through a symbolic link and
  // pwd may print it differently.
  EXPECT_EQ(std::filesystem::canonical(where), std::filesystem::canonical(folder));
  const pid_t sleeper = std::stoi(out.substr(out.find('\n') + 1));
  EXPECT_TRUE(Alive(sleeper));
  EXPECT_EQ(child.Write("echoed\n"), 0);
  child.Stop();
  EXPECT_FALSE(child.Running());
  EXPECT_FALSE(Alive(pid));  // reaped: not even a zombie
  // The sleeper belonged to the child's group: it was ended too (its parent, init, reaps it).
  for (int i = 0; i < 100 && Alive(sleeper); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // Signal 0 also succeeds on a zombie, so the state is read from /proc. No file means the process
  // is gone and leaves the state empty, which passes as well.
  std::ifstream status("/proc/" + std::to_string(sleeper) + "/status");
  std::string line, state;
  while (std::getline(status, line))
    if (line.rfind("State:", 0) == 0) state = line;
  EXPECT_TRUE(state.empty() || state.find("Z") != std::string::npos) << state;
  std::filesystem::remove_all(folder);
}

TEST(ChildProcess, ReportsWhatKeepsAProgramFromStartingAndAFullInput) {
  ChildProcess child;
  EXPECT_EQ(child.Start({"./no such program"}, {}), ENOENT);
  EXPECT_EQ(child.Start({"no-such-program-in-path"}, {}), ENOENT);
  // The system may refuse the file for its missing execute permission or for its format, so either
  // error will do.
  const int notAProgram = child.Start({"/etc/hostname"}, {});
  EXPECT_TRUE(notAProgram == EACCES || notAProgram == ENOEXEC) << notAProgram;
  EXPECT_FALSE(child.Running());
  ASSERT_EQ(child.Start({"sleep", "60"}, {}), 0);
  int error = 0;
  // sleep never reads its input, so the pipe fills up long before the 4,096,000 bytes offered
  // here. The write must then return EAGAIN; one that blocked would hang the test.
  for (int i = 0; i < 1000 && error == 0; ++i) error = child.Write(std::string(4096, 'x'));
  EXPECT_EQ(error, EAGAIN);
  child.Stop();
  // Writing to a program that has ended fails without ending this one.
  ASSERT_EQ(child.Start({"true"}, {}), 0);
  bool ended = false;
  while (!ended && child.WaitReadable(5000)) child.ReadOutput(ended);
  // The error still holds EAGAIN from above, so the loop is entered. The output can close a moment
  // before the input does, hence repeated writes for about half a second.
  for (int i = 0; i < 100 && error != EPIPE; ++i) {
    error = child.Write("x\n");
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(error, EPIPE);
}

}  // namespace
}  // namespace tobrik::test
