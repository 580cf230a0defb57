#include "console/Console.h"

#include <charconv>
#include <ostream>
#include <sstream>

#include "robotlink/VirtualRobot.h"

namespace tobrik {
namespace {

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The rest of the line after its first n words, as typed (leading blanks removed).
std::string RestAfter(const std::string& line, int n) {
  size_t pos = 0;
  for (int i = 0; i < n; ++i) {
    pos = line.find_first_not_of(" \t", pos);
    if (pos == std::string::npos) return {};
    pos = line.find_first_of(" \t", pos);
    if (pos == std::string::npos) return {};
  }
  pos = line.find_first_not_of(" \t", pos);
  return pos == std::string::npos ? std::string() : line.substr(pos);
}

long long Number(const std::string& word, long long low, long long high) {
  long long value = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (ec != std::errc() || end != word.data() + word.size()) throw ConsoleError("'" + word + "' is not a whole number");
  if (value < low || value > high)
    throw ConsoleError("'" + word + "' is out of range " + std::to_string(low) + ".." + std::to_string(high));
  return value;
}

Ctl Control(const std::string& name) {
  const auto c = ControlByName(name);
  if (!c) throw ConsoleError("no control named '" + name + "'");
  return *c;
}

void NeedWords(const std::vector<std::string>& words, size_t n) {
  if (words.size() != n) throw ConsoleError("'" + words[0] + "' takes " + std::to_string(n - 1) + " argument(s)");
}

// One key of the key command as a code point: one UTF-8 character, Enter or Backspace.
int KeyCode(const std::string& key) {
  if (key == "Enter") return 13;
  if (key == "Backspace") return 8;
  const auto* b = reinterpret_cast<const unsigned char*>(key.data());
  const size_t n = key.size();
  if (n == 1 && b[0] < 0x80) return b[0];
  if (n == 2 && (b[0] & 0xE0) == 0xC0) return ((b[0] & 0x1F) << 6) | (b[1] & 0x3F);
  if (n == 3 && (b[0] & 0xF0) == 0xE0) return ((b[0] & 0x0F) << 12) | ((b[1] & 0x3F) << 6) | (b[2] & 0x3F);
  if (n == 4 && (b[0] & 0xF8) == 0xF0)
    return ((b[0] & 0x07) << 18) | ((b[1] & 0x3F) << 12) | ((b[2] & 0x3F) << 6) | (b[3] & 0x3F);
  throw ConsoleError("a key is one character, Enter or Backspace, not '" + key + "'");
}

void RemoveLastCharacter(std::string& text) {
  if (text.empty()) return;
  size_t i = text.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
  text.erase(i);
}

std::string Flag(uint8_t f) { return f ? "1" : "0"; }

}  // namespace

Console::Console(const std::string& pictureFolder, uint32_t seed, std::ostream& out)
    : out_(out), form_(pictureFolder), core_(form_), seed_(seed) {
  form_.Attach(&core_);
  form_.Print = [this](const std::string& line) { PrintLine(line); };
}

Console::~Console() = default;

void Console::PrintLine(const std::string& line) { out_ << line << '\n'; }

void Console::Start() {
  core_.Construct(seed_);
  core_.FormCreate();
}

bool Console::Execute(const std::string& line) {
  const auto words = Words(line);
  if (words.empty() || words[0][0] == '#') return true;
  static const char* const queries[] = {"state", "memo", "log", "map", "genotype", "show", "timers", "tiles", "link"};
  for (const char* q : queries)
    if (words[0] == q) {
      Query(words);
      return true;
    }
  try {
    Action(words, line);
  } catch (const PlatformError& e) {
    PrintLine(std::string("notice: ") + e.what());
  }
  form_.DeliverReplies();
  return !form_.Closed();
}

void Console::Action(const std::vector<std::string>& words, const std::string& line) {
  const std::string& command = words[0];
  if (command == "click") {
    NeedWords(words, 2);
    core_.Click(Control(words[1]));
  } else if (command == "key") {
    NeedWords(words, 3);
    const Ctl c = Control(words[1]);
    int key = KeyCode(words[2]);
    try {
      switch (c) {
        case Ctl::ObstacleAmmountEdit: core_.ObstacleAmmountEditKeyPress(key); break;
        case Ctl::XDestinationEdit: core_.XDestinationEditKeyPress(key); break;
        case Ctl::YDestinationEdit: core_.YDestinationEditKeyPress(key); break;
        default:
          if (Info(c).kind != Kind::Edit) throw ConsoleError("'" + words[1] + "' is not an edit field");
      }
    } catch (const PlatformError&) {
      // A handler that fails discards the typed character, but Backspace still edits the field, as
      // in the window: a field holding no number can always be corrected.
      if (key == 8) {
        std::string text = form_.Text(c);
        RemoveLastCharacter(text);
        form_.SetText(c, text);
      }
      throw;
    }
    std::string text = form_.Text(c);
    if (key == 8)
      RemoveLastCharacter(text);
    else if (key >= 32)
      text += words[2];
    form_.SetText(c, text);
  } else if (command == "text") {
    if (words.size() < 2) throw ConsoleError("'text' takes a field name");
    const Ctl c = Control(words[1]);
    if (Info(c).kind != Kind::Edit) throw ConsoleError("'" + words[1] + "' is not an edit field");
    form_.SetText(c, RestAfter(line, 2));
  } else if (command == "leave") {
    NeedWords(words, 2);
    switch (Control(words[1])) {
      case Ctl::ObstacleAmmountEdit: core_.ObstacleAmmountEditExit(); break;
      case Ctl::XDestinationEdit: core_.XDestinationEditExit(); break;
      case Ctl::YDestinationEdit: core_.YDestinationEditExit(); break;
      default: break;
    }
  } else if (command == "track") {
    NeedWords(words, 2);
    form_.SetTrackPosition(static_cast<int>(Number(words[1], INT32_MIN, INT32_MAX)));
  } else if (command == "mouse") {
    NeedWords(words, 4);
    MouseButton button;
    if (words[1] == "left")
      button = MouseButton::Left;
    else if (words[1] == "right")
      button = MouseButton::Right;
    else if (words[1] == "middle")
      button = MouseButton::Middle;
    else
      throw ConsoleError("mouse button is left, right or middle");
    core_.ArrayModelImageMouseDown(button, static_cast<int>(Number(words[2], -100000, 100000)),
                                   static_cast<int>(Number(words[3], -100000, 100000)));
  } else if (command == "dialog") {
    if (words.size() < 2) throw ConsoleError("'dialog' takes a path or cancel");
    const std::string path = RestAfter(line, 1);
    if (path == "cancel")
      form_.QueueDialogAnswer(std::nullopt);
    else
      form_.QueueDialogAnswer(path);
  } else if (command == "advance") {
    NeedWords(words, 2);
    form_.Advance(Number(words[1], 0, 1000LL * 60 * 60 * 24 * 365));
  } else if (command == "rx") {
    if (words.size() < 2) throw ConsoleError("'rx' takes at least one byte");
    std::string bytes;
    for (size_t i = 1; i < words.size(); ++i) {
      unsigned value = 0;
      const auto& w = words[i];
      const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), value, 16);
      if (w.size() != 2 || ec != std::errc() || end != w.data() + w.size())
        throw ConsoleError("a byte is two hex digits, not '" + w + "'");
      bytes += static_cast<char>(value);
    }
    form_.Receive(bytes);
  } else if (command == "robot") {
    NeedWords(words, 2);
    if (words[1] == "on")
      RobotOn();
    else if (words[1] == "off") {
      robot_.reset();
      form_.OnSerialByte = nullptr;
    } else
      throw ConsoleError("'robot' takes on or off");
  } else if (command == "seed") {
    NeedWords(words, 2);
    core_.Seed(static_cast<uint32_t>(Number(words[1], 0, UINT32_MAX)));
  } else if (command == "poke") {
    Poke(words);
  } else {
    throw ConsoleError("unknown command '" + command + "'");
  }
}

