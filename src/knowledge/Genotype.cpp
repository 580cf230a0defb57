// The genotype knowledge base: default and random genotypes, the genotype file and its grid.
#include "knowledge/Genotype.h"

#include <sstream>
#include <string>

#include "knowledge/Knowledge.h"
#include "knowledge/Situation.h"
#include "world/MazeFile.h"
#include "world/SafeSave.h"

namespace tobrik {

namespace {
// The load and the save dialog are both built here, so the two can't drift apart in the kind of
// file they ask for.
FileDialogRequest GenotypeDialog(FileDialog dialog) { return {dialog, "pop"}; }
}  // namespace

// Indexed by situation, 0 to 31; the value is the number of the maneuver. Each default is also in
// the list RandomGenotypeCandidates gives for its situation (situation 5 has 3, out of 3 and 7),
// so a change here should be checked against that table.
const std::array<int, 32> DefaultGenotype = {1, 5, 1, 7, 7, 3, 7, 7,  1, 6, 3, 1, 8, 3,  2, 3,
                                             1, 6, 5, 1, 2, 4, 2, 11, 1, 1, 1, 1, 8, 11, 2, 12};

// The maneuvers a random genotype may pick for situation s. The index is not checked, so s must be
// 0 to 31. The table is built on the first call and lives until the program ends, so callers may
// keep the reference.
const std::vector<int>& RandomGenotypeCandidates(int s) {
  static const std::array<std::vector<int>, 32> candidates = {{
      {1, 3, 2, 5, 6, 7, 8},  // 0
      {1, 3, 5, 6, 7},        // 1
      {1, 2, 3, 5, 7},        // 2
      {1, 3, 5, 7},           // 3
      {2, 3, 7, 8},           // 4
      {3, 7},                 // 5
      {2, 3, 7},              // 6
      {3, 7},                 // 7
      {1, 2, 3, 6, 8},        // 8
      {1, 3, 6},              // 9
      {1, 2, 3},              // 10
      {1, 3},                 // 11
      {3, 8},                 // 12
      {3},                    // 13
      {2, 3},                 // 14
      {3},                    // 15
      {1, 2, 5, 6},           // 16
      {1, 6, 5},              // 17
      {1, 2, 5},              // 18
      {1, 5},                 // 19
      {2, 8},                 // 20
      {4, 11, 12},            // 21
      {2},                    // 22
      {4, 11, 12},            // 23
      {1, 2, 6, 8},           // 24
      {1, 6},                 // 25
      {1, 2},                 // 26
      {1},                    // 27
      {2, 8},                 // 28
      {4, 11, 12},            // 29
      {2},                    // 30
      {4, 11, 12},            // 31
  }};
  return candidates[s];
}

// Fills the genotype from its start and returns how many genes were read. Genes from the first
// failed item on keep the caller's values, and stop is written only on a failure: after 32 good
// numbers it stays as it was, and whatever follows them is not read.
int ReadGenotype(std::istream& in, std::array<int, 32>& genotype, std::optional<ReadStop>* stop) {
  ItemReader reader(in);
  int read = 0;
  for (; read < 32; ++read) {
    int32_t gene;
    const std::optional<ReadStop> failed = reader.ReadInt(gene);
    if (failed) {
      if (stop) *stop = failed;
      break;
    }
    genotype[read] = gene;
  }
  return read;
}

GenotypeFileLoad LoadGenotypeFile(const std::string& path) {
  GenotypeFileLoad load;
  const SmallFile file = ReadSmallFile(path);
  // A file that could not be taken in at all ends here, with count still unset by any reading.
  if ((load.refusal = RefusalOf(file, path, LoadedFile::Genotype))) return load;
  std::istringstream in(file.bytes);
  std::optional<ReadStop> stop;
  load.count = ReadGenotype(in, load.genes, &stop);
  // Fewer than 32 numbers and then the end of the file is a partial genotype; anything else that
  // stops the reading (a word that is no number, a file past the bound) means it is no genotype file.
  if (stop && *stop != ReadStop::End)
    load.refusal = msg::GenotypeFileNotNumbers(path, load.count, *stop, ItemFileLimit);
  else if (load.count == 0)
    load.refusal = msg::GenotypeFileWithoutGenes(path);
  return load;
}

// The counts go back to zero together with the genes, since they belong to the genes being
// replaced.
void Knowledge::InitializeGenotype() {
  for (int s = 0; s < 32; ++s) S.Genotype[s] = DefaultGenotype[s];
  S.GeneStats.fill(0);
  RefreshGenotypeGrid();
}

void Knowledge::GenerateRandomGenotype() {
  // These five situations have a single candidate each, so they are set directly and use up no
  // random number.
  S.Genotype[13] = 3;
  S.Genotype[15] = 3;
  S.Genotype[22] = 2;
  S.Genotype[27] = 1;
  S.Genotype[30] = 2;
  // The order decides which draw goes to which situation: sorting this list would give a different
  // genotype from the same state of the generator.
  for (int s : {21, 23, 29, 31, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16, 17, 18, 19, 20, 24, 25, 26, 28}) {
    const auto& list = RandomGenotypeCandidates(s);
    S.Genotype[s] = list[Random(static_cast<int>(list.size()))];
  }
  RefreshGenotypeGrid();
}

void Knowledge::LoadGenotypeFromFile() {
  const auto path = host().OpenFileDialog(GenotypeDialog(FileDialog::LoadGenotype));
  if (!path) return;
  const GenotypeFileLoad file = LoadGenotypeFile(*path);
  if (file.refusal) {
    host().Notify(*file.refusal);
    // A file that cannot be opened resets the run all the same; a file that is no genotype file
    // leaves the genotype and the run as they were.
    if (file.refusal->id != MessageId::CannotOpenFile) return;
    events_.InitializeRun();
    return;
  }
  // Only the genes read are replaced. A file with 10 numbers sets situations 0 to 9, and 10 to 31
  // keep what they had.
  for (int s = 0; s < file.count; ++s) S.Genotype[s] = file.genes[s];
  events_.InitializeRun();
  // A partial genotype may be meant: its genes are taken, and the notice comes with them in the grid.
  if (file.count < 32) host().Notify(msg::GenotypeFileShort(*path, file.count));
}

void Knowledge::UseGenotype(const std::array<int32_t, 32>& genes) {
  S.Genotype = genes;
  events_.InitializeRun();
}

// One line of 32 numbers in situation order, the order in which ReadGenotype takes them back.
std::string GenotypeText(const std::array<int32_t, 32>& genotype) {
  std::string text;
  for (int s = 0; s < 32; ++s) text += (s ? " " : "") + std::to_string(genotype[s]);
  return text + "\r\n";
}

void Knowledge::SaveGenotypeToFile() {
  const auto path = host().SaveFileDialog(GenotypeDialog(FileDialog::SaveGenotype));
  if (!path) return;
  SaveAndReport(host(), *path, GenotypeText(S.Genotype));
}

std::string GenotypeGridText(const std::array<int32_t, 32>& genotype, const std::array<int32_t, 32>& stats, int column,
                             int row) {
  static const char* const headings[4] = {"Sit", "Kód", "Odz", "Výs"};
  // Column 0 holds the headings and column c situation c - 1, so 33 columns are valid; a cell
  // outside the grid gives empty text. With the default genotype, column 6 of row 1 is situation 5
  // and reads "3".
  if (row < 0 || row > 3 || column < 0 || column > 32) return {};
  if (column == 0) return headings[row];
  const int s = column - 1;
  switch (row) {
    case 0: return std::to_string(s);
    case 1: return std::to_string(genotype[s]);
    case 2: return ManeuverCode(genotype[s]);
    default: return std::to_string(stats[s]);
  }
}

// Changes to S.Genotype or S.GeneStats don't reach the grid by themselves; this draws their
// present values.
void Knowledge::RefreshGenotypeGrid() { ShowGenotypeTable(S.Genotype, S.GeneStats); }

void Knowledge::ShowGenotypeTable(const std::array<int32_t, 32>& genotype, const std::array<int32_t, 32>& stats) {
  // What the grid shows is kept apart from S, because a caller may pass a table that differs from
  // the current genotype and counts.
  tableGenotype_ = genotype;
  tableStats_ = stats;
  for (int row = 0; row < 4; ++row)
    controls().SetCell(Ctl::GenotypeGrid, 0, row, GenotypeGridText(genotype, stats, 0, row));
  for (int c = 1; c <= 32; ++c)
    for (int row = 0; row < 4; ++row)
      controls().SetCell(Ctl::GenotypeGrid, c, row, GenotypeGridText(genotype, stats, c, row));
}

}  // namespace tobrik
