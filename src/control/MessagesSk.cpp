// The Slovak catalogue: every message box and every sentence of the explanation in the words the
// program shows, irregular forms and double periods included. Another language is another file like
// this one with a function of the same shape (control/Words.h).
#include <array>
#include <cerrno>
#include <iterator>
#include <string>

#include "control/Words.h"
#include "knowledge/Genotype.h"
#include "knowledge/Situation.h"
#include "robotlink/LinkStatus.h"
#include "world/Controls.h"

namespace tobrik {
namespace {
// Texts that more than one message shows.
constexpr const char* NoSolution = "Bludisko nemá riešenie";
constexpr const char* CannotOpen = "Nepodarilo sa otvoriť súbor";

// A sentence chosen by direction (or heading) 1..4: north, east, south, west; empty for any other.
std::string ByDirection(const char* const (&sentences)[4], int direction) {
  // The range is tested before the index is formed, because `direction - 1` would leave the table
  // for 0 or 5. Direction 3 picks `sentences[2]`, the southern one; 0 gives an empty string, which
  // the callers pass on without a check. The parameter is a reference to an array of exactly four,
  // so a table of another length doesn't compile.
  return direction >= 1 && direction <= 4 ? sentences[direction - 1] : "";
}

// The order of the entries is the numbering 1..4 that `ByDirection` relies on. Swapping two
// entries would make the program name the wrong side without any error.
constexpr const char* HeadingSentences[4] = {"Robot je orientovaný na sever", "Robot je orientovaný na východ",
                                             "Robot je orientovaný na juh", "Robot je orientovaný na západ"};
// Each sentence ends in a space and no period, since the distance is appended straight after it in
// `SlovakWords`. With a direction outside 1..4 the sentence is empty and the message is just the
// distance.
constexpr const char* BestDirectionToGoal[4] = {"Najlepšie by bolo dostať sa na sever, vzdialenosť by tak klesla na ",
                                                "Najlepšie by bolo dostať sa na východ, vzdialenosť by tak klesla na ",
                                                "Najlepšie by bolo dostať sa na juh, vzdialenosť by tak klesla na ",
                                                "Najlepšie by bolo dostať sa na západ, vzdialenosť by tak klesla na "};
// These are first halves that break off inside an open parenthesis. The temporary goal's cell
// comes next, then `WouldDropTo`, then the distance, so neither the trailing space nor the
// unclosed parenthesis may be tidied away.
constexpr const char* BestDirectionToTemporaryGoal[4] = {
    "Najlepšie by bolo dostať sa na sever, vzdialenosť (do dočasného cieľa ",
    "Najlepšie by bolo dostať sa na východ, vzdialenosť (do dočasného cieľa ",
    "Najlepšie by bolo dostať sa na juh, vzdialenosť (do dočasného cieľa ",
    "Najlepšie by bolo dostať sa na západ, vzdialenosť (do dočasného cieľa "};
// Closes the parenthesis opened by the sentences of `BestDirectionToTemporaryGoal` and leads up to
// the distance, hence the space at its end.
constexpr const char* WouldDropTo = ") by tak klesla na ";
// The gradient strategy: the south and west sentences end with two periods.
constexpr const char* GradientDirections[4] = {
    "Navrhujem ísť na sever, takto sa priblížim k cieľu najviac ako je to možné.",
    "Navrhujem ísť na východ, takto sa priblížim k cieľu najviac ako je to možné.",
    "Navrhujem ísť na juh, takto sa priblížim k cieľu najviac ako je to možné..",
    "Navrhujem ísť na západ, takto sa priblížim k cieľu najviac ako je to možné.."};
// Unlike the gradient sentences, all four end with a single period, so the two tables can't be
// built from one shared pattern.
constexpr const char* TemporaryGoalDirections[4] = {
    "Navrhujem ísť na sever, takto sa najviac priblížim k dočasnému cieľu.",
    "Navrhujem ísť na východ, takto sa najviac priblížim k dočasnému cieľu.",
    "Navrhujem ísť na juh, takto sa najviac priblížim k dočasnému cieľu.",
    "Navrhujem ísť na západ, takto sa najviac priblížim k dočasnému cieľu."};
// The random walk: no final period.
constexpr const char* RandomDirections[4] = {"Navrhujem ísť na sever", "Navrhujem ísť na východ",
                                             "Navrhujem ísť na juh", "Navrhujem ísť na západ"};

// "po 1 kroku", "po 34 krokoch"
std::string AfterSteps(int n) { return "po " + std::to_string(n) + (n == 1 ? " kroku" : " krokoch"); }
// "1 krok", "3 kroky", "20 krokov"
std::string Steps(int n) { return std::to_string(n) + (n == 1 ? " krok" : (n >= 2 && n <= 4) ? " kroky" : " krokov"); }
// "1 gén", "3 gény", "10 génov"
std::string Genes(int n) { return std::to_string(n) + (n == 1 ? " gén" : (n >= 2 && n <= 4) ? " gény" : " génov"); }

// Maze and genotype files --------------------------------------------------------------------------

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

// A closing clause: it starts in lower case and carries the final period, so callers put it last,
// after a comma. The verb differs with the gender of the noun (bludisko nebolo, genotyp nebol),
// which is why whole clauses are chosen and not just the noun. Anything other than `Maze` is
// worded as a genotype.
std::string NotLoaded(LoadedFile file) {
  return file == LoadedFile::Maze ? "bludisko nebolo nahrané." : "genotyp nebol nahraný.";
}

// The cell of file position k (rows from the south, each from the west) as x,y.
std::string FileCellText(int k) { return std::to_string(k % 13) + "," + std::to_string(k / 13); }

// The middle part carries its own leading space and trailing comma and space, so the three pieces
// join without separators. For a folder "m.blu" expected to be a maze the result is: "m.blu" je
// priečinok, nie súbor, bludisko nebolo nahrané.
std::string NotARegularFile(const std::string& path, FileKind kind, LoadedFile file) {
  std::string what;
  switch (kind) {
    case FileKind::Folder: what = " je priečinok, nie súbor, "; break;
    case FileKind::Fifo: what = " je pomenovaná rúra (FIFO), nie súbor, "; break;
    case FileKind::Device: what = " je zariadenie, nie súbor, "; break;
    case FileKind::Other: what = " nie je obyčajný súbor, "; break;
  }
  return Quoted(path) + what + NotLoaded(file);
}

// `cell` does two jobs: a negative value says the reading stopped in the header, 0 and up is the
// file position of the cell at which it stopped. Position 27 is shown as 1,2, because 27 % 13 = 1
// and 27 / 13 = 2. `limit` is a number of bytes and is used for `ReadStop::Cut` alone.
std::string MazeFileIncomplete(const std::string& path, int cell, ReadStop stop, int limit) {
  // Decided once here because each case below words the header and a cell differently. The
  // conditional operator evaluates just the chosen side, so `FileCellText` isn't reached with a
  // negative position, which would print a negative x.
  const bool header = cell < 0;
  std::string where;
  switch (stop) {
    // The cell named here is the first one the file did not supply, so the sentence says "before
    // the cell", whereas the other cases say "at the cell".
    case ReadStop::End:
      where = header ? "skončil sa v hlavičke" : "skončil sa pred políčkom " + FileCellText(cell);
      break;
    case ReadStop::NotANumber:
      where = header ? "v hlavičke je iný text namiesto čísla"
                     : "na mieste políčka " + FileCellText(cell) + " nie je číslo";
      break;
    case ReadStop::TooBig:
      where = header ? "v hlavičke je príliš veľké číslo"
                     : "na mieste políčka " + FileCellText(cell) + " je príliš veľké číslo";
      break;
    case ReadStop::TooLong:
      where = header ? "v hlavičke je príliš dlhé slovo"
                     : "na mieste políčka " + FileCellText(cell) + " je príliš dlhé slovo";
      break;
    // The parentheses around the choice are needed: `+` binds tighter than `?:`, so without them
    // the whole sentence so far would become part of the condition.
    case ReadStop::Cut:
      where = "čítanie sa zastavilo po " + std::to_string(limit) + " bajtoch " +
              (header ? std::string("v hlavičke") : "pri políčku " + FileCellText(cell));
      break;
  }
  return "Súbor " + Quoted(path) + " nie je úplné bludisko: " + where + ", " + NotLoaded(LoadedFile::Maze);
}

// The counterpart of `MazeFileIncomplete` for genes. There is no header here, so `situation` is
// used directly as the number of the gene at which reading stopped, counted from 0, and `limit`
// again matters for `ReadStop::Cut` alone.
std::string GenotypeFileNotNumbers(const std::string& path, int situation, ReadStop stop, int limit) {
  const std::string gene = "gén situácie " + std::to_string(situation);
  std::string what;
  switch (stop) {
    case ReadStop::End: what = gene + " chýba"; break;
    case ReadStop::NotANumber: what = gene + " nie je číslo"; break;
    case ReadStop::TooBig: what = gene + " je príliš veľké číslo"; break;
    case ReadStop::TooLong: what = gene + " je príliš dlhé slovo"; break;
    // This case can't reuse `gene`: after "pri" the noun takes another ending (géne, not gén), so
    // the phrase is built anew with the same number.
    case ReadStop::Cut:
      what = "čítanie sa zastavilo po " + std::to_string(limit) + " bajtoch pri géne situácie " +
             std::to_string(situation);
      break;
  }
  return "Súbor " + Quoted(path) + " nie je súbor genotypu: " + what + ", " + NotLoaded(LoadedFile::Genotype);
}

// Expects at least one gene. With 5 genes the text says "5 génov z 32" and names situations 0 až
// 4, the last one being `genes - 1`. One gene needs the singular verb and no range. Zero would
// give the range "0 až -1"; a file without genes has its own message, `GenotypeFileWithoutGenes`.
std::string GenotypeFileShort(const std::string& path, int genes) {
  const std::string loaded =
      genes == 1 ? "nahral sa gén situácie 0" : "nahrali sa gény situácií 0 až " + std::to_string(genes - 1);
  return "Súbor " + Quoted(path) + " obsahuje len " + Genes(genes) + " z 32: " + loaded +
         ", ostatné zostali bez zmeny.";
}

// `error` is an errno value. Three common causes get Slovak words; for the rest the system's own
// description is used as it came, in whatever language that is. If that description is empty, the
// bare number remains, for instance "chyba 5", so the reason is not left blank.
std::string StartError(int error, const std::string& systemWords) {
  switch (error) {
    case ENOENT: return "súbor sa nenašiel";
    case EACCES: return "chýba právo na spustenie";
    case ENOEXEC: return "súbor nie je spustiteľný program";
    default: return systemWords.empty() ? "chyba " + std::to_string(error) : systemWords;
  }
}

// The run file: why a file was refused, and the verdict of a verification.
std::string RunFileRefusedText(const Message& m) {
  // For these messages `m.text` is the path and `m.detail` the place in the file (a value or a
  // list). Number 0 is the fault; number 1 is a byte position or the file's format version; number
  // 2 is a limit: bytes, the newest readable version, or list items. Which of them count depends
  // on the fault.
  const std::string file = "Súbor " + Quoted(m.text);
  const std::string where = m.detail;
  std::string why;
  switch (static_cast<RunFileFault>(m.Int(0))) {
    // Returns at once and skips the shared ending, because that ending judges the content ("not a
    // valid run") and here nothing could be read to judge.
    case RunFileFault::CannotRead: return file + " sa nepodarilo prečítať, beh nebol otvorený.";
    case RunFileFault::TooLarge: why = "je väčší ako " + std::to_string(m.Int(2)) + " bajtov"; break;
    case RunFileFault::NotJson:
      why = "jeho text JSON je poškodený alebo neúplný (pri bajte " + std::to_string(m.Int(1)) + ")";
      break;
    case RunFileFault::NotARunFile: why = "nie je to súbor behu"; break;
    // Number 1 is the version found in the file and number 2 the highest one this program reads.
    // Exchanging them would still give a plausible sentence, but a false one.
    case RunFileFault::NewerFormat:
      why = "má formát verzie " + std::to_string(m.Int(1)) + ", tento program číta najviac verziu " +
            std::to_string(m.Int(2));
      break;
    case RunFileFault::Missing: why = "hodnota " + where + " chýba alebo nemá správny typ"; break;
    case RunFileFault::OutOfRange: why = "hodnota " + where + " je mimo rozsahu"; break;
    case RunFileFault::TooMany:
      why = "zoznam " + where + " má viac ako " + std::to_string(m.Int(2)) + " položiek";
      break;
  }
  // Shared ending of the faults that fall out of the switch. `why` is therefore a clause without
  // capital letter or period, fitting between the colon and the comma.
  return file + " nie je platný beh Tobrika: " + why + ", beh nebol otvorený.";
}

// A negative number 0 means that the difference lies in the state after the run and not in a step;
// otherwise it is the step's number. With 17 and the field "f" in `m.text` the text reads: Beh sa
// nezopakoval: prvý rozdiel je v kroku 17, v poli f.
std::string RunDiffersText(const Message& m) {
  const std::string where = m.Int(0) < 0 ? "v stave na konci behu" : "v kroku " + std::to_string(m.Int(0));
  return "Beh sa nezopakoval: prvý rozdiel je " + where + ", v poli " + m.text + ".";
}

// `m.text` is the program as the user knows it. `m.detail` has two meanings: for `CannotStart` it
// is the system's description of the error, for the faults that quote the program it is the line
// it sent. Number 1 likewise changes its unit with the fault: milliseconds, an errno value, a
// count of say lines, or bytes.
std::string ProgramFaultText(const Message& m) {
  // Built before the fault is known, since four of the cases end with it. The others ignore it, so
  // an empty detail does no harm there.
  const std::string line = "„" + m.detail + "“";
  const std::string program = "Program „" + m.text + "“ ";
  std::string what;
  switch (static_cast<ProgramFault>(m.Int(0))) {
    case ProgramFault::TimeLimit: what = "neodpovedal do " + std::to_string(m.Int(1)) + " ms"; break;
    // Passes the raw `m.detail` and not `line`: here it is the system's wording, which must not
    // appear in quotation marks as if the program had sent it.
    case ProgramFault::CannotStart: what = "sa nedá spustiť: " + StartError(m.Int(1), m.detail); break;
    case ProgramFault::EndedEarly: what = "skončil alebo zavrel svoj výstup skôr, ako odpovedal"; break;
    case ProgramFault::NotAnAnswer: what = "poslal riadok, ktorý nie je odpoveďou: " + line; break;
    case ProgramFault::OutOfRange: what = "poslal číslo mimo rozsahu: " + line; break;
    case ProgramFault::TurnToHeading: what = "sa chce otočiť na smer, ktorým je robot už natočený: " + line; break;
    case ProgramFault::TooManySays:
      what = "poslal v jednej odpovedi viac ako " + std::to_string(m.Int(1)) + " riadkov say";
      break;
    case ProgramFault::LineTooLong:
      what = "poslal riadok dlhší ako " + std::to_string(m.Int(1)) + " bajtov: " + line;
      break;
    case ProgramFault::NotReading: what = "nečíta svoj štandardný vstup"; break;
    // Returns its own full text because the shared ending promises that the program will be
    // started again at the next request. A command line that can't be split into words names
    // nothing to start, so here the text says just that automatic stepping stopped.
    case ProgramFault::NoCommand:
      return "Príkazový riadok programu „" + m.text +
             "“ sa nedá rozdeliť na slová (chýba v ňom program alebo koncová úvodzovka). Automatické krokovanie "
             "sa zastavilo.";
  }
  // `program` ends with a space and each `what` is a predicate without a period, so a new fault
  // needs the same form to fit here.
  return program + what + ". Automatické krokovanie sa zastavilo, program sa spustí znova pri ďalšej požiadavke.";
}

// Each fault is a complete phrase without capital letter and final period, so there is no shared
// ending as in `ProgramFaultText`. `m.text` is mostly what the user typed and is quoted back;
// `m.detail` is what would have been accepted (a range or the languages).
std::string ConsoleFaultText(const Message& m) {
  const std::string& t = m.text;
  switch (static_cast<ConsoleFault>(m.Int(0))) {
    case ConsoleFault::NotAnInteger: return "'" + t + "' nie je celé číslo";
    case ConsoleFault::OutOfRange: return "'" + t + "' je mimo rozsahu " + m.detail;
    case ConsoleFault::NoSuchControl: return "ovládací prvok '" + t + "' neexistuje";
    case ConsoleFault::NotAKey: return "kláves je jeden znak, Enter alebo Backspace, nie '" + t + "'";
    case ConsoleFault::NotAnEditField: return "'" + t + "' nie je editovacie pole";
    case ConsoleFault::UnknownCommand: return "neznámy príkaz '" + t + "'";
    case ConsoleFault::Usage: return "použitie: " + t;
    // `m.text` is the field's name and number 1 selects its arguments. The numbers match the words
    // in the finished line when the name is one word: 5 for poke, name, X, Y, HODNOTA; 4 for poke,
    // name, X, Y. Any other number gives the short form with a value alone.
    case ConsoleFault::PokeUsage:
      return "použitie: poke " + t + (m.Int(1) == 5 ? " X Y HODNOTA" : m.Int(1) == 4 ? " X Y" : " HODNOTA");
    case ConsoleFault::MouseButton: return "tlačidlo myši je left, right alebo middle";
    case ConsoleFault::NotAByte: return "bajt sú dve šestnástkové číslice, nie '" + t + "'";
    case ConsoleFault::NoSuchField: return "pole '" + t + "' neexistuje";
    case ConsoleFault::CellOutsideGrid: return "políčko " + t + " je mimo mriežky";
    case ConsoleFault::NotAMethod: return "'" + t + "' nie je číslo žiadnej metódy";
    case ConsoleFault::NotAMapCode: return "'" + t + "' nie je kód políčka (0, 1, 2 alebo 12)";
    case ConsoleFault::StepNotRecorded: return "krok " + t + " sa v tomto behu nezaznamenal";
    case ConsoleFault::OptionNeedsValue: return t + " potrebuje hodnotu";
    case ConsoleFault::SeedNeeded: return "--seed potrebuje celé číslo 0..4294967295, nie '" + t + "'";
    case ConsoleFault::SeparatorNeeded: return "--decimal-separator potrebuje jeden viditeľný znak, nie '" + t + "'";
    case ConsoleFault::LanguageNeeded: return "--lang potrebuje jeden z jazykov " + m.detail + ", nie '" + t + "'";
    case ConsoleFault::UnknownOption: return "neznáma voľba " + t;
    case ConsoleFault::CannotReadScript: return "nemožno čítať " + t;
    case ConsoleFault::ScriptIsFolder: return t + " je priečinok, nie skript";
    case ConsoleFault::ScriptEmpty: return "skript " + t + " je prázdny";
  }
  // Reached when number 0 is no value of the enumeration named above. The cast doesn't check it,
  // so such a message ends up as an empty string.
  return {};
}

// ---- the options of tobrik-cli --batch and --learn ----
std::string OptionFaultText(const Message& m) {
  // `m.text` is usually the option or the value that was refused. Where both what is allowed and
  // what was given must be shown, the two share `m.detail`, separated by a tab.
  const std::string& t = m.text;
  switch (static_cast<OptionFault>(m.Int(0))) {
    // With the detail "1..40", a tab and "abc", the part before the tab is the accepted range and
    // the part after it the user's text: ... potrebuje celé číslo 1..40, nie 'abc'. A message sent
    // without the tab can't be worded correctly here.
    case OptionFault::WholeNumber:
      return t + " potrebuje celé číslo " + BeforeTab(m.detail) + ", nie '" + AfterTab(m.detail) + "'";
    case OptionFault::Choice: return t + " potrebuje " + BeforeTab(m.detail) + ", nie '" + AfterTab(m.detail) + "'";
    case OptionFault::Config: return "--config potrebuje METÓDA/ZOTAVENIE/METRIKA/DETEKTORY, nie '" + t + "'";
    case OptionFault::Goal: return "--goal potrebuje X,Y, nie '" + t + "'";
    case OptionFault::GoalOnStart: return "--goal nemôže byť štartové políčko robota 1,1";
    case OptionFault::UnknownBatchOption: return "neznáma voľba dávky " + t;
    case OptionFault::UnknownLearningOption: return "neznáma voľba učenia " + t;
    // The part in parentheses is optional: an empty detail drops it together with its quotes, so
    // the user isn't shown an empty pair.
    case OptionFault::ConfigNeedsProgram:
      return "konfigurácia " + t + " potrebuje program: --program 'PRÍKAZOVÝ RIADOK'" +
             (m.detail.empty() ? "" : " (nie '" + m.detail + "')");
    case OptionFault::NoObstacles:
      return "--obstacles: bez prekážok je len jedno bludisko, nemôže byť tréningové aj testovacie";
    // Number 1 is the count of genes found; number 0 is already taken by the fault. `Genes`
    // supplies the right plural, for example "3 gény z 32" but "10 génov z 32".
    case OptionFault::StartGenotypeShort:
      return "--start-genotype: súbor \"" + t + "\" obsahuje len " + Genes(m.Int(1)) + " z 32";
    case OptionFault::StartGenotypeLong:
      return "--start-genotype: súbor \"" + t + "\" obsahuje po 32 génoch ešte niečo ďalšie";
  }
  return {};
}

// ---- the file dialogs of the core: titles and filters, in the order of FileDialog ----
constexpr const char* FileDialogTitles[] = {"Uložiť bludisko",     "Nahrať bludisko", "Nahrať genotyp",
                                            "Uložiť genotyp",      "Uložiť beh",      "Otvoriť beh",
                                            "Uložiť kroky ako CSV"};
// Bars separate the parts of a filter: a label, then its pattern, then the next label and pattern.
// Only the labels are words to translate; the bars and the patterns after them are syntax and have
// to stay in pairs.
constexpr const char* MazeFilter = "Súbory bludiska (*.blu)|*.blu|Všetky súbory (*.*)|*.*";
constexpr const char* GenotypeFilter = "Súbory populácie (*.pop)|*.pop|Všetky súbory (*.*)|*.*";
// Runs parallel to `FileDialogTitles`: 0 and 1 are the maze, 2 and 3 the genotype, 4 and 5 the
// run, 6 the CSV export. The same number indexes both tables, so a dialog added or moved in one
// must be added or moved in the other.
constexpr const char* FileDialogFilters[] = {MazeFilter,
                                             MazeFilter,
                                             GenotypeFilter,
                                             GenotypeFilter,
                                             "Beh Tobrika (*.tobrik)|*.tobrik|Všetky súbory (*.*)|*.*",
                                             "Beh Tobrika (*.tobrik)|*.tobrik|Všetky súbory (*.*)|*.*",
                                             "Súbory CSV (*.csv)|*.csv|Všetky súbory (*.*)|*.*"};
// Taken from the titles but used as the bound for the filters too. A title without a matching
// filter would let the index run past the end of `FileDialogFilters`.
constexpr int FileDialogCount = static_cast<int>(std::size(FileDialogTitles));

// The batch comparison: the table's column headings, the stop reasons among them.
constexpr const char* BatchHeadings[15] = {"prekážky",  "behy",           "v cieli",    "kroky",    "medián",
                                           "pomer",     "cieľ",           "500 krokov", "uzavretý", "cyklus",
                                           "bez cieľa", "chyba programu", "iné",        "modif.",   "µs/krok"};

// Numbers 0, 1 and 2 are runs, mazes and threads. The time and the seed come as ready text, in
// `m.text` and `m.detail`; a command-line seed may reach 4294967295, more than a 32-bit int holds.
// Four threads give "4 vlákna", eight give "8 vlákien".
std::string BatchSummary(const Message& m) {
  const int threads = m.Int(2);
  return std::to_string(m.Int(0)) + " behov na " + std::to_string(m.Int(1)) + " bludiskách, " + m.text + " s, " +
         std::to_string(threads) +
         (threads == 1  ? " vlákno"
          : threads < 5 ? " vlákna"
                        : " vlákien") +
         ", semienko " + m.detail;
}

// The learning experiment: its fixed phrases, by number.
constexpr const char* LearningPhrases[] = {
    "situácia",
    "štartový",
    "naučený",
    "prepísania",
    "genotyp",
    "behy",
    "v cieli",
    "pomer",
    "medián",
    "pomer 500",
    "medián 500",
    "Test bez zotavenia (cyklus ukončí beh)",
    "pomer = kroky / najkratšia cesta behov v cieli; pomer 500 = to isté pre všetky behy, beh mimo cieľa",
    "ráta 500 krokov; záporný rozdiel znamená, že naučený genotyp je lepší.",
    "Krivka učenia: kroky / najkratšia cesta (beh mimo cieľa = 500 krokov)",
    "tréningový beh",
    "beh",
    "kĺzavý priemer 20 behov",
    "optimum 1.0",
    "v cieli (20 behov, pravá os)",
    "Priemer krokov / najkratšia cesta (mimo cieľa 500 krokov)",
    "so zotavením",
    "bez zotavenia",
    "štartový genotyp",
    "naučený genotyp"};
// Follows the table, so the range test of `MessageId::LearningPhrase` needs no change when a
// phrase is added. The phrases are addressed by plain number, though, so a new one inserted in the
// middle shifts the meaning of those after it. Phrases 12 and 13 are two lines of one explanation
// and belong together.
constexpr int LearningPhraseCount = static_cast<int>(std::size(LearningPhrases));

// An interval's two ends, joined by a tab in the message's detail.
std::string Interval(const std::string& ends, const char* between) {
  // Just the first tab splits the text. "-0.12", a tab and "0.05" joined with " až " become "-0.12
  // až 0.05"; a text without a tab is returned unchanged. The ends are already formatted numbers,
  // so nothing is parsed or rounded here.
  const size_t tab = ends.find('\t');
  return tab == std::string::npos ? ends : ends.substr(0, tab) + between + ends.substr(tab + 1);
}

// A negative `shortestPath` means there is none to report, and the clause is dropped; 0 still
// counts as a length. For 34 steps and a path of 20: Cieľ dosiahnutý po 34 krokoch, najkratšia
// cesta má 20 krokov. The two numbers need different cases, hence `AfterSteps` for one and `Steps`
// for the other.
std::string GoalReachedInTestMode(int steps, int shortestPath) {
  std::string text = "Cieľ dosiahnutý " + AfterSteps(steps);
  if (shortestPath >= 0) text += ", najkratšia cesta má " + Steps(shortestPath);
  return text + ".";
}

// ---- what the window tells a screen reader ----
// The names and descriptions of the controls for a screen reader, in the order of AccessiblePhrase.
constexpr const char* AccessiblePhrases[] = {
    "Graf vzdialenosti do cieľa",
    "Záznam krokov",
    "Rýchlosť automatického krokovania",
    "Mapa robota",
    "Model bludiska",
    "Situácia robota",
    "Robot",
    "Tabuľka genotypu",
    "Tabuľka vzdialeností",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    "Riadok kroku ukáže tento krok znova, Esc sa vráti k behu.",
    "Expertný systém navrhne ďalší krok robota a vysvetlí ho.",
    "Vysvetlenie navrhovaných krokov.",
    "Robot vykoná navrhovaný krok v modeli alebo v reále.",
    "Systém navrhuje a vykonáva kroky sám, rýchlosťou podľa posuvníka.",
    "Vľavo pomalšie, vpravo rýchlejšie.",
    "Robot sa vráti na štart a beh začne odznova.",
    "Vygeneruje náhodné bludisko so zadaným počtom prekážok.",
    "Celé číslo 0..40, Enter vygeneruje nový model.",
    "Celé číslo 1..11.",
    "Skryje model bludiska, robota potom vedú šípky.",
    "Zistí, či má bludisko riešenie.",
};
// Catches an entry added to or missing from the table at compile time. It checks the length alone:
// two entries in the wrong order would still pass. The four null entries count as well; they keep
// the places of the direction buttons.
static_assert(static_cast<int>(std::size(AccessiblePhrases)) == AccessiblePhraseCount);

// Finds the phrase in two places: the direction buttons take the hint of their control, the rest
// comes from `AccessiblePhrases`. The buttons have to be dealt with first, because their entries
// in the table are null and building a std::string from a null pointer is undefined.
std::string AccessiblePhraseText(int which) {
  // Tested before anything else because `which` comes straight from the message's number. Outside
  // the table the answer is an empty string.
  if (which < 0 || which >= AccessiblePhraseCount) return {};
  // The direction buttons are named by their hints.
  constexpr Ctl Arrows[] = {Ctl::UpButton, Ctl::LeftButton, Ctl::RightButton, Ctl::DownButton};
  // The distance from `MoveUp` is the index into `Arrows`, so the four phrases must follow one
  // another as up, left, right, down. That is not the north, east, south, west order of the
  // direction tables. The same four numbers must also be those of the null entries.
  const int arrow = which - static_cast<int>(AccessiblePhrase::MoveUp);
  if (arrow >= 0 && arrow < 4) return std::string(HintOf(Arrows[arrow]));
  return AccessiblePhrases[which];
}

// Bare names in the order of headings 1..4, in the form that fits after "otočený na". They are
// kept apart from `HeadingSentences`, which hold whole sentences for the explanation.
constexpr const char* HeadingNames[4] = {"sever", "východ", "juh", "západ"};

// Argument 0 is a cell and argument 1 the heading. A heading outside 1..4 merely drops the clause
// about it; the position is still told, and the period is added last in either case.
std::string RobotPlace(const Message& m) {
  const int heading = m.Int(1);
  std::string text = "Robot je na políčku " + CellText(m.CellArg(0));
  // The std::string around the literal is needed: two plain character pointers can't be added.
  if (heading >= 1 && heading <= 4) text += std::string(", otočený na ") + HeadingNames[heading - 1];
  return text + ".";
}

// Number 0 is the row, `m.text` its obstacle columns and `m.detail` its unmapped ones. Number 1
// says whether unmapped cells are to be mentioned at all. Only the value 1 adds that part, so a
// row with nothing unmapped ("nezmapované: žiadne") differs from a picture in which the question
// doesn't arise.
std::string MapRow(const Message& m) {
  // An empty list is spoken as "žiadne"; otherwise a listener would hear a heading with nothing
  // after it.
  const auto listed = [](const std::string& columns) { return columns.empty() ? std::string("žiadne") : columns; };
  std::string text = "Riadok " + std::to_string(m.Int(0)) + " – prekážky: " + listed(m.text);
  if (m.Int(1) == 1) text += "; nezmapované: " + listed(m.detail);
  return text + ".";
}

// The situation picture's five cells, left to right.
std::string SituationInWords(int code) {
  // The order must be that of the values returned by `SituationBits`, because the loop pairs the
  // two by index. If either changed alone, the obstacle would be announced on the wrong side.
  constexpr const char* Sides[5] = {"vľavo", "vpredu vľavo", "vpredu", "vpredu vpravo", "vpravo"};
  const std::array<bool, 5> blocked = SituationBits(code);
  std::string text = "Situácia " + std::to_string(code) + " –";
  // The first part follows the dash after a space, the later ones after a comma. All five cells
  // are read out, the free ones too, so the listener needs no knowledge of the situation numbers.
  for (size_t i = 0; i < 5; ++i)
    text += std::string(i ? ", " : " ") + Sides[i] + ": " + (blocked[i] ? "prekážka" : "voľno");
  return text + ".";
}
}  // namespace

// Turns one message into its text. The id selects the sentence and fixes what the arguments mean:
// the same slot may be a cell, a count or an enumeration value cast back from its number. Whoever
// creates a message and its case here must agree on that order, as the compiler can't check it.
// `format` is used by the two sentences with a distance; the other texts don't depend on it.
std::string SlovakWords(const Message& m, const DecimalFormat& format) {
  // A short name for the text argument, copied when a case asks for it. It also serves
  // `PortUnavailable`, where the text is a port and not a file.
  const auto path = [&m] { return m.text; };
  switch (m.id) {
    // the maze and its fields
    case MessageId::TooManyObstacles: return "Príliš veľa prekážok.";
    case MessageId::GoalOutOfRange: return "Cieľ mimo rozsah.";
    case MessageId::ObstacleOnGoal: return "Nemožno umiestniť prekážku na pozíciu ceľa.";
    case MessageId::GoalOnStart: return "Pozor na tomto mieste je východisková pozícia robota.";
    case MessageId::RingCellRefused: return "Okraj bludiska je vždy prekážkou.";
    case MessageId::CannotOpenFile: return CannotOpen;
    case MessageId::BadGoalInFile: return "Súbor bludiska má cieľ mimo rozsah, bludisko nebolo nahrané.";
    case MessageId::GoalOnStartInFile:
      return "Súbor bludiska má cieľ na východiskovej pozícii robota (1, 1), bludisko nebolo nahrané.";
    case MessageId::MazeHasSolution: return "Bludisko má riešenie";
    case MessageId::MazeHasNoSolution: return NoSolution;
    // a run and its stops
    case MessageId::RobotReachedGoal: return "Robot dorazil do cieľa.";
    // Shares its text with `MazeHasNoSolution` and `NoTemporaryGoalInMaze`. The ids stay separate
    // because they report different events, so the event can't be told from the words.
    case MessageId::RobotEnclosed: return NoSolution;
    // The 500 is part of the sentence and not an argument. It stands as a fixed number in the
    // batch heading, the learning phrases and the help as well, so a changed limit has to be
    // followed up in all of them.
    case MessageId::StepLimit:
      return "Robot nedorazil do cieľa ani po 500 krokoch, algoritmus je pravdepodobne príliš slabý.";
    case MessageId::NoRecovery: return "Nebola zvolená metóda zotavenia sa zo zacyklenia, algoritmus končí neúspešne.";
    case MessageId::NoTemporaryGoal: return "Nemá riešenie";
    case MessageId::NoTemporaryGoalInMaze: return NoSolution;
    // Number 0 is the situation and number 1 the value found in its gene. The range 1 to 12 is
    // written into the text.
    case MessageId::GeneNotAManeuver:
      return "Gén situácie " + std::to_string(m.Int(0)) + " má hodnotu " + std::to_string(m.Int(1)) +
             ", ktorá nie je číslom žiadneho manévru (1 až 12), robot by sa nepohol.";
    case MessageId::NothingSuggested: return "Nebol navrhnutý ďalší krok. Nevykonám žiadnu zmenu.";
    // The capacity of 998 steps is fixed in the sentence and has to agree with that of the step
    // record.
    case MessageId::HistoryFull:
      return "Záznam krokov je plný (998 krokov), ďalší krok sa nezaznamená. Začnite nový beh tlačidlom "
             "Inicializácia.";
    // the human test mode
    case MessageId::RobotOnGoal: return "Robot sa nachádza v cieli.";
    // Number 0 is the steps taken and number 1 the shortest path, negative when it isn't to be
    // mentioned.
    case MessageId::GoalReachedInTestMode: return GoalReachedInTestMode(m.Int(0), m.Int(1));
    // the robot's port, help
    case MessageId::PortUnavailable: return "Port " + path() + " pre pripojenie robota nie je k dispozícii";
    case MessageId::HelpFileMissing: return "Súbor pomocníka \"" + path() + "\" sa nenašiel";
    // the robot line
    case MessageId::NoRobotConnected:
      return "Robot nie je pripojený, krok sa nikam neodoslal a automatické krokovanie sa zastavilo. Port robota "
             "zvoľte v ponuke Súbor → Port robota…";
    // The command travels as the number of its character and is cast back before `CommandText`
    // words it. Number 1 is the waiting time in seconds.
    case MessageId::NoReplyFromRobot:
      return "Robot neodpovedal na príkaz " + CommandText(static_cast<char>(m.Int(0))) + " ani po " +
             std::to_string(m.Int(1)) +
             " s, automatické krokovanie sa zastavilo. Reštartujte robota, stlačte \"Inicializácia\" a "
             "začnite beh znova.";
    // files that are not what they claim
    case MessageId::NotARegularFile:
      return NotARegularFile(path(), static_cast<FileKind>(m.Int(0)), static_cast<LoadedFile>(m.Int(1)));
    case MessageId::EmptyFile:
      return "Súbor " + Quoted(path()) + " je prázdny, " + NotLoaded(static_cast<LoadedFile>(m.Int(0)));
    // Same slots as `GenotypeFileNotNumbers`: where reading stopped, why, and the byte limit. For
    // a maze the first may be negative, meaning the header.
    case MessageId::MazeFileIncomplete:
      return MazeFileIncomplete(path(), m.Int(0), static_cast<ReadStop>(m.Int(1)), m.Int(2));
    case MessageId::GenotypeFileNotNumbers:
      return GenotypeFileNotNumbers(path(), m.Int(0), static_cast<ReadStop>(m.Int(1)), m.Int(2));
    case MessageId::GenotypeFileWithoutGenes:
      return "Súbor " + Quoted(path()) + " neobsahuje žiadny gén, " + NotLoaded(LoadedFile::Genotype);
    case MessageId::GenotypeFileShort: return GenotypeFileShort(path(), m.Int(0));
    // the status bar
    case MessageId::FileSaved: return "Súbor bol uložený: " + path();
    // the comparison window
    case MessageId::ConfigAlreadyListed: return "Konfigurácia „" + m.text + "“ už je v zozname.";
    case MessageId::ComparisonStillRunning: return "Porovnanie ešte beží. Zrušiť ho a zavrieť okno?";
    // the learning window
    case MessageId::LearningFieldsInvalid: return "Učenie sa nespustilo, tieto polia treba opraviť:";
    case MessageId::LearningStillRunning: return "Učenie ešte beží. Zrušiť ho a zavrieť okno?";
    case MessageId::UseLearnedGenotype:
      return "Nahradiť genotyp v hlavnom okne naučeným genotypom? Beh v hlavnom okne sa začne odznova.";
    // Number 0 is the training run and number 1 its obstacle count; the maze's seed is in the
    // text. The question lists what will be overwritten in the main window, so it has to change if
    // opening a run starts to replace more or less than that.
    case MessageId::OpenTrainingRun:
      return "Nahradiť bludisko, cieľ, metódy a genotyp v hlavnom okne tréningovým behom č. " +
             std::to_string(m.Int(0)) + " (počet prekážok " + std::to_string(m.Int(1)) + ", semienko bludiska " +
             m.text + ") a genotypom, s ktorým tento beh začínal?";
    // the method "Vlastný program"
    case MessageId::ProgramNotChosen:
      return "Pre metódu Vlastný program nie je zvolený žiadny program. Zvoľte ho v ponuke Výber metódy → "
             "Nastavenie programu… (v tobrik-cli príkazom program).";
    case MessageId::ProgramFault: return ProgramFaultText(m);
    // The program's own reason is shown as it was sent, in its own language. The Slovak sentence
    // stands in when it gave none.
    case MessageId::ProgramGaveUp: return m.text.empty() ? "Program to vzdal." : m.text;
    case MessageId::AwaitingProgram: return "čaká sa na odpoveď programu " + std::to_string(m.Int(0)) + " s";
    // the comparison window and the method "Vlastný program"
    case MessageId::ComparisonNeedsProgram:
      return "Metódu Vlastný program možno porovnať, až keď je v hlavnom okne zvolený program: Výber metódy → "
             "Nastavenie programu…";
    // the run file
    case MessageId::RunFileRefused: return RunFileRefusedText(m);
    case MessageId::RunRepeats:
      return "Beh sa zopakoval zhodne vo všetkých krokoch (" + std::to_string(m.Int(0)) + ").";
    case MessageId::RunDiffers: return RunDiffersText(m);
    // a file named on the window's command line
    case MessageId::FileToOpenMissing:
      return "Súbor " + Quoted(m.text) + " neexistuje alebo sa nedá čítať, nebol otvorený.";
    case MessageId::FileToOpenUnknown:
      return "Súbor " + Quoted(m.text) + " nie je beh, bludisko ani genotyp Tobrika, nebol otvorený.";

    // ---- the explanation ----
    case MessageId::ExplanationCaption: return std::string(Info(Ctl::ExplanationMemo).caption);
    // The same sentence as `RobotOnGoal` but without the period. They are two ids because one is a
    // message and the other a line of the explanation.
    case MessageId::ExplainRobotOnGoal: return "Robot sa nachádza v cieli";
    case MessageId::CycleOccurred: return "Došlo k zacykleniu.";
    case MessageId::OneStepFromGoal: return "Nachádzam sa jeden krok od cieľa, navrhujem vôsť do cieľa.";
    case MessageId::OneStepFromTemporaryGoal:
      return "Nachádzam sa jeden krok od dočasného cieľa, navrhujem vôsť do dočasného cieľa.";
    case MessageId::HeadingSentence: return ByDirection(HeadingSentences, m.Int(0));
    case MessageId::SubstituteGoal: return "Je zvolený náhradný cieľ " + CellText(m.CellArg(0));
    case MessageId::NewTemporaryGoal: return "Nastavujem nový dočasný cieľ " + CellText(m.CellArg(0));
    case MessageId::NoSolutionHere: return "Toto bludisko nemá riešenie";
    case MessageId::ReachedTemporaryGoal: return "Robot dorazil do dočasného cieľa.";
    case MessageId::BasicSubstituteGoal: return "Je zvolený základný náhradný cieľ " + CellText(m.CellArg(0));
    case MessageId::SubstituteGoalTaken:
      return "Náhradný cieľ bol obsadený, je zvolený základný náhradný cieľ " + CellText(m.CellArg(0));
    case MessageId::NewSubstituteGoal: return "Je zvolený nový náhradný cieľ " + CellText(m.CellArg(0));
    case MessageId::InSituation: return "Robot sa nachádza v situácii " + std::to_string(m.Int(0));
    // Number 0 is the direction and argument 1 the distance, a real number. It is written by
    // `format.ShownDistance` and not by std::to_string, which would print six decimals and ignore
    // the chosen format.
    case MessageId::BestDirectionToGoal:
      return ByDirection(BestDirectionToGoal, m.Int(0)) + format.ShownDistance(m.Real(1));
    // Put together from four pieces: the opening for the direction, the temporary goal's cell, the
    // closing parenthesis with its words, and the distance. The cell takes slot 1, so the distance
    // is in slot 2 here and not in slot 1 as in `BestDirectionToGoal`.
    case MessageId::BestDirectionToTemporaryGoal:
      return ByDirection(BestDirectionToTemporaryGoal, m.Int(0)) + CellText(m.CellArg(1)) + WouldDropTo +
             format.ShownDistance(m.Real(2));
    // One number gives both the maneuver's number and its description, so the two can't disagree.
    case MessageId::UseKnowledge:
      return "Na základe bázy znalostí sa ukazuje vhodné použiť manéver č." + std::to_string(m.Int(0)) + " - " +
             ManeuverDescription(m.Int(0));
    case MessageId::TurnFirst:
      return "Keďže robot nie je orientovaný týmto smerom, navrhujem sa otočiť do tohto smeru, aby bolo možné "
             "použiť databázu znalostí";
    case MessageId::RotatingGene:
      return "Rotáciou modifikujem genetickú informáciu v znalostnej báze na géne číslo " + std::to_string(m.Int(0));
    case MessageId::RandomizingGene:
      return "Náhodne modifikujem genetickú informáciu v znalostnej báze na géne číslo " + std::to_string(m.Int(0));
    case MessageId::GeneMethodsUnusable:
      return "Nemožno použiť metódu Rotácie génov, automaticky volím metódu dočasného cieľa.";
    // This message and the next two number the directions alike and differ in their tables, one
    // for each way of choosing a step. The wording tells the reader which strategy made the
    // suggestion.
    case MessageId::GradientDirection: return ByDirection(GradientDirections, m.Int(0));
    case MessageId::TemporaryGoalDirection: return ByDirection(TemporaryGoalDirections, m.Int(0));
    case MessageId::RandomDirection: return ByDirection(RandomDirections, m.Int(0));
    // The lines a user's program says enter the explanation unchanged and untranslated.
    case MessageId::ProgramSays: return m.text;
    case MessageId::StepExecuted: return "Navrhovaný krok bol vykonaný";
    // The text holds the bytes as the robot sent them, which need not be printable, so
    // `ShownBytes` makes them readable before they join the sentence.
    case MessageId::UnexpectedReply:
      return "Robot poslal neočakávanú odpoveď " + ShownBytes(m.text) +
             ", jeho skutočná poloha nemusí zodpovedať mape.";

    // ---- captions that change, errors of the platform ----
    case MessageId::ModificationCount: return std::to_string(m.Int(0)) + " krát";
    case MessageId::ShowModel: return "Zobraz model";
    // The number is tested against `ControlCount` before it is cast to `Ctl`, so `Info` isn't
    // asked about a control that doesn't exist; such a number gives an empty caption.
    case MessageId::ControlCaption:
      return m.Int(0) >= 0 && m.Int(0) < ControlCount ? std::string(Info(static_cast<Ctl>(m.Int(0))).caption) : "";
    // This sentence and the next two come from functions in `msg`, so their words have to be
    // changed there and not in this catalogue.
    case MessageId::FieldNotAnInteger: return msg::NotAnInteger(m.text);
    case MessageId::FileNotWritten: return msg::FileNotWritten(m.text);
    case MessageId::PictureNotLoaded: return msg::PictureNotLoaded(m.text);
    case MessageId::ConsoleFault: return ConsoleFaultText(m);
    // the batch comparison
    case MessageId::BatchHeading: return m.Int(0) >= 0 && m.Int(0) < 15 ? BatchHeadings[m.Int(0)] : "";
    case MessageId::BatchTotal: return "spolu";
    case MessageId::BatchSummary: return BatchSummary(m);
    // Number 0 is how many mazes were usable, number 1 how many were wanted and number 2 the
    // obstacle count they were generated with.
    case MessageId::BatchShortfall:
      return "iba " + std::to_string(m.Int(0)) + " z " + std::to_string(m.Int(1)) + " bludísk s počtom prekážok " +
             std::to_string(m.Int(2)) + " má dosiahnuteľný cieľ";
    case MessageId::BatchChartTitle:
      return "Tobrik – porovnanie konfigurácií (" + std::to_string(m.Int(0)) + " bludísk na počet prekážok, semienko " +
             m.text + ")";
    case MessageId::BatchChartGoalShare: return "Podiel behov v cieli";
    case MessageId::BatchChartStepRatio: return "Kroky / najkratšia cesta (behy v cieli)";
    case MessageId::ChartObstacleAxis: return "počet prekážok";
    case MessageId::CannotWrite: return "nemožno zapísať " + m.text;
    // the learning experiment
    case MessageId::LearningPhrase:
      return m.Int(0) >= 0 && m.Int(0) < LearningPhraseCount ? LearningPhrases[m.Int(0)] : "";
    case MessageId::LearningRecoveryTest: return "Test so zotavením tréningu (" + m.text + ")";
    // Only the passes are inflected: 1 prechod, below 5 prechody, otherwise prechodov. With 400
    // runs, 2 passes and the text "61" the line reads: Tréning: 400 behov (2 prechody), v cieli 61
    // %.
    case MessageId::LearningTraining:
      return "Tréning: " + std::to_string(m.Int(0)) + " behov (" + std::to_string(m.Int(1)) +
             (m.Int(1) == 1  ? " prechod"
              : m.Int(1) < 5 ? " prechody"
                             : " prechodov") +
             "), v cieli " + m.text + " %";
    // Starts with a comma because it continues a line already begun and is not a sentence of its
    // own; `LearningRewrites` starts with a semicolon for the same reason. Each number of runs
    // belongs to one ratio: number 0 to `m.text`, number 1 to `m.detail`.
    case MessageId::LearningRatios:
      return ", pomer 500 v prvých " + std::to_string(m.Int(0)) + " behoch " + m.text + ", v posledných " +
             std::to_string(m.Int(1)) + " behoch " + m.detail;
    case MessageId::LearningRewrites:
      return "; prepísania génov " + std::to_string(m.Int(0)) + ", zmenené gény " + std::to_string(m.Int(1)) + " z 32";
    // The difference is learned minus starting, so a negative one favours the learned genotype.
    // `m.detail` holds both ends of the interval with a tab between them, which `Interval`
    // replaces by " až "; number 0 is the count of mazes compared.
    case MessageId::LearningDifference:
      return "rozdiel pomeru 500 (naučený − štartový) na tom istom bludisku: " + m.text + ", 95 % interval " +
             Interval(m.detail, " až ") + " (" + std::to_string(m.Int(0)) + " bludísk)";
    case MessageId::LearningChartDifference: return "rozdiel " + m.text + " (95 %: " + Interval(m.detail, " až ") + ")";
    case MessageId::LearningChartTitle:
      return "Tobrik – učenie genotypu (" + std::to_string(m.Int(0)) + " tréningových a " + std::to_string(m.Int(1)) +
             " testovacích bludísk, semienko " + m.text + ")";
    case MessageId::LearningChartTest:
      return "Test na " + std::to_string(m.Int(0)) + " nových bludiskách: štartový a naučený genotyp";
    // The text is a key and not words to show: "test" selects the test mazes, anything else the
    // training ones. The choice is made twice, because the demand to differ from the test mazes
    // applies to training alone. The numbers are the maze, its obstacles and the attempts made.
    case MessageId::LearningShortfall:
      return std::string(m.text == "test" ? "testovacie" : "tréningové") + " bludisko č. " + std::to_string(m.Int(0)) +
             " s počtom prekážok " + std::to_string(m.Int(1)) + " sa nenašlo ani na " + std::to_string(m.Int(2)) +
             " pokusov (dosiahnuteľný cieľ" + (m.text == "test" ? "" : ", iné ako testovacie") + ")";
    // the window's language menu
    case MessageId::LanguageName: return "Slovenčina";
    // Uses the same range test as `ControlCaption`, for the same reason: the number becomes a
    // `Ctl` and is then looked up.
    case MessageId::ControlHint: {
      // A control without a hint of its own is hinted by its caption.
      if (m.Int(0) < 0 || m.Int(0) >= ControlCount) return "";
      const Ctl control = static_cast<Ctl>(m.Int(0));
      return std::string(HintOf(control).empty() ? Info(control).caption : HintOf(control));
    }
    // Asks the grid function for its text with empty genotypes. A number outside 0..3 is replaced
    // by 0 instead of giving an empty string as the other numbered texts do.
    case MessageId::GenotypeHeading: return GenotypeGridText({}, {}, 0, m.Int(0) >= 0 && m.Int(0) < 4 ? m.Int(0) : 0);

    // ---- what the window tells a screen reader ----
    case MessageId::AccessiblePhrase: return AccessiblePhraseText(m.Int(0));
    case MessageId::RobotPlace: return RobotPlace(m);
    case MessageId::GoalPlace: return "Cieľ je na políčku " + CellText(m.CellArg(0)) + ".";
    case MessageId::TemporaryGoalPlace: return "Dočasný cieľ je na políčku " + CellText(m.CellArg(0)) + ".";
    // Three counts in the order free, obstacles, unmapped. They are built into one sentence each
    // time, so exchanged arguments would go unnoticed except by the listener.
    case MessageId::RobotMapCounts:
      return "Zmapované voľné políčka: " + std::to_string(m.Int(0)) +
             ", zmapované prekážky: " + std::to_string(m.Int(1)) +
             ", nezmapované políčka: " + std::to_string(m.Int(2)) + ".";
    case MessageId::ModelCounts:
      return "Prekážky v bludisku: " + std::to_string(m.Int(0)) + ", voľné políčka: " + std::to_string(m.Int(1)) + ".";
    case MessageId::ModelHidden: return "Model bludiska je skrytý (testovanie človekom).";
    case MessageId::MapRow: return MapRow(m);
    // The number is the situation's code; it is both spoken and broken down into the five cells.
    case MessageId::SituationInWords: return SituationInWords(m.Int(0));

    // ---- the options of tobrik-cli --batch and --learn, and the file dialogs of the core ----
    case MessageId::OptionFault: return OptionFaultText(m);
    // Title and filter of a dialog share its number and the bound `FileDialogCount`. An unknown
    // number gives an empty string for either.
    case MessageId::FileDialogTitle:
      return m.Int(0) >= 0 && m.Int(0) < FileDialogCount ? FileDialogTitles[m.Int(0)] : "";
    case MessageId::FileDialogFilter:
      return m.Int(0) >= 0 && m.Int(0) < FileDialogCount ? FileDialogFilters[m.Int(0)] : "";
  }
  // Reached for an id that has no case above. The switch has no default branch, so compilers such
  // as GCC and Clang can warn when a new id is left without words; at run time it would show as an
  // empty text.
  return {};
}

// The help of tobrik-cli (before and after the list of its commands), of its batch comparison and of
// its learning experiment.
const ConsoleHelp SlovakHelp = {.head = R"(Použitie: tobrik-cli [VOĽBY] [SKRIPT...]

Tobrik bez okna: spustí sa ako hlavné okno programu, potom číta príkazy zo
skriptov (alebo zo štandardného vstupu) a vypisuje, čo by ukázalo okno.

Voľby:
  --seed N                 semienko generátora náhodných čísel, celé číslo 0..4294967295
                           (inak aktuálny čas); 0 a 1 dávajú tie isté čísla, rovnako semienka
                           vzdialené o 2147483647
  --decimal-separator C    jeden viditeľný znak medzi celou a desatinnou časťou čísla
                           (inak podľa jazyka systému)
  --images DIR             priečinok obrázkov (inak Images vedľa programu, v nainštalovanom
                           programe ../share/tobrik/Images)
  --batch [VOĽBY]          porovnanie metód na mnohých náhodných bludiskách (tobrik-cli --batch --help)
  --learn [VOĽBY]          učenie genotypu na rade bludísk a test na nových (tobrik-cli --learn --help)
  --lang sk|en             jazyk hlásení, chýb, vysvetlenia, popisov a tabuliek (inak slovenčina);
                           príkazy, identifikátory a výstup state, map a log sú v oboch rovnaké
  --help, --version

Príkazy (jeden na riadok, # začína komentár):
)",
                                .tail = R"(
Priebežne vypisuje: notice: (hlásenie), sent: (bajt robotovi), saved: (zapísaný súbor),
opened: (otvorené okno alebo nápoveda), stderr: (riadok, ktorý program metódy Vlastný
program zapísal na štandardný chybový výstup; program sa zvolí príkazom program).

Koniec: po poslednom príkaze (0), pri click Koniec1 (0), pri chybnom príkaze (2).
)",
                                .batchHead = R"(Použitie: tobrik-cli --batch [VOĽBY]

Porovnanie konfigurácií poradcu na mnohých náhodných bludiskách. Pre každý počet
prekážok vygeneruje bludiská generátorom programu (každé s vlastným semienkom),
ponechá tie, v ktorých sa dá dostať do cieľa, a na každom nechá každú konfiguráciu
krokovať automaticky v modeli, kým sa beh nezastaví. Potom vypíše tabuľku pre
každú konfiguráciu.

Voľby:
  --mazes N            počet bludísk pre každý počet prekážok (predvolené 40)
  --obstacles ZOZNAM   počty prekážok oddelené čiarkou, 0..119 (predvolené 0,10,20,30,40)
  --config KONF        konfigurácia METÓDA/ZOTAVENIE/METRIKA/DETEKTORY; dá sa opakovať
)",
                                .batchTail = R"(  --goal X,Y           cieľ (predvolený 11,11)
  --seed N             semienko dávky (predvolené 1): rovnaké semienko dá rovnaké bludiská aj behy
  --threads N          počet vlákien (predvolený: počet jadier)
  --tick-limit N       najviac tikov časovača AutoStepTimer na jeden beh (predvolené 2000)
  --program PRÍKAZ     program pre konfigurácie s metódou program: príkazový riadok ako v shelli
                       (slová, úvodzovky), spustený bez shellu v pracovnom priečinku; každé
                       vlákno spustí vlastný program pre všetky svoje behy
  --program-timeout MS najviac milisekúnd na jednu odpoveď programu (predvolené 2000)
  --csv SÚBOR          zapíše jeden riadok CSV za každý beh
  --chart SÚBOR        nakreslí graf PNG: podiel behov v cieli a pomer krokov k najkratšej ceste
  --help