void Console::RobotOn() {
  robot_ = std::make_unique<VirtualRobot>(core_.S.WorldGrid, core_.S.Robot, core_.S.Heading);
  form_.OnSerialByte = [this](char c) { return robot_->Answer(c); };
}

void Console::Poke(const std::vector<std::string>& words) {
  if (words.size() < 3) throw ConsoleError("'poke' takes a field and a value");
  SharedState& s = core_.S;
  const std::string& field = words[1];
  auto value = [&](size_t i, long long low = INT32_MIN, long long high = INT32_MAX) {
    if (i >= words.size()) throw ConsoleError("'poke " + field + "' needs more values");
    return static_cast<int32_t>(Number(words[i], low, high));
  };
  auto cell = [&](Cell& c, bool allowNone) {
    NeedWords(words, 4);
    const int x = value(2), y = value(3);
    if (!(InGrid(x, y) || (allowNone && Cell{x, y} == NoTemporaryGoal)))
      throw ConsoleError("cell " + std::to_string(x) + " " + std::to_string(y) + " is outside the grid");
    c = {x, y};
  };
  auto scalar = [&](int32_t& f) {
    NeedWords(words, 3);
    f = value(2);
  };
  auto flag = [&](uint8_t& f) {
    NeedWords(words, 3);
    f = static_cast<uint8_t>(value(2, 0, 1));
  };
  if (field == "Robot")
    cell(s.Robot, false);
  else if (field == "Goal")
    cell(s.Goal, false);
  else if (field == "TemporaryGoal")
    cell(s.TemporaryGoal, true);
  else if (field == "Heading")
    scalar(s.Heading);
  else if (field == "PendingManeuver")
    scalar(s.PendingManeuver);
  else if (field == "StepCount") {
    NeedWords(words, 3);
    s.StepCount = value(2, 0, LastHistorySlot);
  } else if (field == "CycleWindowLength") {
    NeedWords(words, 3);
    s.CycleWindowLength = value(2, 0, s.StepCount);
  } else if (field == "SituationHistoryCount") {
    NeedWords(words, 3);
    s.SituationHistoryCount = value(2, 0, HistorySlots);
  } else if (field == "TemporaryGoalCount")
    scalar(s.TemporaryGoalCount);
  else if (field == "GeneModificationCount")
    scalar(s.GeneModificationCount);
  else if (field == "PrimaryMethod")
    scalar(s.PrimaryMethod);
  else if (field == "RecoveryMethod")
    scalar(s.RecoveryMethod);
  else if (field == "Metrics")
    scalar(s.Metrics);
  else if (field == "CycleDetected")
    flag(s.CycleDetected);
  else if (field == "StepExecuted")
    flag(s.StepExecuted);
  else if (field == "TemporaryGoalActive")
    flag(s.TemporaryGoalActive);
  else if (field == "LinkPhase")
    scalar(s.LinkPhase);
  else if (field == "RobotMap" || field == "WorldGrid") {
    NeedWords(words, 5);
    (field == "RobotMap" ? s.RobotMap : s.WorldGrid)[value(2, 0, 12)][value(3, 0, 12)] = value(4);
  } else if (field == "Genotype") {
    NeedWords(words, 4);
    s.Genotype[value(2, 0, 31)] = value(3);
  } else {
    throw ConsoleError("no field named '" + field + "'");
  }
}

