// "Over beh": the run done again from its start in a program of its own that shows nothing, its
// actions given at their steps, the program's answers and the robot's bytes given as they came; then
// every step compared with the record, field by field, and the state at the end.
#include <charconv>
#include <deque>
#include <memory>
#include <sstream>

#include "control/Core.h"
#include "world/RunFieldTable.h"

namespace tobrik {
namespace {

// Ports that show nothing: the controls and the pictures take what they are given and forget it, the
// clock's time is the recorded time of each action and its timers never fire by themselves (their
// ticks are among the actions), file dialogs answer as recorded (a save writes nothing), the serial
// line hands over the recorded bytes, and the method's program is never started: its recorded answers
// come as actions.
class SilentPorts : public Controls, public Canvas, public Clock, public Host, public SerialLine, public ProgramPipe {
 public:
  SilentPorts(const Canvas& geometry, std::string folder, std::string port)
      : geometry_(geometry), folder_(std::move(folder)), port_(std::move(port)) {}
  Ports ports() { return {*this, *this, *this, *this, *this, *this}; }

  long long now = 0;
  std::deque<std::optional<std::string>> answers;
  std::string waiting;  // bytes on the line

  // Controls
  void SetText(Ctl, const std::string&) override {}
  void SetChecked(Ctl, bool) override {}
  void SetVisible(Ctl, bool) override {}
  void MemoClear() override {}
  void MemoAdd(const std::string&) override {}
  void LogClear() override {}
  void LogAdd(const LogRow&) override {}
  void LogScroll(int) override {}
  void SetCell(Ctl, int, int, const std::string&) override {}
  void SetScoreTable(const ScoreTable&, char32_t) override {}
  // Canvas
  void ClearMap(Ctl) override {}
  void DrawTile(Ctl, Tile, int, int) override {}
  Cell CellAt(int X, int Y) const override { return geometry_.CellAt(X, Y); }
  void ClearSituation() override {}
  void DrawSituation(int, const std::array<bool, 5>&) override {}
  void ShowRobot(int, int, int) override {}
  void Rectangle(Ctl, int, int, int, int) override {}
  void SetPenColor(Ctl, uint32_t) override {}
  void MoveTo(Ctl, int, int) override {}
  void LineTo(Ctl, int, int) override {}
  void SavePicture(Ctl, const std::string&) override {}
  // Clock
  bool TimerEnabled(Timer t) const override { return timers_[static_cast<int>(t)].first; }
  void SetTimerEnabled(Timer t, bool enabled) override { timers_[static_cast<int>(t)].first = enabled; }
  int TimerInterval(Timer t) const override { return timers_[static_cast<int>(t)].second; }
  void SetTimerInterval(Timer t, int ms) override { timers_[static_cast<int>(t)].second = ms; }
  long long ClockMilliseconds() const override { return now; }
  void SetReplyAlarm(std::optional<long long>) override {}
  // Host
  void Notify(const Message&) override {}
  void NotifyError(const std::string&, const Message&) override {}
  std::optional<std::string> OpenFileDialog(const FileDialogRequest&) override { return NextAnswer(); }
  std::optional<std::string> SaveFileDialog(const FileDialogRequest&) override {
    NextAnswer();
    return std::nullopt;
  }
  void ShowWindow(SecondaryWindow) override {}
  void ShowHelp(const std::string&) override {}
  void CloseMainWindow() override {}
  std::string ExecutableFolder() const override { return folder_; }
  // SerialLine
  std::string SerialPortName() const override { return port_; }
  void SerialSetPortName(const std::string& name) override { port_ = name; }
  void SerialOpen() override { open_ = true; }
  void SerialSetRTS(bool) override {}
  void SerialWrite(const std::string&) override {}
  std::string SerialRead(int count) override {
    const size_t n = std::min(waiting.size(), static_cast<size_t>(std::max(0, count)));
    std::string bytes = waiting.substr(0, n);
    waiting.erase(0, n);
    return bytes;
  }
  void SerialClose() override { open_ = false; }
  SerialState SerialLineState() const override { return open_ ? SerialState::Open : SerialState::Closed; }
  // ProgramPipe
  int ProgramStart(const std::vector<std::string>&, const std::string&) override {
    running_ = true;
    return 0;
  }
  bool ProgramRunning() const override { return running_; }
  int ProgramWrite(const std::string&) override { return 0; }
  void ProgramAwait(std::optional<int>) override {}
  void ProgramStop() override { running_ = false; }

