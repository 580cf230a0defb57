/*
 * Reduces the 11 by 11 interior of a grid to counts or column lists and wraps them in messages,
 * leaving the wording to whoever turns those into text. The public functions read only their
 * arguments, so they need no order of calls. One shared test decides what is an obstacle, virtual
 * ones included, which keeps totals and row lists in agreement.
 */
#include "views/MapDescriptions.h"

#include <string>

namespace tobrik {
namespace {

bool Blocked(int code) { return code == Obstacle || code == VirtualObstacle; }

void Append(std::string& list, int column) {
  if (!list.empty()) list += ", ";
  list += std::to_string(column);
}

}  // namespace

std::vector<Message> DescribeRobotMap(const RunFields& fields, const Grid& robotMap) {
  int free = 0, obstacles = 0, unmapped = 0;
  for (int x = 1; x <= 11; ++x)
    for (int y = 1; y <= 11; ++y) {
      // Any code that is neither blocked nor Free lands in unmapped, so the three totals add up to
      // 121.
      const int code = robotMap[x][y];
      if (Blocked(code))
        ++obstacles;
      else if (code == Free)
        ++free;
      else
        ++unmapped;
    }
  std::vector<Message> words{msg::RobotPlace(fields.Robot, fields.Heading), msg::GoalPlace(fields.Goal)};
  if (fields.TemporaryGoalActive && fields.TemporaryGoal != NoTemporaryGoal)
    words.push_back(msg::TemporaryGoalPlace(fields.TemporaryGoal));
  words.push_back(msg::RobotMapCounts(free, obstacles, unmapped));
  return words;
}

std::vector<Message> DescribeModel(const RunFields& fields, const Grid& world, bool hidden) {
  if (hidden) return {msg::ModelHidden};
  int obstacles = 0;
  for (int x = 1; x <= 11; ++x)
    for (int y = 1; y <= 11; ++y)
      if (Blocked(world[x][y])) ++obstacles;
  return {msg::GoalPlace(fields.Goal), msg::ModelCounts(obstacles, 11 * 11 - obstacles)};
}

std::vector<Message> MapRows(const Grid& map, bool robotMap, bool hidden) {
  std::vector<Message> rows;
  if (hidden) return rows;
  for (int y = 11; y >= 1; --y) {
    // Columns are gathered from left to right: obstacles at x = 2 and x = 5 give "2, 5", and a row
    // without obstacles leaves the string empty.
    std::string obstacles, unmapped;
    for (int x = 1; x <= 11; ++x) {
      if (Blocked(map[x][y]))
        Append(obstacles, x);
      else if (robotMap && map[x][y] != Free)
        Append(unmapped, x);
    }
    rows.push_back(msg::MapRow(y, robotMap, obstacles, unmapped));
  }
  return rows;
}

std::vector<Message> DescribeSituation(int code) { return {msg::SituationInWords(code)}; }

}  // namespace tobrik
