/*
 * Runs a line-based command language on top of the program: Execute splits a line into words,
 * finds the command in a table, checks how many words follow it and calls the handler listed
 * there. Action handlers drive the core or the form, while query handlers print through PrintLine,
 * reading the step that history shows or the live run when it shows none. Misuse of a command is
 * thrown as ConsoleError; a PlatformError from a command that is not a query becomes a "notice:"
 * line and the session goes on. Start hands over the seed kept by the constructor, separately from
 * construction.
 */
#include "console/Console.h"

#include <algorithm>
#include <charconv>
#include <ostream>
#include <span>
#include <sstream>
#include <string_view>
#include <variant>

#include "advisor/ProgramProtocol.h"
#include "advisor/Strategies.h"
#include "control/Words.h"
#include "knowledge/Genotype.h"
#include "robotlink/VirtualRobot.h"
#include "world/RunFieldTable.h"

namespace tobrik {

// The dynamic type decides: a fault of the console or a platform error that carries a message is
// put into words in the given language. Anything else, including a platform error without a
// message, falls through to what(), which is returned as it is, whatever the language.
std::string ErrorWords(const std::exception& error, std::string_view language, const DecimalFormat& format) {
  if (const auto* fault = dynamic_cast<const ConsoleError*>(&error)) return Words(fault->message(), language, format);
  if (const auto* platform = dynamic_cast<const PlatformError*>(&error); platform && platform->message())
    return Words(*platform->message(), language, format);
  return error.what();
}

namespace {

// Builds the exception without throwing it; callers write "throw Fault(...)", so the end of the
// path is visible where it happens.
ConsoleError Fault(ConsoleFault fault, const std::string& text = {}, const std::string& detail = {}, int number = 0) {
  return ConsoleError(msg::ConsoleFault(fault, text, detail, number));
}

// Splits at runs of whitespace and knows no quoting, so a blank line gives an empty list. Handlers
// whose argument may contain blanks take it from the raw line with RestAfter instead.
std::vector<std::string> SplitWords(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The rest of the line after its first n words, as typed (leading blanks removed).
std::string RestAfter(const std::string& line, int n) {
  // Each round skips blanks and then one word. For "text Edit1  a b" and n = 2, pos goes 0, 4, 5,
  // 10, and the last search finds 12, which leaves "a b" with its inner blank kept. A line that
  // ends before or with the nth word gives an empty string.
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

// The whole word has to be a number: "12x" is refused because parsing ends before the word does. A
// number too big for long long also sets ec, so it is reported as NotAnInteger and not as
// OutOfRange. Both bounds are inclusive, and callers rely on them when they cast the result to a
// narrower type.
long long Number(const std::string& word, long long low, long long high) {
  long long value = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (ec != std::errc() || end != word.data() + word.size()) throw Fault(ConsoleFault::NotAnInteger, word);
  if (value < low || value > high)
    throw Fault(ConsoleFault::OutOfRange, word, std::to_string(low) + ".." + std::to_string(high));
  return value;
}

Ctl Control(const std::string& name) {
  const auto c = ControlByName(name);
  if (!c) throw Fault(ConsoleFault::NoSuchControl, name);
  return *c;
}

// One key of the key command as a code point: one UTF-8 character, Enter or Backspace.
int KeyCode(const std::string& key) {
  if (key == "Enter") return 13;
  if (key == "Backspace") return 8;
  const auto* b = reinterpret_cast<const unsigned char*>(key.data());
  const size_t n = key.size();
  // The high bits of the first byte must announce exactly as many bytes as the word has, so two
  // plain letters such as "ab" match no case and are refused. For "č", the bytes C4 8D, the result
  // is (4 << 6) | 0x0D = 269, which is U+010D.
  if (n == 1 && b[0] < 0x80) return b[0];
  if (n == 2 && (b[0] & 0xE0) == 0xC0) return ((b[0] & 0x1F) << 6) | (b[1] & 0x3F);
  if (n == 3 && (b[0] & 0xF0) == 0xE0) return ((b[0] & 0x0F) << 12) | ((b[1] & 0x3F) << 6) | (b[2] & 0x3F);
  if (n == 4 && (b[0] & 0xF8) == 0xF0)
    return ((b[0] & 0x07) << 18) | ((b[1] & 0x3F) << 12) | ((b[2] & 0x3F) << 6) | (b[3] & 0x3F);
  throw Fault(ConsoleFault::NotAKey, key);
}

// Walks back over UTF-8 continuation bytes (10xxxxxx) to the first byte of the last character, so
// that no half character stays behind. "kč" has three bytes: i goes from 2 to 1 and erase(1)
// leaves "k".
void RemoveLastCharacter(std::string& text) {
  if (text.empty()) return;
  size_t i = text.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
  text.erase(i);
}

std::string Flag(uint8_t f) { return f ? "1" : "0"; }

void NeedEdit(const std::string& name, Ctl c) {
  if (Info(c).kind != Kind::Edit) throw Fault(ConsoleFault::NotAnEditField, name);
}

}  // namespace

// ---- the command table ----------------------------------------------------------------------------

// What a command does to the step looked at: a query only asks; an action that goes on with the run
// underneath keeps the view; every other action returns to the live run first.
enum class Effect { Query, KeepsView, Action };

// One command of the console's language: its name, how many words follow it (at least, at most: -1
// any number), a line of help, what it does, and its effect (a query runs no handler).
struct Console::Command {
  const char* name;
  int least, most;
  const char* help;
  // words[0] is the command's own name, so the first argument is words[1]. line is the same input
  // unsplit, for handlers that must keep blanks.
  void (Console::*run)(const Words& words, const std::string& line);
  Effect effect;
  bool query() const { return effect == Effect::Query; }
};

// The table is built on the first call and shared from then on. Its order is also the order of the
// help text. Execute takes the first entry whose name matches, so names must stay unique. Handlers
// index words without checking again, so least must cover every word they read unconditionally.
const std::vector<Console::Command>& Console::Commands() {
  static const std::vector<Command> commands = {
      {"click", 1, 1, "click NAME", &Console::Click, Effect::Action},
      {"key", 2, 2, "key NAME K", &Console::Key, Effect::Action},
      {"text", 1, -1, "text NAME [TEXT]", &Console::Text, Effect::Action},
      {"leave", 1, 1, "leave NAME", &Console::Leave, Effect::Action},
      {"track", 1, 1, "track P", &Console::Track, Effect::KeepsView},
      {"mouse", 3, 3, "mouse left|right|middle X Y", &Console::Mouse, Effect::Action},
      {"dialog", 1, -1, "dialog PATH | dialog cancel", &Console::Dialog, Effect::KeepsView},
      {"advance", 1, 1, "advance MS", &Console::Advance, Effect::KeepsView},
      {"rx", 1, -1, "rx HEX...", &Console::Rx, Effect::Action},
      {"robot", 1, 1, "robot on|off", &Console::Robot, Effect::Action},
      {"seed", 1, 1, "seed N", &Console::SeedAgain, Effect::Action},
      {"program", 0, -1, "program [--timeout MS] [COMMAND LINE]", &Console::ChooseProgram, Effect::KeepsView},
      {"view", 1, 1, "view N|live", &Console::View, Effect::KeepsView},
      {"poke", 2, -1, "poke FIELD VALUE...", &Console::Poke, Effect::Action},
      {"state", 0, 0, "state", &Console::State, Effect::Query},
      {"memo", 0, 0, "memo", &Console::MemoLines, Effect::Query},
      {"log", 0, 0, "log", &Console::LogRows, Effect::Query},
      {"map", 1, 1, "map robot|world", &Console::Map, Effect::Query},
      {"genotype", 0, 0, "genotype", &Console::Genotype, Effect::Query},
      {"show", 1, 1, "show NAME", &Console::Show, Effect::Query},
      {"timers", 0, 0, "timers", &Console::Timers, Effect::Query},
      {"tiles", 1, 1, "tiles IMAGE", &Console::Tiles, Effect::Query},
      {"link", 0, 0, "link", &Console::LinkLine, Effect::Query},
  };
  return commands;
}

std::string Console::CommandSummary() {
  // The help lines joined by " | ", the actions first, then the queries, in indented lines of at
  // most 80 columns (counted in bytes: the help lines are ASCII).
  std::string text;
  for (const bool queries : {false, true}) {
    std::string line;
    for (const Command& c : Commands()) {
      if (c.query() != queries) continue;
      // 3 is the length of the separator " | ", and 78 leaves room for the two blanks of indent.
      // With 70 columns used, a help text of 5 still fits (78), while one of 6 starts a new line.
      if (!line.empty() && line.size() + 3 + std::string_view(c.help).size() > 78) {
        text += "  " + line + "\n";
        line.clear();
      }
      line += (line.empty() ? "" : " | ") + std::string(c.help);
    }
    // The last line of each group is still pending when the loop ends; this also makes the queries
    // begin on a line of their own.
    text += "  " + line + "\n";
  }
  return text;
}

// form_ and core_ are initialised from members of program_, so the class has to declare program_
// before them.
Console::Console(const std::string& pictureFolder, uint32_t seed, std::ostream& out)
    : out_(out), program_(pictureFolder), form_(program_.form), core_(program_.core), seed_(seed) {
  // The callback captures this, so the console must not change its address while the form can
  // still print.
  form_.Print = [this](const std::string& line) { PrintLine(line); };
}

// The method's program ends with the console; the rest of what it wrote to its standard error is printed.
Console::~Console() { core_.program.Stop(); }

void Console::PrintLine(const std::string& line) { out_ << line << '\n'; }

void Console::Start() { program_.Start(seed_); }

// Returns false once the form is closed, which tells the caller to stop feeding lines; blank
// lines, comments and queries return true.
bool Console::Execute(const std::string& line) {
  const auto words = SplitWords(line);
  // The test for an empty list has to come first, as words[0] does not exist for a blank line. A
  // word read by >> has at least one character, so words[0][0] is then valid.
  if (words.empty() || words[0][0] == '#') return true;
  const auto& commands = Commands();
  const auto command =
      std::find_if(commands.begin(), commands.end(), [&](const Command& c) { return words[0] == c.name; });
  if (command == commands.end()) throw Fault(ConsoleFault::UnknownCommand, words[0]);
  // The name itself is not counted: "mouse left 3" gives 2, below the least of 3, and ends in the
  // usage fault. A most of -1 switches the upper check off.
  const int given = static_cast<int>(words.size()) - 1;
  if (given < command->least || (command->most >= 0 && given > command->most))
    throw Fault(ConsoleFault::Usage, command->help);
  // Queries leave here, before the view could change and before replies are delivered, so asking
  // for the state does not move the run on.
  if (command->query()) {
    (this->*command->run)(words, line);
    return true;
  }
  // Has to precede the handler, which reads and changes the live state. It also precedes the
  // handler's own checks, so an action with a bad argument has already left the step looked at.
  if (command->effect == Effect::Action) core_.history.Live();
  try {
    (this->*command->run)(words, line);
  } catch (const PlatformError& e) {
    // The operation failed but the session continues: replies are still delivered below. An
    // exception of another type leaves Execute before that.
    PrintLine("notice: " + form_.ErrorText(e));
  }
  form_.DeliverReplies();
  return !form_.Closed();
}

// ---- actions ----------------------------------------------------------------------------------------

void Console::Click(const Words& words, const std::string&) { core_.Click(Control(words[1])); }

// The core handles the key first and the field's text changes only afterwards, so a failing
// operation can keep a typed character out. The error is thrown on to Execute, which prints the
// notice.
void Console::Key(const Words& words, const std::string&) {
  const Ctl c = Control(words[1]);
  int key = KeyCode(words[2]);
  NeedEdit(words[1], c);
  try {
    core_.KeyInField(c, key);
  } catch (const PlatformError&) {
    // An operation that fails discards the typed character, but Backspace still edits the field, as
    // in the window: a field holding no number can always be corrected.
    if (key == 8) {
      std::string text = form_.Text(c);
      RemoveLastCharacter(text);
      core_.EditField(c, text);
    }
    throw;
  }
  // Read after KeyInField, so whatever the core did to the field while handling the key is kept.
  std::string text = form_.Text(c);
  // A character is appended as the bytes that were typed, not as its code point, which keeps UTF-8
  // intact. Enter is 13, below 32, so it adds nothing, yet EditField is still called with the
  // text.
  if (key == 8)
    RemoveLastCharacter(text);
  else if (key >= 32)
    text += words[2];
  core_.EditField(c, text);
}

// Replaces the whole text, inner blanks included; "text NAME" with nothing after it empties the
// field.
void Console::Text(const Words& words, const std::string& line) {
  const Ctl c = Control(words[1]);
  NeedEdit(words[1], c);
  core_.EditField(c, RestAfter(line, 2));
}

void Console::Leave(const Words& words, const std::string&) { core_.LeaveField(Control(words[1])); }

void Console::Track(const Words& words, const std::string&) {
  // The bounds are those of a 32-bit int, so the cast keeps the number; whether the track has such
  // a position is not checked here.
  core_.MoveTrack(static_cast<int>(Number(words[1], INT32_MIN, INT32_MAX)));
}

void Console::Mouse(const Words& words, const std::string&) {
  MouseButton button;
  if (words[1] == "left")
    button = MouseButton::Left;
  else if (words[1] == "right")
    button = MouseButton::Right;
  else if (words[1] == "middle")
    button = MouseButton::Middle;
  else
    throw Fault(ConsoleFault::MouseButton);
  core_.PressOnMaze(button, static_cast<int>(Number(words[2], -100000, 100000)),
                    static_cast<int>(Number(words[3], -100000, 100000)));
}

// The answer is only queued, so it is given ahead of the action that opens the dialog. The path
// may contain blanks. The bare word cancel means no file, so a file of that name has to be written
// with a folder, as in "./cancel".
void Console::Dialog(const Words&, const std::string& line) {
  const std::string path = RestAfter(line, 1);
  if (path == "cancel")
    form_.QueueDialogAnswer(std::nullopt);
  else
    form_.QueueDialogAnswer(path);
}

void Console::ChooseProgram(const Words& words, const std::string& line) {
  if (words.size() == 1) {
    PrintLine("program: " + core_.program.CommandLine());
    return;
  }
  // Without --timeout the default applies again, not the limit chosen by an earlier command.
  int timeLimit = program::DefaultTimeLimitMs;
  int first = 1;  // the word where the command line begins
  if (words[1] == "--timeout") {
    // The table cannot express this rule, as it allows any number of words: the option needs its
    // value and a command line behind it.
    if (words.size() < 4) throw Fault(ConsoleFault::Usage, "program --timeout MS COMMAND LINE");
    timeLimit = static_cast<int>(Number(words[2], 1, 3600000));
    first = 3;
  }
  // The command line is cut from the raw line, so its quotes and blanks survive. In "program
  // --timeout 500 python a.py", first is 3 and the rest is "python a.py".
  core_.ChooseProgram(RestAfter(line, first), timeLimit);
}

void Console::Advance(const Words& words, const std::string&) {
  // Time cannot run backwards, and the limit is 365 days: 31,536,000,000 ms, more than 32 bits
  // hold, hence the LL in the product.
  form_.Advance(Number(words[1], 0, 1000LL * 60 * 60 * 24 * 365));
}

void Console::Rx(const Words& words, const std::string&) {
  std::string bytes;
  for (size_t i = 1; i < words.size(); ++i) {
    unsigned value = 0;
    const auto& w = words[i];
    const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), value, 16);
    // Exactly two hexadecimal digits are taken, so value stays within 0..255 and the cast below
    // loses nothing; "4", "041" and "-1" are refused. Since the bytes are handed over after the
    // loop, one bad word means that none of them is received.
    if (w.size() != 2 || ec != std::errc() || end != w.data() + w.size()) throw Fault(ConsoleFault::NotAByte, w);
    bytes += static_cast<char>(value);
  }
  form_.Receive(bytes);
}

void Console::Robot(const Words& words, const std::string&) {
  if (words[1] == "on") {
    // A second "robot on" replaces the robot with one built from the present maze, position and
    // heading. The callback reaches it through robot_, so it answers for the new one.
    robot_ = std::make_unique<VirtualRobot>(core_.S.WorldGrid, core_.S.Robot, core_.S.Heading);
    form_.OnSerialByte = [this](char c) { return robot_->Answer(c); };
  } else if (words[1] == "off") {
    // The callback is cleared together with the robot; left in place, it would call Answer through
    // a null pointer.
    robot_.reset();
    form_.OnSerialByte = nullptr;
  } else {
    throw Fault(ConsoleFault::Usage, "robot on|off");
  }
}

// Reseeds only the core's generator. The maze, the run and the seed_ that Start uses stay as they
// are.
void Console::SeedAgain(const Words& words, const std::string&) {
  core_.random.Seed(static_cast<uint32_t>(Number(words[1], 0, UINT32_MAX)));
}

// Writes straight into the shared state: no control's handler is called, and nothing derived from
// the field is recomputed here. The field's table entry decides how many words are needed and
// which values are allowed. Words are checked before the assignment, so a refused line leaves the
// field as it was.
void Console::Poke(const Words& words, const std::string&) {
  SharedState& s = core_.S;
  const std::string& name = words[1];
  const RunField* field = RunFieldNamed(name);
  if (!field) throw Fault(ConsoleFault::NoSuchField, name);
  // n counts all words, with "poke" and the field's name: 3 means one value, 4 two, 5 three.
  auto need = [&](size_t n) {
    if (words.size() != n) throw Fault(ConsoleFault::PokeUsage, name, {}, static_cast<int>(n));
  };
  auto value = [&](size_t i, long long low = INT32_MIN, long long high = INT32_MAX) {
    return static_cast<int32_t>(Number(words[i], low, high));
  };
  // A field of one number or flag, set to the value within low..high.
  auto number = [&](long long low, long long high) {
    need(3);
    const int32_t v = value(2, low, high);
    if (const auto* flag = std::get_if<uint8_t RunFields::*>(&field->member))
      s.*(*flag) = static_cast<uint8_t>(v);
    else
      s.*std::get<int32_t RunFields::*>(field->member) = v;
  };
  // Each case takes the member type it expects with std::get, which throws when the variant holds
  // another. A table entry must therefore pair its range with the matching kind of member.
  switch (field->range) {
    case FieldRange::Cell:
    case FieldRange::CellOrNone: {
      need(4);
      const int x = value(2), y = value(3);
      // NoTemporaryGoal is accepted as a pair of coordinates, and only for CellOrNone fields.
      if (!(InGrid(x, y) || (field->range == FieldRange::CellOrNone && Cell{x, y} == NoTemporaryGoal)))
        throw Fault(ConsoleFault::CellOutsideGrid, std::to_string(x) + " " + std::to_string(y));
      s.*std::get<Cell RunFields::*>(field->member) = {x, y};
      break;
    }
    case FieldRange::Number: number(field->low, field->high); break;
    // The upper bound is read at the time of the command, so it moves with the run.
    case FieldRange::UpToStepCount: number(field->low, s.StepCount); break;
    case FieldRange::Choice:
      // The choices are numbered from low without gaps, one for each button of the group: with low
      // = 1 and four buttons, 1..4 is allowed.
      number(field->low, field->low + static_cast<long long>(RadioGroupOf(field->choices).size()) - 1);
      break;
    case FieldRange::Method: {
      need(3);
      const int32_t method = value(2);
      // There is no low..high here: a number is valid when the strategy table knows it.
      if (!StrategyOf(method)) throw Fault(ConsoleFault::NotAMethod, words[2]);
      s.*std::get<int32_t RunFields::*>(field->member) = method;
      break;
    }
    case FieldRange::MapCode: {
      need(5);
      // The bounds on x and y keep the write inside the 13 by 13 grid; the code is checked against
      // the four known values below.
      const int32_t x = value(2, 0, 12), y = value(3, 0, 12), code = value(4);
      if (code != Unmapped && code != Free && code != Obstacle && code != VirtualObstacle)
        throw Fault(ConsoleFault::NotAMapCode, words[4]);
      (s.*std::get<Grid SharedState::*>(field->member))[x][y] = code;
      break;
    }
    case FieldRange::Gene: {
      need(4);
      auto& genes = s.*std::get<std::array<int32_t, 32> SharedState::*>(field->member);
      // The value is read before the index, as the assignment evaluates them: a line wrong in both
      // reports the value.
      genes[value(2, 0, 31)] = value(3);
      break;
    }
  }
}

void Console::View(const Words& words, const std::string&) {
  if (words[1] == "live") {
    core_.history.Live();
    return;
  }
  // max keeps the range from turning empty if StepCount is negative, so step 0 always passes this
  // check. A number refused here leaves the present view untouched.
  const int step = static_cast<int>(Number(words[1], 0, std::max(core_.S.StepCount, 0)));
  // A step within the count may still have no record to show.
  if (!core_.history.View(step)) throw Fault(ConsoleFault::StepNotRecorded, words[1]);
}

// ---- queries ----------------------------------------------------------------------------------------

void Console::State(const Words&, const std::string&) {
  const StepView* view = core_.history.Shown();
  // No copy is made: s refers either to the recorded fields or to the RunFields part of the live
  // state.
  const RunFields& s = view ? view->fields : core_.S;
  for (const RunField& field : RunFieldTable) {
    // Fields outside RunFields, such as the maps and genes, are not part of a recorded step's
    // fields. They must be skipped, since the last branch below would throw on their member type.
    if (!field.InRunFields()) continue;
    std::string text;
    if (const auto* cell = std::get_if<Cell RunFields::*>(&field.member)) {
      const Cell c = s.*(*cell);
      text = std::to_string(c.x) + "," + std::to_string(c.y);
    } else if (const auto* number = std::get_if<int32_t RunFields::*>(&field.member)) {
      text = std::to_string(s.*(*number));
    } else {
      text = Flag(s.*std::get<uint8_t RunFields::*>(field.member));
    }
    PrintLine(std::string(field.name) + " " + text);
  }
}

void Console::MemoLines(const Words&, const std::string&) {
  const StepView* view = core_.history.Shown();
  // The explanation of the step looked at, or the live one, in words.
  for (const Message& line : view ? *view->memo : core_.explanation.Lines()) PrintLine("memo: " + core_.Words(line));
}

void Console::LogRows(const Words&, const std::string&) {
  // A step looked at shows the rows the log had then; the log only grows until the next reset.
  const StepView* view = core_.history.Shown();
  const auto& log = form_.Log();
  // min keeps first(rows) within the log even when it now holds fewer rows than the step recorded;
  // asking a span for more than it has is undefined.
  const size_t rows = view ? std::min(log.size(), static_cast<size_t>(view->logRows)) : log.size();
  for (const auto& row : std::span(log).first(rows)) {
    std::string line = "log: ";
    for (size_t i = 0; i < row.cells.size(); ++i) {
      if (i) line += '\t';
      // An empty cell prints as nothing but keeps its tab, so later columns stay in place.
      line += row.cells[i].value_or("");
    }
    PrintLine(line);
  }
}

void Console::Map(const Words& words, const std::string&) {
  if (words[1] != "robot" && words[1] != "world") throw Fault(ConsoleFault::Usage, "map robot|world");
  const StepView* view = core_.history.Shown();
  // Only the robot's map is taken from the step looked at; the world is the current one even while
  // an earlier step is shown.
  const Grid& g = words[1] == "world" ? core_.S.WorldGrid : view ? view->robotMap : core_.S.RobotMap;
  // Rows go from y = 12 down to 0, so y grows upwards in the printout, and x grows to the right.
  for (int y = 12; y >= 0; --y) {
    std::string line;
    for (int x = 0; x < GridSize; ++x) line += (x ? " " : "") + std::to_string(g[x][y]);
    PrintLine(line);
  }
}

void Console::Genotype(const Words&, const std::string&) {
  // For a step looked at, the cells are rendered from its recorded genes and statistics; for the
  // live run they are read from the grid control, so the output is what that grid holds.
  const StepView* view = core_.history.Shown();
  for (int row = 0; row < 4; ++row) {
    std::string line;
    for (int c = 0; c < 33; ++c)
      line += (c ? " " : "") + (view ? GenotypeGridText(view->genes->genotype, view->genes->stats, c, row)
                                     : form_.Cell(Ctl::GenotypeGrid, c, row));
    PrintLine(line);
  }
}

void Console::Show(const Words& words, const std::string&) {
  const Ctl c = Control(words[1]);
  // Text is requested just for the kinds listed below. Any other control prints an empty text
  // between the bars, so the name stays first and the visibility last.
  const Kind kind = Info(c).kind;
  std::string text;
  if (kind == Kind::Label || kind == Kind::Button || kind == Kind::Group || kind == Kind::Radio ||
      kind == Kind::Check || kind == Kind::Menu || kind == Kind::MenuItem || kind == Kind::Edit || kind == Kind::Track)
    text = form_.Text(c);
  std::string line = words[1] + " | " + text;
  if (kind == Kind::Radio || kind == Kind::Check) line += form_.Checked(c) ? " | checked" : " | unchecked";
  line += form_.Visible(c) ? " | visible" : " | hidden";
  PrintLine(line);
}

void Console::Timers(const Words&, const std::string&) {
  for (int i = 0; i < TimerCount; ++i) {
    const Timer t = static_cast<Timer>(i);
    PrintLine(std::string(TimerName(t)) + (form_.TimerEnabled(t) ? " on " : " off ") +
              std::to_string(form_.TimerInterval(t)));
  }
}

void Console::Tiles(const Words& words, const std::string&) {
  const Ctl c = Control(words[1]);
  // The help line says only IMAGE, so this fault names the two controls accepted.
  if (c != Ctl::ArrayImage && c != Ctl::ArrayModelImage)
    throw Fault(ConsoleFault::Usage, "tiles ArrayImage|ArrayModelImage");
  for (const auto& row : form_.Tiles(c)) PrintLine(row);
}

void Console::LinkLine(const Words&, const std::string&) {
  // The words are chosen on every call, so the line follows a change of language.
  PrintLine("link: " + core_.robot.LinkStatusLine(LinkWordsOf(core_.language())));
}

}  // namespace tobrik
