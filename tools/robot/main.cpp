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
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "control/Words.h"
#include "robotlink/VirtualRobot.h"
#include "world/MazeFile.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* Usage = R"(Použitie: tobrik-robot [VOĽBY]

Virtuálny robot pre Tobrik na pseudoterminále. Na prvý riadok štandardného výstupu vypíše cestu
k zariadeniu terminálu a potom odpovedá na každý bajt príkazu zapísaný do terminálu tak ako skutočný
robot: "f", "b", "g", "h" bajtmi EE (krok vpred vykonaný), F0 (krok vzad vykonaný) alebo kódom prekážky
(E6..E8 vpred, E9..EB vzad); "l", "r", "t" otočia robot na mieste bez odpovede; "u" a každý iný bajt
zostanú bez odpovede. Robot začína na 1,1 otočený na sever. Každý príkaz a odpoveď naň vypíše na
štandardný chybový výstup.

Voľby:
  --link CESTA   urobí z CESTY aj symbolický odkaz na terminál (pri skončení ho odstráni); odkaz,
                 ktorý na CESTE už je, nahradí, len keď vedie na pseudoterminál (ako ho necháva
                 skončený robot), inak skončí s chybou
  --maze SÚBOR   bludisko, v ktorom robot stojí (súbor .blu, ako ho ukladá Tobrik); inak prázdne bludisko
  --delay MS     milisekundy, ktoré robotovi trvá jeden príkaz, kým odpovie (predvolené 200)
  --seed N       semienko generátora porúch (predvolené 1)
  --lose P       pravdepodobnosť 0..1, že sa odpoveď stratí
  --garble P     pravdepodobnosť 0..1, že odpoveď príde ako bajt 0x55
  --glue P       pravdepodobnosť 0..1, že sa odpoveď pozdrží a príde spolu s ďalšou
  --quiet        nevypisuje príkazy a odpovede (chyby a zahodené príkazy áno)
  --help         tento text

Skúška spojenia s robotom bez hardvéru%1
V okne nahrajte to isté bludisko cez "Nahraj bludisko", aby bol cieľ ten z tohto bludiska, zvoľte
"V reále", zaškrtnite "Krokuj automaticky" a stlačte "Navrhni ďalší krok": každý krok odíde ako bajt
príkazu, robot naň odpovie a mapa robota v okne sa z odpovedí vypĺňa. Posuvník "Rýchlosť" nastavuje
čakanie medzi krokmi (najkratšie na jeho pravom konci). Bez "Krokuj automaticky" striedajte
"Navrhni ďalší krok" a "Vykonaj navrhovaný krok". Robot si drží vlastnú polohu: "Inicializácia" v okne
ho nevráti na 1,1, preto pre nový beh robot spustite znova. "u" (uvoľnenie) príde 10 s po poslednom
kroku a nedostane odpoveď.

Skúška zlej linky: --lose, --garble a --glue, napr. --lose 0.2 --seed 3 (rovnaké semienko, rovnaké poruchy).
Po stratenej odpovedi (robot krok urobil) okno čaká najviac 15 s (nastaviteľné v "Port robota…"), potom
automatické krokovanie zastaví a oznámi, na ktorý príkaz odpoveď neprišla; skomolená odpoveď alebo dve
zlepené odpovede sa nezhodujú so žiadnou a beh čaká. Stavový riadok okna ukazuje príkaz, na ktorý sa čaká,
poslednú odpoveď ("neprijatá odpoveď", keď sa nezhodovala so žiadnou) a sekundy čakania, a odpoveď, ktorá
sa nezhodovala so žiadnou, pridá riadok do vysvetlenia. Keď sa tento robot ukončí a spustí znova s tým
istým --link, okno port otvorí znova samo. Po stratenej alebo skomolenej odpovedi nie je skutočná poloha
robota známa a pokračovanie by kreslilo každý ďalší krok na nesprávne políčka: vráťte robot na štart
(ukončite tento robot a spustite ho znova), stlačte v okne "Inicializácia" a spustite beh znova.
Robot vykonáva jeden príkaz za druhým a rozrobených ich drží najviac 64; príkazy, ktoré prídu navyše,
zahodí (nevykoná ich ani na ne neodpovie) a povie to na štandardnom chybovom výstupe.
Ctrl+C (SIGINT) alebo SIGTERM robot ukončí a odstráni odkaz.
)";

// How the trial above starts the two programs: by their names when they are installed, by their
// paths from the source folder when they run from a build folder (where the pictures lie beside them).
constexpr const char* InstalledTrial = R"(:
  tobrik-robot --link /tmp/tobrik-robot --maze moje.blu
  tobrik --port /tmp/tobrik-robot      (v inom termináli))";
