// What the parts of the core ask of the run as a whole. The parts live on floors below the one that
// controls the run (src/control), so they cannot call it: they call this interface, which that floor
// implements. Each operation has exactly the effects of the one it stands for, in the same order.
#pragma once

namespace tobrik {

class RunEvents {
 public:
  virtual ~RunEvents() = default;
  // InitializeRun: a new run on the maze and the genotype as they stand.
  virtual void InitializeRun() = 0;
  // StopAutoStepping: the automatic run stops (its tick taken away, its timers off).
  virtual void StopAutoStepping() = 0;
  // ArmAutoStepTimers: after a suggestion, the timers of an automatic run as the settings ask.
  virtual void ArmAutoStepTimers() = 0;
  // A step brought the robot onto the goal: in the human test mode this is said.
  virtual void AnnounceGoalInTestMode() = 0;
  // The recovery by temporary goals becomes the selected recovery method, as a click on its radio
  // button would make it when it is not selected already.
  virtual void SelectTemporaryGoalRecovery() = 0;
};

}  // namespace tobrik
