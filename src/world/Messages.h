// Every message box the program shows: an identifier beside its exact text, each text written once.
// The logic hands a Message to the host; the batch comparison classifies why a run stopped by the
// identifier, never by the text.
#pragma once

#include <cstddef>
#include <string>

namespace tobrik {

enum class MessageId {
  // the maze and its fields
  TooManyObstacles,
  GoalOutOfRange,
  ObstacleOnGoal,
  GoalOnStart,
  RingCellRefused,
  CannotOpenFile,
  BadGoalInFile,
  GoalOnStartInFile,
  MazeHasSolution,
  MazeHasNoSolution,
  // a run and its stops
  RobotReachedGoal,
  RobotEnclosed,
  StepLimit,
  NoRecovery,
  NoTemporaryGoal,
  NoTemporaryGoalInMaze,
  GeneNotAManeuver,
  NothingSuggested,
  HistoryFull,
  // the human test mode
  RobotOnGoal,
  GoalReachedInTestMode,
  // the robot's port, help
  PortUnavailable,
  HelpFileMissing,
  // the robot line: a step sent nowhere, a reply that did not come
  NoRobotConnected,
  NoReplyFromRobot,
  // maze and genotype files that are not what they claim, and a genotype file that is short
  NotARegularFile,
  EmptyFile,
  MazeFileIncomplete,
  GenotypeFileNotNumbers,
  GenotypeFileWithoutGenes,
  GenotypeFileShort,
  // the window's status bar (not a message box): a file the program has just written
  FileSaved,
  // the comparison window
  ConfigAlreadyListed,
  ComparisonStillRunning,
};

struct Message {
  MessageId id;
  std::string text;
};

// For the messages about files that are not what they claim: which file was being loaded,
enum class LoadedFile { Maze, Genotype };
// what a path names when it is no regular file,
enum class FileKind { Folder, Fifo, Device, Other };
// and why reading a maze or genotype file stopped: the file ended, a word is no number, a number has
// more than 32 bits, a word is longer than any the files hold, or the file goes on past its bound.
enum class ReadStop { End, NotANumber, TooBig, TooLong, Cut };

namespace msg {
// Texts that more than one message shows.
inline constexpr const char* NoSolution = "Bludisko nemá riešenie";
inline constexpr const char* CannotOpen = "Nepodarilo sa otvoriť súbor";

inline const Message TooManyObstacles{MessageId::TooManyObstacles, "Príliš veľa prekážok."};
inline const Message GoalOutOfRange{MessageId::GoalOutOfRange, "Cieľ mimo rozsah."};
inline const Message ObstacleOnGoal{MessageId::ObstacleOnGoal, "Nemožno umiestniť prekážku na pozíciu ceľa."};
inline const Message GoalOnStart{MessageId::GoalOnStart, "Pozor na tomto mieste je východisková pozícia robota."};
inline const Message RingCellRefused{MessageId::RingCellRefused, "Okraj bludiska je vždy prekážkou."};
inline const Message CannotOpenFile{MessageId::CannotOpenFile, CannotOpen};
inline const Message BadGoalInFile{MessageId::BadGoalInFile,
                                   "Súbor bludiska má cieľ mimo rozsah, bludisko nebolo nahrané."};
inline const Message GoalOnStartInFile{
    MessageId::GoalOnStartInFile,
    "Súbor bludiska má cieľ na východiskovej pozícii robota (1, 1), bludisko nebolo nahrané."};
inline const Message MazeHasSolution{MessageId::MazeHasSolution, "Bludisko má riešenie"};
inline const Message MazeHasNoSolution{MessageId::MazeHasNoSolution, NoSolution};

inline const Message RobotReachedGoal{MessageId::RobotReachedGoal, "Robot dorazil do cieľa."};
inline const Message RobotEnclosed{MessageId::RobotEnclosed, NoSolution};
inline const Message StepLimit{
    MessageId::StepLimit, "Robot nedorazil do cieľa ani po 500 krokoch, algoritmus je pravdepodobne príliš slabý."};
inline const Message NoRecovery{MessageId::NoRecovery,
                                "Nebola zvolená metóda zotavenia sa zo zacyklenia, algoritmus končí neúspešne."};
// No frontier cell for a temporary goal (the temporary-goal choice), and a map on which the
// temporary-goal strategy finds none (it has written "Toto bludisko nemá riešenie" first).
inline const Message NoTemporaryGoal{MessageId::NoTemporaryGoal, "Nemá riešenie"};
inline const Message NoTemporaryGoalInMaze{MessageId::NoTemporaryGoalInMaze, NoSolution};
// A gene that names no maneuver of the catalogue (one read from a file may be any integer).
inline Message GeneNotAManeuver(int situation, int gene) {
  return {MessageId::GeneNotAManeuver, "Gén situácie " + std::to_string(situation) + " má hodnotu " +
                                           std::to_string(gene) +
                                           ", ktorá nie je číslom žiadneho manévru (1 až 12), robot by sa nepohol."};
}
inline const Message NothingSuggested{MessageId::NothingSuggested,
                                      "Nebol navrhnutý ďalší krok. Nevykonám žiadnu zmenu."};
inline const Message HistoryFull{
    MessageId::HistoryFull,
    "Záznam krokov je plný (998 krokov), ďalší krok sa nezaznamená. Začnite nový beh tlačidlom Inicializácia."};

inline const Message RobotOnGoal{MessageId::RobotOnGoal, "Robot sa nachádza v cieli."};
// "Cieľ dosiahnutý po 34 krokoch, najkratšia cesta má 20 krokov." (the second half only when there
// is a path in the true maze).
Message GoalReachedInTestMode(int steps, int shortestPath);

inline Message PortUnavailable(const std::string& port) {
  return {MessageId::PortUnavailable, "Port " + port + " pre pripojenie robota nie je k dispozícii"};
}
// The error of a file that could not be written.
inline std::string FileNotWritten(const std::string& path) { return "Súbor \"" + path + "\" sa nepodarilo zapísať"; }
inline Message HelpFileMissing(const std::string& helpFile) {
  return {MessageId::HelpFileMissing, "Súbor pomocníka \"" + helpFile + "\" sa nenašiel"};
}

// ---- the robot line: a step sent nowhere, a reply that did not come --------------------------------
inline const Message NoRobotConnected{
    MessageId::NoRobotConnected,
    "Robot nie je pripojený, krok sa nikam neodoslal a automatické krokovanie sa zastavilo. Port robota "
    "zvoľte v ponuke Súbor → Port robota…"};
// command: the command whose reply was awaited as the user reads it, "f (krok vpred)".
inline Message NoReplyFromRobot(const std::string& command, int seconds) {
  return {MessageId::NoReplyFromRobot,
          "Robot neodpovedal na príkaz " + command + " ani po " + std::to_string(seconds) +
              " s, automatické krokovanie sa zastavilo. Reštartujte robota, stlačte \"Inicializácia\" a "
              "začnite beh znova."};
}

// Maze and genotype files that are not what they claim, and a genotype file that holds fewer genes
// than 32. Each names the file as the saves' messages do; the refusals say what was not loaded.
// "\"/tmp\" je priečinok, nie súbor, bludisko nebolo nahrané."
Message NotARegularFile(const std::string& path, FileKind kind, LoadedFile file);
// "Súbor \"x.pop\" je prázdny, genotyp nebol nahraný."
Message EmptyFile(const std::string& path, LoadedFile file);
// "Súbor \"x.blu\" nie je úplné bludisko: skončil sa pred políčkom 4,7, bludisko nebolo nahrané."
// cell: the index of the cell where reading stopped (y * 13 + x in file order), or -1 for the header.
Message MazeFileIncomplete(const std::string& path, int cell, ReadStop stop, std::size_t limit);
// "Súbor \"x.pop\" nie je súbor genotypu: gén situácie 5 nie je číslo, genotyp nebol nahraný."
Message GenotypeFileNotNumbers(const std::string& path, int situation, ReadStop stop, std::size_t limit);
// "Súbor \"x.pop\" neobsahuje žiadny gén, genotyp nebol nahraný."
Message GenotypeFileWithoutGenes(const std::string& path);
// "Súbor \"x.pop\" obsahuje len 10 génov z 32: nahrali sa gény situácií 0 až 9, ostatné zostali bez zmeny."
Message GenotypeFileShort(const std::string& path, int genes);

// The status bar's report of a save (a maze, a genotype, an exported picture, the comparison's
// files), with the file's full path.
inline Message FileSaved(const std::string& path) { return {MessageId::FileSaved, "Súbor bol uložený: " + path}; }

// ---- the comparison window ("Porovnanie metód"): its message boxes and status lines ----
// A configuration added to the list a second time; words: the configuration as the list names it.
inline Message ConfigAlreadyListed(const std::string& words) {
  return {MessageId::ConfigAlreadyListed, "Konfigurácia „" + words + "“ už je v zozname."};
}
// The window closed while a comparison runs: a question, Áno cancels the comparison and closes.
inline const Message ComparisonStillRunning{MessageId::ComparisonStillRunning,
                                            "Porovnanie ešte beží. Zrušiť ho a zavrieť okno?"};
// The status line while the mazes are made: "Generujú sa bludiská: 120 z 200, uplynulo 3 s".
inline std::string MakingMazes(size_t made, size_t wanted, const std::string& elapsed) {
  return "Generujú sa bludiská: " + std::to_string(made) + " z " + std::to_string(wanted) + ", uplynulo " + elapsed;
}
inline constexpr const char* CancelledWithoutResults =
    "Porovnanie zrušené skôr, ako sa dokončil prvý beh: žiadne výsledky nevznikli.";
// The window "Porovnanie metód" lives in a module of its own, loaded at its first opening: the error
// of a module that is missing or cannot be loaded.
inline std::string ModuleNotLoaded(const std::string& path) {
  return "Okno Porovnanie metód sa nepodarilo načítať zo súboru \"" + path + "\"";
}
}  // namespace msg

}  // namespace tobrik
