// Saving the genotype, saves that never destroy the old file, and the replay of any step of a run.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "Fixture.h"

namespace tobrik::test {
namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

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
  p.form.SetText(Ctl::ObstacleAmmountEdit, std::to_string(obstacles));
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
  EXPECT_EQ(*zero.memo, memoAtReset);
  EXPECT_EQ(zero.logRows, 0);
  ASSERT_NE(p.core.history.Find(1), nullptr);
  EXPECT_EQ(*p.core.history.Find(1)->memo, explanation);  // why step 1 was made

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
