#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "world/Messages.h"

namespace tobrik {

// The built-in genotype: one catalogue maneuver for each situation code.
extern const std::array<int, 32> DefaultGenotype;

// Candidates of the random genotype for situation s, in draw order.
const std::vector<int>& RandomGenotypeCandidates(int s);

// Reads up to 32 genes into genotype[0..]; stops at the first read that finds no number, and at
// ItemFileLimit characters. Returns the number of genes read; stop, when given, gets why reading
// stopped before the 32nd gene.
int ReadGenotype(std::istream& in, std::array<int, 32>& genotype, std::optional<ReadStop>* stop = nullptr);

// A genotype file as "Nahraj genotyp" takes it: its first count genes (1 to 32), or the message that
// refuses it (a file that cannot be opened or is not a regular file, an empty file, a word that is no
// 32-bit number among the first 32, no number at all).
struct GenotypeFileLoad {
  std::optional<Message> refusal;
  std::array<int, 32> genes{};
  int count = 0;
};
GenotypeFileLoad LoadGenotypeFile(const std::string& path);
// The text of cell (column, row) of the genotype grid: the headings "Sit", "Kód", "Odz", "Výs" in
// column 0, then per situation its number, gene, maneuver code and count.
std::string GenotypeGridText(const std::array<int32_t, 32>& genotype, const std::array<int32_t, 32>& stats, int column,
                             int row);
// A genotype file's contents: the 32 genes as they are, separated by single blanks, then CR LF.
std::string GenotypeText(const std::array<int32_t, 32>& genotype);

}  // namespace tobrik
