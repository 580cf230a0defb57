// The batch comparison with the method "Vlastný program": the same result with any number of threads, a run whose
// program fails counted under a reason of its own, and the options that name the program. Real child processes
// throughout: the C++ example (tobrik-flood-fill) and small shell programs.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "advisor/ProgramProtocol.h"
#include "console/Batch.h"
#include "console/Program.h"

namespace tobrik::test {
namespace {
using namespace batch;

const Config ProgramConfig = *ParseConfig("program/none/robot/detectors-on");

// A command line of a program written in the shell's language.
std::string Shell(const std::string& script) { return "sh -c " + program::QuoteWord(script); }

// A program whose answers depend only on what the requests carry gives the same runs with one and
// with two worker threads, though the threads' programs see other run numbers.
TEST(ProgramBatch, TheFloodFillGivesTheSameRunsWithOneAndTwoThreads) {
  Options o;
  o.configs = {ProgramConfig, *ParseConfig("temporary/none/robot/detectors-on")};
  o.obstacles = {0, 20, 30};
  o.mazes = 3;
  o.seed = 7;
  o.program = {TOBRIK_FLOOD_FILL, 10000, {}};  // a time limit that a loaded machine does not reach
  std::vector<Comparison> comparisons;
  for (int threads : {1, 2}) {
    o.threads = threads;
    Progress progress;
    comparisons.push_back(RunComparison(o, progress));
  }
  const Comparison &one = comparisons[0], &two = comparisons[1];
  ASSERT_EQ(one.Runs(), 18u);
  ASSERT_EQ(two.Runs(), one.Runs());
  EXPECT_EQ(two.threads, 2u);
  int reached = 0;
  for (size_t j = 0; j < one.Runs(); ++j) {
    const RunResult &a = one.results[j], &b = two.results[j];
    SCOPED_TRACE(one.ConfigOf(j).Name() + " on the maze of seed " + std::to_string(one.MazeOf(j).seed));
    EXPECT_EQ(a.reason, b.reason);
    EXPECT_EQ(a.steps, b.steps);
    EXPECT_EQ(a.ticks, b.ticks);
    EXPECT_EQ(a.firstNotice, b.firstNotice);
    if (UsesProgram(one.ConfigOf(j)) && a.reason == StopReason::Goal) ++reached;
  }
  // The flood fill reaches the goal on these mazes: the runs compared are real runs.
  EXPECT_EQ(reached, 9);
}

struct FaultCase {
  const char* name;
  std::string commandLine;
  std::string inNotice;  // words the run's first message holds
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class ProgramBatchFault : public ::testing::TestWithParam<FaultCase> {};

// A run whose program fails stops under "chyba programu" with the fault's notice as its first message;
// the table gets the column only when a configuration of the method is compared.
TEST_P(ProgramBatchFault, CountsUnderItsOwnReasonWithItsNotice) {
  const auto maze = MakeMaze(5, 0, {11, 11});
  ASSERT_TRUE(maze);
  ProgramChoice program{GetParam().commandLine, 300, {}};
  ProgramRunner runner;
  const RunResult r = RunOne(ProgramConfig, *maze, {11, 11}, 50, program, &runner);
  EXPECT_EQ(r.reason, StopReason::ProgramFault);
  EXPECT_NE(r.firstNotice.find(GetParam().inNotice), std::string::npos) << r.firstNotice;
  EXPECT_FALSE(runner.ProgramRunning());

  Comparison c;
  c.options.configs = {ProgramConfig};
  c.mazes = {*maze};
  c.results = {r};
  c.finished = {1};
  std::ostringstream csv;
  WriteCsv(csv, c);
  EXPECT_NE(csv.str().find(",program-fault,"), std::string::npos) << csv.str();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ProgramBatchFault,
    ::testing::Values(FaultCase{"Garbage", Shell("while read -r l; do [ \"$l\" = end ] && echo nonsense; done"),
                                "nonsense"},
                      FaultCase{"Silence", Shell("while read -r l; do :; done"), "300 ms"},
                      FaultCase{"NoSuchProgram", "/nonexistent/tobrik-program", "/nonexistent/tobrik-program"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProgramBatch, TheTableHasTheColumnOfFaultsOnlyWithTheMethod) {
  const std::vector<std::string> plain = TableHeadings(), withProgram = TableHeadings(true);
  EXPECT_EQ(std::count(plain.begin(), plain.end(), "chyba programu"), 0);
  ASSERT_EQ(withProgram.size(), plain.size() + 1);
  EXPECT_EQ(withProgram[withProgram.size() - 4], "chyba programu");
  EXPECT_EQ(withProgram[withProgram.size() - 3], "iné");
  Summary s;
  RunResult fault;
  fault.reason = StopReason::ProgramFault;
  s.Add({1, 0, 0, 20}, fault);
  EXPECT_EQ(TableCells("0", s).size(), plain.size());
  EXPECT_EQ(TableCells("0", s, true)[withProgram.size() - 4], "1");
}

// What the program writes to its standard error is read while the answer is awaited, though the
// batch shows none of it: a program that writes much of it does not block.
TEST(ProgramBatch, MuchWrittenToStandardErrorDoesNotBlockTheProgram) {
  const auto maze = MakeMaze(5, 0, {11, 11});
  ASSERT_TRUE(maze);
  // 200 kB of standard error before every answer, three times what a pipe holds.
  const std::string commandLine =
      Shell("while read -r l; do [ \"$l\" = end ] && { head -c 200000 /dev/zero >&2; echo 'move 1'; }; done");
  ProgramRunner runner;
  const RunResult r = RunOne(ProgramConfig, *maze, {11, 11}, 5, {commandLine, 5000, {}}, &runner);
  EXPECT_EQ(r.firstNotice, "");
  EXPECT_EQ(r.reason, StopReason::Other);  // the tick limit, not a fault
  EXPECT_EQ(r.ticks, 5);
}

TEST(ProgramBatch, TheMethodNeedsAProgramOnTheCommandLine) {
  std::ostringstream out, err;
  EXPECT_EQ(RunBatch({"--config", "program/none/robot/on", "--mazes", "1"}, out, err), 2);
  EXPECT_NE(err.str().find("--program"), std::string::npos) << err.str();
  err.str("");
  EXPECT_EQ(RunBatch({"--config", "program/none/robot/on", "--program", "'unclosed"}, out, err), 2);
  EXPECT_NE(err.str().find("'unclosed"), std::string::npos) << err.str();
  EXPECT_EQ(RunBatch({"--program", TOBRIK_FLOOD_FILL, "--program-timeout", "0"}, out, err), 2);

  // With the program, the runs are made and the table has the column of the program's faults.
  out.str("");
  ASSERT_EQ(RunBatch({"--config", "program/none/robot/on", "--program", TOBRIK_FLOOD_FILL, "--program-timeout", "5000",
                      "--mazes", "1", "--obstacles", "10"},
                     out, err),
            0)
      << err.str();
  EXPECT_NE(out.str().find("chyba programu"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("1 behov na 1 bludiskách"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace tobrik::test
