/*
 * Measures whether a genotype improves by learning: it draws mazes from seeds, runs the training
 * mazes one after another so that each run hands its genotype on, then compares the start genotype
 * with the learned one on separate test mazes. RunLearning drives it from the command line, in the
 * order options, check of the output names, experiment, table, files. RunExperiment collects all
 * runs in a Result, and the table, the CSV rows and the chart are derived from that without
 * running anything again. Training stays on the calling thread because its order matters, while
 * test runs are spread over workers that share an atomic counter and wait for the learned genotype
 * under a mutex.
 */
#include "console/Learning.h"

#include <unistd.h>

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <memory>
#include <mutex>
#include <numeric>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "advisor/Strategies.h"
#include "console/Options.h"
#include "control/Core.h"
#include "control/Words.h"
#include "knowledge/Genotype.h"
#include "knowledge/Situation.h"
#include "pictures/ImageFile.h"
#include "world/SafeSave.h"

namespace tobrik::learn {
namespace {

// A run that missed the goal counts as this many steps.
constexpr double MissedSteps = 500;
// Attempts at one maze before the experiment gives up on it.
constexpr int AttemptsPerMaze = 1000;
// Resamples of the bootstrap interval.
constexpr int BootstrapResamples = 2000;

// The seeds of the mazes: try number attempt at maze number index of a stream (training, test) mixed
// with the experiment's seed (splitmix64), so that each maze has tries of its own and the streams
// share no seeds by arrangement.
enum class Stream : uint64_t { Training = 1, Test = 2, Bootstrap = 3 };

// Each step can be undone (an addition, xors with a shifted copy, products with odd numbers), so
// different inputs give different outputs. Changing a constant or a shift changes the mazes and
// the bootstrap intervals that belong to a given seed.
uint64_t Mix(uint64_t z) {
  z += 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// The experiment's seed fills the upper 32 bits, the stream starts at bit 28, and the mixed index
// and attempt are spread over the whole word before the outer Mix. The cast keeps the low 32 bits,
// so two different triples can still meet in one seed; whether two mazes are the same is therefore
// decided by MazeKey and not by their seeds.
uint32_t StreamSeed(uint32_t seed, Stream stream, uint64_t index, uint64_t attempt = 0) {
  return static_cast<uint32_t>(
      Mix((static_cast<uint64_t>(seed) << 32) ^ (static_cast<uint64_t>(stream) << 28) ^ Mix(index ^ Mix(attempt))));
}

// The true maze as a key: two mazes are the same maze when every cell is.
std::string MazeKey(const Grid& world) {
  // One byte a cell, column after column. As all keys have the same length, no separator is
  // needed, but cell codes must differ in their low byte to be told apart.
  std::string key;
  key.reserve(GridSize * GridSize);
  for (const auto& column : world)
    for (int32_t code : column) key.push_back(static_cast<char>(code));
  return key;
}

// Runs job(0..count-1) on threads threads, the calling thread among them.
void InParallel(size_t count, int threads, const std::function<void(size_t)>& job) {
  // The shared counter gives out each index once, to whichever thread asks next, so a job may rely
  // on no order and should write to nothing but what belongs to its index. The helpers hold
  // references to locals of this function, hence the joins before it returns. An exception leaving
  // job on a helper thread would end the program.
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i; (i = next++) < count;) job(i);
  };
  std::vector<std::thread> helpers;
  // The calling thread counts as thread 0 and no more threads start than there are jobs: with
  // count 3 and threads 8, t takes 1 and 2, which makes two helpers and the caller. With a count
  // of 0 or 1 there is no helper.
  for (int t = 1; t < threads && static_cast<size_t>(t) < count; ++t) helpers.emplace_back(work);
  work();
  for (auto& helper : helpers) helper.join();
}

// count mazes of a stream, maze i with the obstacle count i of the list (taken in turn): the first of
// its tries whose goal can be reached and which is none of the mazes in avoid. keys, when given, gets
// the key of each maze. A maze not found in AttemptsPerMaze tries leaves the mazes before it, and the
// shortfall.
std::vector<batch::Maze> MakeMazes(const Options& o, uint32_t seed, Stream stream, int count, int threads,
                                   const std::set<std::string>& avoid, std::set<std::string>* keys,
                                   std::optional<Shortfall>& shortfall, const std::atomic<bool>& cancel) {
  // One slot for each maze, sized before the threads start. A job writes just its own slot, so no
  // lock is needed and the order of completion leaves no trace in the result.
  std::vector<std::optional<batch::Maze>> found(static_cast<size_t>(count));
  std::vector<std::string> foundKeys(found.size());
  InParallel(found.size(), threads, [&](size_t i) {
    // With the list 10, 20, 30, maze 4 takes entry 4 % 3 = 1, which is 20 obstacles. The list must
    // not be empty; RunExperiment returns before it gets here with an empty one.
    const int obstacles = o.obstacles[i % o.obstacles.size()];
    for (int tries = 0; tries < AttemptsPerMaze && !found[i] && !cancel; ++tries) {
      Grid world{};
      // The seed comes from the stream, the maze's number and the try, never from the thread, so
      // the same options give the same mazes with any number of threads.
      auto maze = batch::MakeMaze(StreamSeed(seed, stream, i, static_cast<uint64_t>(tries)), obstacles, o.goal, &world);
      if (!maze) continue;
      std::string key = MazeKey(world);
      // avoid is only read while the threads run; keys is filled afterwards on the calling thread.
      // Mazes of the same stream are not compared with each other, so one can occur twice within a
      // stream.
      if (avoid.count(key)) continue;
      maze->index = static_cast<int>(i);
      found[i] = maze;
      foundKeys[i] = std::move(key);
    }
  });
  std::vector<batch::Maze> mazes;
  // Collected by index and stopped at the first gap, so the shortfall names the lowest missing
  // maze whichever thread gave up first. Cancellation is tested before the slot, since a slot left
  // empty by a cancel is not a shortfall.
  for (size_t i = 0; i < found.size() && !cancel; ++i) {
    if (!found[i]) {
      shortfall =
          Shortfall{stream == Stream::Test, static_cast<int>(i), o.obstacles[i % o.obstacles.size()], AttemptsPerMaze};
      break;
    }
    mazes.push_back(*found[i]);
    if (keys) keys->insert(foundKeys[i]);
  }
  return mazes;
}

// The genotype method with the experiment's metric and detectors.
batch::Config ConfigOf(const Options& o, int recovery) {
  // Looked up once, on the first call, by the strategy's batch name; method 1 stands in if no
  // strategy carries that name.
  static const int genotype = [] {
    for (const Strategy& s : Strategies())
      if (std::string_view(s.batchName) == "genotype") return s.method;
    return 1;
  }();
  return batch::Config{genotype, recovery, o.metric, o.detectors};
}

// Takes a copy because it sorts. An even count averages the two middle values: 1, 2, 4, 9 gives (2
// + 4) / 2 = 3. There must be at least one value; Summarize checks this before it calls.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// Must not be given an empty list, as it divides by the size. The starting value 0.0 makes the sum
// a double; a plain 0 would cut each partial sum to an integer.
double Mean(const std::vector<double>& values) {
  return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

}  // namespace

// ---- runs ---------------------------------------------------------------------------------------

double Run::Ratio() const { return maze.shortest > 0 ? static_cast<double>(result.steps) / maze.shortest : 1.0; }

// A miss is charged 500 steps however many it really took: with a shortest path of 20 it counts as
// 500 / 20 = 25. A run at the goal keeps its plain ratio, and a maze without a positive shortest
// length gives 500 for a miss, where Ratio gives 1.
double Run::PenalizedRatio() const {
  if (result.reason == batch::StopReason::Goal) return Ratio();
  return maze.shortest > 0 ? MissedSteps / maze.shortest : MissedSteps;
}

const Genes& DefaultGenes() {
  static const Genes genes = [] {
    Genes g{};
    std::copy(DefaultGenotype.begin(), DefaultGenotype.end(), g.begin());
    return g;
  }();
  return genes;
}

// The plain ratios cover the runs at the goal and the penalized ones cover all runs, so a genotype
// cannot look better by failing on the hard mazes. Three of four runs at the goal give a share of
// 0.75. Without a run at the goal, meanRatio and medianRatio stay as constructed.
TestSummary Summarize(const std::vector<const Run*>& runs) {
  TestSummary s;
  s.runs = static_cast<int>(runs.size());
  if (runs.empty()) return s;
  std::vector<double> atGoal, penalized;
  for (const Run* r : runs) {
    if (r->result.reason == batch::StopReason::Goal) atGoal.push_back(r->Ratio());
    penalized.push_back(r->PenalizedRatio());
  }
  s.goalShare = static_cast<double>(atGoal.size()) / static_cast<double>(runs.size());
  if (!atGoal.empty()) {
    s.meanRatio = Mean(atGoal);
    s.medianRatio = Median(atGoal);
  }
  s.meanPenalized = Mean(penalized);
  s.medianPenalized = Median(penalized);
  return s;
}

// Percentile bootstrap: draws n differences with replacement, takes their mean, repeats this 2000
// times and reads the interval from the sorted means. An empty input gives a default
// PairedDifference; a single difference makes all the means alike, so low and high equal the mean.
PairedDifference Bootstrap(const std::vector<double>& differences, uint64_t seed) {
  PairedDifference d;
  if (differences.empty()) return d;
  d.mean = d.low = d.high = Mean(differences);
  const size_t n = differences.size();
  // The generator's numbers reduced by modulo: the same interval from the same seed with every
  // standard library (its distributions are not alike everywhere).
  std::vector<double> means(BootstrapResamples);
  uint64_t state = seed;
  for (double& mean : means) {
    double sum = 0;
    for (size_t i = 0; i < n; ++i) {
      // The state is its own successor through Mix, so the whole sequence of draws hangs on the
      // seed alone. Changing the number of draws for one mean shifts the draws of the means after
      // it.
      state = Mix(state);
      sum += differences[state % n];
    }
    mean = sum / static_cast<double>(n);
  }
  std::sort(means.begin(), means.end());
  // Of the 2000 sorted means, 0.025 * 2000 gives index 50 and 0.975 * 2000 - 1 gives index 1949.
  // That leaves 50 means below the interval and 50 above it, the middle 95 percent.
  d.low = means[static_cast<size_t>(0.025 * BootstrapResamples)];
  d.high = means[static_cast<size_t>(0.975 * BootstrapResamples) - 1];
  return d;
}

// Keeps running sums rather than adding up each window afresh. Up to the window's length a point
// averages the runs so far; later it averages the last w runs. With w = 20, the point for i = 25
// covers runs 6 to 25, as run 5 is taken off in that step. A window below 1 is treated as 1.
std::vector<CurvePoint> LearningCurve(const std::vector<Run>& training, int window) {
  std::vector<CurvePoint> curve;
  curve.reserve(training.size());
  double ratios = 0;
  int atGoal = 0;
  const size_t w = static_cast<size_t>(std::max(window, 1));
  for (size_t i = 0; i < training.size(); ++i) {
    ratios += training[i].PenalizedRatio();
    atGoal += training[i].result.reason == batch::StopReason::Goal;
    if (i >= w) {
      ratios -= training[i - w].PenalizedRatio();
      atGoal -= training[i - w].result.reason == batch::StopReason::Goal;
    }
    const double n = static_cast<double>(std::min(i + 1, w));
    curve.push_back({training[i].PenalizedRatio(), ratios / n, atGoal / n});
  }
  return curve;
}

// Puts a core at the beginning of a run already made, with the configuration the run had: recovery
// 0 for the test without recovery, the experiment's own otherwise. The genotype goes in between
// the load and the button press, so that the press acts on a core that already holds run.before.
void LoadRun(Core& core, const Options& options, const Run& run) {
  const int recovery = run.phase == Phase::TestWithoutRecovery ? 0 : options.recovery;
  batch::LoadRun(core, ConfigOf(options, recovery), run.maze, options.goal);
  core.S.Genotype = run.before;
  core.Click(Ctl::InitializeButton);
}

// ---- the experiment -----------------------------------------------------------------------------

Result RunExperiment(const Options& options, Progress& progress, const std::function<void(const Run&)>& onTraining) {
  // The options are copied into the result and read from there, so the result describes itself
  // when it is printed later. learned begins as the start genotype, which gives the early returns
  // below a usable value in both fields.
  Result result;
  result.options = options;
  const Options& o = result.options;
  result.start = o.startGenotype ? *o.startGenotype : DefaultGenes();
  result.learned = result.start;
  if (o.obstacles.empty()) return result;  // no maze can be made

  // The test mazes first: they depend on their seed and their number alone, and the training passes
  // over every maze that is one of them.
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  // A thread count of 0 or less means as many as the machine reports, and the inner max covers the
  // standard's allowance that hardware_concurrency returns 0. With 1, no worker starts and the
  // calling thread does the training and then all the tests.
  result.threads = static_cast<int>(std::max<size_t>(1, o.threads > 0 ? static_cast<size_t>(o.threads) : cores));
  // Filled by the first MakeMazes and handed to the second as its avoid set, so the test mazes
  // have to come first. With a fixed testSeed they stay the same while the training seed varies.
  std::set<std::string> testKeys;
  const std::vector<batch::Maze> testMazes =
      MakeMazes(o, o.testSeed.value_or(o.seed), Stream::Test, o.testMazes, result.threads, {}, &testKeys,
                result.shortfall, progress.cancel);
  std::vector<batch::Maze> trainingMazes;
  if (!result.shortfall)
    trainingMazes = MakeMazes(o, o.seed, Stream::Training, o.trainMazes, result.threads, testKeys, nullptr,
                              result.shortfall, progress.cancel);
  result.testMazes = testMazes;
  result.trainingMazes = trainingMazes;
  // The mazes made so far are kept in the result, but nothing has been run. A shortfall alone
  // leaves cancelled false, so the caller can tell the two endings apart.
  if (result.shortfall || progress.cancel) {
    result.cancelled = progress.cancel;
    return result;
  }

  // Each test maze is run four times: two phases by two genotypes. 200 training mazes in 3 passes
  // and 50 test mazes make 600 + 200 = 800 runs in total.
  const size_t trainingRuns = trainingMazes.size() * static_cast<size_t>(o.passes);
  const size_t testRuns = testMazes.size() * 4;
  progress.total = trainingRuns + testRuns;

  // The test runs: [phase][maze][genotype], those from the start genotype first to be taken up, as
  // they can run beside the training; those from the learned one wait for the training's end.
  std::vector<Run> tests(testRuns);
  // char and not bool: vector<bool> packs several flags into one word, and workers setting
  // neighbouring flags at the same time would then race.
  std::vector<char> finished(testRuns, 0);
  // Phase outermost, genotype innermost. With 50 mazes, phase 1, maze 3, learned gives (50 + 3) *
  // 2 + 1 = 107; the worker undoes this as 107 / 2 / 50 = 1, 53 % 50 = 3 and 107 % 2 = 1. The two
  // directions have to be changed together.
  auto testIndex = [&](size_t phase, size_t maze, size_t which) {
    return (phase * testMazes.size() + maze) * 2 + which;
  };
  std::vector<size_t> order;
  for (size_t which = 0; which < 2; ++which)
    for (size_t phase = 0; phase < 2; ++phase)
      for (size_t maze = 0; maze < testMazes.size(); ++maze) order.push_back(testIndex(phase, maze, which));
  // Positions in order below this mark use the start genotype, which is known from the beginning.
  // From here on a worker needs the learned one.
  const size_t fromStart = testRuns / 2;

  std::mutex mutex;
  std::condition_variable trained;
  bool learnedReady = false;
  std::atomic<size_t> next{0};
  auto testWorker = [&] {
    for (size_t k; !progress.cancel && (k = next++) < testRuns;) {
      // result.learned is written once, before learnedReady turns true under this mutex, so
      // reading it below without the lock sees the final genes. A cancel does not wake this wait
      // by itself; the training loop ends on it and sets learnedReady all the same.
      if (k >= fromStart) {
        std::unique_lock lock(mutex);
        trained.wait(lock, [&] { return learnedReady; });
      }
      if (progress.cancel) break;
      const size_t j = order[k];
      const size_t phase = j / 2 / testMazes.size(), maze = j / 2 % testMazes.size(), which = j % 2;
      Run& run = tests[j];
      run.phase = phase == 0 ? Phase::TestWithRecovery : Phase::TestWithoutRecovery;
      run.index = static_cast<int>(maze);
      run.genotype = which == 0 ? Which::Start : Which::Learned;
      run.maze = testMazes[maze];
      batch::GenotypeTrace trace;
      // The trace carries the genotype in and brings back the rewritten genes and the genotype
      // left at the end. What a test run leaves is recorded in after but handed to no other run,
      // so each test begins from the same fixed genes.
      trace.start = run.before = which == 0 ? result.start : result.learned;
      run.result =
          batch::RunOne(ConfigOf(o, phase == 0 ? o.recovery : 0), run.maze, o.goal, o.tickLimit, {}, nullptr, &trace);
      run.genesRewritten = static_cast<int>(trace.rewritten.size());
      run.after = trace.left;
      // Set last, so a run skipped because of a cancel stays 0 and is left out of the comparisons.
      // The flags are read after the workers have been joined.
      finished[j] = 1;
      ++progress.done;
    }
  };

  // Started before the training, so that the tests from the start genotype fill the other threads
  // while the training, which cannot be split, occupies this one.
  std::vector<std::thread> workers;
  for (int t = 1; t < result.threads; ++t) workers.emplace_back(testWorker);

  // The training, in order: each run starts from the genotype that the run before it left.
  const batch::Config training = ConfigOf(o, o.recovery);
  Genes genes = result.start;
  for (int pass = 0; pass < o.passes && !progress.cancel; ++pass)
    for (size_t i = 0; i < trainingMazes.size() && !progress.cancel; ++i) {
      Run run;
      run.phase = Phase::Training;
      // Counts on through the passes: with 200 mazes, maze 3 of pass 1 has index 203. Test runs
      // carry the number of their maze instead.
      run.index = static_cast<int>(result.training.size());
      run.pass = pass;
      run.maze = trainingMazes[i];
      batch::GenotypeTrace trace;
      trace.start = run.before = genes;
      run.result = batch::RunOne(training, run.maze, o.goal, o.tickLimit, {}, nullptr, &trace);
      run.genesRewritten = static_cast<int>(trace.rewritten.size());
      for (int situation : trace.rewritten)
        if (situation >= 0 && situation < 32) ++result.rewrites[situation];
      run.after = genes = trace.left;
      result.training.push_back(run);
      ++progress.done;
      // Called on the thread that called RunExperiment, between two training runs, so a slow
      // callback holds up the training. Test workers may be raising progress.done meanwhile.
      if (onTraining) onTraining(result.training.back());
    }
  {
    // Reached after a cancelled training too. Without it, workers waiting for the learned genotype
    // would never wake and the joins below would hang.
    std::lock_guard lock(mutex);
    result.learned = genes;
    learnedReady = true;
  }
  trained.notify_all();
  testWorker();
  for (auto& worker : workers) worker.join();

  // What finished, in the order of the phases, the mazes and the genotypes.
  for (size_t j = 0; j < testRuns; ++j)
    if (finished[j]) result.tests.push_back(tests[j]);
  for (size_t phase = 0; phase < 2; ++phase) {
    TestComparison c;
    c.phase = phase == 0 ? Phase::TestWithRecovery : Phase::TestWithoutRecovery;
    std::vector<const Run*> start, learned;
    std::vector<double> differences;
    for (size_t maze = 0; maze < testMazes.size(); ++maze) {
      const size_t s = testIndex(phase, maze, 0), l = testIndex(phase, maze, 1);
      if (finished[s]) start.push_back(&tests[s]);
      if (finished[l]) learned.push_back(&tests[l]);
      // A pair counts when both its runs finished, and comparing on the same maze keeps the maze's
      // own difficulty out of the result. On a shortest path of 20, 40 steps from the start
      // genotype and 30 from the learned one give 1.5 - 2.0 = -0.5: negative means that learning
      // helped.
      if (finished[s] && finished[l]) differences.push_back(tests[l].PenalizedRatio() - tests[s].PenalizedRatio());
    }
    c.start = Summarize(start);
    c.learned = Summarize(learned);
    c.pairs = static_cast<int>(differences.size());
    // Each phase has a bootstrap seed of its own derived from the experiment's seed, so a repeated
    // experiment prints the same intervals.
    c.difference = Bootstrap(differences, Mix(StreamSeed(o.seed, Stream::Bootstrap, phase)));
    result.comparisons.push_back(c);
  }
  result.cancelled = progress.cancel || result.training.size() < trainingRuns || result.tests.size() < testRuns;
  return result;
}

// ---- the table, the CSV file --------------------------------------------------------------------

namespace {

std::string Fixed(double value, int decimals) {
  std::ostringstream out;
  out << std::fixed << std::setprecision(decimals) << value;
  return out.str();
}

std::string Fixed(const std::optional<double>& value, int decimals) { return value ? Fixed(*value, decimals) : "-"; }

// Characters of a UTF-8 text, for aligning columns.
size_t Width(const std::string& text) {
  // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): "č" takes two bytes and
  // counts as one. std::setw would count bytes and push the columns of accented words out of line.
  size_t n = 0;
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

std::string PadLeft(const std::string& text, size_t width) {
  const size_t w = Width(text);
  return w >= width ? text : std::string(width - w, ' ') + text;
}

std::string PadRight(const std::string& text, size_t width) {
  const size_t w = Width(text);
  return w >= width ? text : text + std::string(width - w, ' ');
}

// Indexed by the option's number, so the order is fixed: the parser gives 1 for rotation and 2 for
// random, and 0 is what the test without recovery runs with.
constexpr std::array<const char*, 3> RecoveryNames = {"none", "rotation", "random"};
constexpr std::array<const char*, 4> MetricNames = {"robot", "goal", "middle", "random"};

// Words for the CSV column. They do not pass through Said, so the file reads the same in any
// language.
std::string_view PhaseName(Phase phase) {
  switch (phase) {
    case Phase::Training: return "training";
    case Phase::TestWithRecovery: return "test-recovery";
    case Phase::TestWithoutRecovery: return "test-none";
  }
  return "";
}

// The words of the experiment in a language.
std::string Said(const Message& message, std::string_view language) { return Words(message, language); }
// A fixed phrase: the row labels and headings of the tables, the labels of the chart.
enum class Phrase {
  Situation,
  Start,
  Learned,
  Rewrites,
  GenotypeHeading,
  RunsHeading,
  AtGoalHeading,
  RatioHeading,
  MedianHeading,
  Ratio500Heading,
  Median500Heading,
  TestWithoutRecovery,
  FootnoteFirst,
  FootnoteSecond,
  CurveTitle,
  TrainingRun,
  RunKey,
  AverageKey,
  OptimumKey,
  ShareKey,
  MeanRatioTitle,
  WithRecovery,
  WithoutRecovery,
  StartGenotype,
  LearnedGenotype
};
// The message carries nothing but the enumerator's number, so the order of Phrase has to agree
// with the texts behind LearningPhrase. A phrase inserted in the middle would shift all those
// after it.
std::string Said(Phrase phrase, std::string_view language) {
  return Said(Message{MessageId::LearningPhrase, {static_cast<int>(phrase)}}, language);
}
QString Text(const Message& message, std::string_view language) {
  return QString::fromStdString(Said(message, language));
}
QString Text(Phrase phrase, std::string_view language) { return QString::fromStdString(Said(phrase, language)); }

std::string PhaseHeading(const Options& o, Phase phase, std::string_view language) {
  if (phase == Phase::TestWithRecovery)
    return Said(Message{MessageId::LearningRecoveryTest, {}, RecoveryNames[static_cast<size_t>(o.recovery)]}, language);
  return Said(Phrase::TestWithoutRecovery, language);
}

}  // namespace

void PrintTable(std::ostream& out, const Result& r, std::string_view language) {
  const Options& o = r.options;
  // The training in a line: the share at the goal and the ratio at its beginning and its end.
  if (!r.training.empty()) {
    const auto curve = LearningCurve(r.training, 20);
    const size_t n = r.training.size();
    // Index of the twentieth run, the first whose average covers a full window of 20. With fewer
    // runs it is the last one, so the ratios reported for the beginning and the end are then the
    // same point.
    const size_t first = std::min<size_t>(19, n - 1);
    int atGoal = 0, rewrites = 0, changed = 0;
    for (const Run& run : r.training) {
      atGoal += run.result.reason == batch::StopReason::Goal;
      rewrites += run.genesRewritten;
    }
    // Compares just the two ends of the training: a gene rewritten and later set back to its old
    // value adds to rewrites but not to changed.
    for (size_t g = 0; g < 32; ++g) changed += r.start[g] != r.learned[g];
    out << Said(Message{MessageId::LearningTraining,
                        {static_cast<int>(n), o.passes},
                        Fixed(100.0 * atGoal / static_cast<double>(n), 1)},
                language)
        << Said(Message{MessageId::LearningRatios,
                        {static_cast<int>(first + 1), static_cast<int>(std::min<size_t>(20, n))},
                        Fixed(curve[first].averageRatio, 2),
                        Fixed(curve.back().averageRatio, 2)},
                language)
        << Said(Message{MessageId::LearningRewrites, {rewrites, changed}}, language) << "\n\n";
    // The genotype before and after, each gene with its maneuver's code, a changed gene marked with *,
    // and the rewrites of each gene.
    // The columns as wide as the widest count of rewrites needs.
    size_t width = 4;
    // Two places beyond the digits: one for the blank or star after the number, one to part the
    // columns. A count of 12345 makes them 5 + 2 = 7 wide, and 4 is the least, enough for a
    // two-digit situation.
    for (int count : r.rewrites) width = std::max(width, std::to_string(count).size() + 2);
    // Sixteen situations a block, so that a line fits a terminal.
    for (int half = 0; half < 2; ++half) {
      // Each cell ends in a mark, a star or a blank, so that digits stay under digits whether or
      // not the gene changed. The lambda is given the gene's number, 0 to 15 in the first block
      // and 16 to 31 in the second.
      auto row = [&](const std::string& label, auto cell) {
        std::string text = PadRight(label, 10);
        for (int g = 16 * half; g < 16 * half + 16; ++g) text += PadLeft(cell(g), width);
        out << text << '\n';
      };
      row(Said(Phrase::Situation, language), [](int g) { return std::to_string(g) + " "; });
      row(Said(Phrase::Start, language), [&](int g) { return std::to_string(r.start[g]) + " "; });
      row("", [&](int g) { return ManeuverCode(r.start[g]) + " "; });
      row(Said(Phrase::Learned, language),
          [&](int g) { return std::to_string(r.learned[g]) + (r.start[g] != r.learned[g] ? "*" : " "); });
      row("", [&](int g) { return ManeuverCode(r.learned[g]) + (r.start[g] != r.learned[g] ? "*" : " "); });
      row(Said(Phrase::Rewrites, language), [&](int g) { return std::to_string(r.rewrites[g]) + " "; });
      out << '\n';
    }
  }

  std::vector<std::string> headings;
  for (const Phrase heading :
       {Phrase::GenotypeHeading, Phrase::RunsHeading, Phrase::AtGoalHeading, Phrase::RatioHeading,
        Phrase::MedianHeading, Phrase::Ratio500Heading, Phrase::Median500Heading})
    headings.push_back(Said(heading, language));
  std::vector<size_t> widths;
  for (const auto& h : headings) widths.push_back(std::max<size_t>(Width(h), 8));
  auto line = [&](const std::vector<std::string>& cells) {
    std::string text;
    for (size_t i = 0; i < cells.size(); ++i) text += (i ? "  " : "") + PadLeft(cells[i], widths[i]);
    out << text << '\n';
  };
  // A phase without finished runs shows dashes, since zeros would read as measured values. The two
  // ratios at the goal can be missing even when there are runs, namely when none reached the goal.
  auto cells = [](const std::string& label, const TestSummary& s) {
    return std::vector<std::string>{label,
                                    std::to_string(s.runs),
                                    s.runs ? Fixed(s.goalShare * 100, 1) + " %" : std::string("–"),
                                    Fixed(s.meanRatio, 2),
                                    Fixed(s.medianRatio, 2),
                                    s.runs ? Fixed(s.meanPenalized, 2) : std::string("-"),
                                    s.runs ? Fixed(s.medianPenalized, 2) : std::string("-")};
  };
  for (const TestComparison& c : r.comparisons) {
    out << PhaseHeading(o, c.phase, language) << '\n';
    line(headings);
    line(cells(Said(Phrase::Start, language), c.start));
    line(cells(Said(Phrase::Learned, language), c.learned));
    // Both bounds travel in one text argument, parted by a tab; the chart's difference label
    // builds its argument in the same way.
    out << Said(Message{MessageId::LearningDifference,
                        {static_cast<int>(c.pairs)},
                        Fixed(c.difference.mean, 2),
                        Fixed(c.difference.low, 2) + "\t" + Fixed(c.difference.high, 2)},
                language)
        << "\n\n";
  }
  out << Said(Phrase::FootnoteFirst, language) << '\n' << Said(Phrase::FootnoteSecond, language) << '\n';
}

// Writes 44 columns: 12 named ones and the 32 genes the run left behind. The order in row has to
// follow the header by hand. Training rows leave genotype empty, and a missed run leaves ratio
// empty but still writes its comma, so the columns after it stay in place.
void WriteCsv(std::ostream& out, const Result& r) {
  out << "phase,pass,index,genotype,maze_seed,obstacles,shortest,reason,steps,ratio,penalized_ratio,genes_rewritten";
  for (int g = 0; g < 32; ++g) out << ",g" << g;
  out << '\n';
  auto row = [&](const Run& run) {
    out << PhaseName(run.phase) << ',' << run.pass << ',' << run.index << ','
        << (run.phase == Phase::Training   ? ""
            : run.genotype == Which::Start ? "start"
                                           : "learned")
        << ',' << run.maze.seed << ',' << run.maze.obstacles << ',' << run.maze.shortest << ','
        << batch::ReasonName(run.result.reason) << ',' << run.result.steps << ',';
    if (run.result.reason == batch::StopReason::Goal) out << Fixed(run.Ratio(), 4);
    out << ',' << Fixed(run.PenalizedRatio(), 4) << ',' << run.genesRewritten;
    for (int32_t gene : run.after) out << ',' << gene;
    out << '\n';
  };
  for (const Run& run : r.training) row(run);
  for (const Run& run : r.tests) row(run);
}

// ---- the chart ----------------------------------------------------------------------------------

namespace {

constexpr int ChartWidth = 1000;

// Draws from the finished result alone, at fixed pixel positions: the learning curve in the upper
// half, the two bar charts from y = 540 down. It needs a Qt application object for its text, which
// WriteChart provides.
QImage DrawChart(const Result& r, std::string_view language) {
  const Options& o = r.options;
  QImage image(ChartWidth, 840, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPointSize(10);
  QFont heading = font;
  heading.setPointSize(13);
  heading.setBold(true);
  QFont title = font;
  title.setPointSize(11);
  title.setBold(true);
  QFont small = font;
  small.setPointSize(9);

  painter.setFont(heading);
  painter.setPen(Qt::black);
  painter.drawText(QRect(0, 8, ChartWidth, 24), Qt::AlignCenter,
                   Text(Message{MessageId::LearningChartTitle,
                                {static_cast<int>(r.training.size()), static_cast<int>(r.testMazes.size())},
                                std::to_string(o.seed)},
                        language));

  const QColor ratioColor(31, 119, 180), averageColor(214, 39, 40), shareColor(44, 160, 44), optimumColor(90, 90, 90),
      startColor(150, 150, 150), learnedColor(255, 127, 14);

  // The learning curve: the ratio of every training run, its moving average, the optimum 1.0, and the
  // share at the goal over the same window on an axis of its own at the right.
  painter.setFont(title);
  painter.drawText(QRect(0, 40, ChartWidth, 22), Qt::AlignCenter, Text(Phrase::CurveTitle, language));
  const QRect plot(70, 70, ChartWidth - 150, 330);
  const auto curve = LearningCurve(r.training, 20);
  // Starting at 2 makes the ticks reach at least 1, 1.5 and 2, so high - low below cannot be 0,
  // even without any run. Ticks are added until one reaches the highest ratio: for 4 they are 1,
  // 1.5, 2, 3 and 5.
  double highest = 2;
  for (const CurvePoint& p : curve) highest = std::max(highest, p.ratio);
  std::vector<double> ticks = {1};
  for (double tick : {1.5, 2.0, 3.0, 5.0, 10.0, 20.0, 50.0, 100.0, 200.0, 500.0})
    if (ticks.back() < highest) ticks.push_back(tick);
  const double low = std::log(ticks.front()), high = std::log(ticks.back());
  // Logarithmic, so that penalized misses do not flatten the ordinary ratios near 1. With 5 as the
  // top tick, a ratio of 1.5 lies at log 1.5 / log 5, about a quarter of the height. Values beyond
  // the ticks are drawn on the edge.
  const auto yOf = [&](double v) {
    return plot.bottom() - (std::log(std::clamp(v, ticks.front(), ticks.back())) - low) / (high - low) * plot.height();
  };
  const auto shareY = [&](double share) { return plot.bottom() - share * plot.height(); };
  // At least 2, so that a single run does not divide by zero in xOf; it is drawn at the left edge.
  const size_t n = std::max<size_t>(curve.size(), 2);
  const auto xOf = [&](size_t i) {
    return plot.left() + static_cast<double>(i) / static_cast<double>(n - 1) * plot.width();
  };
  painter.setFont(small);
  for (double v : ticks) {
    painter.setPen(QColor(225, 225, 225));
    painter.drawLine(QPointF(plot.left(), yOf(v)), QPointF(plot.right(), yOf(v)));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(plot.left() - 60, yOf(v) - 9, 54, 18), Qt::AlignRight | Qt::AlignVCenter,
                     QString::number(v, 'g', 4));
  }
  for (int share = 0; share <= 100; share += 20) {
    painter.setPen(shareColor);
    painter.drawText(QRectF(plot.right() + 6, shareY(share / 100.0) - 9, 60, 18), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::number(share) + QStringLiteral(" %"));
  }
  // Integer division throughout: about a tenth of the runs, rounded down to a multiple of ten. 200
  // runs give 209 / 10 = 20, then 2 * 10 = 20, so the labels read 1, 21, 41 and so on. A result of
  // 0 becomes 1.
  const size_t step = std::max<size_t>(1, (n + 9) / 10 / 10 * 10);
  painter.setPen(Qt::black);
  for (size_t i = 0; i < curve.size(); i += step)
    painter.drawText(QRectF(xOf(i) - 30, plot.bottom() + 4, 60, 16), Qt::AlignHCenter | Qt::AlignTop,
                     QString::number(i + 1));
  painter.drawText(QRect(plot.left(), plot.bottom() + 22, plot.width(), 18), Qt::AlignCenter,
                   Text(Phrase::TrainingRun, language));
  painter.drawRect(plot);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(optimumColor, 1.5, Qt::DashLine));
  painter.drawLine(QPointF(plot.left(), yOf(1)), QPointF(plot.right(), yOf(1)));
  painter.setPen(Qt::NoPen);
  painter.setBrush(ratioColor.lighter(150));
  for (size_t i = 0; i < curve.size(); ++i) painter.drawEllipse(QPointF(xOf(i), yOf(curve[i].ratio)), 2.2, 2.2);
  painter.setBrush(Qt::NoBrush);
  // The height comes from a function passed in, so one routine draws the average ratio on the left
  // axis and the goal share on the right one. A curve of one point draws no line.
  auto polyline = [&](QColor color, auto y) {
    painter.setPen(QPen(color, 2.2));
    for (size_t i = 1; i < curve.size(); ++i)
      painter.drawLine(QPointF(xOf(i - 1), y(curve[i - 1])), QPointF(xOf(i), y(curve[i])));
  };
  polyline(averageColor, [&](const CurvePoint& p) { return yOf(p.averageRatio); });
  polyline(shareColor, [&](const CurvePoint& p) { return shareY(p.averageGoalShare); });
  painter.setRenderHint(QPainter::Antialiasing, false);

