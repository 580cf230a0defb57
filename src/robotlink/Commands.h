// The bytes of the robot's serial protocol, seen from both ends: the command that makes the robot
// turn, move or perform a catalogue maneuver, what each command byte makes the robot do, and the
// reply row that the program applies for a maneuver in progress. The reply machine of the core, the
// virtual robot and the tests share these tables.
#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

#include "knowledge/Maneuvers.h"
#include "world/SharedState.h"

namespace tobrik {

// ---- command bytes ------------------------------------------------------------------------------
inline constexpr char CommandForward = 'f';       // one step forward
inline constexpr char CommandBackward = 'b';      // one step backward, heading unchanged
inline constexpr char CommandLeftForward = 'g';   // quarter turn left, then one step forward
inline constexpr char CommandRightForward = 'h';  // quarter turn right, then one step forward
inline constexpr char CommandTurnLeft = 'l';      // quarter turn left in place
inline constexpr char CommandTurnRight = 'r';     // quarter turn right in place
inline constexpr char CommandHalfTurn = 't';      // half turn in place
inline constexpr char CommandRelease = 'u';       // release

// ---- reply bytes --------------------------------------------------------------------------------
inline constexpr unsigned char ReplyForwardDone = 0xEE;
inline constexpr unsigned char ReplyBackwardDone = 0xF0;
inline constexpr unsigned char ReplyForwardBlockedFirst = 0xE6;   // E6, E7, E8
inline constexpr unsigned char ReplyBackwardBlockedFirst = 0xE9;  // E9, EA, EB

enum class ReplyKind { None, ForwardDone, BackwardDone, ForwardBlocked, BackwardBlocked };

// The kind of a received chunk. Only a chunk of exactly one reply byte is a reply; anything else
// (no byte, two replies read together, line noise) is None.
constexpr ReplyKind ClassifyReply(std::string_view chunk) {
  if (chunk.size() != 1) return ReplyKind::None;
  const auto b = static_cast<unsigned char>(chunk[0]);
  if (b == ReplyForwardDone) return ReplyKind::ForwardDone;
  if (b == ReplyBackwardDone) return ReplyKind::BackwardDone;
  if (b >= ReplyForwardBlockedFirst && b < ReplyForwardBlockedFirst + 3) return ReplyKind::ForwardBlocked;
  if (b >= ReplyBackwardBlockedFirst && b < ReplyBackwardBlockedFirst + 3) return ReplyKind::BackwardBlocked;
  return ReplyKind::None;
}

constexpr bool ValidHeading(int heading) { return heading >= North && heading <= West; }

// The heading after quarterTurns quarter turns to the right (negative: to the left).
constexpr int TurnedBy(int heading, int quarterTurns) { return ((heading - 1 + quarterTurns) % 4 + 4) % 4 + 1; }

// Where target lies as seen from heading, in quarter turns to the right: 0 ahead, 1 right, 2 behind,
// 3 left.
constexpr int QuarterTurnsTo(int heading, int target) { return ((target - heading) % 4 + 4) % 4; }

// ---- what a command makes the robot do ----------------------------------------------------------
struct CommandMotion {
  int turn = 0;           // quarter turns to the right made first (negative: to the left)
  bool steps = false;     // then one step...
  bool backward = false;  // ...backward instead of forward
};

// The motion of a command byte; nullopt for the release command and for bytes that are no command.
constexpr std::optional<CommandMotion> MotionOf(char command) {
  switch (command) {
    case CommandForward: return CommandMotion{0, true, false};
    case CommandBackward: return CommandMotion{0, true, true};
    case CommandLeftForward: return CommandMotion{-1, true, false};
    case CommandRightForward: return CommandMotion{1, true, false};
    case CommandTurnLeft: return CommandMotion{-1, false, false};
    case CommandTurnRight: return CommandMotion{1, false, false};
    case CommandHalfTurn: return CommandMotion{2, false, false};
    default: return std::nullopt;
  }
}

// ---- commands for what the advisor asks -------------------------------------------------------
// The command that turns the robot in place from heading to target: 'r', 't' or 'l'; 0 when the
// robot already faces target or either value is no heading.
constexpr char TurnCommand(int heading, int target) {
  if (!ValidHeading(heading) || !ValidHeading(target)) return 0;
  switch (QuarterTurnsTo(heading, target)) {
    case 1: return CommandTurnRight;
    case 2: return CommandHalfTurn;
    case 3: return CommandTurnLeft;
    default: return 0;
  }
}

struct MoveCommand {
  char byte = 0;
  int heading = 0;  // the robot's heading once the command has been carried out
};

// The command that moves the robot one cell in the absolute direction (1..4) from heading: ahead
// 'f', to the right 'h', to the left 'g' (each facing the direction afterwards), behind 'b' (the
// robot backs into the cell and keeps its heading). nullopt when either value is no heading.
constexpr std::optional<MoveCommand> MoveCommandFor(int heading, int direction) {
  if (!ValidHeading(heading) || !ValidHeading(direction)) return std::nullopt;
  switch (QuarterTurnsTo(heading, direction)) {
    case 0: return MoveCommand{CommandForward, direction};
    case 1: return MoveCommand{CommandRightForward, direction};
    case 2: return MoveCommand{CommandBackward, heading};
    default: return MoveCommand{CommandLeftForward, direction};
  }
}

// The command byte that carries out one leg of a maneuver: a quarter turn (1 to the right, -1 to
// the left, 0 none), then one step forward or backward; 0 when no command does that.
constexpr char LegCommand(int turn, bool backward) {
  for (const char command : {CommandForward, CommandBackward, CommandLeftForward, CommandRightForward}) {
    const auto motion = MotionOf(command);
    if (motion->turn == turn && motion->steps && motion->backward == backward) return command;
  }
  return 0;
}

struct ManeuverCommands {
  char first = 0;
  char second = 0;  // 0 for the one-command maneuvers 101..104
};

// The commands of a catalogue maneuver, PendingManeuver 101..112, one for each leg of its entry in
// knowledge/Maneuvers.h; they do not depend on the heading.
constexpr std::optional<ManeuverCommands> ManeuverCommandsFor(int pendingManeuver) {
  const Maneuver* maneuver = CatalogueManeuver(pendingManeuver);
  if (!maneuver) return std::nullopt;
  return ManeuverCommands{LegCommand(maneuver->turn, maneuver->backward),
                          maneuver->thenTurn != 0 ? LegCommand(maneuver->thenTurn, false) : char{0}};
}

// Every leg of every catalogue maneuver is a single command of the robot.
static_assert(std::ranges::all_of(ManeuverCatalogue, [](const Maneuver& m) {
  return LegCommand(m.turn, m.backward) != 0 && (m.thenTurn == 0 || LegCommand(m.thenTurn, false) != 0);
}));

// ---- the reply the program waits for ------------------------------------------------------------
// What a reply means while a maneuver is in progress: the cell the robot stepped to or was blocked
// from, the heading it has afterwards, and whether a second command follows a done reply.
struct ReplyRow {
  int direction = 0;     // absolute direction of the step for the moves 11..14; 0: given by motion
  CommandMotion motion;  // the command that was sent, for the catalogue maneuvers
  char next = 0;         // the command sent after a done reply; 0: the maneuver ends there

