// The virtual robot: its answers to every command, the faults of its line, the program driving it
// through the in-memory serial line, and tobrik-robot answering through a real pseudo-terminal.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "RobotLinkFixture.h"
#include "robotlink/Commands.h"
#include "robotlink/VirtualRobot.h"
#include "world/MazeFile.h"

extern char** environ;

namespace tobrik::test {
namespace {

Grid EmptyGrid() {
  Grid g{};
  for (int x = 0; x < GridSize; ++x)
    for (int y = 0; y < GridSize; ++y) g[x][y] = InInterior(x, y) ? Free : Obstacle;
  return g;
}

// ---- answers ------------------------------------------------------------------------------------
struct AnswerCase {
  char command;
  bool walled;      // the cell the command steps into is an obstacle
  ReplyKind reply;  // None: no reply at all
  Cell end;         // from (3, 3) facing north
  int heading;
};

std::ostream& operator<<(std::ostream& os, const AnswerCase& c) {
  return os << "'" << c.command << "'" << (c.walled ? " walled" : "");
}

class RobotLinkVirtualRobotAnswers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(RobotLinkVirtualRobotAnswers, MovesTurnsAndAnswersAsTheRobotDoes) {
  const AnswerCase c = GetParam();
  Grid maze = EmptyGrid();
  if (c.walled)
    for (Cell wall : {Cell{3, 4}, Cell{3, 2}, Cell{2, 3}, Cell{4, 3}}) maze[wall.x][wall.y] = Obstacle;
  VirtualRobot robot(maze, {3, 3}, North);
  const std::string reply = robot.Answer(c.command);
  if (c.reply == ReplyKind::None)
    EXPECT_EQ(reply, "");
  else
    EXPECT_EQ(ClassifyReply(reply), c.reply);
  EXPECT_EQ(robot.Position(), c.end);
  EXPECT_EQ(robot.Heading(), c.heading);
}

INSTANTIATE_TEST_SUITE_P(Commands, RobotLinkVirtualRobotAnswers,
                         ::testing::Values(AnswerCase{'f', false, ReplyKind::ForwardDone, {3, 4}, North},
                                           AnswerCase{'f', true, ReplyKind::ForwardBlocked, {3, 3}, North},
                                           AnswerCase{'b', false, ReplyKind::BackwardDone, {3, 2}, North},
                                           AnswerCase{'b', true, ReplyKind::BackwardBlocked, {3, 3}, North},
                                           AnswerCase{'g', false, ReplyKind::ForwardDone, {2, 3}, West},
                                           AnswerCase{'g', true, ReplyKind::ForwardBlocked, {3, 3}, West},
                                           AnswerCase{'h', false, ReplyKind::ForwardDone, {4, 3}, East},
                                           AnswerCase{'h', true, ReplyKind::ForwardBlocked, {3, 3}, East},
                                           AnswerCase{'l', false, ReplyKind::None, {3, 3}, West},
                                           AnswerCase{'r', false, ReplyKind::None, {3, 3}, East},
                                           AnswerCase{'t', false, ReplyKind::None, {3, 3}, South},
                                           AnswerCase{'u', false, ReplyKind::None, {3, 3}, North},
                                           AnswerCase{'F', false, ReplyKind::None, {3, 3}, North},
                                           AnswerCase{'\xEE', false, ReplyKind::None, {3, 3}, North},
                                           AnswerCase{'\0', true, ReplyKind::None, {3, 3}, North}),
                         ReadableName<AnswerCase>);

TEST(RobotLinkVirtualRobot, TheRingAndTheEdgeOfTheGridBlock) {
  VirtualRobot robot(EmptyGrid(), {1, 1}, West);
  EXPECT_EQ(ClassifyReply(robot.Answer('f')), ReplyKind::ForwardBlocked);
  EXPECT_EQ(ClassifyReply(robot.Answer('h')), ReplyKind::ForwardDone);  // north to (1, 2)
  EXPECT_EQ(robot.Position(), (Cell{1, 2}));

  // Placed on the ring corner facing north: backing south would leave the grid.
  VirtualRobot corner(EmptyGrid(), {0, 0}, North);
  EXPECT_EQ(ClassifyReply(corner.Answer('b')), ReplyKind::BackwardBlocked);
  EXPECT_EQ(corner.Position(), (Cell{0, 0}));
  VirtualRobot lost(EmptyGrid(), {1, 1}, 9);  // no heading: starts facing north
  EXPECT_EQ(lost.Heading(), North);
}

// ---- the line's faults --------------------------------------------------------------------------
TEST(RobotLinkVirtualRobot, ALostReplyStillMovesTheRobot) {
  VirtualRobot robot(EmptyGrid(), {1, 1}, North, LineFaults{1, 0, 0, 7});
  EXPECT_EQ(robot.Answer('f'), "");
  EXPECT_EQ(robot.Position(), (Cell{1, 2}));
}

TEST(RobotLinkVirtualRobot, AGarbledReplyIsNoReply) {
  VirtualRobot robot(EmptyGrid(), {1, 1}, North, LineFaults{0, 1, 0, 7});
  const std::string reply = robot.Answer('f');
  EXPECT_EQ(reply, std::string(1, VirtualRobot::GarbledByte));
  EXPECT_EQ(ClassifyReply(reply), ReplyKind::None);
}

TEST(RobotLinkVirtualRobot, GluedRepliesArriveTogetherWithTheNextOne) {
  VirtualRobot robot(EmptyGrid(), {1, 1}, North, LineFaults{0, 0, 1, 7});
  EXPECT_EQ(robot.Answer('f'), "");
  EXPECT_EQ(robot.Answer('l'), "");  // a turn has no reply to carry the held one
  EXPECT_EQ(robot.Answer('b'), "\xEE\xF0");
}

TEST(RobotLinkVirtualRobot, TheSameSeedGivesTheSameFaults) {
  const LineFaults faults{0.3, 0.2, 0.3, 42};
  VirtualRobot a(EmptyGrid(), {1, 1}, North, faults), b(EmptyGrid(), {1, 1}, North, faults);
  const std::string commands = "fhfbgffhbbgtfffhgb";
  for (int round = 0; round < 20; ++round)
    for (char c : commands) ASSERT_EQ(a.Answer(c), b.Answer(c));
}

// ---- the program driving the virtual robot ------------------------------------------------------
// Random suggestions carried out on a random maze through the in-memory line: after every maneuver
// the program's picture of the robot is the robot's own, and everything it mapped is true.
TEST(RobotLinkVirtualRobot, TheProgramAndTheRobotAgreeAfterEveryManeuver) {
  RealityProgram p;
  p.core.maze.GenerateMaze(35);
  p.core.run.InitializeRun();
  VirtualRobot robot(p.S().WorldGrid, p.S().Robot, p.S().Heading);
  p.form.OnSerialByte = [&](char c) { return robot.Answer(c); };

  std::minstd_rand rng(5);
  std::vector<int> maneuvers = {1, 2, 3, 4, 11, 12, 13, 14};
  for (int m = 101; m <= 112; ++m) maneuvers.push_back(m);
  for (int round = 0; round < 300; ++round) {
    const int maneuver = maneuvers[rng() % maneuvers.size()];
    p.S().PendingManeuver = maneuver;
    p.core.run.ExecuteStep();
    p.form.DeliverReplies();
    ASSERT_EQ(p.S().Robot, robot.Position()) << "round " << round << " maneuver " << maneuver;
    ASSERT_EQ(p.S().Heading, robot.Heading()) << "round " << round << " maneuver " << maneuver;
    if (maneuver > 4) {
      ASSERT_EQ(p.S().PendingManeuver, NoManeuver) << "round " << round;
    }
    if (maneuver > 104) {
      ASSERT_EQ(p.S().LinkPhase, 0) << "round " << round;
    }
  }
  for (int x = 0; x < GridSize; ++x)
    for (int y = 0; y < GridSize; ++y) {
      const int mapped = p.S().RobotMap[x][y];
      if (mapped == Free || mapped == Obstacle) {
        EXPECT_EQ(mapped, p.S().WorldGrid[x][y]) << x << "," << y;
      }
    }
}

// ---- tobrik-robot on a pseudo-terminal ----------------------------------------------------------
// Starts the tool, reads the device path it prints and talks to it as Tobrik does. Every wait is
// bounded; the tool is killed if the test fails on the way.
class RobotProcess {
 public:
  explicit RobotProcess(const std::vector<std::string>& arguments) {
    int out[2];
    if (pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    stdout_ = out[0];
  }
  ~RobotProcess() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (stdout_ >= 0) close(stdout_);
  }
  bool Started() const { return pid_ > 0; }