  // Its legend.
  struct Key {
    QColor color;
    Qt::PenStyle style;
    QString text;
  };
  const Key keys[] = {{ratioColor.lighter(150), Qt::DotLine, Text(Phrase::RunKey, language)},
                      {averageColor, Qt::SolidLine, Text(Phrase::AverageKey, language)},
                      {optimumColor, Qt::DashLine, Text(Phrase::OptimumKey, language)},
                      {shareColor, Qt::SolidLine, Text(Phrase::ShareKey, language)}};
  painter.setFont(font);
  for (size_t k = 0; k < std::size(keys); ++k) {
    const int x = plot.left() + static_cast<int>(k) * 220, y = plot.bottom() + 46;
    painter.setPen(QPen(keys[k].color, 3, keys[k].style));
    painter.drawLine(x, y + 8, x + 28, y + 8);
    painter.setPen(Qt::black);
    painter.drawText(QRect(x + 36, y, 180, 18), Qt::AlignLeft | Qt::AlignVCenter, keys[k].text);
  }

  // The test comparison: for each test, the share at the goal and the mean ratio (a miss 500 steps),
  // start genotype beside the learned one.
  const int top = 540;
  painter.setFont(title);
  painter.drawText(QRect(0, top - 52, ChartWidth, 22), Qt::AlignCenter,
                   Text(Message{MessageId::LearningChartTest, {static_cast<int>(r.testMazes.size())}}, language));
  const QRect bars[2] = {QRect(70, top, ChartWidth / 2 - 110, 220),
                         QRect(ChartWidth / 2 + 60, top, ChartWidth / 2 - 110, 220)};
  const QString titles[2] = {Text(Message{MessageId::BatchChartGoalShare}, language),
                             Text(Phrase::MeanRatioTitle, language)};
  // Starts at 1, so the scale's top is at least ceil(1.1) = 2 and the divisions by top_ below are
  // never by zero. A highest mean of 3.2 gives ceil(3.52) = 4.
  double highestRatio = 1;
  for (const TestComparison& c : r.comparisons)
    highestRatio = std::max({highestRatio, c.start.meanPenalized, c.learned.meanPenalized});
  highestRatio = std::ceil(highestRatio * 1.1);  // room for the bars' labels
  for (int b = 0; b < 2; ++b) {
    const QRect& area = bars[b];
    const double top_ = b == 0 ? 1.0 : highestRatio;
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(area.left(), area.top() - 24, area.width(), 20), Qt::AlignCenter, titles[b]);
    painter.setFont(small);
    for (int t = 0; t <= 4; ++t) {
      const double v = top_ * t / 4;
      const double y = area.bottom() - v / top_ * area.height();
      painter.setPen(QColor(225, 225, 225));
      painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
      painter.setPen(Qt::black);
      painter.drawText(QRectF(area.left() - 60, y - 9, 54, 18), Qt::AlignRight | Qt::AlignVCenter,
                       b == 0 ? QString::number(v * 100, 'f', 0) + QStringLiteral(" %") : QString::number(v, 'f', 2));
    }
    painter.drawRect(area);
    for (size_t c = 0; c < r.comparisons.size(); ++c) {
      const TestComparison& comparison = r.comparisons[c];
      // The middle of this phase's pair of bars: with two phases, at a quarter and three quarters
      // of the width. The bars are 42 wide and begin 46 left and 4 right of it, which leaves a gap
      // of 8 between them.
      const double group = area.left() + area.width() * (c + 0.5) / r.comparisons.size();
      const TestSummary* summaries[2] = {&comparison.start, &comparison.learned};
      for (int w = 0; w < 2; ++w) {
        const double v = b == 0 ? summaries[w]->goalShare : summaries[w]->meanPenalized;
        const double h = std::clamp(v / top_, 0.0, 1.0) * area.height();
        const QRectF bar(group + (w == 0 ? -46 : 4), area.bottom() - h, 42, h);
        painter.fillRect(bar, w == 0 ? startColor : learnedColor);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(bar.left() - 10, bar.top() - 16, 62, 15), Qt::AlignHCenter | Qt::AlignBottom,
                         b == 0 ? QString::number(v * 100, 'f', 1) + QStringLiteral(" %") : QString::number(v, 'f', 2));
      }
      painter.drawText(
          QRectF(group - 120, area.bottom() + 4, 240, 16), Qt::AlignHCenter | Qt::AlignTop,
          Text(comparison.phase == Phase::TestWithRecovery ? Phrase::WithRecovery : Phrase::WithoutRecovery, language));
      // The difference is one of penalized ratios, so it stands under the ratio chart and not
      // under the goal shares.
      if (b == 1)
        painter.drawText(QRectF(group - 120, area.bottom() + 20, 240, 16), Qt::AlignHCenter | Qt::AlignTop,
                         Text(Message{MessageId::LearningChartDifference,
                                      {},
                                      QString::number(comparison.difference.mean, 'f', 2).toStdString(),
                                      QString::number(comparison.difference.low, 'f', 2).toStdString() + "\t" +
                                          QString::number(comparison.difference.high, 'f', 2).toStdString()},
                              language));
    }
  }
  painter.setFont(font);
  const Key genotypes[] = {{startColor, Qt::SolidLine, Text(Phrase::StartGenotype, language)},
                           {learnedColor, Qt::SolidLine, Text(Phrase::LearnedGenotype, language)}};
  for (int k = 0; k < 2; ++k) {
    const int x = 70 + k * 220, y = top + 260;
    painter.fillRect(x, y + 3, 28, 12, genotypes[k].color);
    painter.setPen(Qt::black);
    painter.drawText(QRect(x + 36, y, 180, 18), Qt::AlignLeft | Qt::AlignVCenter, genotypes[k].text);
  }
  // Ends painting explicitly, so that the image is not handed on with a painter still active on
  // it.
  painter.end();
  return image;
}

}  // namespace

