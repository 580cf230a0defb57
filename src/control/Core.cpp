// The parts wired to one another, the start-up of the program's logic, its input, and the run file:
// what a run keeps of itself while it goes on, and how it is saved, opened and taken as the program's own.
#include "control/Core.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "advisor/Strategies.h"
#include "control/Words.h"
#include "world/SafeSave.h"
#include "world/Version.h"

namespace tobrik {

Core::Core(Ports ports)
    : hostTap_(ports.host, *this),
      serialTap_(ports.serial, *this),
      settings(ports.controls),
      explanation(ports.controls, format, &SlovakWords),
      views(S, ports.controls, ports.canvas),
      maps(S, settings, views),
      maze(S, settings, ports.canvas, hostTap_, random, maps, *this),
      knowledge(S, ports.controls, hostTap_, random, *this),
      program(S, ports.program, explanation, hostTap_, ports.clock, *this),
      advisor(S, settings, ports.controls, hostTap_, random, format, explanation, knowledge, maps, *this, program),
      execution(S, settings, ports.controls, ports.canvas, hostTap_, format, explanation, history, knowledge, maps,
                *this, LogsSituation),
      run(S, settings, ports.controls, ports.canvas, ports.clock, hostTap_, history, explanation, execution, advisor,
          robot, knowledge, maps, window),
      robot(S, settings, ports.controls, ports.clock, serialTap_, hostTap_, explanation, advisor, execution, knowledge,
            maps, *this),
      window(S, settings, ports.controls, ports.canvas, hostTap_, views, maze, knowledge, advisor, run, execution),
      ports_(ports) {
  run.OnReset = [this] { BeginRun(); };
}

void Core::Construct(uint32_t seed) {
  random.Seed(seed);
  knowledge.InitializeGenotype();
  maze.GenerateMaze(0);
  run.InitializeRun();
}

void Core::SetLanguage(std::string_view language) {
  language_ = KnownLanguage(language) ? std::string(language) : std::string(Slovak);
  explanation.SetWording(WordingOf(language_));
}

FileDialogRequest Core::Worded(FileDialogRequest request) const {
  request.title = Words(msg::FileDialogTitle(request.dialog));
  request.filter = Words(msg::FileDialogFilter(request.dialog));
  return request;
}

void Core::ChooseRobotPort(const std::string& port, int replyTimeLimitMs) {
  robot.SetReplyTimeLimit(replyTimeLimitMs);
  robot.ReopenPort(port);
}

// ---- input ----------------------------------------------------------------------------------------
namespace {
// The menu items of the run file act on no run: they are not among its actions.
bool RunFileItem(Ctl c) {
  return c == Ctl::Ulobeh1 || c == Ctl::Otvorbeh1 || c == Ctl::Overbeh1 || c == Ctl::UlokrokyakoCSV1;
}

std::string KeyWord(int key) {
  if (key == 13) return "Enter";
  if (key == 8) return "Backspace";
  return Utf8(static_cast<char32_t>(static_cast<uint32_t>(key)));
}

std::string Name(Ctl c) { return std::string(Info(c).name); }

// Ends the action being carried out when the input returns, however it returns.
class Acting {
 public:
  explicit Acting(int& acting) : acting_(acting) {}
  ~Acting() { acting_ = -1; }
  Acting(const Acting&) = delete;
  Acting& operator=(const Acting&) = delete;

