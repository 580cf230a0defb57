// tobrik-cli --batch: compares configurations of the advisor on many random mazes. Each maze comes
// from the program's own generator with a seed of its own and is kept when its goal can be reached;
// each configuration then runs on it automatically in the model until the run stops, and the runs
// are summed up per configuration: how often the goal is reached, in how many steps, against the
// shortest path, and why the other runs stopped.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/Messages.h"
#include "world/Reachability.h"
#include "world/SharedState.h"

namespace tobrik {
class Core;
class ProgramRunner;
}  // namespace tobrik

namespace tobrik::batch {

// One configuration of the advisor: the three method selections and the two dead-end detectors.
struct Config {
  int method = 1;    // PrimaryMethod: a method of the strategy table
  int recovery = 1;  // RecoveryMethod 0..3
  int metric = 1;    // Metrics 1..4
  bool detectors = true;
  // As it is written on the command line: "genotype/rotation/robot/detectors-on".
  std::string Name() const;
};

// Parses METHOD/RECOVERY/METRIC/DETECTORS, each part a name or a number; nullopt when it is none.
std::optional<Config> ParseConfig(std::string_view text);

// The configuration's method is "Vlastný program": its runs ask the program of the comparison.
bool UsesProgram(const Config& config);
bool UsesProgram(const std::vector<Config>& configs);

// The program that the configurations of the method "Vlastný program" ask: its command line, the time
// limit of one answer and the folder it starts in (empty: the working folder).
struct ProgramChoice {
  std::string commandLine;
  int timeLimitMs = 2000;
  std::string folder;
};

using tobrik::ShortestPath;

// ProgramFault: the method's program failed (no answer in time, an answer that is none, ...).
enum class StopReason { Goal, StepLimit, Enclosed, CycleWithoutRecovery, NoTemporaryGoal, ProgramFault, Other };
constexpr int StopReasonCount = 7;
// A short name for the CSV file: goal, step-limit, enclosed, cycle, no-temporary-goal, program-fault,
// other.
std::string_view ReasonName(StopReason reason);

// The same in words, as the table's columns name it: "cieľ", "500 krokov", "uzavretý", ... (in the
// language given).
std::string ReasonHeading(StopReason reason, std::string_view language = "sk");

// Why an automatic run stopped, from the message boxes it showed, in order. The first message that
// stops a run decides; a run that showed none is Other.
StopReason ClassifyStop(const std::vector<MessageId>& notices);

// A maze of the batch: generated from seed with this many obstacles, the goal reachable.
struct Maze {
  uint32_t seed = 0;
  int obstacles = 0;
  int index = 0;     // among the mazes of its obstacle count
  int shortest = 0;  // steps of a shortest path to the goal
};

struct RunResult {
  StopReason reason = StopReason::Other;
  int steps = 0;
  int geneModifications = 0;
  int ticks = 0;            // firings of AutoStepTimer
  double seconds = 0;       // wall time of the run, start-up and maze excluded
  std::string firstNotice;  // the first message the run showed, empty when none
};

// The maze that the program, started with seed, generates with this many obstacles and the goal
// fields set to goal; nullopt when its goal cannot be reached. world, when given, gets the true maze
// (also when its goal cannot be reached).
std::optional<Maze> MakeMaze(uint32_t seed, int obstacles, Cell goal, Grid* world = nullptr);

// The knowledge base of a run: the genotype it starts from (installed after the maze is generated,
// followed by "Inicializácia", as "Nahraj genotyp" leaves a run), and what the run did to it: the
// genotype it left, and the situation whose gene each rewrite of cycle recovery touched, in order.
struct GenotypeTrace {
  std::array<int32_t, 32> start{};
  std::array<int32_t, 32> left{};
  std::vector<int> rewritten;
};

// One automatic run of config in the model on the maze, bounded by tickLimit firings of the timer.
// A configuration of the method "Vlastný program" asks program through runner, which keeps the
// program running from one run to the next (without a runner, the run starts a program of its own).
// With genotype, the run starts from its start genotype, and what the run did to the genotype is
// kept there.
RunResult RunOne(const Config& config, const Maze& maze, Cell goal, int tickLimit, const ProgramChoice& program = {},
                 ProgramRunner* runner = nullptr, GenotypeTrace* genotype = nullptr);

// What shapes a comparison, with the defaults of tobrik-cli --batch.
struct Options {
  int mazes = 40;  // per obstacle count
  std::vector<int> obstacles = {0, 10, 20, 30, 40};
  std::vector<Config> configs;  // DefaultConfigs() when empty
  Cell goal{11, 11};
  uint32_t seed = 1;
  int threads = 0;  // runs in parallel; 0: one per core
  int tickLimit = 2000;
  ProgramChoice program;  // for the configurations of the method "Vlastný program"
};

// The six configurations compared when none is named.
std::vector<Config> DefaultConfigs();

// What tobrik-cli --batch --help prints in a language; the names of the methods come from the
// strategy table.
std::string UsageText(std::string_view language = "sk");

// "0,10,20": obstacle counts 0..119, each kept once in the order given; nullopt when a part is none.
std::optional<std::vector<int>> ParseObstacles(std::string_view list);

// A comparison's progress, shared between its worker threads and whoever watches it (the console's
// progress line, the window's progress bar): the mazes asked for and those dealt with so far, the
// runs to do, known once the mazes are made, when those runs began, the runs finished, and the
// request to stop.
struct Progress {
  std::atomic<size_t> mazesWanted{0};  // obstacle counts times mazes per count
  std::atomic<size_t> mazesMade{0};    // made, or given up when a count's attempts ran out
  std::atomic<size_t> runs{0};
  // Set before runs, so whoever sees runs above 0 sees when they began.
  std::atomic<std::chrono::steady_clock::time_point> runsBegan{};
  std::atomic<size_t> done{0};
  std::atomic<bool> cancel{false};
};

// The time the runs not yet finished will take at the pace of those finished since the runs began
// (the making of the mazes before them does not count); nullopt while no run has finished.
std::optional<double> SecondsLeft(const Progress& progress, std::chrono::steady_clock::time_point now);

// An obstacle count for which fewer mazes with a reachable goal were found than asked for.
struct Shortfall {
  int obstacles = 0;
  int found = 0;
  int attempts = 0;
};

struct Comparison {
  Options options;  // configs never empty
  std::vector<Maze> mazes;
  // Run j is configuration j % configs on maze j / configs.
  std::vector<RunResult> results;
  std::vector<char> finished;  // 1 for the runs that ran to their end: all of them unless cancelled
  std::vector<Shortfall> shortfalls;
  size_t threads = 0;
  bool cancelled = false;

