#pragma once

#include <array>
#include <istream>
#include <vector>

namespace tobrik {

// The built-in genotype: one catalogue maneuver for each situation code.
extern const std::array<int, 32> DefaultGenotype;

// Candidates of the random genotype for situation s, in draw order.
const std::vector<int>& RandomGenotypeCandidates(int s);

// Reads up to 32 genes into genotype[0..]; stops at the first read that finds no number.
// Returns the number of genes read.
int ReadGenotype(std::istream& in, std::array<int, 32>& genotype);

}  // namespace tobrik
