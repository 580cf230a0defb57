// The window program's command line: tobrik [--port NAME] [--program COMMAND] [--seed N] [--images DIR]
// [--lang LANGUAGE] [--help] [FILE], and the type of the file named on it. Its usage and errors are
// in the installed language (Translations.h).
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <string>

namespace tobrik {

struct CommandLine {
  std::optional<QString> port;     // serial port of the robot, a device name or a path
  std::optional<QString> program;  // command line of the program of the method "Vlastný program"
  std::optional<uint32_t> seed;    // seed of the random generator
  std::optional<QString> images;   // folder of the picture files
  std::optional<QString> language;  // the window's language for this start: a code with a catalogue
  std::optional<QString> file;     // a run, maze or genotype file to open once the window is shown
  bool help = false;
  QString error;  // empty when the arguments were understood
};

// arguments: without the program's name.
CommandLine ParseCommandLine(const QStringList& arguments);
QString CommandLineUsage();

// What a file to be opened is, told by its contents: a run file (JSON with the run file's marker), a
// genotype file (its first word a number), a maze file (its header read whole); where the contents tell
// none of these (a damaged file, one that cannot be read), by its suffix (tobrik, pop, blu), so that
// the menu item's own checks say what is wrong with it. Missing: no file of that name.
enum class FileType { Run, Maze, Genotype, Missing, Unknown };
FileType TypeOfFile(const std::string& path);

// The arguments without Qt's own options (-platform NAME, -style=NAME, -reverse, ..., also written
// with two dashes) and their values, as QApplication takes them out: for reading the program's own
// options before there is an application, when there is no display for one.
QStringList WithoutQtOptions(const QStringList& arguments);

// Without a display (no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM on a system that needs one, and
// no platform named in arguments), the text that tells the user what to do instead (program: the
// path the window was started by); nullopt when a display can be expected.
std::optional<QString> MissingDisplayMessage(const QString& program, const QStringList& arguments = {});

// With TOBRIK_QUIT_AFTER_START=1 in the environment the program ends right after the first paint of
// the window, so that its start-up time and memory can be measured (scripts/measure-startup.sh).
void QuitAfterFirstPaintWhenAsked(QObject* window);

}  // namespace tobrik