// True when the picture was saved, false for any other outcome of SaveImage. An application object
// already there is used and its platform left alone; one made here lasts until the call returns.
bool WriteChart(const std::string& path, const Result& result, std::string_view language) {
  // Text on a picture needs Qt's font database, which needs an application object: without one, a Qt
  // Gui application on the offscreen platform is made for it (no display is used).
  std::unique_ptr<QGuiApplication> application;
  int argc = 1;
  char name[] = "tobrik-cli";
  char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) {
    // Has to come before the constructor, as Qt picks its platform plugin while the application
    // object is being made.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application = std::make_unique<QGuiApplication>(argc, argv);
  }
  return SaveImage(DrawChart(result, language), path, "PNG") == SaveResult::Saved;
}

// ---- tobrik-cli --learn -------------------------------------------------------------------------

namespace {

// A name or a number first..first + names − 1.
int Choice(const std::string& option, std::string_view text, const std::vector<std::string_view>& names, int first,
           std::string_view language) {
  // Names are tried before numbers and both give the same value: for --recovery, with first = 1,
  // "random" is names[1] and gives 2, as does "2".
  for (size_t i = 0; i < names.size(); ++i)
    if (text == names[i]) return first + static_cast<int>(i);
  int value = 0;
  // from_chars takes neither leading blanks nor a plus sign, and the comparison of end with the
  // text's end refuses a number with anything behind it, such as "2x".
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec == std::errc() && end == text.data() + text.size() && value >= first &&
      value < first + static_cast<int>(names.size()))
    return value;
  std::string choices;
  for (std::string_view name : names) choices += (choices.empty() ? "" : " | ") + std::string(name);
  throw RefusedOption(language, OptionFault::Choice, option, choices + "\t" + std::string(text));
}