constexpr const char* BuildTrial = R"(, z priečinka Tobrika:
  build/bin/tobrik-robot --link /tmp/tobrik-robot --maze moje.blu
  scripts/run.sh --port /tmp/tobrik-robot      (v inom termináli; alebo build/bin/tobrik --port ...))";

std::string UsageText() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  const bool built = !ec && std::filesystem::is_directory(self.parent_path() / "Images", ec);
  std::string text = Usage;
  text.replace(text.find("%1"), 2, built ? BuildTrial : InstalledTrial);
  return text;
}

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
    Fail(std::string(option) + " potrebuje celé číslo od " + std::to_string(low) + " do " + std::to_string(high));
  return value;
}

double ParseProbability(std::string_view option, const std::string& text) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0' || !(value >= 0 && value <= 1))
    Fail(std::string(option) + " potrebuje číslo od 0 do 1");
  return value;
}

Options ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (option == "--help" || option == "-h") {
      std::cout << UsageText();
      std::exit(0);
    }
    if (option == "--quiet") {
      options.quiet = true;
      continue;
    }
    if (i + 1 >= argc) Fail("neznáma voľba alebo chýba hodnota: " + std::string(option) + " (pozri --help)");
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
      Fail("neznáma voľba: " + std::string(option) + " (pozri --help)");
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
  if (path.empty()) return EmptyMaze();
  // The same reader as "Nahraj bludisko": a file the window refuses, the robot refuses too.
  const tobrik::MazeFileLoad file = tobrik::LoadMazeFile(path);
  if (file.refusal && file.refusal->id == tobrik::MessageId::CannotOpenFile)
    Fail("nemožno otvoriť súbor bludiska " + path);
  if (file.refusal) Fail(tobrik::SlovakWords(*file.refusal));
  return file.world;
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

// Whether a link's target is a pseudo-terminal's device: one that exists now, or the name of one that
// has gone with the robot that made the link.
bool IsTerminalDevice(const std::string& target) {
  for (const char* folder : {"/dev/pts/", "/dev/ttys", "/dev/pty"})
    if (target.rfind(folder, 0) == 0) return true;
  return false;
}

void MakeLink(const std::string& link, const std::string& device) {
  char target[4096];
  const ssize_t n = readlink(link.c_str(), target, sizeof target - 1);
  if (n >= 0) {
    target[n] = '\0';
    // Only a link to a terminal, as an earlier robot leaves behind; a link to anything else is
    // somebody's, and stays.
    if (!IsTerminalDevice(target))
      Fail(link + " je symbolický odkaz na " + target + ", nie na pseudoterminál; nenahradí sa");
    unlink(link.c_str());
  } else if (access(link.c_str(), F_OK) == 0) {
    Fail(link + " existuje a nie je symbolický odkaz");
  }
  if (symlink(device.c_str(), link.c_str()) != 0) Fail("nemožno vytvoriť odkaz " + link + ": " + std::strerror(errno));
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

// A command being carried out: when it is done, and the reply that then goes out (empty: none).
struct PendingReply {
  Clock::time_point due;
  std::string bytes;
};

// The most commands the robot holds at a time; what comes beyond it while they are carried out is
// dropped, as a device whose input buffer has overflowed drops it.
constexpr size_t MaxQueuedCommands = 64;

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
  unsigned long long dropped = 0;  // commands dropped since the queue was last full
  Clock::time_point busyUntil = Clock::now();
  const auto delay = std::chrono::milliseconds(options.delay);
  bool running = true;
  while (running) {
    const Clock::time_point now = Clock::now();
    while (!replies.empty() && replies.front().due <= now) {
      const std::string& bytes = replies.front().bytes;
      // A full or closed line drops the reply, as a real line would lose it.
      if (!bytes.empty()) {
        [[maybe_unused]] const ssize_t written = write(master, bytes.data(), bytes.size());
      }
      replies.pop_front();
    }
    if (dropped > 0 && replies.empty()) {
      std::cerr << "tobrik-robot: spolu zahodených príkazov: " << dropped << '\n';
      dropped = 0;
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
        if (replies.size() >= MaxQueuedCommands) {
          if (dropped++ == 0)
            std::cerr << "tobrik-robot: príliš veľa príkazov naraz, robot ich má " << MaxQueuedCommands
                      << " rozrobených; ďalšie zahadzuje, kým ich nedokončí\n";
          continue;
        }
        const std::string reply = robot.Answer(buffer[i]);
        const Clock::time_point due = std::max(Clock::now(), busyUntil) + delay;
        busyUntil = due;
        replies.push_back({due, reply});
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
