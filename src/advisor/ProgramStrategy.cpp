// "Vlastný program": the user's program chooses the maneuver. The request opens as every method's
// does; then the program is asked, and its answer (ProgramLink) leaves the maneuver pending when it
// arrives.
#include "advisor/ProgramLink.h"
#include "advisor/Shared.h"

namespace tobrik {
using namespace advisor;

void Advisor::SuggestProgramStep() {
  RunDeadEndDetectors(*this);
  if (StopAtGoal(*this)) return;
  if (ReportEnclosedRobot(*this)) return;
  ReportStepLimit(*this);
  events().ArmAutoStepTimers();
  explanation().Clear();
  program().Ask();
}

}  // namespace tobrik