// The starting genotype: a file of exactly 32 genes, as "Nahraj genotyp" reads them.
Genes ReadStartGenotype(const std::string& path, std::string_view language) {
  const GenotypeFileLoad load = LoadGenotypeFile(path);
  if (load.refusal) {
    // The program's own words, with the file's name where they do not give it.
    const std::string words = Said(*load.refusal, language);
    // The path is added just when the message does not already contain it, so it is not printed
    // twice.
    throw OptionError("--start-genotype: " + words + (words.find(path) == std::string::npos ? " " + path : ""));
  }
  if (load.count < 32) throw RefusedOption(language, OptionFault::StartGenotypeShort, path, {}, load.count);
  // Anything after the 32nd gene would be left out by the main window without a word: here it is an error.
  std::ifstream in(path, std::ios::binary);
  // The file is read a second time, into one stream for two reads: the first ReadGenotype takes
  // the 32 genes, so the second starts right behind them.
  std::ostringstream bytes;
  bytes << in.rdbuf();
  std::istringstream rest(bytes.str());
  std::array<int, 32> genes{}, more{};
  ReadGenotype(rest, genes);
  std::optional<ReadStop> stop;
  // Fails if the second read finds another gene, or if it stops for a reason other than the end of
  // the data, as with text that is no gene.
  if (ReadGenotype(rest, more, &stop) > 0 || (stop && *stop != ReadStop::End))
    throw RefusedOption(language, OptionFault::StartGenotypeLong, path);
  Genes result{};
  std::copy(load.genes.begin(), load.genes.end(), result.begin());
  return result;
}

