// A started program with "V reále" selected, as the robot link's tests use it.
#pragma once

#include <string>

#include "Fixture.h"

namespace tobrik::test {

constexpr int LinkTrack = 4000;  // the speed track: robot intervals are 6000 - 4000
constexpr int BlockedInterval = 6000 - LinkTrack;
constexpr int UntouchedInterval = 1234;  // RealTimer's interval before the test, to see it kept

// Empty maze, robot at (5, 5), RealTimer off, StepExecuted lowered, nothing printed yet; the serial
// line open, as the window's creation opens it.
struct RealityProgram : Program {
  RealityProgram() {
    core.Open();
    EmptyMaze();
    core.settings.SetChecked(Ctl::SimulateRadioButton, false);
    core.settings.SetChecked(Ctl::RealityRadioButton, true);
    core.MoveTrack(LinkTrack);
    form.SetTimerEnabled(Timer::RealTimer, false);
    form.SetTimerInterval(Timer::RealTimer, UntouchedInterval);
    S().Robot = {5, 5};
    S().StepExecuted = 0;
    form.Printed.clear();
  }
  void Place(Cell c, int heading, int maneuver, int phase) {
    S().Robot = c;
    S().Heading = heading;
    S().PendingManeuver = maneuver;
    S().LinkPhase = phase;
  }
  // The bytes written to the serial line since the last call.
  std::string Sent() {
    std::string bytes;
    for (const auto& line : form.Printed)
      if (line.rfind("sent: ", 0) == 0) bytes += line.substr(6);
    form.Printed.clear();
    return bytes;
  }
};

}  // namespace tobrik::test
