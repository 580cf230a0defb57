#include "robotlink/VirtualRobot.h"

#include "robotlink/Commands.h"

namespace tobrik {

VirtualRobot::VirtualRobot(const Grid& maze, Cell cell, int heading, LineFaults faults)
    : maze_(maze), cell_(cell), heading_(ValidHeading(heading) ? heading : North), faults_(faults), rng_(faults.seed) {}

std::string VirtualRobot::Execute(char command) {
  const auto motion = MotionOf(command);
  if (!motion) return {};  // the release command and unknown bytes: nothing to do, nothing to say
  heading_ = TurnedBy(heading_, motion->turn);
  if (!motion->steps) return {};  // turns in place are not answered

  const int direction = motion->backward ? TurnedBy(heading_, 2) : heading_;
  const Cell target = Neighbour(cell_, direction);
  if (InGrid(target.x, target.y) && maze_[target.x][target.y] == Free) {
    cell_ = target;
    return std::string(1, static_cast<char>(motion->backward ? ReplyBackwardDone : ReplyForwardDone));
  }
  const unsigned char first = motion->backward ? ReplyBackwardBlockedFirst : ReplyForwardBlockedFirst;
  const int variant = blockedCount_++ % 3;
  return std::string(1, static_cast<char>(first + variant));
}

bool VirtualRobot::Chance(double probability) {
  // A uniform number in [0, 1) from the generator's values 1 .. 2^31 - 2, the same on every machine.
  const double u = static_cast<double>(rng_() - std::minstd_rand::min()) /
                   static_cast<double>(std::minstd_rand::max() - std::minstd_rand::min() + 1);
  return u < probability;
}

std::string VirtualRobot::Answer(char command) {
  std::string reply = Execute(command);
  if (reply.empty()) return {};
  // Three draws for every reply, so that switching one fault on does not change when the others occur.
  const bool lost = Chance(faults_.lose);
  const bool garbled = Chance(faults_.garble);
  const bool glued = Chance(faults_.glue);
  if (lost) return {};
  if (garbled) reply = std::string(1, GarbledByte);
  if (held_.empty() && glued) {
    held_ = reply;
    return {};
  }
  reply = held_ + reply;
  held_.clear();
  return reply;
}

}  // namespace tobrik
