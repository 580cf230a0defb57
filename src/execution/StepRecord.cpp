// The step record: counters and histories, the step log, the progress graph and cycle detection.
#include <cmath>
#include <cstdlib>
#include <string>

#include "execution/Execution.h"
#include "execution/StepHistory.h"
#include "world/Explanation.h"

namespace tobrik {
namespace {
constexpr int GraphWidth = 225;
constexpr int GraphHeight = 105;

// Vertical pixel of distance d on the progress graph.
int GraphY(float d) {
  const double h = GraphHeight - 5;
  const float s = static_cast<float>(h * 0.07071135624381276);
  return static_cast<int>(std::trunc(h - static_cast<double>(d) * static_cast<double>(s)));
}
}  // namespace

void Execution::RecordStep() {
  if (S.StepCount >= LastHistorySlot) {
    // The histories hold 998 steps; a step beyond them is carried out but not recorded.
    events_.StopAutoStepping();
    host().Notify(msg::HistoryFull);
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
  canvas().SetPenColor(Ctl::ProgressGraphImage, 0x000000);
  canvas().LineTo(Ctl::ProgressGraphImage, S.StepCount + 5, GraphY(d));

  LoggedRow row;
  row.position = S.PositionHistory[S.StepCount];
  // The situation column as the method's row of the strategy table says.
  const bool logsSituation = logsSituation_(S.PrimaryMethod);
  if (S.TemporaryGoalActive == 0 && logsSituation && exact > 1) {
    // Before the advisor has counted any situation in this run there is none to show.
    if (S.SituationHistoryCount > 0) {
      row.shown = LoggedRow::Situation::Code;
      row.situation = S.SituationHistory[S.SituationHistoryCount - 1];
    } else {
      row.shown = LoggedRow::Situation::Dashes;
    }
  } else if (S.TemporaryGoalActive == 1 || !logsSituation) {
    row.shown = LoggedRow::Situation::Dashes;
  }
  // A distance of 1 or less is not shown: the row keeps none.
  row.distanceShown = exact > 1;
  row.distance = row.distanceShown ? S.DistanceHistory[S.StepCount] : 0.0f;
  controls().LogAdd(LogRowText(S.StepCount, row, format_));
  controls().LogScroll(10);
  DetectCycle();
  history_.Record(S, explanation_.Lines(), row);
}

LogRow LogRowText(int step, const LoggedRow& row, const DecimalFormat& format) {
  LogRow text;
  text.cells[0] = std::to_string(step);
  text.cells[1] = std::to_string(row.position);
  if (row.shown == LoggedRow::Situation::Code) text.cells[2] = std::to_string(row.situation);
  if (row.shown == LoggedRow::Situation::Dashes) text.cells[2] = "---";
  if (row.distanceShown) text.cells[3] = format.FormatReal(RoundUpToHundredths(row.distance));
  return text;
}

void Execution::DetectCycle() {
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

void Execution::ClearProgressGraph() {
  canvas().Rectangle(Ctl::ProgressGraphImage, 0, 0, GraphWidth, GraphHeight);
  canvas().SetPenColor(Ctl::ProgressGraphImage, 0x000000);
  canvas().MoveTo(Ctl::ProgressGraphImage, 5, 0);
  canvas().LineTo(Ctl::ProgressGraphImage, 5, GraphHeight);
  canvas().MoveTo(Ctl::ProgressGraphImage, 0, GraphHeight - 5);
  canvas().LineTo(Ctl::ProgressGraphImage, GraphWidth, GraphHeight - 5);
  canvas().MoveTo(Ctl::ProgressGraphImage, 5, 0);
}

void Execution::RedrawProgressGraph() {
  ClearProgressGraph();
  canvas().SetPenColor(Ctl::ProgressGraphImage, 0x000000);
  for (int step = 1; step <= S.StepCount && step < HistorySlots; ++step)
    canvas().LineTo(Ctl::ProgressGraphImage, step + 5, GraphY(S.DistanceHistory[step]));
}

void Execution::UpdateRobotStatus() {
  canvas().ShowRobot(S.Robot.x, S.Robot.y, S.Heading);
  settings_.SetVisible(Ctl::RobotImage, true);
  controls().SetText(Ctl::DistanceLabel, DistanceText(S.Robot, S.Goal, format_));
  controls().SetText(Ctl::MinStepsLabel, MinStepsText(S.Robot, S.Goal));
}

std::string DistanceText(Cell robot, Cell goal, const DecimalFormat& format) {
  const float d = static_cast<float>(Distance(robot.x, robot.y, goal.x, goal.y));
  return format.FormatReal(RoundUpToHundredths(d));
}

std::string MinStepsText(Cell robot, Cell goal) {
  return std::to_string(std::abs(robot.x - goal.x) + std::abs(robot.y - goal.y));
}

}  // namespace tobrik
