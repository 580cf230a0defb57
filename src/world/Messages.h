// Every message box the program shows and every sentence of the explanation: an identifier with its
// arguments. The logic hands a Message to the host or to the explanation; it becomes words only where
// it is shown, through the catalogue of the program's language (control/Words.h). The batch
// comparison classifies why a run stopped by the identifier, never by the words.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <variant>

#include "world/Controls.h"
#include "world/SharedState.h"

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
  // the learning window ("Učenie genotypu")
  LearningFieldsInvalid,
  LearningStillRunning,
  UseLearnedGenotype,
  OpenTrainingRun,
  // the method "Vlastný program": no program chosen, a program that failed or gave up, and the
  // status bar while it thinks
  ProgramNotChosen,
  ProgramFault,
  ProgramGaveUp,
  AwaitingProgram,
  // the comparison window and the method "Vlastný program": the method is compared only with a
  // program chosen in the main window
  ComparisonNeedsProgram,
  // the run file ("Súbor → Ulož beh…", "Otvor beh…", "Over beh"): a file refused, and the verdict of
  // a verification
  RunFileRefused,
  RunRepeats,
  RunDiffers,
  // a file named on the window's command line ("tobrik FILE") that is not there to be read, or that is
  // no run, maze or genotype file
  FileToOpenMissing,
  FileToOpenUnknown,

  // ---- the explanation (the memo "Vysvetľovací modul"): each of its sentences ----
  // The memo as the program starts: its caption.
  ExplanationCaption,
  // The common opening of a request and the cycle reaction.
  ExplainRobotOnGoal,
  CycleOccurred,
  OneStepFromGoal,
  OneStepFromTemporaryGoal,
  HeadingSentence,  // heading 1..4
  // Temporary goals (a cell each, but NoSolutionHere and ReachedTemporaryGoal).
  SubstituteGoal,
  NewTemporaryGoal,
  NoSolutionHere,
  ReachedTemporaryGoal,
  BasicSubstituteGoal,
  SubstituteGoalTaken,
  NewSubstituteGoal,
  // The genotype strategy.
  InSituation,                   // situation code
  BestDirectionToGoal,           // direction 1..4, distance
  BestDirectionToTemporaryGoal,  // direction 1..4, the temporary goal, distance
  UseKnowledge,                  // maneuver number (101..112 name one of the catalogue)
  TurnFirst,
  RotatingGene,     // situation code
  RandomizingGene,  // situation code
  // The gradient, temporary-goal and random strategies: a direction 1..4 each.
  GeneMethodsUnusable,
  GradientDirection,
  TemporaryGoalDirection,
  RandomDirection,
  // A line the method's program said (its say line as the message's free text).
  ProgramSays,
  // A step carried out, in the model or by the robot, and a reply the robot link did not apply (the
  // reply's bytes as the message's free text).
  StepExecuted,
  UnexpectedReply,

  // ---- what the program words in more than one language besides its message boxes ----
  // The captions that change with the run: the count beside "Genotyp bol modifikovaný" ("3 krát"),
  // and the caption of the button and the menu item of the human test mode while the model is hidden.
  ModificationCount,  // number: the modifications
  ShowModel,
  ControlCaption,  // number: the control (Ctl) whose caption of the control table is shown again
  // Errors of the platform that the program words itself (the free text: the field's text, the path).
  FieldNotAnInteger,
  FileNotWritten,
  PictureNotLoaded,
  // The error lines of the console tobrik-cli (the fault in the first number).
  ConsoleFault,
  // The batch comparison's tables, summary and chart (tobrik-cli --batch).
  BatchHeading,     // number: the column (0 obstacles .. 5 ratio, 6 + the stop reason, 13 modifications, 14 time)
  BatchTotal,       // the label of the row of all obstacle counts
  BatchSummary,     // numbers: runs, mazes, threads; free texts: the seconds, the seed
  BatchShortfall,   // numbers: mazes found, attempts, obstacles
  BatchChartTitle,  // number: mazes per obstacle count; free text: the seed
  BatchChartGoalShare,
  BatchChartStepRatio,
  ChartObstacleAxis,
  CannotWrite,  // free text: the file
  // The learning experiment's tables and chart (tobrik-cli --learn).
  LearningPhrase,           // number: which (the row labels and headings of the tables, the chart's labels)
  LearningRecoveryTest,     // free text: the recovery's name
  LearningTraining,         // numbers: runs, passes; free text: the share at the goal
  LearningRatios,           // numbers: the first runs, the last runs; free texts: their ratios
  LearningRewrites,         // numbers: rewrites, genes changed
  LearningDifference,       // number: the pairs; free texts: the mean, and the interval's ends joined by a tab
  LearningChartDifference,  // free texts: the mean, and the interval's ends joined by a tab
  LearningChartTitle,       // numbers: training mazes, test mazes; free text: the seed
  LearningChartTest,        // number: test mazes
  LearningShortfall,        // numbers: the maze (from 1), obstacles, attempts; free text: "test" for a test maze
  // The window's language menu: each catalogue names its own language in that language.
  LanguageName,
  ControlHint,      // number: the control (Ctl) whose hint (HintOf) is shown
  GenotypeHeading,  // number: the row of the genotype table (0 to 3) whose heading is shown in the window

  // ---- what the window tells a screen reader: the controls' names and descriptions, and the two
  // maps and the situation picture in words ----
  AccessiblePhrase,    // number: which (see AccessiblePhrase below): a control's name or what it does
  RobotPlace,          // cell: the robot's cell; number (second): its heading 1..4 (none otherwise)
  GoalPlace,           // cell: the goal
  TemporaryGoalPlace,  // cell: the temporary goal steered to
  RobotMapCounts,      // numbers: free cells mapped, obstacles mapped, cells not mapped yet
  ModelCounts,         // numbers: obstacles of the maze, its free cells
  ModelHidden,         // the maze model hidden in the human test mode
  MapRow,              // numbers: the row (y), 1 where the map has unmapped cells; free texts: the
                       // columns of its obstacles and of its unmapped cells, as "1, 4, 11" (empty: none)
  SituationInWords,    // number: the situation code (blocked cells as weights, see knowledge/Situation.h)

  // ---- the options of tobrik-cli --batch and --learn, and the file dialogs of the core ----
  OptionFault,       // number: the fault (OptionFault below)
  FileDialogTitle,   // number: the dialog (FileDialog below)
  FileDialogFilter,  // number: the dialog; the filter as "Description (*.ext)|*.ext|..."
};

