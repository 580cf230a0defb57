// What the user sees of the robot's serial line: the port and its state, the last command written,
// the last chunk read and whether the reply machine took it, and how long a reply has been awaited.
// The robot link keeps it up to date; the window's status bar and the console's query `link` show it
// as one line of text. It only watches the protocol and changes nothing of it.
#pragma once

#include <optional>
#include <string>

#include "world/Ports.h"

namespace tobrik {

struct LinkStatus {
  bool unavailable = false;                // the port could not be opened (or RTS raised)
  char lastCommand = 0;                    // 0 until the first byte is written
  std::optional<std::string> lastReply;    // the last chunk read while "V reále" was selected
  bool replyAccepted = false;              // the reply machine applied lastReply to the maneuver
  std::optional<long long> awaitingSince;  // form clock (ms) of the command whose reply is awaited
  char awaitedCommand = 0;                 // that command (the release may have gone out since)
  bool heard = false;                      // a chunk has arrived since that command went out
  bool timedOut = false;                   // the time limit for that reply has passed
  bool reopened = false;                   // the port was opened again by itself after its device came back

  // A byte written to the line at time now. A step command (f, b, g, h) is answered by the robot, so
  // its reply is awaited from now on; a turn in place (l, r, t) is answered by nothing, so after it
  // nothing is awaited; the release (u) leaves the wait as it is.
  void Sent(char command, long long now);
  // A chunk read from the line; accepted when the reply machine applied it. An accepted reply ends the
  // wait; anything else leaves the program waiting as before.
  void Received(const std::string& chunk, bool accepted);
  // When the robot counts as silent: limit ms after the awaited command went out, while nothing at all
  // has come back since and the limit has not been reported yet. nullopt: no such moment ahead.
  std::optional<long long> ReplyDeadline(long long limit) const;
};

// The words of the status line and of the command bytes in one language. The Slovak words are the
// program's own; a catalogue of another language brings its own (control/Words.h).
struct LinkWords {
  const char* noRobot;          // "Robot: bez robota, príkazy sa nikam neodosielajú"
  const char* statusPrefix;     // "Robot: port "
  const char* portOpen;         // " otvorený"
  const char* portReopened;     // " znovu otvorený"
  const char* portUnavailable;  // " nie je k dispozícii"
  const char* portClosed;       // " zatvorený"
  const char* portDeviceGone;   // " zatvorený, zariadenie sa odpojilo"
  const char* nothingSent;      // "nič neodoslané"
  const char* sentPrefix;       // "odoslané "
  const char* replyPrefix;      // "odpoveď "
  const char* notAccepted;      // "neprijatá odpoveď"
  const char* awaitingPrefix;   // "čaká sa na odpoveď robota "
  const char* secondsSuffix;    // " s"
  const char* totalPrefix;      // " … (spolu "
  const char* totalSuffix;      // " bajtov)"
  // What the command bytes f, b, g, h, l, r, t, u ask of the robot.
  const char* commands[8];
  // What the replies say: forward done, backward done, obstacle ahead, obstacle behind.
  const char* replies[4];
};
extern const LinkWords SlovakLinkWords;

// The status line in Slovak, e.g. "Robot: port ttyS0 otvorený · odoslané f (krok vpred) · odpoveď EE
// (krok vpred vykonaný)", with "· čaká sa na odpoveď robota 7 s" while a reply is awaited at time now.
// An empty port name is no robot at all: "Robot: bez robota, príkazy sa nikam neodosielajú".
std::string FormatLinkStatus(const LinkStatus& status, const std::string& portName, SerialState state, long long now,
                             const LinkWords& words = SlovakLinkWords);

// A command byte as the user reads it: "f (krok vpred)".
std::string CommandText(char command, const LinkWords& words = SlovakLinkWords);

// A chunk as the user reads it: its bytes in hex when it is short, else its first bytes, "…" and its
// length, "55 55 55 55 55 55 55 55 … (spolu 4096 bajtov)", so that one line can always show it.
std::string ShownBytes(const std::string& chunk, const LinkWords& words = SlovakLinkWords);

// The bytes in hex, two upper-case digits each, separated by single blanks: "EE F0".
std::string HexBytes(const std::string& bytes);

}  // namespace tobrik
