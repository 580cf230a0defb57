// tobrik-robot: the virtual robot behind a pseudo-terminal. It stands in a maze, reads the one-byte
// commands that Tobrik writes to its serial line and answers them as the physical robot would, so the
// robot link can be tried and tested without hardware.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "robotlink/VirtualRobot.h"
#include "world/MazeFile.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* Usage = R"(Usage: tobrik-robot [OPTIONS]

A virtual robot for Tobrik on a pseudo-terminal. It prints the terminal's device path on the first line
of standard output, then answers every command byte written to that terminal as the physical robot
does: "f", "b", "g", "h" with EE (forward done), F0 (backward done) or a blocked code (E6..E8 forward,
E9..EB backward); "l", "r", "t" turn in place without a reply; "u" and any other byte get no reply.
The robot starts at 1,1 facing north. Each command and its answer are reported on standard error.

Options:
  --link PATH    also make PATH a symbolic link to the terminal (removed at exit)
  --maze FILE    the maze the robot stands in (.blu file, as Tobrik saves it); default: an empty maze
  --delay MS     milliseconds the robot takes for one command before it answers (default 200)
  --seed N       seed of the fault generator (default 1)
  --lose P       probability 0..1 that a reply is lost
  --garble P     probability 0..1 that a reply arrives as the byte 0x55
  --glue P       probability 0..1 that a reply is held back and arrives together with the next one
  --quiet        report nothing on standard error
  --help         this text

Trying the robot link without hardware, from Tobrik's folder:
  build/bin/tobrik-robot --link /tmp/tobrik-robot --maze my.blu
  scripts/run.sh --port /tmp/tobrik-robot      (in another terminal; or build/bin/tobrik --port ...)
In the window load the same maze with "Nahraj bludisko", so that the goal is the one of this maze, select
"V reále", tick "Krokuj automaticky" and press "Navrhni ďalší krok": every step goes out as a command byte,
the robot answers it, and the robot's map in the window fills in from the answers. The track "Rýchlosť"
sets the waits between the steps (the shortest at its right end). Without "Krokuj automaticky", alternate
"Navrhni ďalší krok" and "Vykonaj navrhovaný krok". The robot keeps its own position: "Inicializácia" in
the window does not move it back to 1,1, so start the robot again for a new run. "u" (the release) comes
10 s after the last step and is not answered.

Trying a bad line: --lose, --garble and --glue, e.g. --lose 0.2 --seed 3 (the same seed, the same faults).
A lost reply leaves the window's run waiting (the robot did make the step); a garbled reply, or two replies
glued together, match nothing and the run waits as well. The window's status bar shows the last command,
the last reply ("neprijatá odpoveď" when it matched nothing) and the seconds waited, and a reply that
matched nothing adds a line to the explanation. After a lost or garbled reply the robot's true position is
unknown, and going on from there would draw every later step on the wrong cells: put the robot back at
the start (end this robot and start it again), press "Inicializácia" in the window and start the run again.
Ctrl+C (SIGINT) or SIGTERM ends the robot and removes the link.
)";

struct Options {
  std::string link;
  std::string maze;
  long delay = 200;
  tobrik::LineFaults faults;
  bool quiet = false;
};

[[noreturn]] void Fail(const std::string& message) {
  std::cerr << "tobrik-robot: " << message << '\n';
  std::exit(2);
}

long ParseInteger(std::string_view option, const std::string& text, long low, long high) {
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || errno != 0 || value < low || value > high)
    Fail(std::string(option) + " takes an integer from " + std::to_string(low) + " to " + std::to_string(high));
  return value;
}

double ParseProbability(std::string_view option, const std::string& text) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0' || !(value >= 0 && value <= 1))
    Fail(std::string(option) + " takes a number from 0 to 1");
  return value;
}

