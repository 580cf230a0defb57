// The step record: counters and histories, the step log, the progress graph and cycle detection.
#include <cmath>
#include <string>

#include "world/Core.h"

namespace tobrik {
namespace {
constexpr int GraphWidth = 225;
constexpr int GraphHeight = 105;
constexpr const char* HistoryFull =
    "Záznam krokov je plný (998 krokov), ďalší krok sa nezaznamená. Začnite nový beh tlačidlom Inicializácia.";

// Vertical pixel of distance d on the progress graph.
int GraphY(float d) {
  const double h = GraphHeight - 5;
  const float s = static_cast<float>(h * 0.07071135624381276);
  return static_cast<int>(std::trunc(h - static_cast<double>(d) * static_cast<double>(s)));
}
}  // namespace

void Core::RecordStep() {
  if (S.StepCount >= LastHistorySlot) {
    // The histories hold 998 steps; a step beyond them is carried out but not recorded.
    StopAutoStepping();
    form().Notify(HistoryFull);
    return;
  }
  S.StepCount += 1;
  S.CycleWindowLength += 1;
  const double exact = Distance(S.Robot.x, S.Robot.y, S.Goal.x, S.Goal.y);
  const float d = static_cast<float>(exact);
  S.DistanceHistory[S.StepCount] = d;
  const int code = PositionCode(S.Robot.x, S.Robot.y);
  S.PositionHistory[S.StepCount] = code;
  S.PositionHistory[S.CycleWindowLength] = code;
  form().SetPenColor(Ctl::ProgressGraphImage, 0x000000);
  form().LineTo(Ctl::ProgressGraphImage, S.StepCount + 5, GraphY(d));

  LogRow row;
  row.cells[0] = std::to_string(S.StepCount);
  row.cells[1] = std::to_string(S.PositionHistory[S.StepCount]);
  if (S.TemporaryGoalActive == 0 && S.PrimaryMethod != 2 && exact > 1) {
    // Before the advisor has counted any situation in this run there is none to show.
    row.cells[2] = S.SituationHistoryCount > 0 ? std::to_string(S.SituationHistory[S.SituationHistoryCount - 1])
                                               : std::string("---");
  } else if (S.TemporaryGoalActive == 1 || S.PrimaryMethod == 2) {
    row.cells[2] = "---";
  }
  if (exact > 1) row.cells[3] = FormatReal(RoundUpToHundredths(S.DistanceHistory[S.StepCount]));
  form().LogAdd(row);
  form().LogScroll(10);
  DetectCycle();
}

void Core::DetectCycle() {
  const int n = S.CycleWindowLength;
  const auto& w = S.PositionHistory;  // the window is w[1..n]
  for (int i = 4; i <= n - 1; ++i) {
    if (w[i - 3] == w[n - 3] && w[i - 2] == w[n - 2] && w[i - 1] == w[n - 1] && w[i] == w[n]) {
      S.CycleDetected = 1;
      S.CycleWindowLength = 0;
      return;
    }
  }
}

void Core::ClearProgressGraph() {
  form().Rectangle(Ctl::ProgressGraphImage, 0, 0, GraphWidth, GraphHeight);
  form().SetPenColor(Ctl::ProgressGraphImage, 0x000000);
  form().MoveTo(Ctl::ProgressGraphImage, 5, 0);
  form().LineTo(Ctl::ProgressGraphImage, 5, GraphHeight);
  form().MoveTo(Ctl::ProgressGraphImage, 0, GraphHeight - 5);
  form().LineTo(Ctl::ProgressGraphImage, GraphWidth, GraphHeight - 5);
  form().MoveTo(Ctl::ProgressGraphImage, 5, 0);
}

void Core::UpdateRobotStatus() {
  static const char* const pictures[5] = {nullptr, "robotn.jpg", "robote.jpg", "robots.jpg", "robotw.jpg"};
  if (S.Heading >= 1 && S.Heading <= 4) form().LoadPicture(Ctl::RobotImage, pictures[S.Heading]);
  form().SetVisible(Ctl::RobotImage, true);
  const ControlInfo& map = Info(Ctl::ArrayImage);
  form().PlaceControl(Ctl::RobotImage, map.left + 32 * S.Robot.x - 27, map.top + 357 - 32 * S.Robot.y);
  const float d = static_cast<float>(Distance(S.Robot.x, S.Robot.y, S.Goal.x, S.Goal.y));
  form().SetText(Ctl::DistanceLabel, FormatReal(RoundUpToHundredths(d)));
  form().SetText(Ctl::MinStepsLabel, std::to_string(std::abs(S.Robot.x - S.Goal.x) + std::abs(S.Robot.y - S.Goal.y)));
}

}  // namespace tobrik
