// Paths through the true maze.
#pragma once

#include <optional>

#include "world/SharedState.h"

namespace tobrik {

// The number of steps of a shortest path from start to goal through the free cells of the true maze,
// moving between 4-neighbours; nullopt when the goal cannot be reached.
std::optional<int> ShortestPath(const Grid& world, Cell start, Cell goal);

}  // namespace tobrik