Options ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (option == "--help" || option == "-h") {
      std::cout << Usage;
      std::exit(0);
    }
    if (option == "--quiet") {
      options.quiet = true;
      continue;
    }
    if (i + 1 >= argc) Fail("unknown option or missing value: " + std::string(option) + " (see --help)");
    const std::string value = argv[++i];
    if (option == "--link")
      options.link = value;
    else if (option == "--maze")
      options.maze = value;
    else if (option == "--delay")
      options.delay = ParseInteger(option, value, 0, 3600000);
    else if (option == "--seed")
      options.faults.seed = static_cast<uint32_t>(ParseInteger(option, value, 0, 4294967295L));
    else if (option == "--lose")
      options.faults.lose = ParseProbability(option, value);
    else if (option == "--garble")
      options.faults.garble = ParseProbability(option, value);
    else if (option == "--glue")
      options.faults.glue = ParseProbability(option, value);
    else
      Fail("unknown option: " + std::string(option) + " (see --help)");
  }
  return options;
}

tobrik::Grid EmptyMaze() {
  tobrik::Grid maze{};
  for (int x = 0; x < tobrik::GridSize; ++x)
    for (int y = 0; y < tobrik::GridSize; ++y) maze[x][y] = tobrik::InInterior(x, y) ? tobrik::Free : tobrik::Obstacle;
  return maze;
}

tobrik::Grid LoadMaze(const std::string& path) {
  tobrik::Grid maze = EmptyMaze();
  if (path.empty()) return maze;
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail("cannot open the maze file " + path);
  tobrik::Cell goal{11, 11};
  tobrik::ReadMaze(in, goal, maze);
  // The ring always blocks, and a cell is free only when it says 1.
  for (int x = 0; x < tobrik::GridSize; ++x)
    for (int y = 0; y < tobrik::GridSize; ++y)
      if (!tobrik::InInterior(x, y) || maze[x][y] != tobrik::Free) maze[x][y] = tobrik::Obstacle;
  return maze;
}

// ---- signals: a byte on a pipe wakes the main loop ----------------------------------------------
int signalPipe[2] = {-1, -1};

extern "C" void OnSignal(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(signalPipe[1], &byte, 1);
  errno = saved;
}

void InstallSignalHandlers() {
  if (pipe(signalPipe) != 0) Fail(std::string("pipe: ") + std::strerror(errno));
  for (int fd : signalPipe) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  signal(SIGPIPE, SIG_IGN);
}

// ---- the pseudo-terminal ------------------------------------------------------------------------
void MakeRaw(int fd) {
  termios t{};
  if (tcgetattr(fd, &t) != 0) return;
  cfmakeraw(&t);  // no echo, no line editing, no translation: the bytes E6..F0 pass unchanged
  cfsetispeed(&t, B2400);
  cfsetospeed(&t, B2400);
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
  tcsetattr(fd, TCSANOW, &t);
}

// Opens the master side and returns it with the device path of the slave side.
int OpenTerminal(std::string& device) {
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0) Fail(std::string("posix_openpt: ") + std::strerror(errno));
  if (grantpt(master) != 0 || unlockpt(master) != 0) Fail(std::string("grantpt/unlockpt: ") + std::strerror(errno));
  const char* name = ptsname(master);
  if (!name) Fail(std::string("ptsname: ") + std::strerror(errno));
  device = name;
  MakeRaw(master);
  // The terminal settings live as long as the master is open; make the slave side raw too, so that a
  // program that opens it without setting the line up gets the bytes unchanged and no echo.
  const int slave = open(device.c_str(), O_RDWR | O_NOCTTY);
  if (slave >= 0) {
    MakeRaw(slave);
    close(slave);
  }
  fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
  return master;
}

void MakeLink(const std::string& link, const std::string& device) {
  char target[4096];
  const ssize_t n = readlink(link.c_str(), target, sizeof target - 1);
  if (n >= 0) {
    unlink(link.c_str());  // a link left behind by an earlier run
  } else if (access(link.c_str(), F_OK) == 0) {
    Fail(link + " exists and is no symbolic link");
  }
  if (symlink(device.c_str(), link.c_str()) != 0) Fail("cannot create the link " + link + ": " + std::strerror(errno));
}