// A distance as it is shown: raised to the next hundredth, with the program's decimal separator.
struct DistanceValue {
  float value = 0;
  friend bool operator==(const DistanceValue&, const DistanceValue&) = default;
};

// One argument of a message: a number, a distance, or a cell (an unused place holds monostate).
using MessageArg = std::variant<std::monostate, int, DistanceValue, Cell>;

// A message: what is said, with its numbers, cells and distances, and free text only for what the
// program does not write itself (a path, a port name, the bytes of a reply, a configuration's words).
struct Message {
  Message() = default;
  Message(MessageId what, std::array<MessageArg, 3> arguments = {}, std::string freeText = {},
          std::string freeDetail = {})
      : id(what), args(arguments), text(std::move(freeText)), detail(std::move(freeDetail)) {}

  MessageId id{};
  std::array<MessageArg, 3> args{};
  std::string text;
  std::string detail;  // a second free text, where one names two things (a command line and its line)
  friend bool operator==(const Message&, const Message&) = default;

  // The integer argument at i (0 when it holds none), and the other kinds likewise.
  int Int(size_t i) const {
    const int* v = std::get_if<int>(&args[i]);
    return v ? *v : 0;
  }
  float Real(size_t i) const {
    const DistanceValue* v = std::get_if<DistanceValue>(&args[i]);
    return v ? v->value : 0.0f;
  }
  Cell CellArg(size_t i) const {
    const Cell* v = std::get_if<Cell>(&args[i]);
    return v ? *v : Cell{};
  }
};

// The identifiers in order, for whatever goes through all of them.
inline constexpr int MessageIdCount = static_cast<int>(MessageId::FileDialogFilter) + 1;

