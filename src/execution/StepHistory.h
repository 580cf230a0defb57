// The run's history for replay: for step 0 (right after the reset of a run) and for every recorded step
// (every row of the step log), what the window showed right after it was recorded. One step can be
// looked at again while the run goes on.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "world/Messages.h"
#include "world/SharedState.h"

namespace tobrik {

// The knowledge base as its grid shows it.
struct GenotypeRows {
  std::array<int32_t, 32> genotype{};
  std::array<int32_t, 32> stats{};
  friend bool operator==(const GenotypeRows&, const GenotypeRows&) = default;
};

// A row of the step log as numbers, written as text where it is shown (with the program's decimal
// separator): the position code, the situation column (empty, a situation code, or "---") and the
// distance column (empty, or the distance raised to hundredths).
struct LoggedRow {
  enum class Situation : uint8_t { None, Code, Dashes };
  int32_t position = 0;
  Situation shown = Situation::None;
  int32_t situation = 0;
  bool distanceShown = false;
  float distance = 0;
  friend bool operator==(const LoggedRow&, const LoggedRow&) = default;
};

// One step as it stood: the run's fields (RunFields: every field that is one cell, number or flag),
// the robot's map, the explanation of the suggestion that led to the step (as messages: they become
// words where the step is shown), the knowledge base, and how many rows the step log had. Explanation
// and genotype are shared with the step before when they did not change, so a long run stays small.
struct StepView {
  RunFields fields;
  Grid robotMap{};
  std::shared_ptr<const std::vector<Message>> memo;
  std::shared_ptr<const GenotypeRows> genes;
  int logRows = 0;
  LoggedRow row;                 // the step log's row of this step (none for step 0)
  std::vector<Message> notices;  // the message boxes shown after this step, before the next one
};

class StepHistory {
 public:
  // A new run: no steps.
  void Clear();
  // The step just recorded (or step 0 after a reset), with the explanation as it stands now.
  void Record(const SharedState& s, const std::vector<Message>& memo, const LoggedRow& row = {});
  // A message box shown while this step is the last one: kept with it, as the run file keeps it.
  void Notice(const Message& message);
  // Every step recorded, in order; and the same taken from a run file.
  const std::vector<StepView>& Steps() const { return steps_; }
  void Restore(std::vector<StepView> steps);

  // The view of step n: the last one recorded with that step count, or nullptr.
  const StepView* Find(int step) const;
  // Bytes the history holds, for the figures of a long run.
  size_t Bytes() const;

  // Looking at one step: false (and nothing changes) when there is no such step.
  bool View(int step);
  void Live() { viewed_.reset(); }
  // The step looked at, or nothing in the live view.
  std::optional<int> Viewed() const { return viewed_; }
  const StepView* Shown() const { return viewed_ ? Find(*viewed_) : nullptr; }

 private:
  std::vector<StepView> steps_;
  std::optional<int> viewed_;
};

}  // namespace tobrik
