// A step of the run looked at again: its pictures drawn on a canvas of their own and the texts of
// the controls that show it, as the window showed them right after the step.
#pragma once

#include <string>

#include "execution/StepHistory.h"
#include "world/Messages.h"
#include "world/Numbers.h"
#include "world/Ports.h"

namespace tobrik {

// The robot's map of the step with the goal (and the temporary goal being steered to, while its cell
// is unmapped), the robot, and the situation picture of the robot's cell.
void DrawStep(const StepView& step, Canvas& canvas);

struct StepTexts {
  std::string code;           // CodeLabel
  std::string distance;       // DistanceLabel
  std::string minSteps;       // MinStepsLabel
  std::string steps;          // StepCounterLabel
  Message modifications;      // ModifyAmmountLabel: words of the language it is shown in ("3 krát")
};
StepTexts TextsOf(const StepView& step, const DecimalFormat& format);

}  // namespace tobrik