void Console::Query(const std::vector<std::string>& words) {
  const std::string& q = words[0];
  const SharedState& s = core_.S;
  if (q == "state") {
    NeedWords(words, 1);
    auto cell = [](Cell c) { return std::to_string(c.x) + "," + std::to_string(c.y); };
    PrintLine("Robot " + cell(s.Robot));
    PrintLine("Heading " + std::to_string(s.Heading));
    PrintLine("Goal " + cell(s.Goal));
    PrintLine("TemporaryGoal " + cell(s.TemporaryGoal));
    PrintLine("PendingManeuver " + std::to_string(s.PendingManeuver));
    PrintLine("StepCount " + std::to_string(s.StepCount));
    PrintLine("CycleWindowLength " + std::to_string(s.CycleWindowLength));
    PrintLine("SituationHistoryCount " + std::to_string(s.SituationHistoryCount));
    PrintLine("TemporaryGoalCount " + std::to_string(s.TemporaryGoalCount));
    PrintLine("GeneModificationCount " + std::to_string(s.GeneModificationCount));
    PrintLine("PrimaryMethod " + std::to_string(s.PrimaryMethod));
    PrintLine("RecoveryMethod " + std::to_string(s.RecoveryMethod));
    PrintLine("Metrics " + std::to_string(s.Metrics));
    PrintLine("CycleDetected " + Flag(s.CycleDetected));
    PrintLine("StepExecuted " + Flag(s.StepExecuted));
    PrintLine("TemporaryGoalActive " + Flag(s.TemporaryGoalActive));
    PrintLine("LinkPhase " + std::to_string(s.LinkPhase));
  } else if (q == "memo") {
    NeedWords(words, 1);
    for (const auto& line : form_.Memo()) PrintLine("memo: " + line);
  } else if (q == "log") {
    NeedWords(words, 1);
    for (const auto& row : form_.Log()) {
      std::string line = "log: ";
      for (size_t i = 0; i < row.cells.size(); ++i) {
        if (i) line += '\t';
        line += row.cells[i].value_or("");
      }
      PrintLine(line);
    }
  } else if (q == "map") {
    NeedWords(words, 2);
    if (words[1] != "robot" && words[1] != "world") throw ConsoleError("'map' takes robot or world");
    const Grid& g = words[1] == "robot" ? s.RobotMap : s.WorldGrid;
    for (int y = 12; y >= 0; --y) {
      std::string line;
      for (int x = 0; x < GridSize; ++x) line += (x ? " " : "") + std::to_string(g[x][y]);
      PrintLine(line);
    }
  } else if (q == "genotype") {
    NeedWords(words, 1);
    for (int row = 0; row < 4; ++row) {
      std::string line;
      for (int c = 0; c < 33; ++c) line += (c ? " " : "") + form_.Cell(Ctl::GenotypeGrid, c, row);
      PrintLine(line);
    }
  } else if (q == "show") {
    NeedWords(words, 2);
    const Ctl c = Control(words[1]);
    const Kind kind = Info(c).kind;
    std::string text;
    if (kind == Kind::Label || kind == Kind::Button || kind == Kind::Group || kind == Kind::Radio ||
        kind == Kind::Check || kind == Kind::Menu || kind == Kind::MenuItem || kind == Kind::Edit ||
        kind == Kind::Track)
      text = form_.Text(c);
    std::string line = words[1] + " | " + text;
    if (kind == Kind::Radio || kind == Kind::Check) line += form_.Checked(c) ? " | checked" : " | unchecked";
    line += form_.Visible(c) ? " | visible" : " | hidden";
    PrintLine(line);
  } else if (q == "timers") {
    NeedWords(words, 1);
    for (int i = 0; i < TimerCount; ++i) {
      const Timer t = static_cast<Timer>(i);
      PrintLine(std::string(TimerName(t)) + (form_.TimerEnabled(t) ? " on " : " off ") +
                std::to_string(form_.TimerInterval(t)));
    }
  } else if (q == "tiles") {
    NeedWords(words, 2);
    const Ctl c = Control(words[1]);
    if (c != Ctl::ArrayImage && c != Ctl::ArrayModelImage)
      throw ConsoleError("'tiles' takes ArrayImage or ArrayModelImage");
    for (const auto& row : form_.Tiles(c)) PrintLine(row);
  } else if (q == "link") {
    NeedWords(words, 1);
    PrintLine("link: " + core_.LinkStatusLine());
  }
}

}  // namespace tobrik
