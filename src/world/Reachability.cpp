// "Otestuj bludisko": is the goal reachable from what the robot knows to be free?
#include "world/Core.h"

namespace tobrik {

int Core::RevealFrontierCell() {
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

int Core::TestReachability() {
  // Once the robot has stood on the goal its cell is known free: the goal has been reached.
  if (InGrid(S.Goal.x, S.Goal.y) && S.RobotMap[S.Goal.x][S.Goal.y] == Free) return 1;
  int result;
  while ((result = RevealFrontierCell()) == 1) {
  }
  return result == 3 ? 1 : 0;
}

void Core::TestArrayModelClick() {
  form().Notify(TestReachability() == 1 ? "Bludisko má riešenie" : "Bludisko nemá riešenie");
  InitializeRun();
}

}  // namespace tobrik