  size_t Runs() const { return results.size(); }
  size_t FinishedRuns() const;
  const Config& ConfigOf(size_t run) const { return options.configs[run % options.configs.size()]; }
  const Maze& MazeOf(size_t run) const { return mazes[run / options.configs.size()]; }
};

// The whole comparison: the mazes, then every configuration on every maze, the runs shared out among
// worker threads, each with a program of its own for the method "Vlastný program" that serves all of
// its runs. Returns when every run has finished, or soon after progress.cancel is set (the
// runs under way are finished, no other is begun). poll, when given, is called on the calling
// thread every pollInterval while the runs go on.
Comparison RunComparison(Options options, Progress& progress, const std::function<void()>& poll = {},
                         std::chrono::milliseconds pollInterval = std::chrono::milliseconds(250));

// The finished runs of a configuration summed up, over one obstacle count or over all of them.
struct Summary {
  int runs = 0;
  std::vector<int> goalSteps;      // steps of the runs that reached the goal
  std::vector<double> goalRatios;  // their steps over the shortest path
  std::array<int, StopReasonCount> reasons{};
  long long geneModifications = 0;
  long long steps = 0;
  double seconds = 0;

  void Add(const Maze& maze, const RunResult& r);
  double GoalShare() const;
  std::optional<double> MeanSteps() const;
  std::optional<double> MedianSteps() const;
  std::optional<double> MeanRatio() const;
  double MeanGeneModifications() const;
  std::optional<double> MicrosecondsPerStep() const;
};

struct Summaries {
  std::vector<std::vector<Summary>> counts;  // [configuration][obstacle count]
  std::vector<Summary> totals;               // [configuration]
};
Summaries Summarize(const Comparison& comparison);

// The table of a configuration: its headings, and the cells of a row (label: the obstacle count or
// "spolu"). The column of the program's faults is there only with programFaults: a comparison without
// the method "Vlastný program" keeps the table it has always had.
std::vector<std::string> TableHeadings(bool programFaults = false, std::string_view language = "sk");
std::vector<std::string> TableCells(const std::string& label, const Summary& summary, bool programFaults = false);

// The CSV file of tobrik-cli --batch --csv: a header and a row per finished run.
void WriteCsv(std::ostream& out, const Comparison& comparison);

// A run of the comparison brought into a program that is already running (the window): automatic
// stepping stopped, the maze shown if a person was steering with it hidden, "V modele" selected, then
// exactly what the batch does before the run's first suggestion: the program's start with the maze's
// seed (default genotype, empty maze, reset), the maze generated, the configuration selected and
// "Krokuj automaticky" ticked, and the explanation memo as at the program's start. "Navrhni ďalší
// krok" then runs the run that the batch counted.
void LoadRun(Core& core, const Config& config, const Maze& maze, Cell goal);

// The whole comparison: args are the options after --batch. Returns the exit status.
int RunBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
             std::string_view language = "sk");

}  // namespace tobrik::batch
