// The physical robot's serial link: opening and closing the port, the commands that carry out the
// pending maneuver, the release command, and the machine that applies the robot's replies.
#pragma once

#include <string>

#include "robotlink/LinkStatus.h"
#include "world/Ports.h"
#include "world/SharedState.h"

namespace tobrik {

class Advisor;
class Execution;
class Knowledge;
class MapViews;
class WindowActions;

class RobotLink {
 public:
  RobotLink(SharedState& state, Controls& controls, Clock& clock, SerialLine& serial, Host& host, Advisor& advisor,
            Execution& execution, Knowledge& knowledge, MapViews& views, WindowActions& window)
      : S(state),
        controls_(controls),
        clock_(clock),
        serial_(serial),
        host_(host),
        advisor_(advisor),
        execution_(execution),
        knowledge_(knowledge),
        views_(views),
        window_(window) {}

  LinkStatus Link;  // what the robot line shows the user

  void FormCreate();
  void FormClose();
  // Another port chosen while the program runs ("Port robota…"; empty: no robot): closes the line,
  // and opens the new port as FormCreate does, with the same notice when it cannot be opened. The
  // status starts again with the new line.
  void ReopenPort(const std::string& name);
  void SendPendingManeuver();
  void ReleaseTimerTimer();
  void ComPort1RxChar(int count);
  // The robot line's status as one line of text, at the clock's present time.
  std::string LinkStatusLine() const;

 private:
  Controls& controls() { return controls_; }
  Clock& clock() { return clock_; }
  SerialLine& serial() { return serial_; }
  Host& host() { return host_; }
  void Write(char byte);
  void OpenPort();

  SharedState& S;
  Controls& controls_;
  Clock& clock_;
  SerialLine& serial_;
  Host& host_;
  Advisor& advisor_;
  Execution& execution_;
  Knowledge& knowledge_;
  MapViews& views_;
  WindowActions& window_;
};

}  // namespace tobrik
