// The robot line's status and its texts. Every text the user reads about the line's state is here.
#include "robotlink/LinkStatus.h"

#include <algorithm>

#include "robotlink/Commands.h"

namespace tobrik {
namespace {

// ---- texts --------------------------------------------------------------------------------------
constexpr const char* StatusPrefix = "Robot: port ";
constexpr const char* NoRobot = "Robot: bez robota, príkazy sa nikam neodosielajú";
constexpr const char* PortOpen = " otvorený";
constexpr const char* PortReopened = " znovu otvorený";
constexpr const char* PortUnavailable = " nie je k dispozícii";
constexpr const char* PortClosed = " zatvorený";
constexpr const char* PortDeviceGone = " zatvorený, zariadenie sa odpojilo";
constexpr const char* Separator = " · ";
constexpr const char* NothingSent = "nič neodoslané";
constexpr const char* SentPrefix = "odoslané ";
constexpr const char* ReplyPrefix = "odpoveď ";
constexpr const char* NotAccepted = "neprijatá odpoveď";
constexpr const char* AwaitingPrefix = "čaká sa na odpoveď robota ";
constexpr const char* SecondsSuffix = " s";
constexpr const char* TotalPrefix = " … (spolu ";
constexpr const char* TotalSuffix = " bajtov)";
// A longer chunk shows only its first bytes.
constexpr size_t ShownWhole = 8;

// What a command byte asks of the robot; nullptr for a byte that is no command.
const char* CommandMeaning(char command) {
  switch (command) {
    case CommandForward: return "krok vpred";
    case CommandBackward: return "krok vzad";
    case CommandLeftForward: return "otočenie vľavo a krok vpred";
    case CommandRightForward: return "otočenie vpravo a krok vpred";
    case CommandTurnLeft: return "otočenie vľavo";
    case CommandTurnRight: return "otočenie vpravo";
    case CommandHalfTurn: return "otočenie čelom vzad";
    case CommandRelease: return "uvoľnenie";
    default: return nullptr;
  }
}

// What a reply byte says; nullptr for a chunk that is no reply.
const char* ReplyMeaning(ReplyKind kind) {
  switch (kind) {
    case ReplyKind::ForwardDone: return "krok vpred vykonaný";
    case ReplyKind::BackwardDone: return "krok vzad vykonaný";
    case ReplyKind::ForwardBlocked: return "prekážka pred robotom";
    case ReplyKind::BackwardBlocked: return "prekážka za robotom";
    default: return nullptr;
  }
}

std::string ReplyText(const std::string& chunk, bool accepted) {
  std::string meaning;
  if (const char* m = ReplyMeaning(ClassifyReply(chunk))) meaning = m;
  if (!accepted) meaning += (meaning.empty() ? "" : ", ") + std::string(NotAccepted);
  return ShownBytes(chunk) + " (" + meaning + ")";
}

}  // namespace

std::string CommandText(char command) {
  const auto b = static_cast<unsigned char>(command);
  std::string text = (b >= 0x21 && b < 0x7f) ? std::string(1, command) : HexBytes(std::string(1, command));
  if (const char* meaning = CommandMeaning(command)) text += std::string(" (") + meaning + ")";
  return text;
}

std::string ShownBytes(const std::string& chunk) {
  if (chunk.size() <= ShownWhole) return HexBytes(chunk);
  return HexBytes(chunk.substr(0, ShownWhole)) + TotalPrefix + std::to_string(chunk.size()) + TotalSuffix;
}

void LinkStatus::Sent(char command, long long now) {
  lastCommand = command;
  reopened = false;
  const auto motion = MotionOf(command);
  if (!motion) return;
  if (motion->steps) {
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
  heard = true;
  if (accepted) awaitingSince.reset();
}

std::optional<long long> LinkStatus::ReplyDeadline(long long limit) const {
  if (!awaitingSince || heard || timedOut) return std::nullopt;
  return *awaitingSince + limit;
}

std::string FormatLinkStatus(const LinkStatus& status, const std::string& portName, SerialState state, long long now) {
  if (portName.empty()) return NoRobot;
  std::string line = StatusPrefix + portName;
  if (status.unavailable) return line + PortUnavailable;
  if (state == SerialState::DeviceGone) return line + PortDeviceGone;
  if (state != SerialState::Open) return line + PortClosed;
  line += status.reopened ? PortReopened : PortOpen;
  line += Separator;
  // While a reply is awaited, the command it answers, not the release that may have gone out since.
  const char shown = status.awaitingSince ? status.awaitedCommand : status.lastCommand;
  line += shown ? SentPrefix + CommandText(shown) : std::string(NothingSent);
  if (status.lastReply) line += Separator + (ReplyPrefix + ReplyText(*status.lastReply, status.replyAccepted));
  if (status.awaitingSince) {
    const long long seconds = std::max(0LL, now - *status.awaitingSince) / 1000;
    line += Separator + (AwaitingPrefix + std::to_string(seconds) + SecondsSuffix);
  }
  return line;
}

std::string HexBytes(const std::string& bytes) {
  static constexpr char Digits[] = "0123456789ABCDEF";
  std::string text;
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (!text.empty()) text += ' ';
    text += Digits[b >> 4];
    text += Digits[b & 0x0F];
  }
  return text;
}

}  // namespace tobrik
