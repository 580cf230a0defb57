// All state of a run of the robot and of the maze it runs in.
#pragma once

#include <array>
#include <cstdint>

namespace tobrik {

constexpr int GridSize = 13;       // cells 0..12 on both axes, ring included
constexpr int HistorySlots = 999;  // slots 0..998 of each history array
constexpr int LastHistorySlot = HistorySlots - 1;

// Codes held by a grid cell.
enum CellCode : int {
  Unmapped = 0,
  Free = 1,
  Obstacle = 2,
  VirtualObstacle = 12,
};

// Robot headings: turning right adds 1, turning left subtracts 1, both wrapping in 1..4.
enum Heading : int {
  North = 1,
  East = 2,
  South = 3,
  West = 4,
};

// Values of PendingManeuver that have a name of their own.
enum ManeuverValue : int {
  NoManeuver = 0,
  FaceNorth = 1,
  FaceEast = 2,
  FaceSouth = 3,
  FaceWest = 4,
  NoMove = 10,
  MoveNorth = 11,
  MoveEast = 12,
  MoveSouth = 13,
  MoveWest = 14,
  NoDirection = 99,
};

struct Cell {
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

constexpr Cell NoTemporaryGoal{99, 99};

using Grid = std::array<std::array<int32_t, GridSize>, GridSize>;  // indexed [x][y]

// The fields of the run that are one cell, one number or one flag, in the order the console's state
// query prints them: the record the replay keeps of every step (StepHistory), and the part of the
// run that world/RunFieldTable.h names for the console. A new field of that kind belongs here and
// needs a row there (a static_assert checks that every field has one).
struct RunFields {
  Cell Robot{};
  int32_t Heading = 0;
  Cell Goal{};
  Cell TemporaryGoal{};
  int32_t PendingManeuver = 0;
  int32_t StepCount = 0;
  int32_t CycleWindowLength = 0;
  int32_t SituationHistoryCount = 0;
  int32_t TemporaryGoalCount = 0;
  int32_t GeneModificationCount = 0;
  int32_t PrimaryMethod = 1;
  int32_t RecoveryMethod = 1;
  int32_t Metrics = 2;
  uint8_t CycleDetected = 0;
  uint8_t StepExecuted = 1;
  uint8_t TemporaryGoalActive = 0;
  int32_t LinkPhase = 0;
};

// The whole run: its fields above, the two maps, the knowledge base and the histories.
struct SharedState : RunFields {
  Grid WorldGrid{};
  Grid RobotMap{};
  std::array<int32_t, 32> Genotype{};
  std::array<int32_t, 32> GeneStats{};
  std::array<float, HistorySlots> DistanceHistory{};
  std::array<int32_t, HistorySlots> PositionHistory{};
  std::array<int32_t, HistorySlots> SituationHistory{};
};

// Cell number used by the step log and the cycle detection: row first.
constexpr int32_t PositionCode(int x, int y) { return y * 13 + x; }

constexpr bool InGrid(int x, int y) { return x >= 0 && x < GridSize && y >= 0 && y < GridSize; }
constexpr bool InInterior(int x, int y) { return x >= 1 && x <= 11 && y >= 1 && y <= 11; }

constexpr int TurnedRight(int heading) { return heading == 4 ? 1 : heading + 1; }
constexpr int TurnedLeft(int heading) { return heading == 1 ? 4 : heading - 1; }
constexpr int Reversed(int heading) { return TurnedRight(TurnedRight(heading)); }

// The cell next to (x, y) in an absolute direction 1..4; (x, y) itself for any other value.
constexpr Cell Neighbour(Cell c, int direction) {
  switch (direction) {
    case North: return {c.x, c.y + 1};
    case East: return {c.x + 1, c.y};
    case South: return {c.x, c.y - 1};
    case West: return {c.x - 1, c.y};
    default: return c;
  }
}

}  // namespace tobrik