// The names and descriptions that the window gives its controls for a screen reader where their
// captions do not say it: the names of the pictures, the log, the speed and the direction buttons,
// and what a control does or takes.
enum class AccessiblePhrase {
  // names
  DistanceGraph,
  StepLog,
  StepSpeed,
  RobotMap,
  MazeModel,
  Situation,
  Robot,
  GenotypeTable,
  DistanceTable,
  MoveUp,
  MoveLeft,
  MoveRight,
  MoveDown,
  // descriptions
  StepLogUse,
  SuggestUse,
  ExplanationUse,
  ExecuteUse,
  AutoStepUse,
  SpeedUse,
  InitializeUse,
  GenerateModelUse,
  ObstacleCountUse,
  GoalFieldUse,
  HideModelUse,
  TestMazeUse,
  Count
};
inline constexpr int AccessiblePhraseCount = static_cast<int>(AccessiblePhrase::Count);

// For the messages about files that are not what they claim: which file was being loaded,
enum class LoadedFile { Maze, Genotype };
// what a path names when it is no regular file,
enum class FileKind { Folder, Fifo, Device, Other };
// and why reading a maze or genotype file stopped: the file ended, a word is no number, a number has
// more than 32 bits, a word is longer than any the files hold, or the file goes on past its bound.
enum class ReadStop { End, NotANumber, TooBig, TooLong, Cut };

// Why a run file was refused: it cannot be read, it is longer than any run file may be, it is no
// JSON text (cut short or damaged), it is no run file of this program, its format is newer than this
// program reads, a value is missing or of the wrong kind, a value is out of its range, or a list holds
// more than a run file may hold.
enum class RunFileFault { CannotRead, TooLarge, NotJson, NotARunFile, NewerFormat, Missing, OutOfRange, TooMany };

// Why a program's answer failed; the faults of the program method.
enum class ProgramFault {
  TimeLimit,       // number: the time limit in milliseconds
  CannotStart,     // number: the system's error number; detail: the system's words for it
  EndedEarly,      // the program ended or closed its output before answering
  NotAnAnswer,     // detail: the line
  OutOfRange,      // detail: the line
  TurnToHeading,   // detail: the line
  TooManySays,     // number: the most say lines an answer may have
  LineTooLong,     // number: the most bytes a line may have
  NotReading,      // the program does not read its input
  NoCommand,       // the command line holds no word, or an unclosed quote (detail: the command line)
};

// What the console could not carry out: a command, an option, a script. The free text is the word,
// name or file concerned; what else a fault says is noted beside it.
enum class ConsoleFault {
  NotAnInteger,
  OutOfRange,  // detail: the range, "0..12"
  NoSuchControl,
  NotAKey,
  NotAnEditField,
  UnknownCommand,
  Usage,      // text: the command's help line
  PokeUsage,  // text: the field; number: the words the field takes (4: a cell, 5: a cell and a value)
  MouseButton,
  NotAByte,
  NoSuchField,
  CellOutsideGrid,  // text: "X Y"
  NotAMethod,
  NotAMapCode,
  StepNotRecorded,
  OptionNeedsValue,
  SeedNeeded,
  SeparatorNeeded,
  LanguageNeeded,  // detail: the codes of the languages, separated by ", "
  UnknownOption,
  CannotReadScript,
  ScriptIsFolder,
  ScriptEmpty,
};

// What an option of the batch comparison (--batch) or of the learning experiment (--learn) cannot
// take. The free text is the option or the value concerned, as noted beside each; an option without a
// value is ConsoleFault::OptionNeedsValue.
enum class OptionFault {
  WholeNumber,            // text: the option; detail: the range "1..11", a tab, and the value refused
  Choice,                 // text: the option; detail: the choices "rotation | random", a tab, and the value
  Config,                 // text: the value refused by --config
  Goal,                   // text: the value refused by --goal
  GoalOnStart,            // --goal on the robot's starting cell 1,1
  UnknownBatchOption,     // text: the option
  UnknownLearningOption,  // text: the option
  ConfigNeedsProgram,     // text: the configuration; detail: the command line that is no program (empty: none)
  NoObstacles,            // --learn --obstacles with 0
  StartGenotypeShort,     // text: the file; number: the genes it holds
  StartGenotypeLong,      // text: the file
};

// The file dialogs that the core opens: each has its title and its filter in the catalogues.
enum class FileDialog { SaveMaze, LoadMaze, LoadGenotype, SaveGenotype, SaveRun, OpenRun, SaveStepsAsCsv };

