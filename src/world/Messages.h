// Every message box the program shows: an identifier beside its exact text, each text written once.
// The logic hands a Message to the host; the batch comparison classifies why a run stopped by the
// identifier, never by the text.
#pragma once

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
};

struct Message {
  MessageId id;
  std::string text;
};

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

// The window "Porovnanie metód" lives in a module of its own, loaded at its first opening: the error
// of a module that is missing or cannot be loaded.
inline std::string ModuleNotLoaded(const std::string& path) {
  return "Okno Porovnanie metód sa nepodarilo načítať zo súboru \"" + path + "\"";
}
}  // namespace msg

}  // namespace tobrik
