// tobrik-cli --learn and the window "Učenie genotypu": the knowledge base of the genotype method
// learns over a sequence of random mazes (each run starts from the genotype the run before it left),
// and is then tested on mazes it never saw, from the genotype it started with and from the learned
// one, each test run starting from that genotype again. Built on the batch's engine: its mazes, its
// runs, its configurations.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/Batch.h"

namespace tobrik::learn {

using Genes = std::array<int32_t, 32>;

// What shapes an experiment, with the defaults of tobrik-cli --learn.
struct Options {
  int trainMazes = 200;
  int testMazes = 100;
  int passes = 1;  // passes over the same training mazes
  // Taken in turn, for training and test mazes alike. Without 0: there is one maze without obstacles,
  // and it cannot be both a test maze and a training maze.
  std::vector<int> obstacles = {10, 20, 30, 40};
  int recovery = 1;  // RecoveryMethod of the training: 1 rotation, 2 random
  int metric = 1;    // Metrics 1..4
  bool detectors = true;
  std::optional<Genes> startGenotype;  // none: the program's default genotype
  Cell goal{11, 11};
  uint32_t seed = 1;
  std::optional<uint32_t> testSeed;  // the seed of the test mazes; none: seed
  int threads = 0;                   // test runs in parallel (training is a sequence); 0: one per core
  int tickLimit = 2000;
};

enum class Phase { Training, TestWithRecovery, TestWithoutRecovery };
enum class Which { Start, Learned };  // the genotype a test run started from

// One run of the experiment, as a row of the CSV file.
struct Run {
  Phase phase = Phase::Training;
  int index = 0;                  // within its phase: training runs 0.. over all passes; test mazes 0..
  int pass = 0;                   // training only
  Which genotype = Which::Start;  // tests only
  batch::Maze maze;
  Genes before{};  // the genotype the run started from
  batch::RunResult result;
  int genesRewritten = 0;  // gene rewrites in this run (gene rotation or random modification)
  Genes after{};           // the genotype as the run left it
  // Steps over the shortest path; for a run that missed the goal, 500 steps over the shortest path.
  double Ratio() const;
  double PenalizedRatio() const;
};

// One genotype's test runs summed up.
struct TestSummary {
  int runs = 0;
  double goalShare = 0;                           // share of runs at the goal
  std::optional<double> meanRatio, medianRatio;   // over the runs at the goal
  double meanPenalized = 0, medianPenalized = 0;  // every run, a miss counted as 500 steps
};

// The learned genotype against the starting one on the same test mazes: the mean of the per-maze
// difference learned − start of the penalized ratio, with a 95 % bootstrap interval over the test
// mazes (seeded from Options::seed, so the same options give the same interval).
struct PairedDifference {
  double mean = 0, low = 0, high = 0;
};

struct TestComparison {
  Phase phase = Phase::TestWithRecovery;
  TestSummary start, learned;
  PairedDifference difference;
  int pairs = 0;  // test mazes on which both genotypes ran
};

// A maze that could not be found: no maze of this obstacle count with a reachable goal (and, for a
// training maze, other than every test maze) in so many attempts.
struct Shortfall {
  bool test = false;  // a test maze, or a training maze
  int index = 0;
  int obstacles = 0;
  int attempts = 0;
};

struct Result {
  Options options;
  Genes start{}, learned{};
  std::vector<batch::Maze> trainingMazes, testMazes;  // training mazes of one pass
  std::array<int, 32> rewrites{};                     // how often each gene was rewritten during training
  std::vector<Run> training;                          // in order, all passes
  std::vector<Run> tests;                             // both test phases, both genotypes
  std::vector<TestComparison> comparisons;            // with the training's recovery, then without recovery
  bool cancelled = false;                             // what finished is kept
  std::optional<Shortfall> shortfall;                 // the experiment could not make its mazes: nothing ran
  int threads = 1;
};

// The program's default genotype.
const Genes& DefaultGenes();

// Test runs summed up; and the mean of the per-maze differences with its 95 % bootstrap interval
// (percentiles of the means of resamples drawn from seed).
TestSummary Summarize(const std::vector<const Run*>& runs);
PairedDifference Bootstrap(const std::vector<double>& differences, uint64_t seed);

// Progress shared with whoever watches (the console, the window's progress bar).
struct Progress {
  std::atomic<size_t> total{0}, done{0};  // runs: training plus tests
  std::atomic<bool> cancel{false};
};

// The whole experiment. onTraining, when given, is called on the calling thread after each training
// run (the window's live curve).
Result RunExperiment(const Options& options, Progress& progress,
                     const std::function<void(const Run&)>& onTraining = {});

// The learning curve: the moving average over `window` training runs of the ratio (penalized) and of
// the share at the goal, one point per training run (the first points average what is there).
struct CurvePoint {
  double ratio = 0, averageRatio = 0, averageGoalShare = 0;
};
std::vector<CurvePoint> LearningCurve(const std::vector<Run>& training, int window = 20);

// A run of the experiment brought into a program that is already running (the window), as the
// batch's LoadRun brings one, and with the genotype the run started from installed as "Nahraj
// genotyp" leaves it: "Navrhni ďalší krok" then runs the run that the experiment counted.
void LoadRun(Core& core, const Options& options, const Run& run);

// The outputs of tobrik-cli --learn: the test table, the CSV file, the chart.
void PrintTable(std::ostream& out, const Result& result, std::string_view language = "sk");
void WriteCsv(std::ostream& out, const Result& result);
// Returns false (and writes nothing under path) when the picture cannot be written.
bool WriteChart(const std::string& path, const Result& result, std::string_view language = "sk");

// What tobrik-cli --learn --help prints in a language, and the whole command: args are the options
// after --learn.
std::string UsageText(std::string_view language = "sk");
int RunLearning(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                std::string_view language = "sk");

}  // namespace tobrik::learn