namespace msg {
inline const Message TooManyObstacles{MessageId::TooManyObstacles};
inline const Message GoalOutOfRange{MessageId::GoalOutOfRange};
inline const Message ObstacleOnGoal{MessageId::ObstacleOnGoal};
inline const Message GoalOnStart{MessageId::GoalOnStart};
inline const Message RingCellRefused{MessageId::RingCellRefused};
inline const Message CannotOpenFile{MessageId::CannotOpenFile};
inline const Message BadGoalInFile{MessageId::BadGoalInFile};
inline const Message GoalOnStartInFile{MessageId::GoalOnStartInFile};
inline const Message MazeHasSolution{MessageId::MazeHasSolution};
inline const Message MazeHasNoSolution{MessageId::MazeHasNoSolution};

inline const Message RobotReachedGoal{MessageId::RobotReachedGoal};
inline const Message RobotEnclosed{MessageId::RobotEnclosed};
inline const Message StepLimit{MessageId::StepLimit};
inline const Message NoRecovery{MessageId::NoRecovery};
// No frontier cell for a temporary goal (the temporary-goal choice), and a map on which the
// temporary-goal strategy finds none (it has written NoSolutionHere into the explanation first).
inline const Message NoTemporaryGoal{MessageId::NoTemporaryGoal};
inline const Message NoTemporaryGoalInMaze{MessageId::NoTemporaryGoalInMaze};
// A gene that names no maneuver of the catalogue (one read from a file may be any integer).
inline Message GeneNotAManeuver(int situation, int gene) { return {MessageId::GeneNotAManeuver, {situation, gene}}; }
inline const Message NothingSuggested{MessageId::NothingSuggested};
inline const Message HistoryFull{MessageId::HistoryFull};

inline const Message RobotOnGoal{MessageId::RobotOnGoal};
// The steps taken and the shortest path in the true maze (-1 when there is none): "Cieľ dosiahnutý po
// 34 krokoch, najkratšia cesta má 20 krokov." (the second half only when there is a path).
inline Message GoalReachedInTestMode(int steps, int shortestPath) {
  return {MessageId::GoalReachedInTestMode, {steps, shortestPath}};
}

inline Message PortUnavailable(const std::string& port) { return {MessageId::PortUnavailable, {}, port}; }
// The error of a file that could not be written.
inline std::string FileNotWritten(const std::string& path) { return "Súbor \"" + path + "\" sa nepodarilo zapísať"; }
// The errors of a field that holds no integer and of a picture file that cannot be read.
inline std::string NotAnInteger(const std::string& text) { return "'" + text + "' nie je platné celé číslo"; }
inline std::string PictureNotLoaded(const std::string& path) {
  return "Obrázok \"" + path + "\" sa nepodarilo načítať";
}
// The count of gene modifications as its label shows it.
inline Message ModificationCount(int count) { return {MessageId::ModificationCount, {count}}; }
inline const Message ShowModel{MessageId::ShowModel};
inline Message ConsoleFault(tobrik::ConsoleFault fault, const std::string& text = {}, const std::string& detail = {},
                            int number = 0) {
  return {MessageId::ConsoleFault, {static_cast<int>(fault), number}, text, detail};
}
// A control's caption as the control table gives it, for a control that shows it again.
inline Message ControlCaption(Ctl control) { return {MessageId::ControlCaption, {static_cast<int>(control)}}; }
inline Message HelpFileMissing(const std::string& helpFile) { return {MessageId::HelpFileMissing, {}, helpFile}; }

// ---- the robot line: a step sent nowhere, a reply that did not come --------------------------------
inline const Message NoRobotConnected{MessageId::NoRobotConnected};
// command: the command byte whose reply was awaited, shown as the user reads it ("f (krok vpred)");
// seconds: the time waited.
inline Message NoReplyFromRobot(char command, int seconds) {
  return {MessageId::NoReplyFromRobot, {static_cast<int>(static_cast<unsigned char>(command)), seconds}};
}

// Maze and genotype files that are not what they claim, and a genotype file that holds fewer genes
// than 32. Each names the file as the saves' messages do; the refusals say what was not loaded.
// "\"/tmp\" je priečinok, nie súbor, bludisko nebolo nahrané."
inline Message NotARegularFile(const std::string& path, FileKind kind, LoadedFile file) {
  return {MessageId::NotARegularFile, {static_cast<int>(kind), static_cast<int>(file)}, path};
}
// "Súbor \"x.pop\" je prázdny, genotyp nebol nahraný."
inline Message EmptyFile(const std::string& path, LoadedFile file) {
  return {MessageId::EmptyFile, {static_cast<int>(file)}, path};
}
// "Súbor \"x.blu\" nie je úplné bludisko: skončil sa pred políčkom 4,7, bludisko nebolo nahrané."
// cell: the index of the cell where reading stopped (y * 13 + x in file order), or -1 for the header.
inline Message MazeFileIncomplete(const std::string& path, int cell, ReadStop stop, std::size_t limit) {
  return {MessageId::MazeFileIncomplete, {cell, static_cast<int>(stop), static_cast<int>(limit)}, path};
}
// "Súbor \"x.pop\" nie je súbor genotypu: gén situácie 5 nie je číslo, genotyp nebol nahraný."
inline Message GenotypeFileNotNumbers(const std::string& path, int situation, ReadStop stop, std::size_t limit) {
  return {MessageId::GenotypeFileNotNumbers, {situation, static_cast<int>(stop), static_cast<int>(limit)}, path};
}
// "Súbor \"x.pop\" neobsahuje žiadny gén, genotyp nebol nahraný."
inline Message GenotypeFileWithoutGenes(const std::string& path) {
  return {MessageId::GenotypeFileWithoutGenes, {}, path};
}
// "Súbor \"x.pop\" obsahuje len 10 génov z 32: nahrali sa gény situácií 0 až 9, ostatné zostali bez zmeny."
inline Message GenotypeFileShort(const std::string& path, int genes) {
  return {MessageId::GenotypeFileShort, {genes}, path};
}

// The status bar's report of a save (a maze, a genotype, an exported picture, the comparison's
// files), with the file's full path.
inline Message FileSaved(const std::string& path) { return {MessageId::FileSaved, {}, path}; }

// ---- the comparison window ("Porovnanie metód"): its message boxes and status lines ----
// A configuration added to the list a second time; words: the configuration as the list names it.
inline Message ConfigAlreadyListed(const std::string& words) { return {MessageId::ConfigAlreadyListed, {}, words}; }
// The window closed while a comparison runs: a question, Áno cancels the comparison and closes.
inline const Message ComparisonStillRunning{MessageId::ComparisonStillRunning};
// The status line while the mazes are made: "Generujú sa bludiská: 120 z 200, uplynulo 3 s".
inline std::string MakingMazes(size_t made, size_t wanted, const std::string& elapsed) {
  return "Generujú sa bludiská: " + std::to_string(made) + " z " + std::to_string(wanted) + ", uplynulo " + elapsed;
}
inline constexpr const char* CancelledWithoutResults =
    "Porovnanie zrušené skôr, ako sa dokončil prvý beh: žiadne výsledky nevznikli.";
// ---- the learning window ("Učenie genotypu"): its message boxes ----
// Fields that shape no experiment: nothing runs. The window lists them under it, a line each
// ("Semienko: celé číslo 0..4294967295").
inline const Message LearningFieldsInvalid{MessageId::LearningFieldsInvalid};
// The window closed while an experiment runs: a question, Áno cancels the experiment and closes.
inline const Message LearningStillRunning{MessageId::LearningStillRunning};
// "Použi v hlavnom okne": a question before the main window's genotype and run are replaced.
inline const Message UseLearnedGenotype{MessageId::UseLearnedGenotype};
// A training run double-clicked in the curve: run is its number from 1, with its maze's obstacles and seed.
inline Message OpenTrainingRun(int run, int obstacles, uint32_t seed) {
  return {MessageId::OpenTrainingRun, {run, obstacles}, std::to_string(seed)};
}
// The windows "Porovnanie metód" and "Učenie genotypu" live in a module of their own, loaded at the
// first opening of either: the error of a module that is missing or cannot be loaded (window: the title).
inline std::string ModuleNotLoaded(const std::string& path, const std::string& window) {
  return "Okno " + window + " sa nepodarilo načítať zo súboru \"" + path + "\"";
}
// ---- the method "Vlastný program" ----
// Selected without a program chosen: how to choose one.
inline const Message ProgramNotChosen{MessageId::ProgramNotChosen};
// A fault of the program of commandLine, on one line.
inline Message ProgramFault(const std::string& commandLine, tobrik::ProgramFault fault, int number = 0,
                            const std::string& line = {}) {
  return {MessageId::ProgramFault, {static_cast<int>(fault), number}, commandLine, line};
}
// give-up TEXT: the text as the program gave it.
inline Message ProgramGaveUp(const std::string& text) { return {MessageId::ProgramGaveUp, {}, text}; }
// The comparison window: a configuration of the method "Vlastný program" without a program chosen.
inline const Message ComparisonNeedsProgram{MessageId::ComparisonNeedsProgram};
// The status bar while an answer is awaited: "čaká sa na odpoveď programu 3 s".
inline Message AwaitingProgram(int seconds) { return {MessageId::AwaitingProgram, {seconds}}; }
// A say line of the program, for the explanation.
inline Message ProgramSays(const std::string& line) { return {MessageId::ProgramSays, {}, line}; }

// ---- the run file ----
// "Súbor \"beh.tobrik\" nie je platný beh Tobrika: hodnota steps[5].fields[1] je mimo rozsahu, beh
// nebol otvorený." where: where in the file (a path of names and indices); number, limit: the
// version or count found and the most this program takes.
inline Message RunFileRefused(const std::string& path, RunFileFault fault, const std::string& where = {},
                              int number = 0, int limit = 0) {
  return {MessageId::RunFileRefused, {static_cast<int>(fault), number, limit}, path, where};
}
// The run repeats from its start in all of its steps.
inline Message RunRepeats(int steps) { return {MessageId::RunRepeats, {steps}}; }
// The first step (-1: the state at the end) where the run done again differs from the file, and the
// field where it differs (its name as the file has it).
inline Message RunDiffers(int step, const std::string& field) { return {MessageId::RunDiffers, {step}, field}; }

// ---- a file named on the window's command line ("tobrik FILE") ----
// It is not there, or it cannot be read.
inline Message FileToOpenMissing(const std::string& path) { return {MessageId::FileToOpenMissing, {}, path}; }
// It is neither a run file, nor a maze file, nor a genotype file.
inline Message FileToOpenUnknown(const std::string& path) { return {MessageId::FileToOpenUnknown, {}, path}; }

// ---- the window's language menu ----
// The name of a catalogue's language in that language ("Slovenčina", "English").
inline const Message LanguageName{MessageId::LanguageName};
// The hint of a control (the arrows of the test by a person); its caption where it has none.
inline Message ControlHint(Ctl control) { return {MessageId::ControlHint, {static_cast<int>(control)}}; }
// The heading of a row of the genotype table as the window shows it (the console's stay Slovak).
inline Message GenotypeHeading(int row) { return {MessageId::GenotypeHeading, {row}}; }
// ---- what the window tells a screen reader ----
inline Message Accessible(AccessiblePhrase phrase) { return {MessageId::AccessiblePhrase, {static_cast<int>(phrase)}}; }
inline Message RobotPlace(Cell robot, int heading) { return {MessageId::RobotPlace, {robot, heading}}; }
inline Message GoalPlace(Cell goal) { return {MessageId::GoalPlace, {goal}}; }
inline Message TemporaryGoalPlace(Cell goal) { return {MessageId::TemporaryGoalPlace, {goal}}; }
inline Message RobotMapCounts(int free, int obstacles, int unmapped) {
  return {MessageId::RobotMapCounts, {free, obstacles, unmapped}};
}
inline Message ModelCounts(int obstacles, int free) { return {MessageId::ModelCounts, {obstacles, free}}; }
inline const Message ModelHidden{MessageId::ModelHidden};
inline Message MapRow(int row, bool hasUnmapped, const std::string& obstacles, const std::string& unmapped) {
  return {MessageId::MapRow, {row, hasUnmapped ? 1 : 0}, obstacles, unmapped};
}
inline Message SituationInWords(int code) { return {MessageId::SituationInWords, {code}}; }

// ---- the options of tobrik-cli --batch and --learn, and the file dialogs of the core ----
inline Message OptionFault(tobrik::OptionFault fault, const std::string& text = {}, const std::string& detail = {},
                           int number = 0) {
  return {MessageId::OptionFault, {static_cast<int>(fault), number}, text, detail};
}
inline Message FileDialogTitle(FileDialog dialog) { return {MessageId::FileDialogTitle, {static_cast<int>(dialog)}}; }
inline Message FileDialogFilter(FileDialog dialog) { return {MessageId::FileDialogFilter, {static_cast<int>(dialog)}}; }
}  // namespace msg

}  // namespace tobrik
