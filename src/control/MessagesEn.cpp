// The English catalogue: every message box and every sentence of the explanation, and the words of the
// robot line, in English. The method names follow the program's glossary ("Own program" for "Vlastný
// program"); cells stay x,y and distances follow the program's decimal separator, as in Slovak.
#include <array>
#include <cerrno>
#include <iterator>
#include <string>

#include "control/Words.h"
#include "knowledge/Knowledge.h"
#include "knowledge/Situation.h"
#include "robotlink/LinkStatus.h"

namespace tobrik {

// Turns a language-neutral message into an English sentence. EnglishWords switches on the
// message's id, reads its numbered arguments, text and detail by a layout private to that id, and
// leaves the longer cases to the helpers in the unnamed namespace. Those helpers pick phrases from
// constant tables by number, check the range first, and share small builders for counts, quoted
// paths and closing clauses. RegisterMessagesEn hands the function, the robot-line words and the
// console help to the registry as one language. Nothing here changes after start-up, so a result
// depends on the message and the decimal format alone.
const LinkWords EnglishLinkWords = {
    "Robot: no robot, commands are sent nowhere",
    "Robot: port ",
    " open",
    " reopened",
    " not available",
    " closed",
    " closed, the device was disconnected",
    "nothing sent",
    "sent ",
    "reply ",
    "reply not accepted",
    "waiting for the robot's reply ",
    " s",
    " … (",
    " bytes in all)",
    {"step forward", "step backward", "turn left and step forward", "turn right and step forward", "turn left",
     "turn right", "half turn", "release"},
    {"step forward done", "step backward done", "obstacle ahead of the robot", "obstacle behind the robot"},
};

namespace {
// Shared by MazeHasNoSolution, RobotEnclosed and NoTemporaryGoalInMaze, so a change here changes
// all three messages. NoTemporaryGoal and NoSolutionHere have wordings of their own and do not
// follow it.
constexpr const char* NoSolution = "The maze has no solution";
constexpr const char* CannotOpen = "The file could not be opened";

// Directions count from 1, so direction 3 reads sentences[2]. The parameter is a reference to an
// array of exactly four, which makes the compiler refuse a table of another length. A number
// outside 1..4 gives an empty string instead of a read past the table.
std::string ByDirection(const char* const (&sentences)[4], int direction) {
  return direction >= 1 && direction <= 4 ? sentences[direction - 1] : "";
}

// The order fixes the numbering: 1 north, 2 east, 3 south, 4 west. The four sentence tables below
// are indexed by the same number, so an entry moved in one of them has to move in the others too.
constexpr const char* Directions[4] = {"north", "east", "south", "west"};
// Gives the bare word for use inside a longer sentence, where ByDirection gives a whole one. The
// empty result is a signal: the BestDirection messages test for it and then drop the words that
// would surround the direction.
std::string Direction(int direction) { return direction >= 1 && direction <= 4 ? Directions[direction - 1] : ""; }

// Index 0 belongs to heading 1. RobotPlace builds its own text from Directions and does not read
// this table, so the word for a direction stands in both places.
constexpr const char* HeadingSentences[4] = {"The robot is facing north", "The robot is facing east",
                                             "The robot is facing south", "The robot is facing west"};
// Whole sentences rather than a sentence with a gap, because the text after the direction differs
// from table to table: this one speaks of the goal, the next of the temporary goal, and
// RandomDirections gives no reason at all.
constexpr const char* GradientDirections[4] = {
    "I suggest going north; this brings me as close to the goal as possible.",
    "I suggest going east; this brings me as close to the goal as possible.",
    "I suggest going south; this brings me as close to the goal as possible.",
    "I suggest going west; this brings me as close to the goal as possible."};
// Chosen by TemporaryGoalDirection with the same 1..4 index as the table above; only the target
// named in the second half differs.
constexpr const char* TemporaryGoalDirections[4] = {
    "I suggest going north; this brings me closest to the temporary goal.",
    "I suggest going east; this brings me closest to the temporary goal.",
    "I suggest going south; this brings me closest to the temporary goal.",
    "I suggest going west; this brings me closest to the temporary goal."};
// No closing period here, unlike the two tables above, so the sentence can stand without a reason
// after it.
constexpr const char* RandomDirections[4] = {"I suggest going north", "I suggest going east", "I suggest going south",
                                             "I suggest going west"};

// The maneuvers of the catalogue, 1..12.
constexpr const char* Maneuvers[12] = {"step forward",
                                       "turn right and step forward",
                                       "turn left and step forward",
                                       "step backward",
                                       "step forward, turn left and step forward",
                                       "step forward, turn right and step forward",
                                       "turn left, step forward, turn right and step forward",
                                       "turn right, step forward, turn left and step forward",
                                       "turn left, step forward, turn left and step forward",
                                       "turn right, step forward, turn right and step forward",
                                       "step backward, turn left and step forward",
                                       "step backward, turn right and step forward"};
// A maneuver beyond the catalogue keeps the program's own words for it.
std::string ManeuverWords(int p) { return p >= 101 && p <= 112 ? Maneuvers[p - 101] : ManeuverDescription(p); }

// "1 step", "34 steps"; "after 1 step", "after 34 steps"; "1 gene", "3 genes"
std::string Counted(int n, const char* one, const char* many) {
  // Only exactly 1 takes the singular. 0 goes with the plural, as English wants it: "0 steps", "1
  // step", "34 steps".
  return std::to_string(n) + " " + (n == 1 ? one : many);
}
// The unit words for steps are kept in this one place; AfterSteps and the shortest-path clause
// both build on it.
std::string Steps(int n) { return Counted(n, "step", "steps"); }
std::string AfterSteps(int n) { return "after " + Steps(n); }
std::string Genes(int n) { return Counted(n, "gene", "genes"); }

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

// The closing clause of the messages about unusable files. It brings its own period, so callers
// put "; " before it and nothing after it. Any value other than Maze gets the genotype wording.
std::string NotLoaded(LoadedFile file) {
  return file == LoadedFile::Maze ? "the maze was not loaded." : "the genotype was not loaded.";
}

// Turns the running index of a cell into x,y for rows of 13 cells, counting from 0. The remainder
// is the column and comes first, the quotient is the row: k = 30 gives 30 % 13 = 4 and 30 / 13 =
// 2, so "4,2".
std::string FileCellText(int k) { return std::to_string(k % 13) + "," + std::to_string(k / 13); }

// Puts three pieces together: the quoted path, what the path really is, and the NotLoaded clause.
// Each middle phrase carries its own leading space and trailing "; ", so a new kind has to bring
// both.
std::string NotARegularFile(const std::string& path, FileKind kind, LoadedFile file) {
  std::string what;
  // There is no default label, so a compiler that checks switches over enumerations can report a
  // kind added without a phrase. The other switches over fault and stop kinds in this catalogue
  // are written the same way, StartError excepted, since it takes a plain number.
  switch (kind) {
    case FileKind::Folder: what = " is a folder, not a file; "; break;
    case FileKind::Fifo: what = " is a named pipe (FIFO), not a file; "; break;
    case FileKind::Device: what = " is a device, not a file; "; break;
    case FileKind::Other: what = " is not a regular file; "; break;
  }
  return Quoted(path) + what + NotLoaded(file);
}

// Says where reading of a maze file stopped and why. The stop reason picks the phrase, and the
// sign of cell decides whether the place is the header or a numbered cell. For example, cell 30
// with NotANumber gives "cell 4,2 holds no number" between the file's name and the closing clause.
std::string MazeFileIncomplete(const std::string& path, int cell, ReadStop stop, int limit) {
  // A negative cell means that reading stopped before the first cell; 0 is already a real cell,
  // the one at 0,0.
  const bool header = cell < 0;
  // Built before the header is ruled out, so a negative cell gives a meaningless text here (-1
  // would give "-1,0"). Each branch below therefore uses it only when header is false, and a new
  // branch has to do the same.
  const std::string at = "cell " + FileCellText(cell);
  std::string where;
  switch (stop) {
    // The cell named is the first one the file did not supply, hence "before" and not "at".
    case ReadStop::End: where = header ? "it ends in the header" : "it ends before " + at; break;
    case ReadStop::NotANumber:
      where = header ? "the header holds other text instead of a number" : at + " holds no number";
      break;
    case ReadStop::TooBig:
      where = (header ? std::string("the header") : at) + " holds a number that is too large";
      break;
    case ReadStop::TooLong: where = (header ? std::string("the header") : at) + " holds a word that is too long"; break;
    // The one stop reason that uses limit, the number of bytes after which reading was given up;
    // for the others its value does not matter.
    case ReadStop::Cut:
      where = "reading stopped after " + std::to_string(limit) + " bytes " +
              (header ? std::string("in the header") : "at " + at);
      break;
  }
  // The phrase in where has neither a capital nor a period, because it stands between the colon
  // and the semicolon of this frame.
  return "The file " + Quoted(path) + " is not a complete maze: " + where + "; " + NotLoaded(LoadedFile::Maze);
}

// The counterpart of MazeFileIncomplete for genotype files. There is no header case here, so
// situation is always printed as given, and each stop reason names the gene that could not be
// read.
std::string GenotypeFileNotNumbers(const std::string& path, int situation, ReadStop stop, int limit) {
  // The subject shared by four of the five phrases; Cut names the gene at the end of its phrase
  // and spells the words out again.
  const std::string gene = "the gene of situation " + std::to_string(situation);
  std::string what;
  switch (stop) {
    case ReadStop::End: what = gene + " is missing"; break;
    case ReadStop::NotANumber: what = gene + " is not a number"; break;
    case ReadStop::TooBig: what = gene + " is a number that is too large"; break;
    case ReadStop::TooLong: what = gene + " is a word that is too long"; break;
    // As with the maze file, only this case uses limit.
    case ReadStop::Cut:
      what = "reading stopped after " + std::to_string(limit) + " bytes at the gene of situation " +
             std::to_string(situation);
      break;
  }
  return "The file " + Quoted(path) + " is not a genotype file: " + what + "; " + NotLoaded(LoadedFile::Genotype);
}

// Reports a file with fewer than 32 genes whose beginning was used all the same. Situations count
// from 0, so 5 genes cover "situations 0 to 4", and a single gene gets a wording without a range.
// It expects at least one gene, since 0 would give the range "0 to -1"; GenotypeFileWithoutGenes
// is the message for that case.
std::string GenotypeFileShort(const std::string& path, int genes) {
  const std::string loaded = genes == 1 ? "the gene of situation 0 was loaded"
                                        : "the genes of situations 0 to " + std::to_string(genes - 1) + " were loaded";
  return "The file " + Quoted(path) + " holds only " + Genes(genes) + " of 32: " + loaded +
         ", the others stayed unchanged.";
}

// Puts the system's error number for a failed start into words. Three frequent causes have
// sentences of their own in the catalogue's language. For the rest the system's description is
// used as it came, and the bare number only when that description is empty, so the result is never
// empty.
std::string StartError(int error, const std::string& systemWords) {
  switch (error) {
    case ENOENT: return "the file was not found";
    case EACCES: return "there is no permission to run it";
    case ENOEXEC: return "the file is not an executable program";
    default: return systemWords.empty() ? "error " + std::to_string(error) : systemWords;
  }
}

// The arguments are the fault in Int(0), a position or the file's version in Int(1), and a limit
// in Int(2); text is the path. Not every fault fills them all, so a case may read only those that
// belong to its fault.
std::string RunFileRefusedText(const Message& m) {
  const std::string file = "The file " + Quoted(m.text);
  // Names the value or list inside the file that is at fault. Only Missing, OutOfRange and TooMany
  // use it.
  const std::string where = m.detail;
  std::string why;
  switch (static_cast<RunFileFault>(m.Int(0))) {
    // Leaves at once, because the common ending says that the file is not a valid run, and nothing
    // can be said about the content of a file that was not read.
    case RunFileFault::CannotRead: return file + " could not be read; the run was not opened.";
    case RunFileFault::TooLarge: why = "it is larger than " + std::to_string(m.Int(2)) + " bytes"; break;
    case RunFileFault::NotJson:
      why = "its JSON text is damaged or incomplete (at byte " + std::to_string(m.Int(1)) + ")";
      break;
    case RunFileFault::NotARunFile: why = "it is not a run file"; break;
    // Int(1) is the version found in the file and Int(2) the highest version this program reads.
    // Swapped, the sentence would still read well and say the opposite.
    case RunFileFault::NewerFormat:
      why = "it has format version " + std::to_string(m.Int(1)) + ", and this program reads version " +
            std::to_string(m.Int(2)) + " at most";
      break;
    case RunFileFault::Missing: why = "the value " + where + " is missing or has the wrong type"; break;
    case RunFileFault::OutOfRange: why = "the value " + where + " is out of range"; break;
    case RunFileFault::TooMany:
      why = "the list " + where + " has more than " + std::to_string(m.Int(2)) + " items";
      break;
  }
  // The reasons above are clauses starting with "it", "its" or "the", written to follow this
  // colon.
  return file + " is not a valid Tobrik run: " + why + "; the run was not opened.";
}

// Int(0) is the number of the step where the repeated run first departs from the record. A
// negative number stands for the comparison of the final state, which belongs to no step. The
// differing field arrives by name in text and is shown unchanged.
std::string RunDiffersText(const Message& m) {
  const std::string where = m.Int(0) < 0 ? "in the state at the end of the run" : "in step " + std::to_string(m.Int(0));
  return "The run did not repeat: the first difference is " + where + ", in the field " + m.text + ".";
}

// text is the program as the user knows it. The meaning of Int(1) and detail depends on the fault:
// Int(1) is a limit in milliseconds, lines or bytes, or the error number of a failed start; detail
// is the line received or the system's words for that error.
std::string ProgramFaultText(const Message& m) {
  // Prepared for every fault but used only by those that quote what the program sent.
  const std::string line = "“" + m.detail + "”";
  const std::string program = "The program “" + m.text + "” ";
  std::string what;
  switch (static_cast<ProgramFault>(m.Int(0))) {
    case ProgramFault::TimeLimit: what = "did not answer within " + std::to_string(m.Int(1)) + " ms"; break;
    // Here detail holds the system's description and not a line from the program, so it goes to
    // StartError without the quotation marks.
    case ProgramFault::CannotStart: what = "cannot be started: " + StartError(m.Int(1), m.detail); break;
    case ProgramFault::EndedEarly: what = "ended or closed its output before it answered"; break;
    case ProgramFault::NotAnAnswer: what = "sent a line that is not an answer: " + line; break;
    case ProgramFault::OutOfRange: what = "sent a number out of range: " + line; break;
    case ProgramFault::TurnToHeading: what = "wants to turn to the heading the robot already faces: " + line; break;
    case ProgramFault::TooManySays:
      what = "sent more than " + std::to_string(m.Int(1)) + " say lines in one answer";
      break;
    case ProgramFault::LineTooLong:
      what = "sent a line longer than " + std::to_string(m.Int(1)) + " bytes: " + line;
      break;
    case ProgramFault::NotReading: what = "does not read its standard input"; break;
    // Returns a full sentence of its own, since the common ending promises that the program starts
    // again at the next request, and this message leaves that promise out.
    case ProgramFault::NoCommand:
      return "The command line of the program “" + m.text +
             "” cannot be split into words (it lacks the program or a closing quote). Automatic stepping has "
             "stopped.";
  }
  // Each phrase in what is a verb with its object, so that the program's name can stand before it
  // as the subject.
  return program + what + ". Automatic stepping has stopped; the program starts again at the next request.";
}

// These texts are fragments, with no capital at the start and no period at the end, and a new one
// should keep to that. In most of them text is the word that was refused; detail is read only
// where the permitted range or list has to be named.
std::string ConsoleFaultText(const Message& m) {
  const std::string& t = m.text;
  switch (static_cast<ConsoleFault>(m.Int(0))) {
    case ConsoleFault::NotAnInteger: return "'" + t + "' is not an integer";
    // detail carries the permitted range as ready text, so the limits are not repeated in the
    // catalogue.
    case ConsoleFault::OutOfRange: return "'" + t + "' is out of the range " + m.detail;
    case ConsoleFault::NoSuchControl: return "there is no control '" + t + "'";
    case ConsoleFault::NotAKey: return "a key is one character, Enter or Backspace, not '" + t + "'";
    case ConsoleFault::NotAnEditField: return "'" + t + "' is not an edit field";
    case ConsoleFault::UnknownCommand: return "unknown command '" + t + "'";
    // Here text is no refused word but the usage itself, command name included. It holds command
    // syntax, which stays the same in each language.
    case ConsoleFault::Usage: return "usage: " + t;
    // text is the name of what is to be poked, and Int(1) picks the operands: 5 gives X Y VALUE, 4
    // gives X Y, any other number gives VALUE alone. The numbers agree with the count of words in
    // the full command: poke, the name, X, Y and VALUE make five.
    case ConsoleFault::PokeUsage:
      return "usage: poke " + t + (m.Int(1) == 5 ? " X Y VALUE" : m.Int(1) == 4 ? " X Y" : " VALUE");
    case ConsoleFault::MouseButton: return "the mouse button is left, right or middle";
    case ConsoleFault::NotAByte: return "a byte is two hexadecimal digits, not '" + t + "'";
    case ConsoleFault::NoSuchField: return "there is no field '" + t + "'";
    case ConsoleFault::CellOutsideGrid: return "the cell " + t + " is outside the grid";
    case ConsoleFault::NotAMethod: return "'" + t + "' is the number of no method";
    case ConsoleFault::NotAMapCode: return "'" + t + "' is not a cell code (0, 1, 2 or 12)";
    case ConsoleFault::StepNotRecorded: return "step " + t + " was not recorded in this run";
    case ConsoleFault::OptionNeedsValue: return t + " needs a value";
    case ConsoleFault::SeedNeeded: return "--seed needs an integer 0..4294967295, not '" + t + "'";
    case ConsoleFault::SeparatorNeeded: return "--decimal-separator needs one visible character, not '" + t + "'";
    // The languages come ready in detail, so adding a language needs no change to this sentence.
    case ConsoleFault::LanguageNeeded: return "--lang needs one of the languages " + m.detail + ", not '" + t + "'";
    case ConsoleFault::UnknownOption: return "unknown option " + t;
    case ConsoleFault::CannotReadScript: return "cannot read " + t;
    case ConsoleFault::ScriptIsFolder: return t + " is a folder, not a script";
    case ConsoleFault::ScriptEmpty: return "the script " + t + " is empty";
  }
  // Reached only when the number cast above matches no case. Without this line the function would
  // run off its end, which is undefined for a function that returns a value.
  return {};
}

// ---- the options of tobrik-cli --batch and --learn ----
std::string OptionFaultText(const Message& m) {
  // For most faults this is the option or the value that was refused; for the two start-genotype
  // faults it is the path of the file.
  const std::string& t = m.text;
  switch (static_cast<OptionFault>(m.Int(0))) {
    // The option's name takes up text, so detail has to carry two things, parted by a tab: first
    // what is allowed, then what was given. With "--threads" and "1..64", tab, "0" the result is
    // "--threads needs an integer 1..64, not '0'".
    case OptionFault::WholeNumber:
      return t + " needs an integer " + BeforeTab(m.detail) + ", not '" + AfterTab(m.detail) + "'";
    case OptionFault::Choice: return t + " needs " + BeforeTab(m.detail) + ", not '" + AfterTab(m.detail) + "'";
    case OptionFault::Config: return "--config needs METHOD/RECOVERY/METRIC/DETECTORS, not '" + t + "'";
    case OptionFault::Goal: return "--goal needs X,Y, not '" + t + "'";
    case OptionFault::GoalOnStart: return "--goal cannot be the robot's starting cell 1,1";
    case OptionFault::UnknownBatchOption: return "unknown batch option " + t;
    case OptionFault::UnknownLearningOption: return "unknown learning option " + t;
    // Here detail is one plain piece without a tab. When it is empty the parenthesis is left out
    // altogether, so no empty quotation marks are shown.
    case OptionFault::ConfigNeedsProgram:
      return "the configuration " + t + " needs a program: --program 'COMMAND LINE'" +
             (m.detail.empty() ? "" : " (not '" + m.detail + "')");
    case OptionFault::NoObstacles:
      return "--obstacles: without obstacles there is only one maze, it cannot be both a training and a test maze";
    // The count is in Int(1), because Int(0) already holds the kind of fault. The same holds for
    // the other messages that are split by a fault.
    case OptionFault::StartGenotypeShort:
      return "--start-genotype: the file \"" + t + "\" holds only " + Genes(m.Int(1)) + " of 32";
    case OptionFault::StartGenotypeLong:
      return "--start-genotype: the file \"" + t + "\" holds something more after its 32 genes";
  }
  return {};
}

// ---- the file dialogs of the core: titles and filters, in the order of FileDialog ----
constexpr const char* FileDialogTitles[] = {"Save maze", "Load maze", "Load genotype",    "Save genotype",
                                            "Save run",  "Open run",  "Save steps as CSV"};
// Pairs of a label and a pattern, divided by vertical bars. Only the labels are language; the
// patterns decide which files are listed and have to stay the same in each catalogue.
constexpr const char* MazeFilter = "Maze files (*.blu)|*.blu|All files (*.*)|*.*";
constexpr const char* GenotypeFilter = "Population files (*.pop)|*.pop|All files (*.*)|*.*";
constexpr const char* RunFilter = "Tobrik runs (*.tobrik)|*.tobrik|All files (*.*)|*.*";
// Runs parallel to FileDialogTitles: one number picks the title there and the filter here. Saving
// and loading share a filter, which is why each of the first three appears twice. Their order
// differs between mazes and genotypes in the titles, so a new dialog has to be placed with care in
// both tables.
constexpr const char* FileDialogFilters[] = {MazeFilter,
                                             MazeFilter,
                                             GenotypeFilter,
                                             GenotypeFilter,
                                             RunFilter,
                                             RunFilter,
                                             "CSV files (*.csv)|*.csv|All files (*.*)|*.*"};
// Counted from the titles but also used as the bound for FileDialogFilters, so the filter table
// needs at least as many entries.
constexpr int FileDialogCount = static_cast<int>(std::size(FileDialogTitles));

// The batch comparison: the table's column headings, the stop reasons among them.
constexpr const char* BatchHeadings[15] = {"obstacles", "runs",          "at goal",   "steps",    "median",
                                           "ratio",     "goal",          "500 steps", "enclosed", "cycle",
                                           "no goal",   "program fault", "other",     "modif.",   "µs/step"};

// The elapsed seconds and the seed come as ready text, in text and detail; the three counts are
// Int(0) runs, Int(1) mazes and Int(2) threads. With 160, 40, 8, "1.5" and "1" it gives "160 runs
// on 40 mazes, 1.5 s, 8 threads, seed 1".
std::string BatchSummary(const Message& m) {
  return Counted(m.Int(0), "run", "runs") + " on " + Counted(m.Int(1), "maze", "mazes") + ", " + m.text + " s, " +
         Counted(m.Int(2), "thread", "threads") + ", seed " + m.detail;
}

// The learning experiment: its fixed phrases, by number.
constexpr const char* LearningPhrases[] = {
    "situation",
    "start",
    "learned",
    "rewrites",
    "genotype",
    "runs",
    "at goal",
    "ratio",
    "median",
    "ratio 500",
    "median 500",
    "Test without recovery (a cycle ends the run)",
    "ratio = steps / shortest path of the runs at the goal; ratio 500 = the same for all runs, a run that misses",
    "the goal counts 500 steps; a negative difference means that the learned genotype is better.",
    "Learning curve: steps / shortest path (a run that misses the goal = 500 steps)",
    "training run",
    "run",
    "moving average of 20 runs",
    "optimum 1.0",
    "at goal (20 runs, right axis)",
    "Mean steps / shortest path (a miss counts 500 steps)",
    "with recovery",
    "without recovery",
    "start genotype",
    "learned genotype"};
// Follows the table by itself, so a phrase added at the end needs no other change here. A phrase
// put in the middle shifts the numbers of all that come after it, and the message carries only the
// number.
constexpr int LearningPhraseCount = static_cast<int>(std::size(LearningPhrases));

// Joins the two ends of an interval, which arrive as one text parted by a tab, with words of this
// language. "0.1", tab, "0.3" with " to " gives "0.1 to 0.3": the tab is at position 3, so the
// parts are the first three characters and those from position 4 on.
std::string Interval(const std::string& ends, const char* between) {
  const size_t tab = ends.find('\t');
  // Text without a tab goes through unchanged. Only the first tab is replaced; a second one would
  // stay in the result.
  return tab == std::string::npos ? ends : ends.substr(0, tab) + between + ends.substr(tab + 1);
}

// A negative shortestPath stands for an unknown length and leaves the second clause out; 0 is
// still printed. So 34 and 20 give "Goal reached after 34 steps; the shortest path has 20 steps.",
// while 34 and -1 end after the first clause.
std::string GoalReachedInTestMode(int steps, int shortestPath) {
  std::string text = "Goal reached " + AfterSteps(steps);
  if (shortestPath >= 0) text += "; the shortest path has " + Steps(shortestPath);
  return text + ".";
}

// The number comes out of a message, so it is checked before it is cast and used to look up a
// caption. A number that belongs to no control gives an empty text. English is fixed here,
// whatever language the window shows at the time.
std::string Caption(int control) {
  return control >= 0 && control < ControlCount ? std::string(CaptionOf(static_cast<Ctl>(control), English)) : "";
}

// ---- what the window tells a screen reader ----
// The names and descriptions of the controls for a screen reader, in the order of AccessiblePhrase.
constexpr const char* AccessiblePhrases[] = {
    "Graph of the distance to the goal",
    "Step log",
    "Speed of automatic stepping",
    "Robot's map",
    "Maze model",
    "Robot's situation",
    "Robot",
    "Genotype table",
    "Table of distances",
    "Move up",
    "Move left",
    "Move right",
    "Move down",
    "Choosing a step's row shows that step again; Esc returns to the run.",
    "The expert system suggests the robot's next step and explains it.",
    "The explanation of the suggested steps.",
    "The robot carries out the suggested step in the model or in reality.",
    "The system suggests and carries out steps by itself, at the slider's speed.",
    "Slower to the left, faster to the right.",
    "The robot returns to the start and the run begins anew.",
    "Generates a random maze with the given number of obstacles.",
    "An integer 0..40; Enter generates a new model.",
    "An integer 1..11.",
    "Hides the maze model; the arrow keys then steer the robot.",
    "Checks whether the maze has a solution.",
};
// Stops the build when a phrase is added to or dropped from only one side. It compares the lengths
// alone: two phrases that changed places would pass, and the screen reader would then give a
// control the name of another.
static_assert(static_cast<int>(std::size(AccessiblePhrases)) == AccessiblePhraseCount);

std::string AccessiblePhraseText(int which) {
  // The upper bound is the shared constant, which the assertion above ties to the table's real
  // length.
  if (which < 0 || which >= AccessiblePhraseCount) return {};
  return AccessiblePhrases[which];
}

std::string RobotPlace(const Message& m) {
  const int heading = m.Int(1);
  std::string text = "The robot is at cell " + CellText(m.CellArg(0));
  if (heading >= 1 && heading <= 4) text += ", facing " + Direction(heading);
  return text + ".";
}

// Speaks one row of the robot's map: Int(0) is the row, text its obstacle columns, detail the
// unmapped ones. The columns arrive as ready lists, so nothing is counted or sorted here.
std::string MapRow(const Message& m) {
  // An empty list is spoken as "none"; otherwise a listener would hear a colon with nothing after
  // it and could not tell an empty row from a broken text.
  const auto listed = [](const std::string& columns) { return columns.empty() ? std::string("none") : columns; };
  std::string text = "Row " + std::to_string(m.Int(0)) + " – obstacles: " + listed(m.text);
  // The unmapped part appears only when Int(1) is exactly 1. Then row 3 with "2, 5" and an empty
  // detail gives "Row 3 – obstacles: 2, 5; unmapped: none."
  if (m.Int(1) == 1) text += "; unmapped: " + listed(m.detail);
  return text + ".";
}

// The situation picture's five cells, left to right.
std::string SituationInWords(int code) {
  // The order has to match the order of the flags from SituationBits, as both are read with the
  // same index below.
  constexpr const char* Sides[5] = {"left", "front left", "front", "front right", "right"};
  const std::array<bool, 5> blocked = SituationBits(code);
  std::string text = "Situation " + std::to_string(code) + " –";
  // The first cell follows the dash with a space, the others follow a comma. If only the third
  // flag is set, the text says "front: obstacle" and "free" for the other four.
  for (size_t i = 0; i < 5; ++i)
    text += std::string(i ? ", " : " ") + Sides[i] + ": " + (blocked[i] ? "obstacle" : "free");
  return text + ".";
}
}  // namespace

// Each case knows which arguments its message carries and in what order, and nothing checks that
// at compile time. Whoever changes the arguments of a message has to change its case here, in the
// other catalogue and where the message is made. format matters only to the two BestDirection
// messages, the ones that print a distance.
std::string EnglishWords(const Message& m, const DecimalFormat& format) {
  // Another name for text, used by the cases in which it holds a file or a port. It refers into m,
  // so nothing is copied.
  const std::string& path = m.text;
  switch (m.id) {
    // the maze and its fields
    case MessageId::TooManyObstacles: return "Too many obstacles.";
    case MessageId::GoalOutOfRange: return "Goal out of range.";
    case MessageId::ObstacleOnGoal: return "An obstacle cannot be placed on the goal.";
    case MessageId::GoalOnStart: return "Careful: this is the robot's starting position.";
    case MessageId::RingCellRefused: return "The edge of the maze is always an obstacle.";
    case MessageId::CannotOpenFile: return CannotOpen;
    case MessageId::BadGoalInFile: return "The maze file has its goal out of range; the maze was not loaded.";
    case MessageId::GoalOnStartInFile:
      return "The maze file has its goal on the robot's starting position (1, 1); the maze was not loaded.";
    case MessageId::MazeHasSolution: return "The maze has a solution";
    case MessageId::MazeHasNoSolution: return NoSolution;
    // a run and its stops
    case MessageId::RobotReachedGoal: return "The robot has reached the goal.";
    case MessageId::RobotEnclosed: return NoSolution;
    case MessageId::StepLimit:
      return "The robot has not reached the goal even after 500 steps; the algorithm is probably too weak.";
    case MessageId::NoRecovery:
      return "No method of recovery from cycling was chosen; the algorithm ends without success.";
    case MessageId::NoTemporaryGoal: return "No solution";
    case MessageId::NoTemporaryGoalInMaze: return NoSolution;
    // Int(0) is the situation and Int(1) the value found in its gene; the message names both so
    // that the user can find the entry in the genotype table.
    case MessageId::GeneNotAManeuver:
      return "The gene of situation " + std::to_string(m.Int(0)) + " has the value " + std::to_string(m.Int(1)) +
             ", which is the number of no maneuver (1 to 12); the robot would not move.";
    case MessageId::NothingSuggested: return "No next step has been suggested. I will change nothing.";
    case MessageId::HistoryFull:
      return "The step log is full (998 steps); the next step will not be recorded. Start a new run with the "
             "Initialize button.";
    // the human test mode
    case MessageId::RobotOnGoal: return "The robot is at the goal.";
    // Int(0) is the number of steps taken, Int(1) the shortest path or a negative number when
    // there is none to show.
    case MessageId::GoalReachedInTestMode: return GoalReachedInTestMode(m.Int(0), m.Int(1));
    // the robot's port, help
    case MessageId::PortUnavailable: return "Port " + path + " for connecting the robot is not available";
    case MessageId::HelpFileMissing: return "The help file \"" + path + "\" was not found";
    // the robot line
    case MessageId::NoRobotConnected:
      return "The robot is not connected; the step was sent nowhere and automatic stepping has stopped. Choose "
             "the robot's port in the menu File → Robot port…";
    // Int(0) is the command byte itself, carried as a number and cast back to a character for
    // CommandText. Passing EnglishLinkWords makes the command appear under the same English name
    // as in the robot line. Int(1) is the waiting time in seconds.
    case MessageId::NoReplyFromRobot:
      return "The robot did not answer the command " + CommandText(static_cast<char>(m.Int(0)), EnglishLinkWords) +
             " even after " + std::to_string(m.Int(1)) +
             " s; automatic stepping has stopped. Restart the robot, press \"Initialize\" and start the run again.";
    // files that are not what they claim
    case MessageId::NotARegularFile:
      // The two casts follow the argument order of this message: what the path is first, which
      // file was wanted second. EmptyFile, by contrast, has the wanted file in Int(0).
      return NotARegularFile(path, static_cast<FileKind>(m.Int(0)), static_cast<LoadedFile>(m.Int(1)));
    case MessageId::EmptyFile:
      return "The file " + Quoted(path) + " is empty; " + NotLoaded(static_cast<LoadedFile>(m.Int(0)));
    case MessageId::MazeFileIncomplete:
      // Int(0) is the cell, negative for the header, Int(1) the stop reason and Int(2) the byte
      // limit. GenotypeFileNotNumbers uses the same order with a situation in the first place.
      return MazeFileIncomplete(path, m.Int(0), static_cast<ReadStop>(m.Int(1)), m.Int(2));
    case MessageId::GenotypeFileNotNumbers:
      return GenotypeFileNotNumbers(path, m.Int(0), static_cast<ReadStop>(m.Int(1)), m.Int(2));
    case MessageId::GenotypeFileWithoutGenes:
      return "The file " + Quoted(path) + " holds no gene; " + NotLoaded(LoadedFile::Genotype);
    // Differs from the messages above in that something was loaded, so it does not end with the
    // NotLoaded clause.
    case MessageId::GenotypeFileShort: return GenotypeFileShort(path, m.Int(0));
    // the status bar
    case MessageId::FileSaved: return "File saved: " + path;
    // the comparison window
    case MessageId::ConfigAlreadyListed: return "The configuration “" + m.text + "” is already in the list.";
    case MessageId::ComparisonStillRunning: return "The comparison is still running. Cancel it and close the window?";
    // the learning window
    case MessageId::LearningFieldsInvalid: return "Learning did not start; these fields need correcting:";
    case MessageId::LearningStillRunning: return "Learning is still running. Cancel it and close the window?";
    case MessageId::UseLearnedGenotype:
      return "Replace the genotype in the main window with the learned genotype? The run in the main window will "
             "start over.";
    // The maze seed travels as text, as it does in BatchSummary and in the chart titles: a seed
    // may be as large as 4294967295, which is more than a signed 32-bit integer holds.
    case MessageId::OpenTrainingRun:
      return "Replace the maze, the goal, the methods and the genotype in the main window with training run no. " +
             std::to_string(m.Int(0)) + " (" + std::to_string(m.Int(1)) + " obstacles, maze seed " + m.text +
             ") and the genotype this run started with?";
    // the method "Own program"
    case MessageId::ProgramNotChosen:
      return "No program is chosen for the method Own program. Choose one in the menu Method → Program settings… "
             "(in tobrik-cli with the command program).";
    case MessageId::ProgramFault: return ProgramFaultText(m);
    // The program may give a reason for giving up, and its own words are then shown unchanged, in
    // whatever language it wrote them. The English sentence is used only when it gave none.
    case MessageId::ProgramGaveUp: return m.text.empty() ? "The program gave up." : m.text;
    // A fragment without a capital or a period, like the robot line's words for waiting; Int(0) is
    // the number of seconds.
    case MessageId::AwaitingProgram: return "waiting for the program's answer " + std::to_string(m.Int(0)) + " s";
    case MessageId::ComparisonNeedsProgram:
      return "The method Own program can be compared only once a program is chosen in the main window: Method → "
             "Program settings…";
    // the run file
    case MessageId::RunFileRefused: return RunFileRefusedText(m);
    // The number of steps stands in parentheses at the end, which spares the sentence a singular
    // form.
    case MessageId::RunRepeats:
      return "The run repeated identically in all of its steps (" + std::to_string(m.Int(0)) + ").";
    case MessageId::RunDiffers: return RunDiffersText(m);
    // a file named on the window's command line
    case MessageId::FileToOpenMissing:
      return "The file " + Quoted(m.text) + " does not exist or cannot be read; it was not opened.";
    case MessageId::FileToOpenUnknown:
      return "The file " + Quoted(m.text) + " is not a Tobrik run, maze or genotype; it was not opened.";

    // ---- the explanation ----
    case MessageId::ExplanationCaption: return Caption(static_cast<int>(Ctl::ExplanationMemo));
    case MessageId::ExplainRobotOnGoal: return "The robot is at the goal";
    case MessageId::CycleOccurred: return "A cycle has occurred.";
    case MessageId::OneStepFromGoal: return "I am one step from the goal; I suggest moving into the goal.";
    case MessageId::OneStepFromTemporaryGoal:
      return "I am one step from the temporary goal; I suggest moving into the temporary goal.";
    // A heading outside 1..4 gives an empty sentence, not a sentence with a gap.
    case MessageId::HeadingSentence: return ByDirection(HeadingSentences, m.Int(0));
    case MessageId::SubstituteGoal: return "Substitute goal " + CellText(m.CellArg(0)) + " is chosen";
    case MessageId::NewTemporaryGoal: return "I am setting a new temporary goal " + CellText(m.CellArg(0));
    case MessageId::NoSolutionHere: return "This maze has no solution";
    case MessageId::ReachedTemporaryGoal: return "The robot has reached the temporary goal.";
    case MessageId::BasicSubstituteGoal: return "Basic substitute goal " + CellText(m.CellArg(0)) + " is chosen";
    case MessageId::SubstituteGoalTaken:
      return "The substitute goal was occupied; basic substitute goal " + CellText(m.CellArg(0)) + " is chosen";
    case MessageId::NewSubstituteGoal: return "New substitute goal " + CellText(m.CellArg(0)) + " is chosen";
    case MessageId::InSituation: return "The robot is in situation " + std::to_string(m.Int(0));
    // A direction outside 1..4 leaves out the words before the numbers, as in Slovak.
    case MessageId::BestDirectionToGoal:
      // Int(0) is the direction and Real(1) the distance. ShownDistance puts in the decimal
      // separator, so no number is formatted by hand here. Direction 2 and a distance shown as 7.5
      // give "It would be best to move east; the distance would then drop to 7.5".
      return (Direction(m.Int(0)).empty()
                  ? ""
                  : "It would be best to move " + Direction(m.Int(0)) + "; the distance would then drop to ") +
             format.ShownDistance(m.Real(1));
    case MessageId::BestDirectionToTemporaryGoal:
      // The parenthesis opened in this part is closed in the text after the cell, so the two
      // pieces have to be edited together. The cell is argument 1 and the distance therefore
      // Real(2), not Real(1).
      return (Direction(m.Int(0)).empty()
                  ? ""
                  : "It would be best to move " + Direction(m.Int(0)) + "; the distance (to the temporary goal ") +
             CellText(m.CellArg(1)) + ") would then drop to " + format.ShownDistance(m.Real(2));
    case MessageId::UseKnowledge:
      return "Based on the knowledge base, maneuver no. " + std::to_string(m.Int(0)) + " - " + ManeuverWords(m.Int(0)) +
             " seems suitable";
    case MessageId::TurnFirst:
      return "As the robot is not facing this direction, I suggest turning to it so that the knowledge base can be "
             "used";
    case MessageId::RotatingGene:
      return "By rotation I modify the genetic information in the knowledge base at gene number " +
             std::to_string(m.Int(0));
    case MessageId::RandomizingGene:
      return "I randomly modify the genetic information in the knowledge base at gene number " +
             std::to_string(m.Int(0));
    case MessageId::GeneMethodsUnusable:
      return "The method Gene rotation cannot be used; I automatically choose the temporary-goal method.";
    // This message and the next two differ only in the table they pick from; Int(0) is the
    // direction in each.
    case MessageId::GradientDirection: return ByDirection(GradientDirections, m.Int(0));
    case MessageId::TemporaryGoalDirection: return ByDirection(TemporaryGoalDirections, m.Int(0));
    case MessageId::RandomDirection: return ByDirection(RandomDirections, m.Int(0));
    // The program's own line, passed on without translation or punctuation.
    case MessageId::ProgramSays: return m.text;
    case MessageId::StepExecuted: return "The suggested step has been carried out";
    // A reply is raw bytes and may hold characters that cannot be printed, so it goes through
    // ShownBytes instead of being put into the sentence as it is.
    case MessageId::UnexpectedReply:
      return "The robot sent an unexpected reply " + ShownBytes(m.text, EnglishLinkWords) +
             "; its real position may not match the map.";

    // ---- captions that change, errors of the platform ----
    case MessageId::ModificationCount: return Counted(m.Int(0), "time", "times");
    case MessageId::ShowModel: return "Show model";
    case MessageId::ControlCaption: return Caption(m.Int(0));
    case MessageId::FieldNotAnInteger: return "'" + m.text + "' is not a valid integer";
    case MessageId::FileNotWritten: return "The file \"" + m.text + "\" could not be written";
    case MessageId::PictureNotLoaded: return "The picture \"" + m.text + "\" could not be loaded";
    case MessageId::ConsoleFault: return ConsoleFaultText(m);
    // the batch comparison
    case MessageId::BatchHeading: return m.Int(0) >= 0 && m.Int(0) < 15 ? BatchHeadings[m.Int(0)] : "";
    case MessageId::BatchTotal: return "total";
    case MessageId::BatchSummary: return BatchSummary(m);
    // Int(0) is how many mazes were found, Int(1) how many were wanted, Int(2) the number of
    // obstacles. 12, 40 and 110 give "only 12 of 40 mazes with 110 obstacles have a reachable
    // goal".
    case MessageId::BatchShortfall:
      return "only " + std::to_string(m.Int(0)) + " of " + Counted(m.Int(1), "maze", "mazes") + " with " +
             Counted(m.Int(2), "obstacle", "obstacles") + " have a reachable goal";
    case MessageId::BatchChartTitle:
      return "Tobrik – configurations compared (" + Counted(m.Int(0), "maze", "mazes") + " per obstacle count, seed " +
             m.text + ")";
    case MessageId::BatchChartGoalShare: return "Share of runs at the goal";
    case MessageId::BatchChartStepRatio: return "Steps / shortest path (runs at the goal)";
    case MessageId::ChartObstacleAxis: return "number of obstacles";
    case MessageId::CannotWrite: return "cannot write " + m.text;
    // the learning experiment
    case MessageId::LearningPhrase:
      // A number outside the table gives an empty text, the same rule as for the batch headings
      // and the file dialogs.
      return m.Int(0) >= 0 && m.Int(0) < LearningPhraseCount ? LearningPhrases[m.Int(0)] : "";
    case MessageId::LearningRecoveryTest: return "Test with the training's recovery (" + m.text + ")";
    case MessageId::LearningTraining:
      return "Training: " + Counted(m.Int(0), "run", "runs") + " (" + Counted(m.Int(1), "pass", "passes") +
             "), at goal " + m.text + " %";
    // Starts with a comma, and LearningRewrites with a semicolon, because both continue a line
    // already begun, as LearningTraining leaves one without a period. text is the ratio of the
    // first runs and detail that of the last.
    case MessageId::LearningRatios:
      return ", ratio 500 in the first " + Counted(m.Int(0), "run", "runs") + " " + m.text + ", in the last " +
             Counted(m.Int(1), "run", "runs") + " " + m.detail;
    case MessageId::LearningRewrites:
      return "; gene rewrites " + std::to_string(m.Int(0)) + ", genes changed " + std::to_string(m.Int(1)) + " of 32";
    // detail holds the two ends of the interval parted by a tab, and Interval puts " to " between
    // them. The chart has a shorter form of the same result in the next message, built from the
    // same text and detail.
    case MessageId::LearningDifference:
      return "difference of ratio 500 (learned − start) on the same maze: " + m.text + ", 95 % interval " +
             Interval(m.detail, " to ") + " (" + Counted(m.Int(0), "maze", "mazes") + ")";
    case MessageId::LearningChartDifference: return "diff. " + m.text + " (95 %: " + Interval(m.detail, " to ") + ")";
    case MessageId::LearningChartTitle:
      return "Tobrik – genotype learning (" + std::to_string(m.Int(0)) + " training and " + std::to_string(m.Int(1)) +
             " test mazes, seed " + m.text + ")";
    case MessageId::LearningChartTest:
      return "Test on " + Counted(m.Int(0), "new maze", "new mazes") + ": start and learned genotype";
    case MessageId::LearningShortfall:
      // Here text is a key and not a phrase to show: exactly "test" picks the test wording,
      // anything else the training wording, so it must not be translated where the message is
      // made. The first word is wrapped in std::string because two plain literals cannot be joined
      // with +. Only a training maze has the extra condition in the parenthesis, that it differs
      // from the test mazes.
      return std::string(m.text == "test" ? "test" : "training") + " maze no. " + std::to_string(m.Int(0)) + " with " +
             Counted(m.Int(1), "obstacle", "obstacles") + " was not found even in " +
             Counted(m.Int(2), "attempt", "attempts") + " (a reachable goal" +
             (m.text == "test" ? "" : ", other than the test mazes") + ")";
    // the window's language menu
    case MessageId::LanguageName: return "English";
    case MessageId::ControlHint:
      // Only the four movement buttons have hints of their own. The same words stand in
      // AccessiblePhrases, so a change to one should be made in the other as well.
      switch (static_cast<Ctl>(m.Int(0))) {
        case Ctl::UpButton: return "Move up";
        case Ctl::LeftButton: return "Move left";
        case Ctl::RightButton: return "Move right";
        case Ctl::DownButton: return "Move down";
        // Also taken by a number that belongs to no control; Caption checks the range again and
        // then gives an empty text.
        default: return Caption(m.Int(0));  // a control without a hint of its own: its caption
      }
    case MessageId::GenotypeHeading: {
      // Situation, the gene's code, its maneuver, its count: three letters, as the narrow column takes them.
      static const char* const headings[4] = {"Sit", "Code", "Man", "Cnt"};
      // A number outside 0..3 falls back to the first heading, unlike the other tables here, which
      // give an empty text.
      return headings[m.Int(0) >= 0 && m.Int(0) < 4 ? m.Int(0) : 0];
    }

    // ---- what the window tells a screen reader ----
    case MessageId::AccessiblePhrase: return AccessiblePhraseText(m.Int(0));
    case MessageId::RobotPlace: return RobotPlace(m);
    case MessageId::GoalPlace: return "The goal is at cell " + CellText(m.CellArg(0)) + ".";
    case MessageId::TemporaryGoalPlace: return "The temporary goal is at cell " + CellText(m.CellArg(0)) + ".";
    // The order of the counts is free cells, obstacles, unmapped cells. ModelCounts below takes
    // the obstacles first and the free cells second, so the arguments of one cannot be reused for
    // the other.
    case MessageId::RobotMapCounts:
      return "Mapped: " + Counted(m.Int(0), "free cell", "free cells") + ", " +
             Counted(m.Int(1), "obstacle", "obstacles") + "; not mapped: " + Counted(m.Int(2), "cell", "cells") + ".";
    case MessageId::ModelCounts:
      return "The maze has " + Counted(m.Int(0), "obstacle", "obstacles") + " and " +
             Counted(m.Int(1), "free cell", "free cells") + ".";
    case MessageId::ModelHidden: return "The maze model is hidden (testing by a person).";
    case MessageId::MapRow: return MapRow(m);
    case MessageId::SituationInWords: return SituationInWords(m.Int(0));

    // ---- the options of tobrik-cli --batch and --learn, and the file dialogs of the core ----
    case MessageId::OptionFault: return OptionFaultText(m);
    // The title and the filter of one dialog are asked for by two messages that carry the same
    // number.
    case MessageId::FileDialogTitle:
      return m.Int(0) >= 0 && m.Int(0) < FileDialogCount ? FileDialogTitles[m.Int(0)] : "";
    case MessageId::FileDialogFilter:
      return m.Int(0) >= 0 && m.Int(0) < FileDialogCount ? FileDialogFilters[m.Int(0)] : "";
  }
  // Reached by an id that has no case above. The caller then gets an empty text, and nothing is
  // thrown.
  return {};
}

// The help of tobrik-cli (before and after the list of its commands), of its batch comparison and of
// its learning experiment.
const ConsoleHelp EnglishHelp = {.head = R"(Usage: tobrik-cli [OPTIONS] [SCRIPT...]

Tobrik without its window: starts as the program's main window does, then reads
commands from the scripts (or from standard input) and prints what the window
would show.

Options:
  --seed N                 seed of the random number generator, an integer 0..4294967295
                           (otherwise the current time); 0 and 1 give the same numbers, as do
                           seeds 2147483647 apart
  --decimal-separator C    one visible character between the whole and the fractional part
                           of a number (otherwise that of the system's language)
  --images DIR             folder of the pictures (otherwise Images beside the program, in the
                           installed program ../share/tobrik/Images)
  --batch [OPTIONS]        method comparison on many random mazes (tobrik-cli --batch --help)
  --learn [OPTIONS]        genotype learning on a series of mazes and a test on new ones
                           (tobrik-cli --learn --help)
  --lang sk|en             language of notices, errors, the explanation, captions and tables
                           (otherwise Slovak); commands, identifiers and the output of state,
                           map and log are the same in both
  --help, --version

Commands (one per line, # starts a comment):
)",
                                 .tail = R"(
Printed as it happens: notice: (a message), sent: (a byte to the robot), saved: (a file
written), opened: (a window or the help opened), stderr: (a line that the program of the
method Own program wrote to its standard error; the program is chosen with the command
program).

End: after the last command (0), at click Koniec1 (0), at a faulty command (2).
)",
                                 .batchHead = R"(Usage: tobrik-cli --batch [OPTIONS]

Comparison of the advisor's configurations on many random mazes. For each number
of obstacles it generates mazes with the program's generator (each with a seed of
its own), keeps those in which the goal can be reached, and on each of them lets
every configuration step automatically in the model until the run stops. Then it
prints a table for each configuration.

Options:
  --mazes N            number of mazes for each number of obstacles (default 40)
  --obstacles LIST     numbers of obstacles separated by commas, 0..119 (default 0,10,20,30,40)
  --config CONF        configuration METHOD/RECOVERY/METRIC/DETECTORS; may be repeated
)",
                                 .batchTail = R"(  --goal X,Y           the goal (default 11,11)
  --seed N             seed of the batch (default 1): the same seed gives the same mazes and runs
  --threads N          number of threads (default: the number of cores)
  --tick-limit N       at most this many ticks of the timer AutoStepTimer per run (default 2000)
  --program COMMAND    the program of the configurations with the method program: a command line
                       as in a shell (words, quotes), started without a shell in the working
                       folder; each thread starts a program of its own for all of its runs
  --program-timeout MS at most this many milliseconds for one answer of the program (default 2000)
  --csv FILE           writes one CSV row for each run
  --chart FILE         draws a PNG chart: the share of runs at the goal and the ratio of steps to
                       the shortest path
  --help

