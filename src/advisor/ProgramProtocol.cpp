/*
 * Turns text into values and back for the exchange with the user's program: a command line into
 * words, the run's state into a request, and one answer line into a kind with its text or
 * maneuver. The functions keep no state between calls; whatever spans several lines, such as
 * counting them or waiting, is the caller's task. Malformed input comes back as nullopt or as an
 * AnswerLine kind, and ReadAnswerLine passes free text through Printable before handing it on.
 */
#include "advisor/ProgramProtocol.h"

#include <charconv>

namespace tobrik::program {

std::optional<std::vector<std::string>> SplitCommandLine(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;  // a word has begun (an empty pair of quotes begins one too)
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == '\n') {
      if (inWord) words.push_back(std::move(word));
      // A moved-from string has an unspecified value, so it is emptied before the next word is
      // gathered.
      word.clear();
      inWord = false;
    } else if (c == '\\') {
      if (++i == line.size()) return std::nullopt;
      if (line[i] != '\n') {
        word += line[i];
        inWord = true;
      }
    } else if (c == '\'') {
      const size_t end = line.find('\'', i + 1);
      if (end == std::string_view::npos) return std::nullopt;
      word.append(line.substr(i + 1, end - i - 1));
      inWord = true;
      // Leaves i on the closing quote, which the loop's own ++i then steps over; text right after
      // it continues the same word.
      i = end;
    } else if (c == '"') {
      inWord = true;
      for (++i;; ++i) {
        if (i >= line.size()) return std::nullopt;
        if (line[i] == '"') break;
        // Before any other character the backslash stays, so "a\b" in double quotes yields all
        // three characters.
        if (line[i] == '\\' && i + 1 < line.size() && std::string_view("$`\"\\\n").find(line[i + 1]) != std::string_view::npos) {
          if (line[++i] != '\n') word += line[i];
        } else {
          word += line[i];
        }
      }
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(std::move(word));
  return words;
}

std::string QuoteWord(std::string_view word) {
  const auto plain = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("_@%+=:,./-").find(c) != std::string_view::npos;
  };
  // An empty word needs quotes, or it would vanish when the line is split again.
  bool quote = word.empty();
  for (char c : word) quote = quote || !plain(c);
  if (!quote) return std::string(word);
  std::string quoted = "'";
  // Single quotes cannot hold a single quote, so it closes them, adds an escaped one and reopens
  // them: it's becomes 'it'\''s'.
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string BuildRequest(const SharedState& s, int run, bool cycle) {
  std::string r;
  r.reserve(400);
  r += "run " + std::to_string(run) + "\n";
  r += "step " + std::to_string(s.StepCount) + "\n";
  r += "robot " + std::to_string(s.Robot.x) + " " + std::to_string(s.Robot.y) + " " + std::to_string(s.Heading) + "\n";
  r += "goal " + std::to_string(s.Goal.x) + " " + std::to_string(s.Goal.y) + "\n";
  if (cycle) r += "cycle\n";
  r += "map\n";
  // Rows go from the highest y down to 0, x rising within each, while RobotMap is indexed by x
  // first.
  for (int y = GridSize - 1; y >= 0; --y) {
    for (int x = 0; x < GridSize; ++x) {
      if (x) r += ' ';
      r += std::to_string(s.RobotMap[x][y]);
    }
    r += '\n';
  }
  r += "end\n";
  return r;
}

namespace {
// The number of a line's second word: digits only, nothing after them.
std::optional<long long> Number(std::string_view word) {
  // Twelve digits always fit a long long; a longer word is no number at all, so it ends as
  // NotAnAnswer and not as OutOfRange.
  if (word.empty() || word.size() > 12) return std::nullopt;
  long long value = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  // from_chars accepts a minus sign, hence the check of the first character; comparing end rejects
  // trailing text such as "3x".
  if (ec != std::errc() || end != word.data() + word.size() || word[0] == '-' || word[0] == '+') return std::nullopt;
  return value;
}
}  // namespace

AnswerLine ReadAnswerLine(std::string_view line, int heading) {
  AnswerLine a;
  const size_t blank = line.find(' ');
  const std::string_view head = line.substr(0, blank);
  // Only the first space is cut off, so "move  3" with two spaces leaves " 3", which Number
  // refuses.
  const std::string_view rest = blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
  if (line.find_first_not_of(" \t") == std::string_view::npos) return a;  // Blank
  if (head == "say" || head == "give-up") {
    a.kind = head == "say" ? AnswerLine::Say : AnswerLine::GiveUp;
    a.text = Printable(rest);
    return a;
  }
  if (head == "stay" && blank == std::string_view::npos) {
    a.kind = AnswerLine::Maneuver;
    a.maneuver = NoMove;
    return a;
  }
  // Set ahead of the checks, so each early return below reports it unless a more exact kind
  // replaces it.
  a.kind = AnswerLine::NotAnAnswer;
  if (head != "turn" && head != "move" && head != "maneuver") return a;
  const std::optional<long long> n = Number(rest);
  if (!n) return a;
  const long long most = head == "maneuver" ? 12 : 4;
  if (*n < 1 || *n > most) {
    a.kind = AnswerLine::OutOfRange;
    return a;
  }
  const int k = static_cast<int>(*n);
  if (head == "turn" && k == heading) {
    a.kind = AnswerLine::TurnToHeading;
    return a;
  }
  a.kind = AnswerLine::Maneuver;
  // k counts from 1: turn 1 gives FaceNorth itself, move 3 gives MoveNorth + 2, maneuver 12 gives
  // 112.
  a.maneuver = head == "turn" ? FaceNorth + k - 1 : head == "move" ? MoveNorth + k - 1 : 100 + k;
  return a;
}

std::string Printable(std::string_view line, size_t most) {
  std::string text;
  size_t end = line.size();
  if (end > most) {
    // line[end] is the first byte left out; if it continues a character, the cut moves back and
    // drops that character whole. With most 200 and a two-byte character at 199 and 200, end
    // becomes 199.
    end = most;
    // Back to the first byte of a UTF-8 character.
    while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) --end;
  }
  for (size_t i = 0; i < end; ++i) {
    const unsigned char c = static_cast<unsigned char>(line[i]);
    // Bytes from 0x80 up pass unchanged, which keeps UTF-8 text intact.
    text += (c < 0x20 && c != '\t') || c == 0x7F ? '?' : static_cast<char>(c);
  }
  if (end < line.size()) text += "…";
  return text;
}

}  // namespace tobrik::program
