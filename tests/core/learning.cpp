// The learning experiment (tobrik-cli --learn): the training chain, the frozen genotypes of the tests,
// the test set, the summaries and their interval, the options and the files it writes.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "Fixture.h"
#include "console/Console.h"
#include "console/Learning.h"
#include "knowledge/Genotype.h"

namespace tobrik::test {
namespace {
using namespace learn;

// A small experiment: few mazes, with the obstacles that make the genotype method cycle often.
Options Tiny() {
  // What is not set below keeps the default of Options, the recovery, goal, metric and tick limit
  // among them; the tests read those from here instead of repeating their values.
  Options o;
  o.trainMazes = 6;
  o.testMazes = 4;
  // Test mazes take the counts in turn: 30, 40, 30, 40 for the four of them.
  o.obstacles = {30, 40};
  // Fixed, because several tests need this seed to teach at least one gene, and others repeat the
  // 7 as an option or as a test seed.
  o.seed = 7;
  o.threads = 2;
  return o;
}

// The experiment wants a Progress to report to; the tests need only the result, so it is dropped
// here.
Result Experiment(const Options& o) {
  Progress progress;
  return RunExperiment(o, progress);
}

// What a run from this genotype on this maze does, as the batch runs it.
batch::GenotypeTrace Replay(const Options& o, const learn::Run& run, int recovery) {
  // The trace goes both ways: the starting genes are put in before the run, and the genes left and
  // those rewritten are read out after it. Without the start, the replay would not begin with the
  // genotype the run had.
  batch::GenotypeTrace trace;
  trace.start = run.before;
  // The recovery is a parameter and not taken from the options, because test runs without recovery
  // are replayed with 0 under the same options.
  const batch::RunResult r =
      batch::RunOne(batch::Config{1, recovery, o.metric, o.detectors}, run.maze, o.goal, o.tickLimit, &trace);
  // Steps and reason are compared here for all callers, which then have only the genes left to
  // check.
  EXPECT_EQ(r.steps, run.result.steps);
  EXPECT_EQ(r.reason, run.result.reason);
  return trace;
}

// Builds the maze again from its seed and obstacle count and writes its cells in a fixed order,
// one character each. Two seeds that draw the same layout thus give the same key, which comparing
// seeds would miss.
std::string Key(const batch::Maze& maze, Cell goal) {
  Grid world{};
  EXPECT_TRUE(batch::MakeMaze(maze.seed, maze.obstacles, goal, &world));
  std::string key;
  for (const auto& column : world)
    for (int32_t code : column) key += static_cast<char>('0' + code);
  return key;
}

TEST(LearningRewrites, ATracedRunIsTheBatchsRunAndNamesEveryRewrittenGene) {
  // A maze on which gene rotation rewrites genes: tracing the run changes nothing of it, every
  // rewrite names its situation, and only the genes of those situations may differ afterwards.
  const auto config = *batch::ParseConfig("genotype/rotation/robot/on");
  int rewrites = 0;
  // Ends as soon as three rewrites have been seen, or after seed 39, so the test does not depend
  // on one particular maze.
  for (uint32_t seed = 1; seed < 40 && rewrites < 3; ++seed) {
    // Not every seed has to give a maze; one that gives none is passed over.
    const auto maze = batch::MakeMaze(seed, 40, {11, 11});
    if (!maze) continue;
    batch::GenotypeTrace trace;
    // The plain run below gets no genotype, so its equality with the traced run also shows that it
    // starts from the default genes.
    trace.start = DefaultGenes();
    const batch::RunResult plain = batch::RunOne(config, *maze, {11, 11}, 2000);
    const batch::RunResult traced = batch::RunOne(config, *maze, {11, 11}, 2000, &trace);
    EXPECT_EQ(traced.steps, plain.steps);
    EXPECT_EQ(traced.reason, plain.reason);
    // The list has one entry for each rewrite, so a gene rewritten twice stands in it twice;
    // otherwise its length could not match the count.
    ASSERT_EQ(static_cast<int>(trace.rewritten.size()), plain.geneModifications) << "seed " << seed;
    rewrites += plain.geneModifications;
    // A set, because here it matters only whether a gene was rewritten, not how often.
    const std::set<int> touched(trace.rewritten.begin(), trace.rewritten.end());
    for (int g = 0; g < 32; ++g) {
      // Checked in one direction only: a rewritten gene may have been turned round to its first
      // value again, so being touched does not mean being different.
      if (!touched.count(g)) {
        EXPECT_EQ(trace.left[g], trace.start[g]) << "gene " << g << ", seed " << seed;
      }
    }
  }
  // Without this the test would also pass if no rewrite had happened and nothing had been
  // compared.
  EXPECT_GE(rewrites, 3) << "no maze made the genotype method rewrite genes";
}

TEST(LearningTraining, EachRunStartsFromWhatTheRunBeforeLeft) {
  Options o = Tiny();
  o.passes = 2;
  const Result r = Experiment(o);
  // Two passes over six mazes. It must hold before front, back and the indices below are used.
  ASSERT_EQ(r.training.size(), 12u);
  // The two ends of the chain, which the loop cannot check: the first run has no predecessor, and
  // what the last one leaves is the genotype learned.
  EXPECT_EQ(r.training.front().before, r.start);
  EXPECT_EQ(r.learned, r.training.back().after);
  std::array<int, 32> rewrites{};
  for (size_t k = 0; k < r.training.size(); ++k) {
    const learn::Run& run = r.training[k];
    EXPECT_EQ(run.index, static_cast<int>(k));
    // Whole division: runs 0 to 5 belong to pass 0, runs 6 to 11 to pass 1.
    EXPECT_EQ(run.pass, static_cast<int>(k / 6));
    // The second pass goes over the same mazes in the same order.
    EXPECT_EQ(run.maze.seed, r.training[k % 6].maze.seed);
    if (k > 0) {
      EXPECT_EQ(run.before, r.training[k - 1].after) << "run " << k;
    }
    // The run is the batch's run from the genotype it started from, and left what it says.
    const batch::GenotypeTrace trace = Replay(o, run, o.recovery);
    EXPECT_EQ(trace.left, run.after);
    EXPECT_EQ(static_cast<int>(trace.rewritten.size()), run.genesRewritten);
    // Repeated entries are counted each time, so the tally is of rewrites and not of genes that
    // changed.
    for (int g : trace.rewritten) ++rewrites[g];
  }
  // The sum was made from training runs alone, so the rewrites of test runs must not be in the
  // experiment's own tally.
  EXPECT_EQ(r.rewrites, rewrites);
  EXPECT_NE(r.learned, r.start) << "the tiny experiment should learn something to be a test of the chain";
}

TEST(LearningLoadRun, TheProgramRunsTheRunTheExperimentCounted) {
  const Options o = Tiny();
  const Result r = Experiment(o);
  // Run 3 begins in the middle of the training chain, so its genotype need not be the starting
  // one. Tests come in pairs with the start genotype first, so index 1 and the last one are runs
  // of the learned genotype.
  for (const learn::Run* run : {&r.training[3], &r.tests[1], &r.tests.back()}) {
    // New for each run, so that the counters and genes compared below owe nothing to the run
    // before.
    Program p(99);
    LoadRun(p.core, o, *run);
    // Has to follow LoadRun, which sets up what is to be run; the timer that the loop drives is
    // looked at only after this click.
    p.core.Click(Ctl::SuggestStep);
    // Time is moved by hand, one timer interval a turn, so the test does not wait. The tick limit
    // ends the loop even if the program never stops its timer.
    for (int ticks = 0; p.form.TimerEnabled(Timer::AutoStepTimer) && ticks < o.tickLimit; ++ticks)
      p.form.Advance(p.form.TimerInterval(Timer::AutoStepTimer));
    EXPECT_EQ(p.S().StepCount, run->result.steps)
        << "run " << run->index << " of phase " << static_cast<int>(run->phase);
    EXPECT_EQ(p.S().GeneModificationCount, run->genesRewritten);
    EXPECT_EQ(p.S().Genotype, run->after);
  }
}

TEST(LearningTests, EveryTestRunStartsFromItsFrozenGenotype) {
  const Options o = Tiny();
  const Result r = Experiment(o);
  // Four mazes, each run with two genotypes, with recovery and without: 4 × 2 × 2 = 16.
  ASSERT_EQ(r.tests.size(), 4u * 4u);
  // If nothing had been learned, both genotypes would be equal and the check of the frozen start
  // below could not tell them apart.
  ASSERT_NE(r.learned, r.start);
  std::array<int, 2> withRecovery{}, withoutRecovery{};
  for (const learn::Run& run : r.tests) {
    // Compared for every run, not just the first: a test run that rewrites genes must not hand
    // them on to the next, as training runs do.
    EXPECT_EQ(run.before, run.genotype == Which::Start ? r.start : r.learned);
    const bool recovery = run.phase == Phase::TestWithRecovery;
    (recovery ? withRecovery : withoutRecovery)[static_cast<int>(run.genotype)] += 1;
    const batch::GenotypeTrace trace = Replay(o, run, recovery ? o.recovery : 0);
    EXPECT_EQ(trace.left, run.after);
    // Without recovery no gene is rewritten, and a cycle ends the run.
    if (!recovery) {
      EXPECT_EQ(run.genesRewritten, 0);
      EXPECT_EQ(run.after, run.before);
      EXPECT_NE(run.result.reason, batch::StopReason::StepLimit);
    }
  }
  // Indexed by genotype, start before learned: each meets all four mazes in this phase.
  EXPECT_EQ(withRecovery, (std::array<int, 2>{4, 4}));
  EXPECT_EQ(withoutRecovery, (std::array<int, 2>{4, 4}));
  // A pair shares its maze: the genotypes differ, nothing else.
  for (size_t j = 0; j + 1 < r.tests.size(); j += 2) {
    // Step two takes the pairs 0 and 1, 2 and 3, and so on.
    EXPECT_EQ(r.tests[j].maze.seed, r.tests[j + 1].maze.seed);
    EXPECT_EQ(r.tests[j].genotype, Which::Start);
    EXPECT_EQ(r.tests[j + 1].genotype, Which::Learned);
  }
}

TEST(LearningMazes, TheTestSetDependsOnTheSeedAloneAndIsNoneOfTheTrainingMazes) {
  // One obstacle gives few different mazes: many training tries meet a test maze and are passed over.
  Options o = Tiny();
  // By turns again, so half of the 30 test mazes have a single obstacle.
  o.obstacles = {1, 40};
  o.tickLimit = 20;  // the mazes matter here, not the runs
  o.trainMazes = 40;
  o.testMazes = 30;
  o.passes = 1;
  // Differs from the first experiment in its training only, shorter but with two passes. If
  // drawing training mazes used up random numbers meant for the tests, the two test sets would
  // come apart.
  Options longer = o;
  longer.trainMazes = 3;
  longer.passes = 2;
  const Result a = Experiment(o), b = Experiment(longer);
  ASSERT_EQ(a.testMazes.size(), 30u);
  ASSERT_EQ(b.testMazes.size(), 30u);
  // Layouts rather than seeds, since two seeds can place a single obstacle on the same cell.
  std::set<std::string> tests;
  for (size_t i = 0; i < a.testMazes.size(); ++i) {
    EXPECT_EQ(a.testMazes[i].seed, b.testMazes[i].seed);
    EXPECT_EQ(a.testMazes[i].obstacles, o.obstacles[i % 2]);
    tests.insert(Key(a.testMazes[i], o.goal));
  }
  for (const batch::Maze& maze : a.trainingMazes) {
    EXPECT_EQ(tests.count(Key(maze, o.goal)), 0u) << "training maze " << maze.index << " is a test maze";
    for (const batch::Maze& test : a.testMazes) EXPECT_NE(maze.seed, test.seed);
  }
  // The test set changes with the seed, or with the test seed alone, which keeps the training.
  Options other = o;
  // The test seed is not set here, so the new seed has to change the test mazes too.
  other.seed = 8;
  EXPECT_NE(Experiment(other).testMazes.front().seed, a.testMazes.front().seed);
  Options fixedTests = other;
  // The 7 is the seed of the first experiment, which set no test seed: the same test mazes must
  // come back, while the training goes on with seed 8.
  fixedTests.testSeed = 7;
  const Result c = Experiment(fixedTests);
  EXPECT_EQ(c.testMazes.front().seed, a.testMazes.front().seed);
  EXPECT_NE(c.trainingMazes.front().seed, a.trainingMazes.front().seed);
}

// Sets just the three values that the ratios and shares are worked out from; the rest of the run
// stays at its defaults.
learn::Run Made(int shortest, batch::StopReason reason, int steps) {
  learn::Run run;
  run.maze.shortest = shortest;
  run.result.reason = reason;
  run.result.steps = steps;
  return run;
}

TEST(LearningSummary, AMissCountsAsFiveHundredSteps) {
  using enum batch::StopReason;
  // In order, the penalized ratios are 30/20 = 1.5, 10/10 = 1, 500/20 = 25 and 500/25 = 20. The
  // two misses stopped for different reasons and after very different numbers of steps, but count
  // alike.
  const std::vector<learn::Run> runs = {Made(20, Goal, 30), Made(10, Goal, 10), Made(20, StepLimit, 501),
                                        Made(25, CycleWithoutRecovery, 12)};
  EXPECT_DOUBLE_EQ(runs[0].PenalizedRatio(), 1.5);
  // The run's own 501 steps are not used; they would give 25.05.
  EXPECT_DOUBLE_EQ(runs[2].PenalizedRatio(), 25.0);
  EXPECT_DOUBLE_EQ(runs[3].PenalizedRatio(), 20.0);  // a short run that missed is no better for it
  std::vector<const learn::Run*> all;
  // Only pointers are collected, so the runs must outlive the summary's input and must not move;
  // the vector is const and stays as it is.
  for (const auto& run : runs) all.push_back(&run);
  const TestSummary s = Summarize(all);
  EXPECT_EQ(s.runs, 4);
  EXPECT_DOUBLE_EQ(s.goalShare, 0.5);
  // Over the two runs at the goal alone: (1.5 + 1) / 2, which is also the median of two values.
  EXPECT_DOUBLE_EQ(*s.meanRatio, 1.25);
  EXPECT_DOUBLE_EQ(*s.medianRatio, 1.25);
  EXPECT_DOUBLE_EQ(s.meanPenalized, (1.5 + 1 + 25 + 20) / 4);
  // Sorted, the ratios are 1, 1.5, 20 and 25; with an even number of them the median is the mean
  // of the middle two, 10.75.
  EXPECT_DOUBLE_EQ(s.medianPenalized, (1.5 + 20) / 2);
  // Only misses: no ratio of runs at the goal.
  const TestSummary misses = Summarize({&runs[2]});
  // Empty rather than 0, which would read as a ratio better than the shortest path.
  EXPECT_FALSE(misses.meanRatio);
  EXPECT_DOUBLE_EQ(misses.meanPenalized, 25.0);
}

TEST(LearningSummary, TheCurveAveragesTheLastRunsOfItsWindow) {
  using enum batch::StopReason;
  // With a shortest path of 10 the ratios are 1, 50 for the miss, 3 and 2.
  std::vector<learn::Run> training = {Made(10, Goal, 10), Made(10, StepLimit, 501), Made(10, Goal, 30),
                                      Made(10, Goal, 20)};
  const auto curve = LearningCurve(training, 2);
  ASSERT_EQ(curve.size(), 4u);
  EXPECT_DOUBLE_EQ(curve[0].averageRatio, 1.0);  // the first point averages what is there
  EXPECT_DOUBLE_EQ(curve[1].ratio, 50.0);
  // (1 + 50) / 2; the next point has moved on by one run and averages (50 + 3) / 2 = 26.5.
  EXPECT_DOUBLE_EQ(curve[1].averageRatio, 25.5);
  EXPECT_DOUBLE_EQ(curve[1].averageGoalShare, 0.5);
  EXPECT_DOUBLE_EQ(curve[2].averageRatio, 26.5);
  // (3 + 2) / 2: the miss has left the window, so the share of goals is back at 1 as well.
  EXPECT_DOUBLE_EQ(curve[3].averageRatio, 2.5);
  EXPECT_DOUBLE_EQ(curve[3].averageGoalShare, 1.0);
}

TEST(LearningSummary, TheBootstrapIntervalIsReproducibleAndHoldsTheMean) {
  // Mixed signs, one large value among nineteen zeros, a single value, and a constant. The second
  // is the skewed one: its mean is 2, though no value lies near it.
  const std::vector<std::vector<double>> cases = {{0.5, -1, 2, 0, 0, 3.5, -0.25, 1},
                                                  {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 40},
                                                  {-2},
                                                  {1, 1, 1}};
  for (const auto& d : cases) {
    const PairedDifference a = Bootstrap(d, 11), b = Bootstrap(d, 11);
    // Compared exactly, not within a tolerance: the same differences and the same seed must draw
    // the same samples.
    EXPECT_EQ(a.low, b.low);
    EXPECT_EQ(a.high, b.high);
    EXPECT_DOUBLE_EQ(a.mean, std::accumulate(d.begin(), d.end(), 0.0) / static_cast<double>(d.size()));
    EXPECT_LE(a.low, a.mean);
    EXPECT_GE(a.high, a.mean);
  }
  // Spread values give an interval of some width; a constant difference none.
  const PairedDifference spread = Bootstrap(cases[0], 11);
  // Strictly less, which the loop does not ask for: an interval shrunk to the mean would have
  // passed there.
  EXPECT_LT(spread.low, spread.high);
  EXPECT_EQ(Bootstrap(cases[3], 11).low, Bootstrap(cases[3], 11).high);
}

// The command's output without its last line, which tells the time it took.
std::string WithoutTiming(const std::string& text) {
  // The text ends with a newline, so the search starts one character before it and finds the end
  // of the line above. For "a\nb\n" it starts at "b", finds position 1 and leaves "a". The text
  // must have at least two characters.
  const size_t last = text.rfind('\n', text.size() - 2);
  return text.substr(0, last);
}

TEST(LearningCommand, TheSameOptionsGiveTheSameOutputOnOneOrTwoThreads) {
  const auto folder = std::filesystem::temp_directory_path() / "tobrik-learning-threads";
  std::filesystem::create_directories(folder);
  std::array<std::string, 2> outputs, csvs;
  // The first turn runs on one thread, the second on two; nothing else differs but the name of the
  // CSV file, so neither overwrites the other.
  for (int t = 0; t < 2; ++t) {
    std::ostringstream out, err;
    const std::string csv = (folder / ("runs" + std::to_string(t) + ".csv")).string();
    ASSERT_EQ(RunLearning({"--train-mazes", "8", "--test-mazes", "6", "--obstacles", "20,40", "--seed", "3",
                           "--threads", std::to_string(t + 1), "--csv", csv},
                          out, err),
              0)
        << err.str();
    outputs[t] = WithoutTiming(out.str());
    csvs[t] = Slurp(csv);
  }
  // Holds only if results are put in the order of the runs and not in the order in which the
  // threads finish them.
  EXPECT_EQ(outputs[0], outputs[1]);
  EXPECT_EQ(csvs[0], csvs[1]);
  // A header, 8 training rows and 6 × 4 test rows, each with the 32 genes.
  std::istringstream rows(csvs[0]);
  std::string row;
  int count = 0;
  while (std::getline(rows, row)) {
    ++count;
    // 43 commas part 44 columns: 12 that describe the run and 32 genes. The header is counted too,
    // so it must name each gene's column, and no field may contain a comma.
    EXPECT_EQ(std::count(row.begin(), row.end(), ','), 11 + 32) << row;
  }
  EXPECT_EQ(count, 1 + 8 + 24);
  EXPECT_EQ(csvs[0].rfind("phase,pass,index,genotype,maze_seed,obstacles,shortest,reason,steps,ratio,", 0), 0u);
  // No language was given, so the report is in Slovak.
  EXPECT_NE(outputs[0].find("Test bez zotavenia"), std::string::npos);
  std::filesystem::remove_all(folder);
}

struct BadLine {
  std::vector<std::string> args;
  // A part is enough here, since the fixture checks the form of the line; it is the option's name
  // or the words that tell one refusal from another.
  std::string says;  // a part of the error line
};

void PrintTo(const BadLine& line, std::ostream* os) {
  for (const auto& arg : line.args) *os << arg << ' ';
}

// The broken genotype files are made once, and the cases name them through "DIR/".
class LearningOptions : public ::testing::TestWithParam<BadLine> {
 protected:
  static void SetUpTestSuite() {
    folder_ = std::filesystem::temp_directory_path() / "tobrik-learning-options";
    std::filesystem::create_directories(folder_);
    auto write = [](const char* name, const std::string& text) { std::ofstream(folder_ / name) << text; };
    write("short.pop", "1 5 1 7 7 3 7 7 1 6\n");
    write("long.pop", GenotypeText(DefaultGenes()) + " 4\n");
    // 32 entries, so the count is right and only the "x" in fourth place can be the reason for the
    // refusal.
    write("word.pop", "1 5 1 x 7 3 7 7 1 6 3 1 8 3 2 3 1 6 5 1 2 4 2 11 1 1 1 1 8 11 2 12\n");
    // There, but without a single gene, unlike none.pop, which is never written.
    write("empty.pop", "");
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(folder_); }
  static std::filesystem::path folder_;
};
std::filesystem::path LearningOptions::folder_;

TEST_P(LearningOptions, AreRefusedWithAnErrorLineAndStatusTwo) {
  std::vector<std::string> args;
  for (std::string arg : GetParam().args) {
    if (const size_t at = arg.find("DIR/"); at != std::string::npos) arg.replace(at, 3, folder_.string());
    args.push_back(arg);
  }
  // A good CSV name beside the bad option: nothing is written under it.
  const auto csv = folder_ / "runs.csv";
  // Put in front, so the bad option stays last: "--seed" without a value must really end the line,
  // or the next word would be taken for its value.
  args.insert(args.begin(), {"--train-mazes", "2", "--test-mazes", "2", "--csv", csv.string()});
  std::ostringstream out, err;
  EXPECT_EQ(RunLearning(args, out, err), 2);
  const std::string error = err.str();
  EXPECT_EQ(error.rfind("error: ", 0), 0u) << error;
  EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
  // One newline means one line: the first error is reported and nothing is added to it.
  EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
  EXPECT_EQ(out.str(), "");
  // Holds for the charts and genotypes that cannot be written too, so a failure there must not
  // leave a CSV file behind.
  EXPECT_FALSE(std::filesystem::exists(csv));
}

// Cases are named by their position, so one added in the middle renumbers those after it. In
// "0,10" only the first count is without obstacles, and that alone is refused; in "10,200" the
// second is out of range.
INSTANTIATE_TEST_SUITE_P(
    BadLines, LearningOptions,
    ::testing::Values(BadLine{{"--train-mazes", "0"}, "--train-mazes potrebuje celé číslo 1..100000"},
                      BadLine{{"--test-mazes", "x"}, "--test-mazes"}, BadLine{{"--passes", "-1"}, "--passes"},
                      BadLine{{"--obstacles", "10,200"}, "--obstacles"},
                      BadLine{{"--obstacles", "0,10"}, "jedno bludisko"},
                      BadLine{{"--recovery", "temporary"}, "rotation | random"}, BadLine{{"--metric", "5"}, "--metric"},
                      BadLine{{"--goal", "1,1"}, "--goal"}, BadLine{{"--seed", "4294967296"}, "--seed"},
                      BadLine{{"--threads", "0"}, "--threads"}, BadLine{{"--tick-limit", ""}, "--tick-limit"},
                      BadLine{{"--frobnicate"}, "--frobnicate"}, BadLine{{"--seed"}, "--seed potrebuje hodnotu"},
                      BadLine{{"--start-genotype", "DIR/none.pop"}, "--start-genotype"},
                      BadLine{{"--start-genotype", "DIR/short.pop"}, "len 10 génov z 32"},
                      BadLine{{"--start-genotype", "DIR/long.pop"}, "po 32 génoch"},
                      BadLine{{"--start-genotype", "DIR/word.pop"}, "--start-genotype"},
                      BadLine{{"--start-genotype", "DIR/empty.pop"}, "--start-genotype"},
                      BadLine{{"--start-genotype", "DIR/"}, "--start-genotype"},
                      BadLine{{"--chart", "DIR/missing/chart.png"}, "nemožno zapísať"},
                      BadLine{{"--save-genotype", "DIR/missing/learned.pop"}, "nemožno zapísať"}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(LearningCommand, TheSavedGenotypeLoadsInTheProgramAndStartsTheNextExperiment) {
  const auto folder = std::filesystem::temp_directory_path() / "tobrik-learning-save";
  std::filesystem::create_directories(folder);
  const std::string genotype = (folder / "learned.pop").string(), chart = (folder / "chart.png").string();
  // The same mazes, obstacles and seed as in the options built below; the two must be changed
  // together, or the genotypes compared would come from different experiments.
  const std::vector<std::string> small = {"--train-mazes", "6",     "--test-mazes", "3",
                                          "--obstacles",   "30,40", "--seed",       "7"};
  std::ostringstream out, err;
  std::vector<std::string> args = small;
  args.insert(args.end(), {"--save-genotype", genotype, "--chart", chart});
  ASSERT_EQ(RunLearning(args, out, err), 0) << err.str();
  // Repeats the command's experiment directly to learn which genotype the file should hold. The
  // number of threads may differ, as it does not change the result.
  Options o = Tiny();
  o.trainMazes = 6;
  o.testMazes = 3;
  const Result r = Experiment(o);
  // The program might show the default genes without having loaded anything, so the file must hold
  // others.
  ASSERT_NE(r.learned, DefaultGenes());

  // "Nahraj genotyp" in the console takes the file as it is.
  std::ostringstream shown;
  Console console(TOBRIK_PICTURES, 1, shown);
  console.Start();
  // Gives the answer before the click that opens the dialog; without one waiting, the dialog would
  // count as cancelled.
  console.Execute("dialog " + genotype);
  console.Execute("click LoadGenotypeButton");
  EXPECT_EQ(console.program().core.S.Genotype, r.learned) << shown.str();

  // The next experiment can start from it.
  args = small;
  // Begins again from the small list, so the second run neither saves a genotype nor draws a chart
  // over the first one's.
  args.insert(args.end(), {"--start-genotype", genotype, "--train-mazes", "1"});
  std::ostringstream next;
  ASSERT_EQ(RunLearning(args, next, err), 0) << err.str();
  o.startGenotype = r.learned;
  o.trainMazes = 1;
  EXPECT_EQ(Experiment(o).training.front().before, r.learned);

  // An image that is missing or cannot be read comes back null, so this checks that the chart was
  // written and is a picture.
  const QImage image(QString::fromStdString(chart));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.width(), 1000);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tobrik::test
