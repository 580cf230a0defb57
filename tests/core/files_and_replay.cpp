// Saving the genotype, saves that never destroy the old file, loading what is not a regular file,
// and the replay of any step of a run.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "Fixture.h"
#include "world/MazeFile.h"

extern char** environ;

namespace tobrik::test {
namespace {

namespace fs = std::filesystem;

// A folder of its own for each test, removed afterwards.
class Folder : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("tobrik-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  size_t Files() const { return static_cast<size_t>(std::distance(fs::directory_iterator(dir_), {})); }
  fs::path dir_;
};

// Automatic runs on a generated maze: the genotype method with gene rotation meets cycles and learns.
void GenerateAndSelect(Program& p, int obstacles, Ctl method, Ctl recovery) {
  p.core.EditField(Ctl::ObstacleAmmountEdit, std::to_string(obstacles));
  p.core.Click(Ctl::GenerateModelButton);
  p.core.Click(method);
  p.core.Click(recovery);
}

void RunAutomatically(Program& p) {
  p.core.Click(Ctl::AutoStepCheckBox);
  p.core.Click(Ctl::SuggestStep);
  for (int i = 0; i < 2000 && p.form.Checked(Ctl::AutoStepCheckBox); ++i) p.form.Advance(5000);
}

using GenotypeFile = Folder;

TEST_F(GenotypeFile, LearnedGenesSaveAndLoadBackInAFreshProgram) {
  // The first maze, among a few, on which the run cycles and rotates genes.
  std::unique_ptr<Program> run;
  for (uint32_t seed = 1; seed <= 50; ++seed) {
    run = std::make_unique<Program>(seed);
    GenerateAndSelect(*run, 35, Ctl::PrimaryMethod1, Ctl::RecoveryMethod1);
    RunAutomatically(*run);
    if (run->S().GeneModificationCount > 0) break;
  }
  Program& learner = *run;
  ASSERT_GT(learner.S().GeneModificationCount, 0) << "no run rewrote genes";
  learner.S().Genotype[5] = 0;  // genes outside the catalogue are saved as they are
  learner.S().Genotype[6] = -17;
  learner.S().Genotype[7] = 123456;
  const std::string path = Path("learned.pop");
  learner.form.QueueDialogAnswer(path);
  learner.core.Click(Ctl::Ulogenotyp1);
  EXPECT_EQ(learner.form.Printed.back(), "saved: " + path);

  std::string expected;
  for (int s = 0; s < 32; ++s) expected += (s ? " " : "") + std::to_string(learner.S().Genotype[s]);
  EXPECT_EQ(Slurp(path), expected + "\r\n");

  Program fresh(1);
  fresh.form.QueueDialogAnswer(path);
  fresh.core.Click(Ctl::Nahrajgenotyp1);
  EXPECT_EQ(fresh.S().Genotype, learner.S().Genotype);
}

TEST_F(GenotypeFile, CancelledDialogWritesNothing) {
  Program p;
  p.core.Click(Ctl::Ulogenotyp1);
  EXPECT_EQ(Files(), 0u);
  EXPECT_TRUE(p.form.Printed.empty());
}

using SafeSaving = Folder;

// A write that fails half-way (here: beyond the file size limit) leaves the old file whole, names the
// file, and leaves no temporary file behind. This holds also for root, whom permissions do not stop.
TEST_F(SafeSaving, FailedWriteKeepsTheOldFile) {
  struct Case {
    Ctl item;
    const char* name;
  };
  for (const Case c : {Case{Ctl::Ulobludisko1, "maze.blu"}, Case{Ctl::Ulogenotyp1, "genes.pop"}}) {
    SCOPED_TRACE(c.name);
    Program p;
    const std::string path = Path(c.name);
    std::ofstream(path, std::ios::binary) << "old";
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 8;  // less than either file
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    p.form.QueueDialogAnswer(path);
    try {
      p.core.Click(c.item);
      ADD_FAILURE() << "a failed write must be reported";
    } catch (const PlatformError& e) {
      EXPECT_EQ(std::string(e.what()), "Súbor \"" + path + "\" sa nepodarilo zapísať");
    }
    setrlimit(RLIMIT_FSIZE, &before);
    signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(Slurp(path), "old");
    EXPECT_EQ(Files(), 1u);
    fs::remove(path);
  }
}

TEST_F(SafeSaving, ReplacesTheFileAndKeepsItsPermissions) {
  Program p;
  const std::string path = Path("maze.blu");
  std::ofstream(path, std::ios::binary) << "old";
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  p.form.QueueDialogAnswer(path);
  p.core.Click(Ctl::Ulobludisko1);
  EXPECT_EQ(Slurp(path).size(), 393u);
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Files(), 1u);
  // A folder that does not exist: the file cannot be opened, as before.
  p.form.QueueDialogAnswer(Path("missing/maze.blu"));
  p.core.Click(Ctl::Ulobludisko1);
  EXPECT_EQ(p.Notices().back(), "Nepodarilo sa otvoriť súbor");
}

// ---- what is not a regular file ------------------------------------------------------------------

using NotRegularFiles = Folder;

// Reads whatever a FIFO still holds.
void Drain(int fd) {
  char buffer[1024];
  while (read(fd, buffer, sizeof buffer) > 0) {
  }
}

// A folder, a FIFO and a device (through a link named .blu) chosen as a maze or genotype file: a
// message that names it, and the maze, the genotype and the run stay as they were. The FIFO has a
// writer that keeps it open with a whole maze, then 32 genes, in it: reading it would not block but
// take them.
TEST_F(NotRegularFiles, AreRefusedUnread) {
  const std::string fifo = Path("fifo.blu");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const int writer = open(fifo.c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(writer, 0);
  const std::string zero = Path("zero.blu");
  fs::create_symlink("/dev/zero", zero);
  struct Case {
    std::string path, what;
  };
  for (const Case& c :
       {Case{dir_.string(), "je priečinok"}, Case{fifo, "je pomenovaná rúra (FIFO)"}, Case{zero, "je zariadenie"}}) {
    SCOPED_TRACE(c.path);
    Program p;
    p.S().WorldGrid[4][4] = Obstacle;
    p.S().Genotype[0] = 9;
    const SharedState before = p.S();
    p.S().StepCount = before.StepCount + 7;
    // Into the FIFO before each load: what the file would hold, a maze and then 32 genes.
    auto put = [&](const std::string& bytes) {
      ASSERT_EQ(write(writer, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    };
    std::ostringstream maze;
    WriteMaze(maze, {5, 5}, Grid{});
    put(maze.str());
    p.form.QueueDialogAnswer(c.path);
    p.core.Click(Ctl::LoadArrayModelButton);
    Drain(writer);
    std::string genes;
    for (int i = 0; i < 32; ++i) genes += "7 ";
    put(genes);
    p.form.QueueDialogAnswer(c.path);
    p.core.Click(Ctl::LoadGenotypeButton);
    Drain(writer);
    EXPECT_EQ(p.Notices(),
              (std::vector<std::string>{"\"" + c.path + "\" " + c.what + ", nie súbor, bludisko nebolo nahrané.",
                                        "\"" + c.path + "\" " + c.what + ", nie súbor, genotyp nebol nahraný."}));
    EXPECT_EQ(p.S().WorldGrid, before.WorldGrid);
    EXPECT_EQ(p.S().Goal, before.Goal);
    EXPECT_EQ(p.S().Genotype, before.Genotype);
    EXPECT_EQ(p.S().StepCount, before.StepCount + 7);
  }
  close(writer);
}

// A program run to its end: its exit status and what it wrote on standard error; -1 when it has not
// ended within the timeout (then it is killed).
struct Ended {
  int status = -1;
  std::string errors;
};

Ended RunToEnd(const std::vector<std::string>& arguments, int timeoutMs) {
  Ended ended;
  int err[2];
  if (pipe(err) != 0) return ended;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, err[0]);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  std::vector<char*> argv;
  for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  const bool spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(err[1]);
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (spawned && std::chrono::steady_clock::now() < end) {
    pollfd fd{err[0], POLLIN, 0};
    if (poll(&fd, 1, 100) <= 0) continue;
    char buffer[256];
    const ssize_t n = read(err[0], buffer, sizeof buffer);
    if (n <= 0) break;
    ended.errors.append(buffer, static_cast<size_t>(n));
  }
  close(err[0]);
  while (spawned && std::chrono::steady_clock::now() < end) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      ended.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      return ended;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (spawned) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  return ended;
}

fs::path Tool(const char* name) { return fs::path(TOBRIK_PICTURES).parent_path() / name; }

using ProgramsRefuse = Folder;

// tobrik-robot --maze reads with the window's reader: a FIFO without a writer, a file that is not a
// whole maze and a folder end it at once with the window's message, before it opens its terminal.
TEST_F(ProgramsRefuse, TobrikRobotTakesNoMazeTheWindowWouldRefuse) {
  const std::string fifo = Path("fifo.blu"), short_ = Path("short.blu");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::ofstream(short_, std::ios::binary) << "bludisk 1\r\nXCiel 11 YCiel 11 \r\n2 2 2";
  struct Case {
    std::string path, message;
  };
  for (const Case& c :
       {Case{fifo, "\"" + fifo + "\" je pomenovaná rúra (FIFO), nie súbor, bludisko nebolo nahrané."},
        Case{short_,
             "Súbor \"" + short_ + "\" nie je úplné bludisko: skončil sa pred políčkom 3,0, bludisko nebolo nahrané."},
        Case{dir_.string(), "\"" + dir_.string() + "\" je priečinok, nie súbor, bludisko nebolo nahrané."}}) {
    const Ended ended = RunToEnd({Tool("tobrik-robot").string(), "--maze", c.path, "--quiet"}, 10000);
    EXPECT_EQ(ended.status, 2) << c.path;
    EXPECT_EQ(ended.errors, "tobrik-robot: " + c.message + "\n");
  }
}

// A folder or an empty file as a console script: an error line and status 2, not a silent run.
TEST_F(ProgramsRefuse, TobrikCliTakesNoFolderOrEmptyFileAsAScript) {
  const std::string empty = Path("empty.txt");
  std::ofstream{empty};
  struct Case {
    std::string script, error;
  };
  for (const Case& c : {Case{dir_.string(), "error: " + dir_.string() + " je priečinok, nie skript\n"},
                        Case{empty, "error: skript " + empty + " je prázdny\n"}}) {
    const Ended ended = RunToEnd({Tool("tobrik-cli").string(), "--images", TOBRIK_PICTURES, c.script}, 10000);
    EXPECT_EQ(ended.status, 2) << c.script;
    EXPECT_EQ(ended.errors, c.error);
  }
}

// ---- replay ---------------------------------------------------------------------------------------

struct ReplayCase {
  const char* name;
  Ctl method;
  Ctl recovery;
  int obstacles;
  uint32_t seed;
};

class Replay : public ::testing::TestWithParam<ReplayCase> {};

// Each step looked at after an automatic run is the step the same run reached stepped by hand.
TEST_P(Replay, ViewedStepEqualsTheRunSteppedByHand) {
  const ReplayCase& c = GetParam();
  Program automatic(c.seed), byHand(c.seed);
  GenerateAndSelect(automatic, c.obstacles, c.method, c.recovery);
  GenerateAndSelect(byHand, c.obstacles, c.method, c.recovery);
  RunAutomatically(automatic);
  const int steps = automatic.S().StepCount;
  ASSERT_GT(steps, 10);

  int compared = 0;
  for (int i = 0; i < 3000 && byHand.S().StepCount < steps; ++i) {
    const int before = byHand.S().StepCount;
    byHand.core.Click(Ctl::SuggestStep);
    byHand.core.Click(Ctl::ExecuteStepButton);
    const int k = byHand.S().StepCount;
    if (k == before) continue;
    ASSERT_TRUE(automatic.core.history.View(k)) << "step " << k;
    const StepView& view = *automatic.core.history.Shown();
    EXPECT_EQ(view.fields.Robot, byHand.S().Robot) << "step " << k;
    EXPECT_EQ(view.fields.Heading, byHand.S().Heading) << "step " << k;
    EXPECT_EQ(view.fields.StepCount, k);
    EXPECT_EQ(view.robotMap, byHand.S().RobotMap) << "step " << k;
    EXPECT_EQ(view.logRows, k);
    ++compared;
  }
  EXPECT_EQ(byHand.S().StepCount, steps);
  EXPECT_GT(compared, steps / 3);
}

INSTANTIATE_TEST_SUITE_P(
    Methods, Replay,
    ::testing::Values(ReplayCase{"genotype_rotation", Ctl::PrimaryMethod1, Ctl::RecoveryMethod1, 25, 3},
                      ReplayCase{"gradient", Ctl::PrimaryMethod2, Ctl::RecoveryMethod3, 30, 4},
                      ReplayCase{"temporary_goals", Ctl::PrimaryMethod3, Ctl::RecoveryMethod0, 35, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Replay, StepZeroTheMemoOfTheSuggestionAndTheReset) {
  Program p(2);
  GenerateAndSelect(p, 20, Ctl::PrimaryMethod1, Ctl::RecoveryMethod1);
  const std::vector<std::string> memoAtReset = p.form.Memo();
  p.core.Click(Ctl::SuggestStep);
  const std::vector<std::string> explanation = p.form.Memo();
  p.core.Click(Ctl::ExecuteStepButton);
  p.core.Click(Ctl::SuggestStep);
  p.core.Click(Ctl::ExecuteStepButton);
  ASSERT_GE(p.S().StepCount, 1);

  ASSERT_TRUE(p.core.history.View(0));
  const StepView& zero = *p.core.history.Shown();
  EXPECT_EQ(zero.fields.Robot, (Cell{1, 1}));
  EXPECT_EQ(zero.fields.StepCount, 0);
  EXPECT_EQ(WordsOf(*zero.memo), memoAtReset);
  EXPECT_EQ(zero.logRows, 0);
  ASSERT_NE(p.core.history.Find(1), nullptr);
  EXPECT_EQ(WordsOf(*p.core.history.Find(1)->memo), explanation);  // why step 1 was made

  // Out of range: refused, the view stays.
  EXPECT_FALSE(p.core.history.View(p.S().StepCount + 1));
  EXPECT_EQ(p.core.history.Viewed(), 0);
  p.core.Click(Ctl::InitializeButton);
  EXPECT_EQ(p.core.history.Viewed(), std::nullopt);
  EXPECT_EQ(p.core.history.Find(1), nullptr);
  EXPECT_NE(p.core.history.Find(0), nullptr);
}

TEST(Replay, AFullRunStaysSmall) {
  Program p(9);
  p.EmptyMaze();
  for (int i = 0; i < LastHistorySlot; ++i) {
    p.S().PendingManeuver = i % 2 ? MoveEast : MoveWest;
    p.core.execution.ExecuteInModel();
  }
  ASSERT_EQ(p.S().StepCount, LastHistorySlot);
  EXPECT_LT(p.core.history.Bytes(), 1u << 20);
}

}  // namespace
}  // namespace tobrik::test
