/*
 * Builds the Slovak sentences for maze and genotype files that could not be taken as they are, and
 * for a goal reached in test mode. Each function pairs an identifier with a sentence joined from
 * fragments, so the blanks, commas and full stops at the fragments' ends have to fit together. The
 * helpers in the unnamed namespace supply the shared parts: the quoted path, the closing clause, a
 * cell's coordinates and the Slovak plural forms. Nothing here keeps state, so the calls may come
 * in any order.
 */
#include "world/Messages.h"

namespace tobrik::msg {
namespace {
// "po 1 kroku", "po 34 krokoch"
std::string AfterSteps(int n) { return "po " + std::to_string(n) + (n == 1 ? " kroku" : " krokoch"); }
// "1 krok", "3 kroky", "20 krokov"
std::string Steps(int n) { return std::to_string(n) + (n == 1 ? " krok" : (n >= 2 && n <= 4) ? " kroky" : " krokov"); }

// Maze and genotype files --------------------------------------------------------------------------

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

// Ends the sentence, full stop included, so it goes last. The whole clause is chosen because the
// verb agrees in gender with its noun.
std::string NotLoaded(LoadedFile file) {
  return file == LoadedFile::Maze ? "bludisko nebolo nahrané." : "genotyp nebol nahraný.";
}

// The cell of file position k (rows from the south, each from the west) as x,y.
std::string CellText(int k) { return std::to_string(k % 13) + "," + std::to_string(k / 13); }

// "1 gén", "3 gény", "10 génov"
std::string Genes(int n) { return std::to_string(n) + (n == 1 ? " gén" : (n >= 2 && n <= 4) ? " gény" : " génov"); }
}  // namespace

Message NotARegularFile(const std::string& path, FileKind kind, LoadedFile file) {
  // Each fragment starts with a blank and ends with a comma and a blank, to fit between the quoted
  // path and the closing clause.
  std::string what;
  switch (kind) {
    case FileKind::Folder: what = " je priečinok, nie súbor, "; break;
    case FileKind::Fifo: what = " je pomenovaná rúra (FIFO), nie súbor, "; break;
    case FileKind::Device: what = " je zariadenie, nie súbor, "; break;
    case FileKind::Other: what = " nie je obyčajný súbor, "; break;
  }
  return {MessageId::NotARegularFile, Quoted(path) + what + NotLoaded(file)};
}

Message EmptyFile(const std::string& path, LoadedFile file) {
  return {MessageId::EmptyFile, "Súbor " + Quoted(path) + " je prázdny, " + NotLoaded(file)};
}

// A negative cell means the header. Otherwise it is the index in file order: 95 gives 95 % 13 = 4
// and 95 / 13 = 7, shown as "4,7".
Message MazeFileIncomplete(const std::string& path, int cell, ReadStop stop, std::size_t limit) {
  const bool header = cell < 0;
  std::string where;
  // No default: a new ReadStop needs its own case, or the reason stays empty.
  switch (stop) {
    case ReadStop::End: where = header ? "skončil sa v hlavičke" : "skončil sa pred políčkom " + CellText(cell); break;
    case ReadStop::NotANumber:
      where =
          header ? "v hlavičke je iný text namiesto čísla" : "na mieste políčka " + CellText(cell) + " nie je číslo";
      break;
    case ReadStop::TooBig:
      where = header ? "v hlavičke je príliš veľké číslo"
                     : "na mieste políčka " + CellText(cell) + " je príliš veľké číslo";
      break;
    case ReadStop::TooLong:
      where =
          header ? "v hlavičke je príliš dlhé slovo" : "na mieste políčka " + CellText(cell) + " je príliš dlhé slovo";
      break;
    // The one case that uses limit, the number of bytes after which reading stopped.
    case ReadStop::Cut:
      where = "čítanie sa zastavilo po " + std::to_string(limit) + " bajtoch " +
              (header ? std::string("v hlavičke") : "pri políčku " + CellText(cell));
      break;
  }
  return {MessageId::MazeFileIncomplete,
          "Súbor " + Quoted(path) + " nie je úplné bludisko: " + where + ", " + NotLoaded(LoadedFile::Maze)};
}

Message GenotypeFileNotNumbers(const std::string& path, int situation, ReadStop stop, std::size_t limit) {
  const std::string gene = "gén situácie " + std::to_string(situation);
  std::string what;
  switch (stop) {
    case ReadStop::End: what = gene + " chýba"; break;
    case ReadStop::NotANumber: what = gene + " nie je číslo"; break;
    case ReadStop::TooBig: what = gene + " je príliš veľké číslo"; break;
    case ReadStop::TooLong: what = gene + " je príliš dlhé slovo"; break;
    case ReadStop::Cut:
      what = "čítanie sa zastavilo po " + std::to_string(limit) + " bajtoch pri géne situácie " +
             std::to_string(situation);
      break;
  }
  return {MessageId::GenotypeFileNotNumbers,
          "Súbor " + Quoted(path) + " nie je súbor genotypu: " + what + ", " + NotLoaded(LoadedFile::Genotype)};
}

Message GenotypeFileWithoutGenes(const std::string& path) {
  return {MessageId::GenotypeFileWithoutGenes,
          "Súbor " + Quoted(path) + " neobsahuje žiadny gén, " + NotLoaded(LoadedFile::Genotype)};
}

// Expects at least one gene, since the range ends at genes - 1: 3 genes give "0 až 2". A single
// gene takes the singular wording instead.
Message GenotypeFileShort(const std::string& path, int genes) {
  const std::string loaded =
      genes == 1 ? "nahral sa gén situácie 0" : "nahrali sa gény situácií 0 až " + std::to_string(genes - 1);
  return {MessageId::GenotypeFileShort, "Súbor " + Quoted(path) + " obsahuje len " + Genes(genes) + " z 32: " + loaded +
                                            ", ostatné zostali bez zmeny."};
}

Message GoalReachedInTestMode(int steps, int shortestPath) {
  std::string text = "Cieľ dosiahnutý " + AfterSteps(steps);
  // A negative length means there is no path and drops this half; 0 is still shown.
  if (shortestPath >= 0) text += ", najkratšia cesta má " + Steps(shortestPath);
  return {MessageId::GoalReachedInTestMode, text + "."};
}

}  // namespace tobrik::msg
