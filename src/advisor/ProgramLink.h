// The method "Vlastný program" and its program: the chosen command line, the life of the program
// (started at the first request, ended after a fault, when the command line changes and when the
// program ends), one request at a time and its answer as it arrives, and the faults.
#pragma once

#include <string>
#include <string_view>

#include "world/Explanation.h"
#include "world/Messages.h"
#include "world/Ports.h"
#include "world/RunEvents.h"
#include "world/SharedState.h"

namespace tobrik {

class ProgramLink {
 public:
  ProgramLink(SharedState& state, ProgramPipe& pipe, Explanation& explanation, Host& host, Clock& clock,
              RunEvents& events)
      : S(state), pipe_(pipe), explanation_(explanation), host_(host), clock_(clock), events_(events) {}

  // The program of the method: its command line, the time limit of one answer and the folder it
  // starts in (empty: the working folder). A running program of another command line or folder ends.
  void Choose(const std::string& commandLine, int timeLimitMs, const std::string& folder);
  const std::string& CommandLine() const { return commandLine_; }
  int TimeLimitMs() const { return timeLimitMs_; }
  const std::string& Folder() const { return folder_; }
  // A command line with a word in it.
  bool Chosen() const;

  // The request for the run as it stands: nothing pending, the program started when it does not run,
  // the request written and its time limit armed. Without a program, or when it cannot be started or
  // written to, the fault's notice instead.
  void Ask();
  // A request waits for its answer.
  bool Awaiting() const { return awaiting_; }
  // The request waiting is given up: its answer, when it comes, is read and dropped.
  void Cancel();
  // A reset of the run: the request waiting is cancelled, and the run number of a running program grows.
  void RunReset();

  // What the program wrote to its standard output.
  void Output(std::string_view bytes);
  // Its output has ended (it closed it, or it ended).
  void Ended();
  // The answer's time limit has passed.
  void TimeLimitPassed();
  // The program ends (the window closes).
  void Stop();

 private:
  void Line(std::string_view line);
  void Answered();
  void Fault(ProgramFault fault, int number = 0, const std::string& line = {});

  SharedState& S;
  ProgramPipe& pipe_;
  Explanation& explanation_;
  Host& host_;
  Clock& clock_;
  RunEvents& events_;
  std::string commandLine_;
  int timeLimitMs_ = 2000;
  std::string folder_;
  bool awaiting_ = false;
};

}  // namespace tobrik