  // The first line of the tool's output, or "" after the timeout.
  std::string ReadLine(int timeoutMs) {
    std::string line;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
      pollfd fd{stdout_, POLLIN, 0};
      if (poll(&fd, 1, 100) <= 0) continue;
      char c;
      if (read(stdout_, &c, 1) != 1) break;
      if (c == '\n') return line;
      line += c;
    }
    return "";
  }

  // Sends SIGTERM and waits for the exit; the exit status, or -1 after the timeout.
  int Terminate(int timeoutMs) {
    kill(pid_, SIGTERM);
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
  }

 private:
  pid_t pid_ = -1;
  int stdout_ = -1;
};

// The reply to one command byte, or "" when none arrives within the timeout.
std::string Ask(int fd, char command, int timeoutMs) {
  if (write(fd, &command, 1) != 1) return "write failed";
  pollfd p{fd, POLLIN, 0};
  if (poll(&p, 1, timeoutMs) <= 0) return "";
  // The reply's bytes, until none follows for 100 ms: a reply of two bytes may come in two reads
  // on a loaded machine.
  std::string reply;
  char buffer[16];
  do {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    reply.append(buffer, static_cast<size_t>(n));
  } while (poll(&p, 1, 100) > 0);
  return reply;
}

TEST(RobotLinkVirtualRobot, TobrikRobotAnswersThroughAPseudoTerminal) {
  namespace fs = std::filesystem;
  const fs::path tool = fs::path(TOBRIK_PICTURES).parent_path() / "tobrik-robot";
  if (!fs::exists(tool)) GTEST_SKIP() << "tobrik-robot is not built";
  const fs::path folder = fs::temp_directory_path() / ("tobrik-robot-test-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const fs::path mazeFile = folder / "maze.blu";
  const fs::path link = folder / "robot";
  {
    Grid maze = EmptyGrid();
    maze[2][2] = Obstacle;
    std::ofstream out(mazeFile, std::ios::binary);
    WriteMaze(out, {11, 11}, maze);
  }
  {
    RobotProcess robot({tool.string(), "--maze", mazeFile.string(), "--link", link.string(), "--delay", "0"});
    ASSERT_TRUE(robot.Started());
    const std::string device = robot.ReadLine(10000);
    ASSERT_FALSE(device.empty());
    ASSERT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link).string(), device);

    // Opened as it is, without setting the line up: the tool has made it raw (no echo, bytes unchanged).
    const int fd = open(link.c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(Ask(fd, 'f', 10000), "\xEE");                                    // to (1, 2)
    EXPECT_EQ(ClassifyReply(Ask(fd, 'h', 10000)), ReplyKind::ForwardBlocked);  // (2, 2) is an obstacle
    EXPECT_EQ(Ask(fd, 'l', 300), "");                                          // turns are not answered
    EXPECT_EQ(Ask(fd, 'b', 10000), "\xF0");                                    // facing north, back to (1, 1)
    close(fd);
    EXPECT_EQ(robot.Terminate(10000), 0);
  }
  EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
  fs::remove_all(folder);
}

}  // namespace
}  // namespace tobrik::test