void RemoveLink(const std::string& link, const std::string& device) {
  char target[4096];
  const ssize_t n = readlink(link.c_str(), target, sizeof target - 1);
  if (n < 0) return;
  target[n] = '\0';
  if (device == target) unlink(link.c_str());  // only our own link, not one another robot made since
}

std::string Hex(const std::string& bytes) {
  if (bytes.empty()) return "no reply";
  std::string text;
  char buffer[4];
  for (unsigned char b : bytes) {
    std::snprintf(buffer, sizeof buffer, "%s%02X", text.empty() ? "" : " ", b);
    text += buffer;
  }
  return text;
}

std::string Printable(char c) {
  const auto b = static_cast<unsigned char>(c);
  if (b >= 0x21 && b < 0x7f) return std::string(1, c);
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "0x%02X", b);
  return buffer;
}

struct PendingReply {
  Clock::time_point due;
  std::string bytes;
};

}  // namespace

int main(int argc, char** argv) {
  const Options options = ParseOptions(argc, argv);
  const tobrik::Grid maze = LoadMaze(options.maze);
  tobrik::VirtualRobot robot(maze, {1, 1}, tobrik::North, options.faults);

  InstallSignalHandlers();
  std::string device;
  const int master = OpenTerminal(device);
  if (!options.link.empty()) MakeLink(options.link, device);
  std::cout << device << std::endl;  // one line, flushed: whoever started us can open the device now

  // The robot carries out one command at a time; each takes the delay, and its reply goes out at the end.
  std::deque<PendingReply> replies;
  Clock::time_point busyUntil = Clock::now();
  const auto delay = std::chrono::milliseconds(options.delay);
  bool running = true;
  while (running) {
    const Clock::time_point now = Clock::now();
    while (!replies.empty() && replies.front().due <= now) {
      const std::string& bytes = replies.front().bytes;
      // A full or closed line drops the reply, as a real line would lose it.
      [[maybe_unused]] const ssize_t written = write(master, bytes.data(), bytes.size());
      replies.pop_front();
    }

    int timeout = -1;
    if (!replies.empty())
      timeout = static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(replies.front().due - now).count());
    pollfd fds[2] = {{signalPipe[0], POLLIN, 0}, {master, POLLIN, 0}};
    const int ready = poll(fds, 2, timeout);
    if (ready < 0) {
      if (errno == EINTR) continue;
      std::cerr << "tobrik-robot: poll: " << std::strerror(errno) << '\n';
      break;
    }
    if (fds[0].revents & POLLIN) break;

    bool hungUp = (fds[1].revents & (POLLHUP | POLLERR)) && !(fds[1].revents & POLLIN);
    if (fds[1].revents & POLLIN) {
      char buffer[256];
      const ssize_t n = read(master, buffer, sizeof buffer);
      if (n < 0 && errno != EAGAIN && errno != EINTR) hungUp = true;
      for (ssize_t i = 0; i < n; ++i) {
        const std::string reply = robot.Answer(buffer[i]);
        const Clock::time_point due = std::max(Clock::now(), busyUntil) + delay;
        busyUntil = due;
        if (!reply.empty()) replies.push_back({due, reply});
        if (!options.quiet) {
          const tobrik::Cell c = robot.Position();
          std::cerr << "tobrik-robot: " << Printable(buffer[i]) << " -> " << Hex(reply) << ", at " << c.x << ',' << c.y
                    << " heading " << robot.Heading() << '\n';
        }
      }
    }
    if (hungUp) {
      // Nobody has the terminal open: wait for a program to open it (or for a signal).
      pollfd wait = {signalPipe[0], POLLIN, 0};
      int pause = 50;
      if (!replies.empty())
        pause = std::min<int>(
            pause,
            static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(replies.front().due - Clock::now()).count()));
      if (poll(&wait, 1, std::max(pause, 0)) > 0) running = false;
    }
  }

  if (!options.link.empty()) RemoveLink(options.link, device);
  close(master);
  return 0;
}
