// tobrik-cli --batch: compares configurations of the advisor on many random mazes. Each maze comes
// from the program's own generator with a seed of its own and is kept when its goal can be reached;
// each configuration then runs on it automatically in the model until the run stops, and the runs
// are summed up per configuration: how often the goal is reached, in how many steps, against the
// shortest path, and why the other runs stopped.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/Messages.h"
#include "world/Reachability.h"
#include "world/SharedState.h"

namespace tobrik::batch {

// One configuration of the advisor: the three method selections and the two dead-end detectors.
struct Config {
  int method = 1;    // PrimaryMethod 0..3
  int recovery = 1;  // RecoveryMethod 0..3
  int metric = 1;    // Metrics 1..4
  bool detectors = true;
  // As it is written on the command line: "genotype/rotation/robot/detectors-on".
  std::string Name() const;
};

// Parses METHOD/RECOVERY/METRIC/DETECTORS, each part a name or a number; nullopt when it is none.
std::optional<Config> ParseConfig(std::string_view text);

using tobrik::ShortestPath;

enum class StopReason { Goal, StepLimit, Enclosed, CycleWithoutRecovery, NoTemporaryGoal, Other };
constexpr int StopReasonCount = 6;
// A short name for the CSV file: goal, step-limit, enclosed, cycle, no-temporary-goal, other.
std::string_view ReasonName(StopReason reason);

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
// fields set to goal; nullopt when its goal cannot be reached.
std::optional<Maze> MakeMaze(uint32_t seed, int obstacles, Cell goal);

// One automatic run of config in the model on the maze, bounded by tickLimit firings of the timer.
RunResult RunOne(const Config& config, const Maze& maze, Cell goal, int tickLimit);

// The whole comparison: args are the options after --batch. Returns the exit status.
int RunBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tobrik::batch