 private:
  std::optional<std::string> NextAnswer() {
    if (answers.empty()) return std::nullopt;
    auto answer = answers.front();
    answers.pop_front();
    return answer;
  }

  const Canvas& geometry_;
  std::string folder_;
  std::string port_;
  std::array<std::pair<bool, int>, TimerCount> timers_{};
  bool open_ = true;
  bool running_ = false;
};

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The rest of the line after its first n words.
std::string Rest(const std::string& line, int n) {
  size_t pos = 0;
  for (int i = 0; i < n; ++i) {
    pos = line.find_first_not_of(' ', pos);
    if (pos == std::string::npos) return {};
    pos = line.find(' ', pos);
    if (pos == std::string::npos) return {};
  }
  return line.substr(pos + 1);
}

bool ToInt(const std::string& word, int& value) {
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  return ec == std::errc() && end == word.data() + word.size();
}

int KeyCode(const std::string& key) {
  if (key == "Enter") return 13;
  if (key == "Backspace") return 8;
  const auto* b = reinterpret_cast<const unsigned char*>(key.data());
  switch (key.size()) {
    case 1: return b[0];
    case 2: return ((b[0] & 0x1F) << 6) | (b[1] & 0x3F);
    case 3: return ((b[0] & 0x0F) << 12) | ((b[1] & 0x3F) << 6) | (b[2] & 0x3F);
    case 4: return ((b[0] & 0x07) << 18) | ((b[1] & 0x3F) << 12) | ((b[2] & 0x3F) << 6) | (b[3] & 0x3F);
    default: return 0;
  }
}

// Carries out one recorded action on the core v. An action this program does not know changes nothing
// (the comparison then shows where the run went otherwise).
void Apply(Core& v, SilentPorts& ports, const RunAction& action, const std::vector<std::string>& answers) {
  const auto w = Words(action.line);
  if (w.empty()) return;
  const auto control = [&](size_t i) { return i < w.size() ? ControlByName(w[i]) : std::nullopt; };
  const std::string& verb = w[0];
  if (verb == "click") {
    if (auto c = control(1)) v.Click(*c);
  } else if (verb == "key") {
    if (auto c = control(1); c && w.size() == 3) {
      int key = KeyCode(w[2]);
      v.KeyInField(*c, key);
    }
  } else if (verb == "text") {
    if (auto c = control(1); c && Info(*c).kind == Kind::Edit) v.EditField(*c, Rest(action.line, 2));
  } else if (verb == "leave") {
    if (auto c = control(1)) v.LeaveField(*c);
  } else if (verb == "mouse" && w.size() == 4) {
    int x = 0, y = 0;
    const MouseButton button = w[1] == "left"    ? MouseButton::Left
                               : w[1] == "right" ? MouseButton::Right
                                                 : MouseButton::Middle;
    if (ToInt(w[2], x) && ToInt(w[3], y)) v.PressOnMaze(button, x, y);
  } else if (verb == "track" && w.size() == 2) {
    int p = 0;
    if (ToInt(w[1], p)) v.MoveTrack(p);
  } else if (verb == "timer" && w.size() == 2) {
    for (int t = 0; t < TimerCount; ++t)
      if (TimerName(static_cast<Timer>(t)) == w[1]) v.OnTimer(static_cast<Timer>(t));
  } else if (verb == "alarm") {
    v.OnReplyAlarm();
  } else if (verb == "rx") {
    for (size_t i = 1; i < w.size(); ++i) {
      unsigned value = 0;
      std::from_chars(w[i].data(), w[i].data() + w[i].size(), value, 16);
      ports.waiting += static_cast<char>(value);
    }
    v.BytesArrived(static_cast<int>(ports.waiting.size()));
  } else if (verb == "dialog") {
    const std::string path = Rest(action.line, 1);
    ports.answers.push_back(path == "cancel" ? std::nullopt : std::optional<std::string>(path));
  } else if (verb == "program" && w.size() >= 3 && w[1] == "--timeout") {
    int ms = 0;
    if (ToInt(w[2], ms)) v.ChooseProgram(Rest(action.line, 3), ms);
  } else if (verb == "answer" && w.size() == 2) {
    int i = -1;
    if (ToInt(w[1], i) && i >= 0 && static_cast<size_t>(i) < answers.size()) v.ProgramOutput(answers[i]);
  } else if (verb == "program-ended") {
    v.ProgramEnded();
  } else if (verb == "program-timeout") {
    v.ProgramTimeLimit();
  }
}

// The name of the first field where two steps differ, or nothing.
std::optional<std::string> Difference(const StepView& a, const StepView& b) {
  for (const RunField& row : RunFieldTable) {
    if (!row.InRunFields()) continue;
    const bool same = std::visit(
        [&](auto member) {
          if constexpr (std::is_same_v<decltype(member), Cell RunFields::*> ||
                        std::is_same_v<decltype(member), int32_t RunFields::*> ||
                        std::is_same_v<decltype(member), uint8_t RunFields::*>)
            return a.fields.*member == b.fields.*member;
          else
            return true;
        },
        row.member);
    if (!same) return std::string(row.name);
  }
  if (a.robotMap != b.robotMap) return "RobotMap";
  if (a.genes->genotype != b.genes->genotype) return "Genotype";
  if (a.genes->stats != b.genes->stats) return "GeneStats";
  if (*a.memo != *b.memo) return "memo";
  if (a.row != b.row) return "log";
  if (a.notices != b.notices) return "notices";
  return std::nullopt;
}

}  // namespace

Message Core::Verify(const RunRecord& r) {
  SilentPorts ports(canvas(), host().ExecutableFolder(), serial().SerialPortName());
  auto v = std::make_unique<Core>(ports.ports());
  v->format = format;
  // The run's start: its settings, maze, goal and genotype, the program of its method, its first
  // explanation, then the reset that began it, and how its fields and generator stood after it.
  v->settings.Restore(r.start.settings);
  v->S.WorldGrid = r.start.world;
  v->S.Goal = r.start.fields.Goal;
  v->S.Genotype = r.start.genotype;
  if (!r.start.programCommandLine.empty())
    v->program.Choose(r.start.programCommandLine, r.start.programTimeLimitMs, program.Folder());
  if (!r.steps.empty()) v->explanation.Restore(*r.steps.front().memo);
  v->robot.OpenPort();
  try {
    v->run.InitializeRun();
  } catch (const PlatformError&) {
    // As in the program: a goal field without an integer ends the reset there (only a file
    // written by hand starts so); the fields below stand as the run began all the same.
  }
  static_cast<RunFields&>(v->S) = r.start.fields;
  v->random.SetState(r.start.random);
  // Step 0 as it was recorded right after the reset, with what the reset showed.
  v->history.Restore({});
  v->history.Record(v->S, v->explanation.Lines());
  for (const Message& notice : r.start.notices) v->history.Notice(notice);

  for (const RunAction& action : r.actions) {
    ports.now = action.ms;
    try {
      Apply(*v, ports, action, r.answers);
    } catch (const PlatformError&) {
      // As in the program: the operation ends there, and the run goes on.
    }
  }

  const auto& done = v->history.Steps();
  const size_t n = std::max(done.size(), r.steps.size());
  for (size_t i = 0; i < n; ++i) {
    if (i >= done.size() || i >= r.steps.size()) return msg::RunDiffers(static_cast<int>(i), "steps");
    if (auto field = Difference(done[i], r.steps[i])) return msg::RunDiffers(static_cast<int>(i), *field);
  }
  // The state at the end.
  StepView end;
  end.fields = v->S;
  end.robotMap = v->S.RobotMap;
  end.genes = std::make_shared<const GenotypeRows>(GenotypeRows{v->S.Genotype, v->S.GeneStats});
  end.memo = std::make_shared<const std::vector<Message>>(v->explanation.Lines());
  StepView recorded;
  recorded.fields = r.end.fields;
  recorded.robotMap = r.end.robotMap;
  recorded.genes = std::make_shared<const GenotypeRows>(GenotypeRows{r.end.genotype, r.end.stats});
  recorded.memo = std::make_shared<const std::vector<Message>>(r.end.memo);
  if (auto field = Difference(end, recorded)) return msg::RunDiffers(-1, *field);
  if (v->S.WorldGrid != r.end.world) return msg::RunDiffers(-1, "WorldGrid");
  const GenotypeRows table = r.end.table.value_or(GenotypeRows{r.end.genotype, r.end.stats});
  if (v->knowledge.TableGenotype() != table.genotype || v->knowledge.TableStats() != table.stats)
    return msg::RunDiffers(-1, "table");
  if (v->random.State() != r.end.random) return msg::RunDiffers(-1, "random");
  return msg::RunRepeats(static_cast<int>(r.steps.size()) - 1);
}

}  // namespace tobrik
