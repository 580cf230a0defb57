/*
 * Turns the user's choice of program into a command line and a starting folder, and keeps that
 * choice in the user's settings file. RememberProgram and RememberedProgram write and read the
 * same three keys, both giving up first if SettingsProblem reports something. ProgramAtStart
 * brings the sources together: a command line passed in wins outright, and the settings are read
 * only without one.
 */
#include "ui/ProgramSetting.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

#include "ui/RobotPortSetting.h"

namespace tobrik {
namespace {
// The same file as the robot's port.
constexpr const char* Organization = "Tobrik";
constexpr const char* Application = "Tobrik";
constexpr const char* ProgramKey = "Program/Program";
constexpr const char* ArgumentsKey = "Program/Arguments";
constexpr const char* TimeLimitKey = "Program/TimeLimit";  // milliseconds

constexpr const char* NotWritten =
    QT_TRANSLATE_NOOP("tobrik::ProgramSetting",
                      "Voľbu programu sa nepodarilo uložiť do nastavení (%1), pri ďalšom spustení sa nepoužije.");

// Text leaves Qt in the encoding of file names, so that a path with accented letters reaches the
// system as the bytes it has on disk.
std::string Local(const QString& text) { return QFile::encodeName(text).toStdString(); }
}  // namespace

std::string ProgramChoice::CommandLine() const {
  if (!Chosen()) return {};
  // Only the program is quoted, so a space in its path does not split it. The arguments are the
  // user's own command-line text and go in as typed, trimmed at both ends.
  std::string line = program::QuoteWord(Local(program));
  if (const QString rest = arguments.trimmed(); !rest.isEmpty()) line += " " + Local(rest);
  return line;
}

std::string ProgramChoice::Folder() const {
  if (!program.contains(QLatin1Char('/'))) return {};
  // A relative path is resolved against the current working folder, so "bin/solver" asked from
  // /home/x gives /home/x/bin.
  return Local(QFileInfo(program).absolutePath());
}

QString AbsoluteProgram(const QString& program) {
  if (!program.contains(QLatin1Char('/'))) return program;
  return QFileInfo(program).absoluteFilePath();
}

std::optional<ProgramChoice> RememberedProgram() {
  if (!SettingsProblem().isEmpty()) return std::nullopt;
  const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, Organization, Application);
  // A missing key means that nothing was ever saved; a key with an empty value still returns a
  // choice, one for which Chosen() is false.
  if (!settings.contains(ProgramKey)) return std::nullopt;
  ProgramChoice choice;
  choice.program = settings.value(ProgramKey).toString();
  choice.arguments = settings.value(ArgumentsKey).toString();
  bool ok = false;
  const int limit = settings.value(TimeLimitKey).toInt(&ok);
  // A limit that is no number or lies out of range is dropped and the default stays: 99 is
  // ignored, 100 is taken.
  if (ok && limit >= MinProgramTimeLimitMs && limit <= MaxProgramTimeLimitMs) choice.timeLimitMs = limit;
  return choice;
}

QString RememberProgram(const ProgramChoice& choice) {
  if (QString problem = SettingsProblem(); !problem.isEmpty()) return problem;
  QSettings settings(QSettings::NativeFormat, QSettings::UserScope, Organization, Application);
  settings.setValue(ProgramKey, choice.program);
  settings.setValue(ArgumentsKey, choice.arguments);
  settings.setValue(TimeLimitKey, choice.timeLimitMs);
  // Written out at once, since only then does status() tell whether the file could be written.
  settings.sync();
  if (settings.status() != QSettings::NoError)
    return QCoreApplication::translate("tobrik::ProgramSetting", NotWritten).arg(settings.fileName());
  return {};
}

StartProgram ProgramAtStart(const std::optional<QString>& commandLineProgram) {
  StartProgram start;
  if (commandLineProgram) {
    // This text is kept exactly as given; the splitting below only fills what the dialog shows.
    // The time limit and the folder keep their defaults.
    start.commandLine = Local(*commandLineProgram);
    // The dialog offers its first word as the program and the rest as the arguments.
    if (const auto words = program::SplitCommandLine(start.commandLine); words && !words->empty()) {
      start.shown.program = QFile::decodeName(QByteArray::fromStdString(words->front()));
      QStringList rest;
      for (size_t i = 1; i < words->size(); ++i)
        rest.append(QFile::decodeName(QByteArray::fromStdString(program::QuoteWord((*words)[i]))));
      // Each word was quoted again before the join, so an argument holding a space stays one
      // argument when the dialog's text is split later. From "solver -n 3" the program is "solver"
      // and two words remain.
      start.shown.arguments = rest.join(QLatin1Char(' '));
    } else {
      // A line that cannot be split, or has no words, is shown whole in the program field.
      start.shown.program = *commandLineProgram;
    }
    return start;
  }
  // A remembered choice with a blank program counts as none, so its time limit and arguments are
  // not taken over either.
  if (const auto remembered = RememberedProgram(); remembered && remembered->Chosen()) {
    start.commandLine = remembered->CommandLine();
    start.timeLimitMs = remembered->timeLimitMs;
    start.folder = remembered->Folder();
    start.shown = *remembered;
  }
  return start;
}

}  // namespace tobrik