// learn is what RunExperiment receives; the three names stay with RunLearning, and an empty one
// means that this file was not asked for.
struct CliOptions {
  Options learn;
  std::string csv, chart, genotype;
  bool help = false;
};

// Reads from left to right, so a repeated option replaces its earlier value. --help does not end
// the reading: a fault in a later option is still thrown, and RunLearning then reports it in place
// of the help.
CliOptions ParseOptions(const std::vector<std::string>& args, std::string_view language) {
  CliOptions cli;
  Options& o = cli.learn;
  const auto number = [language](const std::string& option, std::string_view text, long long low, long long high) {
    return WholeNumber(option, text, low, high, language);
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Moves the loop's own index on to the value, so a branch has to call it exactly once. A
    // second call would swallow the next option.
    auto value = [&]() -> std::string {
      if (i + 1 >= args.size())
        throw OptionError(Said(msg::ConsoleFault(ConsoleFault::OptionNeedsValue, arg), language));
      return args[++i];
    };
    if (arg == "--help" || arg == "-h") {
      cli.help = true;
    } else if (arg == "--train-mazes") {
      o.trainMazes = static_cast<int>(number(arg, value(), 1, 100000));
    } else if (arg == "--test-mazes") {
      o.testMazes = static_cast<int>(number(arg, value(), 1, 100000));
    } else if (arg == "--passes") {
      o.passes = static_cast<int>(number(arg, value(), 1, 1000));
    } else if (arg == "--obstacles") {
      const std::string text = value();
      // The given list replaces the default one and that of an earlier --obstacles. Repeated
      // numbers are dropped, so "10,20,10" becomes 10, 20 and both counts come up equally often
      // when the mazes take them in turn.
      o.obstacles.clear();
      for (std::string_view part : Split(text, ',')) {
        if (part == "0") throw RefusedOption(language, OptionFault::NoObstacles);
        const int n = static_cast<int>(number(arg, part, 1, 119));
        if (std::find(o.obstacles.begin(), o.obstacles.end(), n) == o.obstacles.end()) o.obstacles.push_back(n);
      }
    } else if (arg == "--recovery") {
      // Numbering starts at 1, so training without recovery cannot be chosen here; the second test
      // phase switches it off by itself.
      o.recovery = Choice(arg, value(), {"rotation", "random"}, 1, language);
    } else if (arg == "--metric") {
      o.metric = Choice(arg, value(), {MetricNames.begin(), MetricNames.end()}, 1, language);
    } else if (arg == "--detectors-on") {
      o.detectors = true;
    } else if (arg == "--detectors-off") {
      o.detectors = false;
    } else if (arg == "--start-genotype") {
      o.startGenotype = ReadStartGenotype(value(), language);
    } else if (arg == "--goal") {
      const std::string text = value();
      const auto parts = Split(text, ',');
      if (parts.size() != 2) throw RefusedOption(language, OptionFault::Goal, text);
      o.goal = {static_cast<int>(number(arg, parts[0], 1, 11)), static_cast<int>(number(arg, parts[1], 1, 11))};
      // Both coordinates may be 1 to 11, but not both 1 at once.
      if (o.goal == Cell{1, 1}) throw RefusedOption(language, OptionFault::GoalOnStart);
    } else if (arg == "--seed") {
      o.seed = static_cast<uint32_t>(number(arg, value(), 0, UINT32_MAX));
    } else if (arg == "--test-seed") {
      o.testSeed = static_cast<uint32_t>(number(arg, value(), 0, UINT32_MAX));
    } else if (arg == "--threads") {
      o.threads = static_cast<int>(number(arg, value(), 1, 256));
    } else if (arg == "--tick-limit") {
      o.tickLimit = static_cast<int>(number(arg, value(), 1, 100000000));
    } else if (arg == "--csv") {
      cli.csv = value();
    } else if (arg == "--chart") {
      cli.chart = value();
    } else if (arg == "--save-genotype") {
      cli.genotype = value();
    } else {
      throw RefusedOption(language, OptionFault::UnknownLearningOption, arg);
    }
  }
  return cli;
}

}  // namespace

