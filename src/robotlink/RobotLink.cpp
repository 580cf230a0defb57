// The physical robot's serial link: opening and closing the port, the commands that carry out the
// pending maneuver, the release command, and the machine that applies the robot's replies.
#include <algorithm>
#include <string>

#include "robotlink/Commands.h"
#include "world/Core.h"

namespace tobrik {
namespace {
constexpr const char* LinkCaption = "Tobrik ROBOT";
constexpr const char* StepDone = "Navrhovaný krok bol vykonaný";

void Write(Core& core, LinkStatus& link, char byte) {
  core.serial().SerialWrite(std::string(1, byte));
  link.Sent(byte, core.clock().ClockMilliseconds());
}

bool IsTwoCommandManeuver(int pendingManeuver) { return pendingManeuver >= 105 && pendingManeuver <= 112; }
}  // namespace

void Core::FormCreate() {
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

void Core::FormClose() { serial().SerialClose(); }

void Core::SendPendingManeuver() {
  const int pending = S.PendingManeuver;
  if (pending == NoManeuver) {
    SuggestStepClick();
    return;
  }
  if (pending == NoMove) clock().SetTimerEnabled(Timer::RealTimer, true);
  RefreshGenotypeGrid();

  if (pending >= FaceNorth && pending <= FaceWest) {
    // Nothing is sent when the robot already faces that way; no timer then, and an automatic run
    // waits there. A heading that is none of the four sends nothing either and is replaced.
    if (const char turn = TurnCommand(S.Heading, pending)) {
      Write(*this, Link, turn);
      clock().SetTimerInterval(Timer::RealTimer, 6000 - controls().TrackPosition());
      clock().SetTimerEnabled(Timer::RealTimer, true);
    }
    S.Heading = pending;
  } else if (pending >= MoveNorth && pending <= MoveWest) {
    // The heading changes as soon as the command goes out; the reply moves the robot.
    if (const auto move = MoveCommandFor(S.Heading, pending - 10)) {
      Write(*this, Link, move->byte);
      S.Heading = move->heading;
    }
  } else if (const auto commands = ManeuverCommandsFor(pending)) {
    Write(*this, Link, commands->first);
    if (commands->second != 0) S.LinkPhase = 1;
  }
  // NoMove, NoDirection and any other value send nothing; PendingManeuver stays until the reply to a
  // move or maneuver clears it, or the next suggestion overwrites it.
}

void Core::ReleaseTimerTimer() {
  Write(*this, Link, CommandRelease);
  clock().SetTimerEnabled(Timer::ReleaseTimer, false);
}

void Core::ComPort1RxChar(int count) {
  // While the model is selected the bytes stay waiting on the line.
  if (!controls().Checked(Ctl::RealityRadioButton)) return;
  // The chunk is whatever the port hands over; it may be shorter than announced.
  const std::string chunk = serial().SerialRead(std::max(count, 0));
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
  if (!chunk.empty()) Link.Received(chunk, step.has_value());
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
      UpdateRobotStatus();
      DrawRobotMap();
    } else if (blocked && onMap) {
      S.RobotMap[target.x][target.y] = Obstacle;
    }
    heading = step->heading;

    if (moved && row->next != 0) {
      // The first part of a two-command maneuver is done: send the second and wait for its reply.
      S.LinkPhase = 2;
      Write(*this, Link, row->next);
    } else {
      if (IsTwoCommandManeuver(S.PendingManeuver)) S.LinkPhase = 0;
      S.PendingManeuver = NoManeuver;
      if (!moved) clock().SetTimerInterval(Timer::RealTimer, 6000 - controls().TrackPosition());
      clock().SetTimerEnabled(Timer::RealTimer, true);
    }
  }

  // Every reply byte is a step of the robot, whether or not the state waited for it.
  if (kind != ReplyKind::None) RecordStep();
  S.Heading = heading;

  DrawRobotMap();
  UpdateRobotStatus();
  DrawSituationPicture(ComputeSituationCode(S.Robot.x, S.Robot.y));
  controls().MemoClear();
  controls().MemoAdd(StepDone);
  // A chunk the machine did not apply leaves the robot somewhere the map may not show; say so.
  if (!chunk.empty() && !step) controls().MemoAdd(UnexpectedReplyLine(chunk));
  S.StepExecuted = 1;
  if (reachedGoal) AnnounceGoalInTestMode();
}

std::string Core::LinkStatusLine() const {
  return FormatLinkStatus(Link, ports_.serial.SerialPortName(), ports_.serial.SerialLineState(),
                          ports_.clock.ClockMilliseconds());
}

}  // namespace tobrik