Columns of the table: at goal = the share of runs that reached the goal; steps,
median and ratio (steps / shortest path) count these runs only; then the numbers
of runs by the reason they stopped: goal, 500 steps, enclosed (the robot is
enclosed on its map), cycle (a cycle without a recovery method), no goal (no
temporary goal was found), program fault (the program of the method program
failed; the column is there only when this method is compared), other (another
message or the tick limit used up); modif. = the mean number of gene
modifications; µs/step = the computing time of one step.

Every run can be repeated: tobrik-cli --seed SEED with the maze's seed from the CSV
(see the README, section Batch).
)",
                                 .configParts = {"METHOD", "RECOVERY", "METRIC", "DETECTORS"},
                                 .orNumbers = "or",
                                 .defaultConfigs = "default",
                                 .learnUsage = R"(Usage: tobrik-cli --learn [OPTIONS]

Genotype learning. The genotype method goes through a series of random mazes
(generated as in the batch, only with a reachable goal) one after another; each
run starts with the genotype that the run before it left (everything else as after
"Initialize"). Then the start and the learned genotype are tried on test mazes that
the training never saw: each test run starts with the same genotype, once with the
training's recovery and once without recovery (a cycle ends the run).

Options:
  --train-mazes N      number of training mazes (default 200)
  --test-mazes N       number of test mazes (default 100)
  --passes N           number of passes over the training mazes (default 1)
  --obstacles LIST     numbers of obstacles separated by commas, 1..119, taken in turn
                       (default 10,20,30,40)
  --recovery R         the recovery in training: rotation | random (default rotation)
  --metric K           the metric: robot | goal | middle | random, or 1..4 (default robot)
  --detectors-on       the detectors of blind corridors and zones on (default)
  --detectors-off      the detectors off
  --start-genotype FILE  the start genotype, a file of 32 genes (otherwise the default genotype)
  --goal X,Y           the goal (default 11,11)
  --seed N             the seed (default 1): the same seed gives the same mazes and runs
  --test-seed N        the seed of the test mazes (default: --seed)
  --threads N          number of threads of the test runs (default: the number of cores)
  --tick-limit N       at most this many ticks of the timer AutoStepTimer per run (default 2000)
  --csv FILE           writes one CSV row for each training and test run
  --chart FILE         draws a PNG chart: the learning curve and the comparison in the test
  --save-genotype FILE  writes the learned genotype (as "Load genotype" reads it)
  --help

The test mazes depend only on the seed and their number, and none of them is among
the training mazes. Columns of the tables: at goal = the share of runs at the goal;
ratio and median = steps / shortest path of the runs at the goal; ratio 500 and
median 500 = the same for all runs, a run that misses the goal counts 500 steps
(see the README, section on genotype learning).
)"};

// Makes English available to the rest of the program under its language key; until it has been
// called, this registry has no English entry from here. The help texts repeat option names, ranges
// and defaults as plain words, so a changed default in the option parser has to be changed in
// EnglishHelp by hand.
void RegisterMessagesEn(CatalogueRegistry& registry) {
  // EnglishWords is passed as a pointer to a function, so a message is put into words only when it
  // is asked for. The two constants live for the whole run of the program, so they outlast any use
  // the registry makes of them.
  registry.AddMessages(English, &EnglishWords, EnglishLinkWords, EnglishHelp);
}

}  // namespace tobrik
