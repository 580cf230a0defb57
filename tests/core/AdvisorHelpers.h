// Small map builders and checks for the advisor's tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Fixture.h"

namespace tobrik::test {

// Every interior cell of the robot's map set to code; the ring stays an obstacle.
inline void FillMap(Program& p, int code) {
  for (int x = 1; x <= 11; ++x)
    for (int y = 1; y <= 11; ++y) p.S().RobotMap[x][y] = code;
}

inline void MapCells(Program& p, std::initializer_list<Cell> cells, int code) {
  for (Cell c : cells) p.S().RobotMap[c.x][c.y] = code;
}

// The goal as the window holds it: in SharedState and in the two goal fields, which redrawing the goal
// marker reads back.
inline void PlaceGoal(Program& p, Cell goal) {
  p.S().Goal = goal;
  p.core.EditField(Ctl::XDestinationEdit, std::to_string(goal.x));
  p.core.EditField(Ctl::YDestinationEdit, std::to_string(goal.y));
}

// Both dead-end detectors off, so that a request reads the map exactly as the test built it.
inline void DetectorsOff(Program& p) {
  p.core.settings.SetChecked(Ctl::BlindHolesCheckBox, false);
  p.core.settings.SetChecked(Ctl::ZonesCheckBox, false);
}

inline bool Contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The last n lines of the explanation.
inline std::vector<std::string> LastLines(const Program& p, size_t n) {
  const auto& memo = p.form.Memo();
  return {memo.end() - static_cast<std::ptrdiff_t>(std::min(n, memo.size())), memo.end()};
}

// The letter of the last tile drawn on interior cell c of a map view.
inline char TileAt(const Program& p, Ctl image, Cell c) { return p.form.Tiles(image)[11 - c.y][c.x - 1]; }

}  // namespace tobrik::test
