// "Otestuj bludisko": is the goal reachable from what the robot knows to be free?
#include "world/Reachability.h"

#include <array>
#include <deque>

#include "world/Maze.h"

namespace tobrik {

int Maze::RevealFrontierCell() {
  Cell candidate{0, 0};
  for (int y = 1; y <= 12; ++y)
    for (int x = 1; x <= 12; ++x) {
      if (S.RobotMap[x][y] != Free) continue;
      for (Cell n : {Cell{x - 1, y}, Cell{x + 1, y}, Cell{x, y - 1}, Cell{x, y + 1}})
        if (InGrid(n.x, n.y) && S.RobotMap[n.x][n.y] == Unmapped) candidate = n;
    }
  if (candidate == S.Goal) return 3;
  if (candidate == Cell{0, 0}) return 0;
  // A revealed cell takes the true maze's code; anything but free counts as an obstacle, so that
  // every call maps one more cell and the test ends.
  S.RobotMap[candidate.x][candidate.y] = S.WorldGrid[candidate.x][candidate.y] == Free ? Free : Obstacle;
  return 1;
}

int Maze::TestReachability() {
  // Once the robot has stood on the goal its cell is known free: the goal has been reached.
  if (InGrid(S.Goal.x, S.Goal.y) && S.RobotMap[S.Goal.x][S.Goal.y] == Free) return 1;
  int result;
  while ((result = RevealFrontierCell()) == 1) {
  }
  return result == 3 ? 1 : 0;
}

void Maze::TestMaze() {
  host().Notify(TestReachability() == 1 ? msg::MazeHasSolution : msg::MazeHasNoSolution);
  events_.InitializeRun();
}

std::optional<int> ShortestPath(const Grid& world, Cell start, Cell goal) {
  // Breadth-first search: cells are reached in order of their distance from the start.
  const auto free = [&](Cell c) { return InGrid(c.x, c.y) && world[c.x][c.y] == Free; };
  if (!free(start) || !free(goal)) return std::nullopt;
  std::array<std::array<int, GridSize>, GridSize> distance;
  for (auto& column : distance) column.fill(-1);
  std::deque<Cell> queue{start};
  distance[start.x][start.y] = 0;
  while (!queue.empty()) {
    const Cell c = queue.front();
    queue.pop_front();
    if (c == goal) return distance[c.x][c.y];
    for (int d = North; d <= West; ++d) {
      const Cell n = Neighbour(c, d);
      if (!free(n) || distance[n.x][n.y] >= 0) continue;
      distance[n.x][n.y] = distance[c.x][c.y] + 1;
      queue.push_back(n);
    }
  }
  return std::nullopt;
}

}  // namespace tobrik