 private:
  int& acting_;
};
}  // namespace

void Core::Click(Ctl c) {
  // The language's menu only offers the languages; choosing one is the window's and leaves the run
  // as it is, so it is not among the run's actions either.
  if (c == Ctl::JazykLanguage1) return;
  if (RunFileItem(c)) {
    switch (c) {
      case Ctl::Ulobeh1: return SaveRun();
      case Ctl::Otvorbeh1: return OpenRun();
      case Ctl::Overbeh1: return VerifyRun();
      default: return SaveStepsAsCsv();
    }
  }
  Acting done(acting_);
  Act("click " + Name(c));
  window.Click(c);
}

void Core::KeyInField(Ctl field, int& key) {
  Acting done(acting_);
  Act("key " + Name(field) + " " + KeyWord(key));
  window.KeyInField(field, key);
}

void Core::EditField(Ctl field, const std::string& text) {
  Acting done(acting_);
  Act("text " + Name(field) + (text.empty() ? "" : " " + text));
  settings.SetText(field, text);
}

void Core::LeaveField(Ctl field) {
  Acting done(acting_);
  Act("leave " + Name(field));
  window.LeaveField(field);
}

void Core::PressOnMaze(MouseButton button, int X, int Y) {
  Acting done(acting_);
  const char* name = button == MouseButton::Left ? "left" : button == MouseButton::Right ? "right" : "middle";
  Act(std::string("mouse ") + name + " " + std::to_string(X) + " " + std::to_string(Y));
  program.Cancel();
  maze.PressOnMaze(button, X, Y);
}

void Core::MoveTrack(int p) {
  Acting done(acting_);
  Act("track " + std::to_string(p));
  settings.SetSpeed(p);
}

void Core::OnTimer(Timer t) {
  Acting done(acting_);
  Act("timer " + std::string(TimerName(t)));
  run.OnTimer(t);
}

void Core::OnReplyAlarm() {
  Acting done(acting_);
  Act("alarm");
  robot.OnReplyAlarm();
}

void Core::BytesArrived(int count) {
  Acting done(acting_);
  Act("rx");
  robot.ReceiveBytes(count);
}

void Core::ChooseProgram(const std::string& commandLine, int timeLimitMs, const std::string& folder) {
  Acting done(acting_);
  Act("program --timeout " + std::to_string(timeLimitMs) + (commandLine.empty() ? "" : " " + commandLine));
  program.Choose(commandLine, timeLimitMs, folder);
}

void Core::ProgramOutput(std::string_view bytes) {
  Acting done(acting_);
  Act("answer " + std::to_string(runLog_.answers.size()));
  if (acting_ >= 0) runLog_.answers.emplace_back(bytes);
  program.Output(bytes);
}

void Core::ProgramEnded() {
  Acting done(acting_);
  Act("program-ended");
  program.Ended();
}

void Core::ProgramTimeLimit() {
  Acting done(acting_);
  Act("program-timeout");
  program.TimeLimitPassed();
}

// ---- what the run keeps of itself ------------------------------------------------------------------

void Core::BeginRun() {
  runLog_.start = {S.WorldGrid,
                   S.Genotype,
                   static_cast<const RunFields&>(S),
                   settings.Snapshot(),
                   random.State(),
                   program.CommandLine(),
                   program.TimeLimitMs(),
                   {}};
  runLog_.start.notices.clear();
  runLog_.actions.clear();
  runLog_.answers.clear();
  // The input that reset the run is not one of the new run's actions.
  acting_ = -1;
}

void Core::Act(std::string line) {
  acting_ = -1;
  // What the reset itself showed is kept with the start, apart from what the actions show at step 0.
  if (runLog_.actions.empty() && !history.Steps().empty()) runLog_.start.notices = history.Steps().front().notices;
  if (runLog_.actions.size() >= MaxRunActions) return;
  runLog_.actions.push_back({S.StepCount, clock().ClockMilliseconds(), std::move(line)});
  acting_ = static_cast<int>(runLog_.actions.size()) - 1;
}

void Core::DialogAnswered(const std::optional<std::string>& path) {
  if (acting_ < 0 || runLog_.actions.size() >= MaxRunActions) return;
  RunAction answer{runLog_.actions[acting_].step, runLog_.actions[acting_].ms,
                   path ? "dialog " + *path : "dialog cancel"};
  runLog_.actions.insert(runLog_.actions.begin() + acting_, std::move(answer));
  ++acting_;
}

void Core::BytesTaken(const std::string& bytes) {
  if (acting_ < 0) return;
  std::string& line = runLog_.actions[acting_].line;
  if (line.rfind("rx", 0) != 0) return;
  static const char* const digits = "0123456789ABCDEF";
  for (unsigned char b : bytes) {
    if (line.size() + 3 > MaxRunText) break;
    line += ' ';
    line += digits[b >> 4];
    line += digits[b & 15];
  }
}

void HostTap::Notify(const Message& message) {
  if (!core_.quiet_) core_.history.Notice(message);
  host_.Notify(message);
}

void HostTap::NotifyError(const std::string& caption, const Message& message) {
  if (!core_.quiet_) core_.history.Notice(message);
  host_.NotifyError(caption, message);
}

std::optional<std::string> HostTap::OpenFileDialog(const FileDialogRequest& request) {
  auto path = host_.OpenFileDialog(core_.Worded(request));
  core_.DialogAnswered(path);
  return path;
}

std::optional<std::string> HostTap::SaveFileDialog(const FileDialogRequest& request) {
  auto path = host_.SaveFileDialog(core_.Worded(request));
  core_.DialogAnswered(path);
  return path;
}

std::string SerialTap::SerialRead(int count) {
  std::string bytes = line_.SerialRead(count);
  core_.BytesTaken(bytes);
  return bytes;
}

RunRecord Core::CurrentRun() const {
  RunRecord r;
  r.programVersion = ProgramVersion;
  r.start = runLog_.start;
  if (runLog_.actions.empty() && !history.Steps().empty()) r.start.notices = history.Steps().front().notices;
  r.actions = runLog_.actions;
  r.answers = runLog_.answers;
  r.steps = history.Steps();
  RunEnd& e = r.end;
  e.fields = S;
  e.world = S.WorldGrid;
  e.robotMap = S.RobotMap;
  e.genotype = S.Genotype;
  e.stats = S.GeneStats;
  if (knowledge.TableGenotype() != S.Genotype || knowledge.TableStats() != S.GeneStats)
    e.table = GenotypeRows{knowledge.TableGenotype(), knowledge.TableStats()};
  e.memo = explanation.Lines();
  const int steps = std::clamp(S.StepCount, 0, LastHistorySlot);
  e.distances.assign(S.DistanceHistory.begin(), S.DistanceHistory.begin() + steps + 1);
  e.positions.assign(S.PositionHistory.begin(), S.PositionHistory.begin() + steps + 1);
  e.situations.assign(S.SituationHistory.begin(),
                      S.SituationHistory.begin() + std::clamp(S.SituationHistoryCount, 0, HistorySlots));
  e.settings = settings.Snapshot();
  e.random = random.State();
  return r;
}

// ---- the run file's menu items ---------------------------------------------------------------------
namespace {
// Quiet while it lives: the notices of the run file's items are no step's.
class Quiet {
 public:
  explicit Quiet(int& quiet) : quiet_(quiet) { ++quiet_; }
  ~Quiet() { --quiet_; }
  Quiet(const Quiet&) = delete;
  Quiet& operator=(const Quiet&) = delete;

