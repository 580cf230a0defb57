#include "advisor/ProgramLink.h"

#include <cerrno>

#include "advisor/ProgramProtocol.h"

namespace tobrik {
namespace {
// How much of an offending line a notice shows.
constexpr size_t ShownLineBytes = 200;

// The first word of a line that ends an answer: what ends an answer to a cancelled request too.
bool EndsAnswer(std::string_view line) {
  const std::string_view head = line.substr(0, line.find(' '));
  return head == "turn" || head == "move" || head == "maneuver" || head == "stay" || head == "give-up";
}
}  // namespace

bool ProgramLink::Chosen() const { return commandLine_.find_first_not_of(" \t\n") != std::string::npos; }

void ProgramLink::Choose(const std::string& commandLine, int timeLimitMs, const std::string& folder) {
  if (commandLine != commandLine_ || folder != folder_) Cancel();
  // The program running is kept when it is the one chosen: it may have been started for another
  // core's runs with the same pipe (a worker of the batch comparison).
  if (pipe_.life.commandLine != commandLine || pipe_.life.folder != folder) {
    pipe_.ProgramStop();
    pipe_.life = {};
  }
  commandLine_ = commandLine;
  timeLimitMs_ = timeLimitMs > 0 ? timeLimitMs : program::DefaultTimeLimitMs;
  folder_ = folder;
}

void ProgramLink::Ask() {
  S.PendingManeuver = NoManeuver;
  Cancel();  // a request still waiting is superseded by this one
  if (!Chosen()) {
    events_.StopAutoStepping();
    clock_.SetTimerEnabled(Timer::AutoStepTimerReal, false);
    host_.Notify(msg::ProgramNotChosen);
    return;
  }
  const auto words = program::SplitCommandLine(commandLine_);
  if (!words || words->empty()) {
    Fault(ProgramFault::NoCommand);
    return;
  }
  bool fresh = false;  // started for this request
  const auto start = [&] {
    pipe_.ProgramStop();
    pipe_.life = {};
    if (const int error = pipe_.ProgramStart(*words, folder_)) {
      Fault(ProgramFault::CannotStart, error);
      return false;
    }
    pipe_.life.run = 1;
    pipe_.life.commandLine = commandLine_;
    pipe_.life.folder = folder_;
    fresh = true;
    return true;
  };
  if (!pipe_.ProgramRunning() && !start()) return;
  const bool cycle = S.CycleDetected != 0;
  if (cycle) S.CycleDetected = 0;
  int error = pipe_.ProgramWrite(program::BuildRequest(S, pipe_.life.run, cycle));
  if (error != 0 && error != EAGAIN && !fresh) {
    // It ended since its last answer (a program may answer one request and end): it starts again.
    if (!start()) return;
    error = pipe_.ProgramWrite(program::BuildRequest(S, pipe_.life.run, cycle));
  }
  if (error != 0) {
    Fault(error == EAGAIN ? ProgramFault::NotReading : ProgramFault::EndedEarly);
    return;
  }
  awaiting_ = true;
  pipe_.life.says = 0;
  pipe_.ProgramAwait(timeLimitMs_);
}

void ProgramLink::Cancel() {
  if (!awaiting_) return;
  awaiting_ = false;
  pipe_.ProgramAwait(std::nullopt);
  ++pipe_.life.answersToDrop;
}

void ProgramLink::RunReset() {
  Cancel();
  if (pipe_.ProgramRunning()) ++pipe_.life.run;
}

void ProgramLink::Output(std::string_view bytes) {
  ProgramLife& life = pipe_.life;
  size_t start = 0;
  for (size_t end; (end = bytes.find('\n', start)) != std::string_view::npos; start = end + 1) {
    std::string line = std::move(life.partial);
    life.partial.clear();
    line.append(bytes.substr(start, end - start));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    Line(line);
    if (!pipe_.ProgramRunning()) return;  // a fault ended the program: the rest is not read
  }
  life.partial.append(bytes.substr(start));
  if (life.partial.size() > static_cast<size_t>(program::MaxLineBytes) + 1) {
    if (awaiting_) {
      Fault(ProgramFault::LineTooLong, program::MaxLineBytes, program::Printable(life.partial, ShownLineBytes));
    } else {
      life.partial.clear();  // a line nobody waits for: dropped, and nothing grows without bound
    }
  }
}

void ProgramLink::Line(std::string_view line) {
  ProgramLife& life = pipe_.life;
  if (life.answersToDrop > 0) {
    // The answer to a cancelled request (it comes before the answer to a later one): read and dropped.
    if (EndsAnswer(line)) --life.answersToDrop;
    return;
  }
  if (!awaiting_) return;  // lines nobody asked for: dropped
  if (line.size() > static_cast<size_t>(program::MaxLineBytes)) {
    Fault(ProgramFault::LineTooLong, program::MaxLineBytes, program::Printable(line, ShownLineBytes));
    return;
  }
  const program::AnswerLine answer = program::ReadAnswerLine(line, S.Heading);
  switch (answer.kind) {
    case program::AnswerLine::Blank: return;
    case program::AnswerLine::Say:
      if (++life.says > program::MaxSays) {
        Fault(ProgramFault::TooManySays, program::MaxSays);
        return;
      }
      explanation_.Add(msg::ProgramSays(answer.text));
      return;
    case program::AnswerLine::Maneuver:
      Answered();
      S.PendingManeuver = answer.maneuver;
      return;
    case program::AnswerLine::GiveUp:
      Answered();
      events_.StopAutoStepping();
      clock_.SetTimerEnabled(Timer::AutoStepTimerReal, false);
      host_.Notify(msg::ProgramGaveUp(answer.text));
      return;
    case program::AnswerLine::NotAnAnswer:
      Fault(ProgramFault::NotAnAnswer, 0, program::Printable(line, ShownLineBytes));
      return;
    case program::AnswerLine::OutOfRange:
      Fault(ProgramFault::OutOfRange, 0, program::Printable(line, ShownLineBytes));
      return;
    case program::AnswerLine::TurnToHeading:
      Fault(ProgramFault::TurnToHeading, 0, program::Printable(line, ShownLineBytes));
      return;
  }
}

void ProgramLink::Answered() {
  awaiting_ = false;
  pipe_.ProgramAwait(std::nullopt);
}

void ProgramLink::Ended() {
  const bool waited = awaiting_;
  awaiting_ = false;
  pipe_.ProgramAwait(std::nullopt);
  pipe_.ProgramStop();
  pipe_.life = {};
  // A program that ends between requests is started again at the next one without a word.
  if (waited) Fault(ProgramFault::EndedEarly);
}

void ProgramLink::TimeLimitPassed() {
  if (awaiting_) Fault(ProgramFault::TimeLimit, timeLimitMs_);
}

void ProgramLink::Stop() {
  awaiting_ = false;
  pipe_.ProgramAwait(std::nullopt);
  pipe_.ProgramStop();
  pipe_.life = {};
}

void ProgramLink::Fault(ProgramFault fault, int number, const std::string& line) {
  // The run stops and nothing is pending before the notice: the window's box waits for its OK.
  Stop();
  S.PendingManeuver = NoManeuver;
  events_.StopAutoStepping();
  clock_.SetTimerEnabled(Timer::AutoStepTimerReal, false);
  host_.Notify(msg::ProgramFault(program::Printable(commandLine_, ShownLineBytes), fault, number, line));
}

}  // namespace tobrik
