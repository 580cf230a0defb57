// The robot line's status and its texts. Every text the user reads about the line's state is here.
#include "robotlink/LinkStatus.h"

#include <algorithm>

#include "robotlink/Commands.h"

namespace tobrik {

// ---- texts --------------------------------------------------------------------------------------
const LinkWords SlovakLinkWords = {
    "Robot: bez robota, príkazy sa nikam neodosielajú",
    "Robot: port ",
    " otvorený",
    " znovu otvorený",
    " nie je k dispozícii",
    " zatvorený",
    " zatvorený, zariadenie sa odpojilo",
    "nič neodoslané",
    "odoslané ",
    "odpoveď ",
    "neprijatá odpoveď",
    "čaká sa na odpoveď robota ",
    " s",
    " … (spolu ",
    " bajtov)",
    {"krok vpred", "krok vzad", "otočenie vľavo a krok vpred", "otočenie vpravo a krok vpred", "otočenie vľavo",
     "otočenie vpravo", "otočenie čelom vzad", "uvoľnenie"},
    {"krok vpred vykonaný", "krok vzad vykonaný", "prekážka pred robotom", "prekážka za robotom"},
};

namespace {

// A longer chunk shows only its first bytes.
constexpr size_t ShownWhole = 8;

// What a command byte asks of the robot; nullptr for a byte that is no command.
const char* CommandMeaning(char command, const LinkWords& words) {
  // The cases follow the order of LinkWords::commands (f, b, g, h, l, r, t, u), so another
  // language's catalogue must list its texts in that order.
  switch (command) {
    case CommandForward: return words.commands[0];
    case CommandBackward: return words.commands[1];
    case CommandLeftForward: return words.commands[2];
    case CommandRightForward: return words.commands[3];
    case CommandTurnLeft: return words.commands[4];
    case CommandTurnRight: return words.commands[5];
    case CommandHalfTurn: return words.commands[6];
    case CommandRelease: return words.commands[7];
    default: return nullptr;
  }
}

// What a reply byte says; nullptr for a chunk that is no reply.
const char* ReplyMeaning(ReplyKind kind, const LinkWords& words) {
  switch (kind) {
    case ReplyKind::ForwardDone: return words.replies[0];
    case ReplyKind::BackwardDone: return words.replies[1];
    case ReplyKind::ForwardBlocked: return words.replies[2];
    case ReplyKind::BackwardBlocked: return words.replies[3];
    default: return nullptr;
  }
}

// Puts the bytes first and the meaning in brackets, with the refusal added after it: a lone EE
// that was not applied gives "EE (krok vpred vykonaný, neprijatá odpoveď)", while 55 has no
// meaning and gives "55 (neprijatá odpoveď)".
std::string ReplyText(const std::string& chunk, bool accepted, const LinkWords& words) {
  std::string meaning;
  if (const char* m = ReplyMeaning(ClassifyReply(chunk), words)) meaning = m;
  if (!accepted) meaning += (meaning.empty() ? "" : ", ") + std::string(words.notAccepted);
  return ShownBytes(chunk, words) + " (" + meaning + ")";
}

}  // namespace

std::string CommandText(char command, const LinkWords& words) {
  const auto b = static_cast<unsigned char>(command);
  // Printable bytes except the blank show as themselves; others show as hex, so a carriage return
  // reads 0D.
  std::string text = (b >= 0x21 && b < 0x7f) ? std::string(1, command) : HexBytes(std::string(1, command));
  if (const char* meaning = CommandMeaning(command, words)) text += std::string(" (") + meaning + ")";
  return text;
}

std::string ShownBytes(const std::string& chunk, const LinkWords& words) {
  // Eight bytes are still shown whole; nine show the first eight and the total 9.
  if (chunk.size() <= ShownWhole) return HexBytes(chunk);
  return HexBytes(chunk.substr(0, ShownWhole)) + words.totalPrefix + std::to_string(chunk.size()) + words.totalSuffix;
}

void LinkStatus::Sent(char command, long long now) {
  lastCommand = command;
  reopened = false;
  const auto motion = MotionOf(command);
  // The release has no motion and returns here: lastCommand is then u, but awaitedCommand and the
  // running wait stay those of the step before it.
  if (!motion) return;
  if (motion->steps) {
    // A new step restarts the wait and clears both flags, since either one left set would make
    // ReplyDeadline answer nullopt.
    awaitingSince = now;
    awaitedCommand = command;
    heard = false;
    timedOut = false;
  } else {
    awaitingSince.reset();
  }
}

void LinkStatus::Received(const std::string& chunk, bool accepted) {
  lastReply = chunk;
  replyAccepted = accepted;
  // Set even for a refused chunk: the robot is not silent, so ReplyDeadline has nothing more to
  // report, although awaitingSince stays set and the status line keeps counting.
  heard = true;
  if (accepted) awaitingSince.reset();
}

std::optional<long long> LinkStatus::ReplyDeadline(long long limit) const {
  if (!awaitingSince || heard || timedOut) return std::nullopt;
  // Sent at 10000 with a limit of 5000, the deadline is 15000 on the same clock as Sent's now.
  return *awaitingSince + limit;
}

std::string FormatLinkStatus(const LinkStatus& status, const std::string& portName, SerialState state, long long now,
                             const LinkWords& words) {
  if (portName.empty()) return words.noRobot;
  std::string line = words.statusPrefix + portName;
  // Tested before the state, as a port that failed to open would otherwise be described by its
  // state alone.
  if (status.unavailable) return line + words.portUnavailable;
  if (state == SerialState::DeviceGone) return line + words.portDeviceGone;
  if (state != SerialState::Open) return line + words.portClosed;
  line += status.reopened ? words.portReopened : words.portOpen;
  const std::string separator = " · ";
  line += separator;
  // While a reply is awaited, the command it answers, not the release that may have gone out since.
  const char shown = status.awaitingSince ? status.awaitedCommand : status.lastCommand;
  line += shown ? words.sentPrefix + CommandText(shown, words) : std::string(words.nothingSent);
  if (status.lastReply)
    line += separator + (words.replyPrefix + ReplyText(*status.lastReply, status.replyAccepted, words));
  if (status.awaitingSince) {
    // Whole seconds, rounded down: 7999 ms gives 7. A now earlier than the start counts as 0.
    const long long seconds = std::max(0LL, now - *status.awaitingSince) / 1000;
    line += separator + (words.awaitingPrefix + std::to_string(seconds) + words.secondsSuffix);
  }
  return line;
}

std::string HexBytes(const std::string& bytes) {
  static constexpr char Digits[] = "0123456789ABCDEF";
  std::string text;
  for (const char c : bytes) {
    // Without the cast a byte such as EE could be negative as a char, and b >> 4 would index
    // outside Digits; as unsigned, EE gives 14 and 14.
    const auto b = static_cast<unsigned char>(c);
    if (!text.empty()) text += ' ';
    text += Digits[b >> 4];
    text += Digits[b & 0x0F];
  }
  return text;
}

}  // namespace tobrik
