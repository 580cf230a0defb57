// The physical robot's serial link: opening and closing the port, the commands that carry out the
// pending maneuver, the release command, and the machine that applies the robot's replies.
#include "robotlink/RobotLink.h"

#include <algorithm>
#include <string>

#include "advisor/Advisor.h"
#include "execution/Execution.h"
#include "knowledge/Knowledge.h"
#include "robotlink/Commands.h"
#include "world/Explanation.h"

namespace tobrik {
namespace {
constexpr const char* LinkCaption = "Tobrik ROBOT";

bool IsTwoCommandManeuver(int pendingManeuver) {
  const auto commands = ManeuverCommandsFor(pendingManeuver);
  return commands && commands->second != 0;
}
}  // namespace

void RobotLink::ClosePort() { serial().SerialClose(); }

void RobotLink::ReopenPort(const std::string& name) {
  serial().SerialClose();
  serial().SerialSetPortName(name);
  // Nothing has been sent on the new line yet, and no reply of the old one will come over it.
  Link = LinkStatus{};
  noRobotTold_ = false;
  ArmReplyAlarm();
  OpenPort();
}

bool RobotLink::RetryGonePort() {
  if (serial().SerialLineState() != SerialState::DeviceGone || serial().SerialPortName().empty()) return false;
  try {
    serial().SerialOpen();
    serial().SerialSetRTS(true);
  } catch (const PlatformError&) {
    return false;  // not back yet; the line stays gone and is tried again later
  }
  Link.reopened = true;
  noRobotTold_ = false;
  return true;
}

void RobotLink::SetReplyTimeLimit(int milliseconds) {
  replyTimeLimit_ = std::max(1, milliseconds);
  ArmReplyAlarm();
}

void RobotLink::ArmReplyAlarm() { clock().SetReplyAlarm(Link.ReplyDeadline(replyTimeLimit_)); }

void RobotLink::OnReplyAlarm() {
  const auto deadline = Link.ReplyDeadline(replyTimeLimit_);
  if (!deadline || clock().ClockMilliseconds() < *deadline) return ArmReplyAlarm();
  Link.timedOut = true;
  clock().SetReplyAlarm(std::nullopt);
  // Stopped before the notice: the box lets the timers through while it is open.
  events_.StopAutoStepping();
  clock().SetTimerEnabled(Timer::AutoStepTimerReal, false);
  const Message silent = msg::NoReplyFromRobot(Link.awaitedCommand, (replyTimeLimit_ + 999) / 1000);
  explanation_.Add(silent);
  host().Notify(silent);
}

void RobotLink::OpenPort() {
  // Without a robot there is nothing to open and nothing to report; writes then go nowhere.
  if (serial().SerialPortName().empty()) return;
  const Message unavailable = msg::PortUnavailable(serial().SerialPortName());
  try {
    serial().SerialOpen();
    serial().SerialSetRTS(true);
  } catch (const PlatformError&) {
    // The program runs on without the robot; the model works as usual.
    Link.unavailable = true;
    host().NotifyError(LinkCaption, unavailable);
  }
}

void RobotLink::SendPendingManeuver() {
  const int pending = S.PendingManeuver;
  if (pending == NoManeuver) {
    advisor_.SuggestStep();
    return;
  }
  if (pending == NoMove) clock().SetTimerEnabled(Timer::RealTimer, true);
  knowledge_.RefreshGenotypeGrid();

  bool sent = false;
  if (pending >= FaceNorth && pending <= FaceWest) {
    // Nothing is sent when the robot already faces that way; no timer then, and an automatic run
    // waits there. A heading that is none of the four sends nothing either and is replaced.
    if (const char turn = TurnCommand(S.Heading, pending)) {
      Write(turn);
      sent = true;
      clock().SetTimerInterval(Timer::RealTimer, 6000 - settings_.Speed());
      clock().SetTimerEnabled(Timer::RealTimer, true);
    }
    S.Heading = pending;
  } else if (pending >= MoveNorth && pending <= MoveWest) {
    // The heading changes as soon as the command goes out; the reply moves the robot.
    if (const auto move = MoveCommandFor(S.Heading, pending - 10)) {
      Write(move->byte);
      S.Heading = move->heading;
      sent = true;
    }
  } else if (const auto commands = ManeuverCommandsFor(pending)) {
    Write(commands->first);
    if (commands->second != 0) S.LinkPhase = 1;
    sent = true;
  }
  // NoMove, NoDirection and any other value send nothing; PendingManeuver stays until the reply to a
  // move or maneuver clears it, or the next suggestion overwrites it.
  if (sent && serial().SerialLineState() != SerialState::Open) StepSentNowhere();
}

void RobotLink::SendRelease() {
  Write(CommandRelease);
  clock().SetTimerEnabled(Timer::ReleaseTimer, false);
}

void RobotLink::ReceiveBytes(int count) {
  // While the model is selected the bytes stay waiting on the line.
  if (!settings_.InReality()) return;
  // The chunk is whatever the port hands over; it may be shorter than announced, and it is never
  // longer than the line keeps.
  const std::string chunk = serial().SerialRead(std::clamp(count, 0, MaxWaitingBytes));
  const int h = S.Heading;
  int heading = h;
  const ReplyKind kind = ClassifyReply(chunk);

  const std::optional<ReplyRow> row = ReplyRowFor(S.PendingManeuver, S.LinkPhase);
  const bool done = row && row->Done(kind);
  const bool blocked = row && row->Blocked(kind);
  // A maneuver that turns before its step needs to know the heading; with none of the four there is
  // no cell to apply the reply to, and the reply is only recorded.
  const std::optional<ReplyStep> step = (done || blocked) ? ResolveReplyStep(*row, h) : std::nullopt;
  // Before a second command goes out, which starts a wait of its own.
  if (!chunk.empty()) {
    Link.Received(chunk, step.has_value());
    ArmReplyAlarm();
  }
  bool reachedGoal = false;
  if (step) {
    const Cell target = Neighbour(S.Robot, step->direction);
    // The robot's answers are trusted, but a step off the 13 x 13 map has no cell to go to: such a
    // done reply is refused, the robot stays, and the maneuver ends as if it had been blocked.
    const bool onMap = InGrid(target.x, target.y);
    const bool moved = done && onMap;
    if (moved) {
      reachedGoal = !(S.Robot == S.Goal) && target == S.Goal;
      S.Robot = target;
      S.RobotMap[target.x][target.y] = Free;
      execution_.UpdateRobotStatus();
      maps_.DrawRobotMap();
    } else if (blocked && onMap) {
      S.RobotMap[target.x][target.y] = Obstacle;
    }
    heading = step->heading;

    if (moved && row->next != 0) {
      // The first part of a two-command maneuver is done: send the second and wait for its reply.
      S.LinkPhase = 2;
      Write(row->next);
    } else {
      if (IsTwoCommandManeuver(S.PendingManeuver)) S.LinkPhase = 0;
      S.PendingManeuver = NoManeuver;
      if (!moved) clock().SetTimerInterval(Timer::RealTimer, 6000 - settings_.Speed());
      clock().SetTimerEnabled(Timer::RealTimer, true);
    }
  }

  // Every reply byte is a step of the robot, whether or not the state waited for it.
  if (kind != ReplyKind::None) execution_.RecordStep();
  S.Heading = heading;

  maps_.DrawRobotMap();
  execution_.UpdateRobotStatus();
  maps_.painter().DrawSituationPicture(knowledge_.ComputeSituationCode(S.Robot.x, S.Robot.y));
  explanation_.Clear();
  explanation_.Add(Message{MessageId::StepExecuted});
  // A chunk the machine did not apply leaves the robot somewhere the map may not show; say so.
  if (!chunk.empty() && !step) explanation_.Add(Message{MessageId::UnexpectedReply, {}, chunk});
  S.StepExecuted = 1;
  if (reachedGoal) events_.AnnounceGoalInTestMode();
}

std::string RobotLink::LinkStatusLine(const LinkWords& words) const {
  return FormatLinkStatus(Link, serial_.SerialPortName(), serial_.SerialLineState(), clock_.ClockMilliseconds(), words);
}

void RobotLink::Write(char byte) {
  serial().SerialWrite(std::string(1, byte));
  Link.Sent(byte, clock().ClockMilliseconds());
  ArmReplyAlarm();
}

void RobotLink::StepSentNowhere() {
  // "Bez robota", or a port that could not be opened or has gone: an automatic run would otherwise
  // stand at this step with nothing said.
  events_.StopAutoStepping();
  clock().SetTimerEnabled(Timer::AutoStepTimerReal, false);
  if (noRobotTold_) return;
  noRobotTold_ = true;
  host().Notify(msg::NoRobotConnected);
}

}  // namespace tobrik
