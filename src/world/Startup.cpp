// Start-up, the random generator and the reset of a run.
#include "world/Core.h"

namespace tobrik {

// The order matters: InitializeRun copies S.Goal into the temporary goal, so it comes last, after
// the generator is seeded and the maze is made.
void Core::Construct(uint32_t seed) {
  Seed(seed);
  InitializeGenotype();
  GenerateMaze(0);
  InitializeRun();
}

// Gives 0..n-1, for example a draw of 10 with n = 4 gives 2. For n of 0 or less it gives 0 without
// drawing, which also avoids a division by zero.
int Core::Random(int n) {
  if (n <= 0) return 0;
  return static_cast<int>(rng_() % static_cast<uint32_t>(n));
}

void Core::ResetRobotMap() {
  for (int x = 0; x < GridSize; ++x)
    for (int y = 0; y < GridSize; ++y)
      S.RobotMap[x][y] = (x == 0 || y == 0 || x == 12 || y == 12) ? Obstacle : Unmapped;
  S.RobotMap[1][1] = Free;
  canvas().ClearMap(Ctl::ArrayImage);
}

void Core::InitializeRun() {
  ReadRecoveryMethod();
  ReadPrimaryMethod();
  ReadMetrics();
  controls().LogClear();
  S.CycleDetected = 0;
  S.StepExecuted = 1;
  S.TemporaryGoalActive = 0;
  S.GeneModificationCount = 0;
  controls().SetText(Ctl::ModifyAmmountLabel, "0 krát");
  S.GeneStats.fill(0);
  ClearProgressGraph();
  S.StepCount = 0;
  S.CycleWindowLength = 0;
  S.SituationHistoryCount = 0;
  S.TemporaryGoalCount = 0;
  RefreshGenotypeGrid();
  S.Robot = {1, 1};
  S.Heading = North;
  // The temporary goal starts on the goal itself, with TemporaryGoalActive still 0.
  S.TemporaryGoal = S.Goal;
  ResetRobotMap();
  DrawRobotMap();
  DrawWorldMap();
  UpdateRobotStatus();
  canvas().ClearSituation();
}

}  // namespace tobrik