Stĺpce tabuľky: v cieli = podiel behov, ktoré dorazili do cieľa; kroky a medián
krokov a pomer (kroky / najkratšia cesta) počítajú len tieto behy; ďalej počty
behov podľa dôvodu zastavenia: cieľ, 500 krokov, uzavretý (robot je na svojej mape
uzavretý), cyklus (zacyklenie bez metódy zotavenia), bez cieľa (nenašiel sa dočasný
cieľ), chyba programu (program metódy program zlyhal; stĺpec je len vtedy, keď
sa táto metóda porovnáva), iné (iné hlásenie alebo vyčerpaný limit tikov);
modif. = priemerný počet modifikácií génov; µs/krok = čas výpočtu na jeden krok.

Každý beh sa dá zopakovať: tobrik-cli --seed SEMIENKO so semienkom bludiska z CSV
(pozri README, časť Batch).
)",
                                .configParts = {"METÓDA", "ZOTAVENIE", "METRIKA", "DETEKTORY"},
                                .orNumbers = "alebo",
                                .defaultConfigs = "predvolené",
                                .learnUsage = R"(Použitie: tobrik-cli --learn [VOĽBY]

Učenie genotypu. Metóda genotypu prejde rad náhodných bludísk (vygenerovaných
ako v dávke, len s dosiahnuteľným cieľom) jedno po druhom; každý beh začína
genotypom, ktorý zanechal beh pred ním (ostatné ako po "Inicializácia").
Potom sa štartový a naučený genotyp skúšajú na testovacích bludiskách, ktoré
tréning nevidel: každý testovací beh začína tým istým genotypom, raz so
zotavením tréningu a raz bez zotavenia (cyklus ukončí beh).

