// The physical robot's serial link: opening and closing the port, the commands that carry out the
// pending maneuver, the release command, and the machine that applies the robot's replies.
#pragma once

#include <string>

#include "robotlink/LinkStatus.h"
#include "world/Maps.h"
#include "world/Ports.h"
#include "world/RunEvents.h"
#include "world/Settings.h"
#include "world/SharedState.h"

namespace tobrik {

class Advisor;
class Explanation;
class Execution;
class Knowledge;

class RobotLink {
 public:
  RobotLink(SharedState& state, const Settings& settings, Controls& controls, Clock& clock, SerialLine& serial,
            Host& host, Explanation& explanation, Advisor& advisor, Execution& execution, Knowledge& knowledge,
            Maps& maps, RunEvents& events)
      : S(state),
        settings_(settings),
        controls_(controls),
        clock_(clock),
        serial_(serial),
        host_(host),
        explanation_(explanation),
        advisor_(advisor),
        execution_(execution),
        knowledge_(knowledge),
        maps_(maps),
        events_(events) {}

  // How long a reply is awaited before the robot counts as silent.
  static constexpr int DefaultReplyTimeLimit = 15000;

  LinkStatus Link;  // what the robot line shows the user

  // The window opens: the chosen port is opened; a port that cannot be opened is said in a notice and
  // the program runs on without its robot.
  void OpenPort();
  // The window closes: the port is closed.
  void ClosePort();
  // Another port chosen while the program runs ("Port robota…"; empty: no robot): closes the line,
  // and opens the new port as OpenPort does, with the same notice when it cannot be opened. The
  // status starts again with the new line.
  void ReopenPort(const std::string& name);
  // The line's device went away and the port was closed (a USB adapter unplugged, a virtual robot
  // ended): while it is still the chosen port, tries to open it again, quietly. True when it opened;
  // the status then says that the port was opened again.
  bool RetryGonePort();
  // The time limit (ms) for a reply of the robot; the window sets the one chosen in "Port robota…".
  int ReplyTimeLimit() const { return replyTimeLimit_; }
  void SetReplyTimeLimit(int milliseconds);
  // The alarm of the time limit: once nothing at all has come back for the limit since a step command
  // went out, automatic stepping stops, and a memo line and a notice say what was awaited and what to
  // do. A reply that comes later is taken as ever.
  void OnReplyAlarm();
  void SendPendingManeuver();
  // The release timer's tick: the release command "u" goes to the robot.
  void SendRelease();
  // Bytes from the robot wait on the line: up to `count` of them are read and applied.
  void ReceiveBytes(int count);
  // The robot line's status as one line of text, at the clock's present time, in the words given.
  std::string LinkStatusLine(const LinkWords& words = SlovakLinkWords) const;

 private:
  Controls& controls() { return controls_; }
  Clock& clock() { return clock_; }
  SerialLine& serial() { return serial_; }
  Host& host() { return host_; }
  void Write(char byte);
  // A step command went to a line that is not open: automatic stepping stops, and the first such step
  // since the line was chosen says so.
  void StepSentNowhere();
  void ArmReplyAlarm();

  SharedState& S;
  const Settings& settings_;
  Controls& controls_;
  Clock& clock_;
  SerialLine& serial_;
  Host& host_;
  Explanation& explanation_;
  Advisor& advisor_;
  Execution& execution_;
  Knowledge& knowledge_;
  Maps& maps_;
  RunEvents& events_;
  int replyTimeLimit_ = DefaultReplyTimeLimit;
  bool noRobotTold_ = false;  // the notice of a step sent nowhere has been shown for this line
};

}  // namespace tobrik
