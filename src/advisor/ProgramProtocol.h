// The protocol between the method "Vlastný program" and the user's program, in pure functions: the
// command line split into words as a shell splits them (without running one), the request built from
// the run, and one line of the answer read.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/SharedState.h"

namespace tobrik::program {

// The most say lines one answer may have, and the most bytes of one line (without its LF).
inline constexpr int MaxSays = 100;
inline constexpr int MaxLineBytes = 4096;
// The time limit of one answer unless one is chosen.
inline constexpr int DefaultTimeLimitMs = 2000;

// The words of a command line as a POSIX shell splits them: blanks separate words; a backslash outside
// quotes keeps the next character as it is; '…' keeps everything up to the next '; "…" keeps everything
// but a backslash before $ ` " \ or a newline. Nothing is expanded. nullopt for an unclosed quote or a
// backslash at the very end.
std::optional<std::vector<std::string>> SplitCommandLine(std::string_view line);
// A word written so that SplitCommandLine reads it back: as it is when it needs no quoting, else in
// single quotes.
std::string QuoteWord(std::string_view word);

// One request for the run as it stands: run R, step, robot, goal, cycle (when raised), the robot's map.
std::string BuildRequest(const SharedState& s, int run, bool cycle);

// One line of an answer, read.
struct AnswerLine {
  enum Kind {
    Blank,       // ignored
    Say,         // text: one line of the explanation
    Maneuver,    // maneuver: the PendingManeuver it asks for
    GiveUp,      // text: the notice
    NotAnAnswer, // none of the above
    OutOfRange,  // a number out of its range
    TurnToHeading,
  } kind = Blank;
  std::string text;
  int maneuver = 0;
  bool Final() const { return kind == Maneuver || kind == GiveUp; }
};
// Reads one line (without its LF; a CR before it already removed) for a robot facing heading.
AnswerLine ReadAnswerLine(std::string_view line, int heading);

// A line as a notice or the explanation shows it: control characters (but tab) become '?', and a
// line longer than `most` bytes is cut at a character's boundary with "…".
std::string Printable(std::string_view line, size_t most = 4096);

}  // namespace tobrik::program
