// Temporary: replaced by the advisor's own files.
#include "world/Core.h"
namespace tobrik {
// The map is drawn before the strategy runs, so the drawing shows the state from before the
// request; RunSelectedStrategy has an empty body here, so a click does no more than draw.
void Core::SuggestStepClick() { DrawRobotMap(); RunSelectedStrategy(); }
void Core::RunSelectedStrategy() {}
void Core::SuggestNextStepRandomButtonClick() {}
void Core::SuggestNextStepGeneticButtonClick() {}
void Core::SuggestNextStepGradientButtonClick() {}
void Core::SuggestNextStepTemporaryButtonClick() {}
void Core::StepIntoAdjacentTarget(int, int) {}
int Core::BestDirection(int, int) const { return 0; }
int Core::RotateGene(int) { return 0; }
int Core::RandomGene() { return 0; }
int Core::GradientDirection(int, int) const { return 99; }
// Answers false whatever the cell, so a scan that relies on it finds no frontier.
bool Core::IsFrontierCell(int, int) const { return false; }
void Core::ChooseTemporaryGoal() {}
void Core::ChooseRandomKnownFreeCell() {}
void Core::MarkBlindCorridors() {}
void Core::MarkBlindZones() {}
int Core::MarkBlindZoneOfSize(int, int) { return 0; }
}  // namespace tobrik