 private:
  int& quiet_;
};

// A CSV cell: quoted when it holds a separator, a quote or a line break.
std::string CsvCell(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string out = "\"";
  for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}
}  // namespace

void Core::SaveRun() {
  Quiet quiet(quiet_);
  const auto path = host().SaveFileDialog(Worded({FileDialog::SaveRun, "tobrik"}));
  if (!path) return;
  SaveAndReport(hostTap_, *path, WriteRunFile(CurrentRun()));
}

void Core::OpenRun() {
  Quiet quiet(quiet_);
  const auto path = host().OpenFileDialog(Worded({FileDialog::OpenRun, "tobrik"}));
  if (!path) return;
  // The whole file is read and checked before anything of the program changes.
  std::error_code ec;
  const auto status = std::filesystem::status(*path, ec);
  if (ec || !std::filesystem::is_regular_file(status))
    return hostTap_.Notify(msg::RunFileRefused(*path, RunFileFault::CannotRead));
  const auto size = std::filesystem::file_size(*path, ec);
  if (ec) return hostTap_.Notify(msg::RunFileRefused(*path, RunFileFault::CannotRead));
  if (size > MaxRunFileBytes)
    return hostTap_.Notify(
        msg::RunFileRefused(*path, RunFileFault::TooLarge, {}, 0, static_cast<int>(MaxRunFileBytes)));
  std::ifstream in(*path, std::ios::binary);
  std::string text;
  text.resize(static_cast<size_t>(size));
  if (!in || !in.read(text.data(), static_cast<std::streamsize>(text.size())))
    return hostTap_.Notify(msg::RunFileRefused(*path, RunFileFault::CannotRead));
  try {
    const RunRecord record = ReadRunFile(text);
    RestoreRun(record);
  } catch (const RunFileError& e) {
    const auto clampInt = [](long long v) { return static_cast<int>(std::clamp<long long>(v, INT32_MIN, INT32_MAX)); };
    hostTap_.Notify(msg::RunFileRefused(*path, e.fault, e.where, clampInt(e.number), clampInt(e.limit)));
    return;
  }
  host().RunOpened();
}

void Core::RestoreRun(const RunRecord& r) {
  // An automatic run stops, a request of the program is given up, and the live run is shown.
  program.Cancel();
  run.StopAutoStepping();
  clock().SetTimerEnabled(Timer::AutoStepTimerReal, false);
  history.Live();

  const RunEnd& e = r.end;
  settings.Restore(e.settings);
  settings.SetChecked(Ctl::AutoStepCheckBox, false);
  static_cast<RunFields&>(S) = e.fields;
  S.WorldGrid = e.world;
  S.RobotMap = e.robotMap;
  S.Genotype = e.genotype;
  S.GeneStats = e.stats;
  S.DistanceHistory.fill(0);
  S.PositionHistory.fill(0);
  S.SituationHistory.fill(0);
  std::copy(e.distances.begin(), e.distances.end(), S.DistanceHistory.begin());
  std::copy(e.positions.begin(), e.positions.end(), S.PositionHistory.begin());
  std::copy(e.situations.begin(), e.situations.end(), S.SituationHistory.begin());
  random.SetState(e.random);
  explanation.Restore(e.memo);
  history.Restore(r.steps);
  runLog_ = {r.start, r.actions, r.answers};
  acting_ = -1;

  // What the window shows of it: the step log, the genotype, the maps, the status, the graph.
  controls().LogClear();
  for (size_t i = 1; i < r.steps.size(); ++i)
    controls().LogAdd(LogRowText(static_cast<int>(i), r.steps[i].row, format));
  controls().LogScroll(10);
  // The genotype table as it was shown (behind the genotype where suggestions came after the last step).
  if (e.table)
    knowledge.ShowGenotypeTable(e.table->genotype, e.table->stats);
  else
    knowledge.RefreshGenotypeGrid();
  controls().SetText(Ctl::ModifyAmmountLabel, explanation.Words(msg::ModificationCount(S.GeneModificationCount)));
  // Drawn only: the maps' own drawing also marks the goal in them, which the file has done already.
  views.DrawWorldObstacles();
  views.DrawGoalTiles();
  views.DrawRobotMapTiles();
  views.ShowStepCount();
  execution.UpdateRobotStatus();
  // The situation where the robot stands, as every step it made left it drawn; right after the reset
  // (no step yet) there is none.
  if (S.StepCount > 0)
    views.DrawSituationPicture(knowledge.ComputeSituationCode(S.Robot.x, S.Robot.y));
  else
    canvas().ClearSituation();
  execution.RedrawProgressGraph();
}

void Core::VerifyRun() {
  Quiet quiet(quiet_);
  hostTap_.Notify(Verify(CurrentRun()));
}

void Core::SaveStepsAsCsv() {
  Quiet quiet(quiet_);
  const auto path = host().SaveFileDialog(Worded({FileDialog::SaveStepsAsCsv, "csv"}));
  if (!path) return;
  std::string csv = "krok,pozícia,smer,situácia,manéver,vzdialenosť,prepísané gény,vysvetlenie\r\n";
  for (const StepView& v : history.Steps()) {
    const RunFields& f = v.fields;
    std::string memo;
    for (const Message& line : *v.memo) memo += (memo.empty() ? "" : " / ") + explanation.Words(line);
    const float d = static_cast<float>(Distance(f.Robot.x, f.Robot.y, f.Goal.x, f.Goal.y));
    csv += std::to_string(f.StepCount) + "," + CsvCell(CellText(f.Robot)) + "," + std::to_string(f.Heading) + "," +
           CsvCell(LogRowText(f.StepCount, v.row, format).cells[2].value_or("")) + "," +
           std::to_string(f.PendingManeuver) + "," + FormatReal(RoundUpToHundredths(d)) + "," +
           std::to_string(f.GeneModificationCount) + "," + CsvCell(memo) + "\r\n";
  }
  SaveAndReport(hostTap_, *path, csv);
}

}  // namespace tobrik
