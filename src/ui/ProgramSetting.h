// The program of the method "Vlastný program" as the user chose it in "Nastavenie programu…": the
// program file (or a name looked up in PATH), its arguments and the time limit of one answer,
// remembered between starts of the window beside the robot's port (see RobotPortSetting.h). Only the
// window reads and writes them; tobrik-cli's scripts say which program they use.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "advisor/ProgramProtocol.h"

namespace tobrik {

// The time limit of one answer that the dialog offers, in milliseconds.
inline constexpr int MinProgramTimeLimitMs = 100;
inline constexpr int MaxProgramTimeLimitMs = 3600000;

struct ProgramChoice {
  QString program;    // a path to the program file, or a name looked up in PATH; empty: none chosen
  QString arguments;  // the rest of the command line, split as a shell splits it
  int timeLimitMs = program::DefaultTimeLimitMs;

  bool Chosen() const { return !program.trimmed().isEmpty(); }
  // The command line the method runs: the program written as one word, then the arguments.
  std::string CommandLine() const;
  // The folder the program starts in: the folder of the program file when it is given as a path,
  // else the working folder (empty).
  std::string Folder() const;
};

// A program given as a path (it holds a '/') is made absolute, so that it is still found from its own
// folder, where it starts, and from another working folder at the next start.
QString AbsoluteProgram(const QString& program);

// The remembered choice; nullopt when the user has chosen none yet, or the settings cannot be used.
std::optional<ProgramChoice> RememberedProgram();
// Remembers it; returns why it could not be written (empty when it was).
QString RememberProgram(const ProgramChoice& choice);

// The program a start of the window chooses: the command line of --program (for that start only, not
// remembered, started in the working folder), else the remembered choice, else none.
struct StartProgram {
  std::string commandLine;  // empty: none chosen
  int timeLimitMs = program::DefaultTimeLimitMs;
  std::string folder;
  ProgramChoice shown;  // what the dialog offers for it
};
StartProgram ProgramAtStart(const std::optional<QString>& commandLineProgram);

}  // namespace tobrik