std::string UsageText(std::string_view language) { return ConsoleHelpOf(language).learnUsage; }

// Returns 0 when all went well or the help was printed, 2 when an option, an output name or the
// making of the mazes failed before any run, and 1 when the runs were done but a file could not be
// saved. In that last case the table has already been printed.
int RunLearning(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, std::string_view language) {
  CliOptions cli;
  try {
    cli = ParseOptions(args, language);
  } catch (const OptionError& e) {
    err << "error: " << e.what() << "\n";
    return 2;
  }
  if (cli.help) {
    out << UsageText(language);
    return 0;
  }
  // A name that cannot be written is reported before the runs, not after them.
  for (const std::string* file : {&cli.csv, &cli.chart, &cli.genotype})
    if (!file->empty() && !CanSave(*file)) {
      err << "error: " << Said(Message{MessageId::CannotWrite, {}, *file}, language) << "\n";
      return 2;
    }
  const auto began = std::chrono::steady_clock::now();

  // On a terminal, the runs done so far, after each training run (the tests that follow are quick).
  Progress progress;
  bool shown = false;
  std::function<void(const Run&)> onTraining;
  // Asks both whether err is std::cerr itself and whether that is a terminal, so that carriage
  // returns do not end up in a file or in another stream passed by the caller. Otherwise the
  // function stays empty, which RunExperiment tests for.
  if (&err == &std::cerr && isatty(STDERR_FILENO))
    onTraining = [&](const Run&) {
      // Small experiments, below 100 runs in total, show no progress. shown remembers whether a
      // line was written, so that it is wiped afterwards just in that case.
      if (progress.total < 100) return;
      err << "\r" << Said(Phrase::RunsHeading, language) << " " << progress.done << " / " << progress.total
          << std::flush;
      shown = true;
    };
  const Result r = RunExperiment(cli.learn, progress, onTraining);
  if (shown) err << "\r" << std::string(40, ' ') << "\r" << std::flush;
  // Nothing has been run at this point, so there is no table to print. The index is raised by one
  // because the message counts mazes from 1.
  if (r.shortfall) {
    err << "error: "
        << Said(Message{MessageId::LearningShortfall,
                        {static_cast<int>(r.shortfall->index + 1), static_cast<int>(r.shortfall->obstacles),
                         static_cast<int>(r.shortfall->attempts)},
                        r.shortfall->test ? "test" : ""},
                language)
        << "\n";
    return 2;
  }
  PrintTable(out, r, language);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  const size_t runs = r.training.size() + r.tests.size();
  out << Said(Message{MessageId::BatchSummary,
                      {static_cast<int>(runs), static_cast<int>(r.trainingMazes.size() + r.testMazes.size()),
                       static_cast<int>(r.threads)},
                      Fixed(seconds, 1),
                      std::to_string(r.options.seed)},
              language)
      << std::endl;

  // Saved as the window saves its files: a write that fails leaves an older file whole.
  int status = 0;
  // The files are saved independently: one that fails sets the status to 1 and the others are
  // still tried. The CSV text is built in memory first, so SaveFile gets it in one piece.
  if (!cli.csv.empty()) {
    std::ostringstream csv;
    WriteCsv(csv, r);
    if (SaveFile(cli.csv, csv.str()) != SaveResult::Saved) {
      err << "error: " << Said(Message{MessageId::CannotWrite, {}, cli.csv}, language) << "\n";
      status = 1;
    }
  }
  if (!cli.chart.empty() && !WriteChart(cli.chart, r, language)) {
    err << "error: " << Said(Message{MessageId::CannotWrite, {}, cli.chart}, language) << "\n";
    status = 1;
  }
  if (!cli.genotype.empty() && SaveFile(cli.genotype, GenotypeText(r.learned)) != SaveResult::Saved) {
    err << "error: " << Said(Message{MessageId::CannotWrite, {}, cli.genotype}, language) << "\n";
    status = 1;
  }
  return status;
}

}  // namespace tobrik::learn
