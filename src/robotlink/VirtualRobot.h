// A robot without hardware: it stands in a true maze, carries out the one-byte commands and answers
// them as the physical robot does. The console attaches it to the in-memory serial line and
// tobrik-robot puts it behind a pseudo-terminal. Faults of the line (lost, garbled and glued replies)
// can be switched on; they are drawn from a seeded generator, so a run can be repeated exactly.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "world/SharedState.h"

namespace tobrik {

struct LineFaults {
  double lose = 0;    // probability that a reply never arrives
  double garble = 0;  // probability that a reply arrives as the byte 0x55
  double glue = 0;    // probability that a reply is held back and arrives together with the next one
  uint32_t seed = 1;
};

class VirtualRobot {
 public:
  static constexpr char GarbledByte = 0x55;

  // maze holds 1 for a free cell; anything else, and everything beyond the 13 x 13 grid, blocks.
  // A heading that is none of the four becomes north.
  explicit VirtualRobot(const Grid& maze, Cell cell = {1, 1}, int heading = North, LineFaults faults = {});

  // The reply bytes sent for one command byte; empty when the command has no reply, when the reply
  // was lost, or when it is held back to be glued to the next one.
  std::string Answer(char command);

  Cell Position() const { return cell_; }
  int Heading() const { return heading_; }

 private:
  // The robot's own reply to a command, before the line has had its say.
  std::string Execute(char command);
  bool Chance(double probability);

  Grid maze_;
  Cell cell_;
  int heading_;
  LineFaults faults_;
  std::minstd_rand rng_;
  int blockedCount_ = 0;  // the three blocked codes of each kind are used in turn
  std::string held_;      // a reply held back to be glued to the next one
};

}  // namespace tobrik