Voľby:
  --train-mazes N      počet tréningových bludísk (predvolené 200)
  --test-mazes N       počet testovacích bludísk (predvolené 100)
  --passes N           počet prechodov cez tréningové bludiská (predvolené 1)
  --obstacles ZOZNAM   počty prekážok oddelené čiarkou, 1..119, berú sa po rade
                       (predvolené 10,20,30,40)
  --recovery R         zotavenie pri tréningu: rotation | random (predvolené rotation)
  --metric K           metrika: robot | goal | middle | random, alebo 1..4 (predvolená robot)
  --detectors-on       detektory slepých uličiek a zón zapnuté (predvolené)
  --detectors-off      detektory vypnuté
  --start-genotype SÚBOR  štartový genotyp, súbor s 32 génmi (inak predvolený genotyp)
  --goal X,Y           cieľ (predvolený 11,11)
  --seed N             semienko (predvolené 1): rovnaké semienko dá rovnaké bludiská aj behy
  --test-seed N        semienko testovacích bludísk (predvolené: --seed)
  --threads N          počet vlákien testovacích behov (predvolený: počet jadier)
  --tick-limit N       najviac tikov časovača AutoStepTimer na jeden beh (predvolené 2000)
  --csv SÚBOR          zapíše jeden riadok CSV za každý tréningový a testovací beh
  --chart SÚBOR        nakreslí graf PNG: krivku učenia a porovnanie v teste
  --save-genotype SÚBOR  zapíše naučený genotyp (ako ho číta "Nahraj genotyp")
  --help

Testovacie bludiská závisia len od semienka a ich počtu a žiadne z nich nie je
medzi tréningovými. Stĺpce tabuľky: v cieli = podiel behov v cieli; pomer a
medián = kroky / najkratšia cesta behov v cieli; pomer 500 a medián 500 = to
isté pre všetky behy, beh mimo cieľa ráta 500 krokov (pozri README, časť
Učenie genotypu).
)"};

// The one entry point by which the program obtains this catalogue: the functions and tables in the
// unnamed namespace can't be reached from outside. It has to be called before Slovak words are
// looked up through the registry.
void RegisterMessagesSk(CatalogueRegistry& registry) {
  // Four things go in together: the language, the function for messages, the words for the robot
  // link and the command-line help. `SlovakWords` is passed as a pointer, so its signature has to
  // stay the one the registry expects.
  registry.AddMessages(Slovak, &SlovakWords, SlovakLinkWords, SlovakHelp);
}

}  // namespace tobrik
