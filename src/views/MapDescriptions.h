// The two map views and the situation picture in words, for those who cannot see them: what each
// picture shows, as messages that the catalogue of the window's language words. Like the pictures,
// they come from the live run or from a step of the run looked at again; they change nothing.
#pragma once

#include <vector>

#include "world/Messages.h"
#include "world/SharedState.h"

namespace tobrik {

// What the robot's map shows: the robot and its heading, the goal (and the temporary goal steered
// to while it is active), and how many cells are mapped free, mapped as obstacles (virtual ones
// included) and not mapped yet.
std::vector<Message> DescribeRobotMap(const RunFields& fields, const Grid& robotMap);
// The true maze (the model): its goal and how many obstacles and free cells it has. Hidden in the
// human test mode, it says only that it is hidden.
std::vector<Message> DescribeModel(const RunFields& fields, const Grid& world, bool hidden);
// A map row by row, from the top row (11) down: the columns of its obstacles and, for the robot's
// map, of its unmapped cells. Nothing for the model while it is hidden.
std::vector<Message> MapRows(const Grid& map, bool robotMap, bool hidden = false);
// The situation picture: the code it shows and what each of its five cells holds.
std::vector<Message> DescribeSituation(int code);

}  // namespace tobrik
