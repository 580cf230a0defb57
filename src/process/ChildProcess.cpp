/*
 * Spawns a program with three pipes and exchanges bytes with it without blocking on them. Start
 * creates the pipes, hands one end of each to the child and keeps the others in in_, out_ and
 * err_; writing and reading then work on those until an end of file or Stop closes them. A
 * descriptor of -1 means closed, and a pid_ above 0 means there is a child still to reap.
 */
#include "process/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

namespace tobrik {
namespace {
// Also sets the descriptor to -1, so a second close cannot hit a number reused meanwhile.
void CloseFd(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

// A pipe whose ends are closed on exec; the end this process keeps does not block.
bool MakePipe(int (&fds)[2], int ourEnd) {
  if (pipe2(fds, O_CLOEXEC) != 0) return false;
  // Each pipe end has its own status flags, so the child's end stays blocking.
  fcntl(fds[ourEnd], F_SETFL, fcntl(fds[ourEnd], F_GETFL) | O_NONBLOCK);
  return true;
}
}  // namespace

int ChildProcess::Start(const std::vector<std::string>& argv, const std::string& folder) {
  Stop();
  if (argv.empty()) return ENOENT;
  // A program that stops reading must not end this one with SIGPIPE: a write then fails with EPIPE.
  // The child gets the default action back.
  signal(SIGPIPE, SIG_IGN);

  int in[2], out[2], err[2];
  if (!MakePipe(in, 1)) return errno;
  if (!MakePipe(out, 0)) {
    const int e = errno;
    close(in[0]), close(in[1]);
    return e;
  }
  if (!MakePipe(err, 0)) {
    const int e = errno;
    close(in[0]), close(in[1]), close(out[0]), close(out[1]);
    return e;
  }

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The copies made by dup2 do not inherit close-on-exec, so 0, 1 and 2 survive the exec while the
  // original pipe ends vanish.
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());

  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults, none;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setsigmask(&attributes, &none);
  // Group 0 makes the child's own pid its group id, which is what lets Stop kill the group as
  // -pid_.
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);

  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = -1;
  const int error = posix_spawnp(&pid, args[0], &actions, &attributes, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  // The child holds its own copies now; a write end kept open here would keep ReadPipe from ever
  // seeing the end of the output.
  close(in[0]), close(out[1]), close(err[1]);
  if (error != 0) {
    close(in[1]), close(out[0]), close(err[0]);
    return error;
  }
  pid_ = pid;
  in_ = in[1];
  out_ = out[0];
  err_ = err[0];
  return 0;
}

int ChildProcess::Write(std::string_view bytes) {
  if (in_ < 0) return EPIPE;
  while (!bytes.empty()) {
    const ssize_t n = write(in_, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno == EWOULDBLOCK ? EAGAIN : errno;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return 0;
}

std::string ChildProcess::ReadPipe(int& fd, bool& ended) {
  std::string bytes;
  char buffer[16384];
  while (fd >= 0) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) {
      bytes.append(buffer, static_cast<size_t>(n));
      // Enough for one call: a program that floods its output cannot hold the reader here.
      if (bytes.size() >= (1u << 20)) break;
    } else if (n == 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)) {
      ended = true;
      CloseFd(fd);
    } else if (errno != EINTR) {
      break;
    }
  }
  return bytes;
}

bool ChildProcess::WaitReadable(int milliseconds) const {
  pollfd fds[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
  // poll skips negative descriptors, so with both closed it would only sit out the time.
  if (out_ < 0 && err_ < 0) return true;
  int n;
  do n = poll(fds, 2, milliseconds);
  while (n < 0 && errno == EINTR);
  return n > 0;
}

void ChildProcess::Stop() {
  CloseFd(in_);
  CloseFd(out_);
  CloseFd(err_);
  if (pid_ <= 0) return;
  kill(-pid_, SIGKILL);  // the whole group: what the program started ends with it
  kill(pid_, SIGKILL);
  int status = 0;
  // A signal may interrupt the wait; giving up then would leave a zombie.
  while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
}

}  // namespace tobrik
