// A program started as a child process with pipes on its standard input, output and error, as the
// method "Vlastný program" runs the user's program. POSIX only, no shell: the words are the program
// and its arguments. The child leads a process group of its own, so that ending it ends whatever it
// started too, and it is always reaped: no zombie is left behind.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace tobrik {

class ChildProcess {
 public:
  ChildProcess() = default;
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess() { Stop(); }

  // Starts argv in folder (empty: the working folder); argv[0] without a '/' is looked up in PATH.
  // Answers 0, or the error number of why it could not start (ENOENT, EACCES, ENOEXEC, ...). A child
  // still running is stopped first.
  int Start(const std::vector<std::string>& argv, const std::string& folder);
  // Started and not stopped (it may have ended already: its output then reads as ended).
  bool Running() const { return pid_ > 0; }
  pid_t Pid() const { return pid_; }

  // Writes to its standard input without waiting: 0 when all was written, EAGAIN when its pipe is
  // full, EPIPE (or another error number) when it reads no more.
  int Write(std::string_view bytes);

  // The pipes of its standard output and error, for a poll or a socket notifier; -1 when closed.
  int OutputFd() const { return out_; }
  int ErrorFd() const { return err_; }
  // What waits on its standard output or error now, without waiting; `ended` becomes true when the
  // pipe has ended (the program closed it or ended), and the pipe is closed then.
  std::string ReadOutput(bool& ended) { return ReadPipe(out_, ended); }
  std::string ReadError(bool& ended) { return ReadPipe(err_, ended); }
  // Waits at most `milliseconds` until something can be read from its output or error (or either
  // ended). Answers false when the time passed.
  bool WaitReadable(int milliseconds) const;

  // Ends it and all of its process group (SIGKILL), closes the pipes and reaps it.
  void Stop();

 private:
  static std::string ReadPipe(int& fd, bool& ended);

  pid_t pid_ = -1;
  int in_ = -1, out_ = -1, err_ = -1;
};

}  // namespace tobrik
