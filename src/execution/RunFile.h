// A run in one file (*.tobrik): where it started (the true maze, the goal, the settings, the genotype,
// the random generator), every action taken on it, every answer of the method's program, every step as
// the replay keeps it, and how it stood at its end. The file is a JSON text described field by field in
// docs/run-file.md; this is its model, its writer and its reader, which checks every value and every
// count against what a run can hold, so that no file can make the program allocate without bound.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "execution/StepHistory.h"
#include "world/Messages.h"
#include "world/Settings.h"
#include "world/SharedState.h"

namespace tobrik {

// The version of the format this program writes, and the newest it reads.
inline constexpr int RunFileFormatVersion = 1;

// What a run file may hold at most.
inline constexpr size_t MaxRunFileBytes = 16 * 1024 * 1024;  // the whole file
inline constexpr size_t MaxRunSteps = HistorySlots;          // step 0 and every step the histories hold
inline constexpr size_t MaxRunActions = 250000;              // actions (a timer's tick is one)
inline constexpr size_t MaxProgramAnswers = 250000;          // pieces of the program's output
inline constexpr size_t MaxRunMessages = 100000;             // distinct messages of explanations and notices
inline constexpr size_t MaxRunText = 4096;                   // bytes of one text: an action, a message, a cell
inline constexpr size_t MaxRunListItems = 1000;              // lines of one explanation, notices of one step
inline constexpr int MaxRunFileDepth = 8;                    // nesting of the JSON text

// One action on the run: a line of the console's language (docs/run-file.md lists them), the step
// count when it came (it came before the next step) and the time of the program's clock.
struct RunAction {
  int step = 0;
  long long ms = 0;
  std::string line;
  friend bool operator==(const RunAction&, const RunAction&) = default;
};

// How the run stood right after its reset (InitializeRun).
struct RunStart {
  Grid world{};
  std::array<int32_t, 32> genotype{};
  RunFields fields;
  SettingsSnapshot settings;
  uint32_t random = 1;
  std::string programCommandLine;  // the program of the method "Vlastný program" (empty: none)
  int programTimeLimitMs = 0;
  std::vector<Message> notices;  // shown right after the reset, before the first action (step 0's)
};

// How the run stood when it was saved.
struct RunEnd {
  RunFields fields;
  Grid world{};
  Grid robotMap{};
  std::array<int32_t, 32> genotype{};
  std::array<int32_t, 32> stats{};
  // The genotype table as it was shown, where it was behind the genotype and counts (a suggestion made
  // after the last step carried out); nullopt: it showed them.
  std::optional<GenotypeRows> table;
  std::vector<Message> memo;
  std::vector<float> distances;     // DistanceHistory[0..StepCount]
  std::vector<int32_t> positions;   // PositionHistory[0..StepCount]
  std::vector<int32_t> situations;  // SituationHistory[0..SituationHistoryCount - 1]
  SettingsSnapshot settings;
  uint32_t random = 1;
};

struct RunRecord {
  std::string programVersion;  // of the program that wrote the file
  RunStart start;
  std::vector<RunAction> actions;
  std::vector<std::string> answers;  // the program's output, each piece as it arrived
  std::vector<StepView> steps;       // step 0 and every recorded step
  RunEnd end;
};

// A file that is not a run this program can open: what is wrong, where (a path of names and indices
// into the JSON text), and the number found and the most allowed where they tell.
class RunFileError : public std::runtime_error {
 public:
  RunFileError(RunFileFault fault, std::string where, long long number = 0, long long limit = 0)
      : std::runtime_error(where), fault(fault), where(std::move(where)), number(number), limit(limit) {}
  RunFileFault fault;
  std::string where;
  long long number;
  long long limit;
};

std::string WriteRunFile(const RunRecord& record);
// The record of a run file's text; RunFileError when the text is not a whole, valid run file.
RunRecord ReadRunFile(std::string_view text);

// Whether a text says that it is a run file: a JSON object whose "format" is the run file's marker,
// found before anything that makes the text no JSON. Nothing else is checked (ReadRunFile does that),
// so a run file damaged after its marker still says it is one, and opening it names what is wrong.
bool ClaimsToBeRunFile(std::string_view text);

// A message identifier as run files name it, and back (false when no identifier has the name).
std::string_view MessageIdName(MessageId id);
bool MessageIdNamed(std::string_view name, MessageId& id);

}  // namespace tobrik