  // A move 11..14 accepts both forward and backward replies: the move table sends either kind.
  bool AcceptsForward() const { return direction != 0 || !motion.backward; }
  bool AcceptsBackward() const { return direction != 0 || motion.backward; }
  bool Done(ReplyKind kind) const {
    return (kind == ReplyKind::ForwardDone && AcceptsForward()) ||
           (kind == ReplyKind::BackwardDone && AcceptsBackward());
  }
  bool Blocked(ReplyKind kind) const {
    return (kind == ReplyKind::ForwardBlocked && AcceptsForward()) ||
           (kind == ReplyKind::BackwardBlocked && AcceptsBackward());
  }
};

// The row for the state (PendingManeuver, LinkPhase); nullopt when the state waits for no reply.
inline std::optional<ReplyRow> ReplyRowFor(int pendingManeuver, int linkPhase) {
  if (pendingManeuver >= MoveNorth && pendingManeuver <= MoveWest) return ReplyRow{pendingManeuver - 10, {}, 0};
  const auto commands = ManeuverCommandsFor(pendingManeuver);
  if (!commands) return std::nullopt;
  char sent = commands->first;
  char next = commands->second;
  if (commands->second != 0) {
    if (linkPhase == 2) {
      sent = commands->second;
      next = 0;
    } else if (linkPhase != 1) {
      return std::nullopt;
    }
  }
  return ReplyRow{0, *MotionOf(sent), next};
}

struct ReplyStep {
  int direction = 0;  // absolute direction of the cell the robot stepped to or was blocked from
  int heading = 0;    // the robot's heading afterwards
};

// Where a row takes a robot with heading h. A move 11..14 keeps h (it was set when the command went
// out); a maneuver turns first and needs a valid heading, nullopt otherwise.
inline std::optional<ReplyStep> ResolveReplyStep(const ReplyRow& row, int h) {
  if (row.direction != 0) return ReplyStep{row.direction, h};
  if (!ValidHeading(h)) return std::nullopt;
  const int turned = TurnedBy(h, row.motion.turn);
  return ReplyStep{row.motion.backward ? TurnedBy(turned, 2) : turned, turned};
}

}  // namespace tobrik
