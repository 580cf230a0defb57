// The knowledge base: the genotype (default, random, from its file), its grid, and the robot's
// situation as the map shows it.
#pragma once

#include <array>
#include <cstdint>

#include "world/Numbers.h"
#include "world/Ports.h"
#include "world/RunEvents.h"
#include "world/SharedState.h"

namespace tobrik {

class Knowledge {
 public:
  Knowledge(SharedState& state, Controls& controls, Host& host, Randomizer& random, RunEvents& events)
      : S(state), controls_(controls), host_(host), random_(random), events_(events) {}

  // The situation code of (x, y) with the robot's heading, from its map.
  int ComputeSituationCode(int x, int y) const;
  void InitializeGenotype();
  void GenerateRandomGenotype();
  // "Nahraj genotyp": the genes of a file chosen in a file dialog, and a new run.
  void LoadGenotypeFromFile();
  // A whole genotype handed over by the window "Učenie genotypu" (the learned one): its 32 genes, and a
  // new run, as "Nahraj genotyp" takes a file of 32 genes.
  void UseGenotype(const std::array<int32_t, 32>& genes);
  // "Ulož genotyp": the genes into a file that "Nahraj genotyp" reads back.
  void SaveGenotypeToFile();
  // The genotype table. It is written from the run's genotype and counts when a step is carried out, at
  // a reset and by the genotype's items, never when a suggestion counts its situation or rewrites a gene:
  // then it shows them as they were before. What it shows, and writing it from given genes and counts
  // (an opened run's table).
  void RefreshGenotypeGrid();
  void ShowGenotypeTable(const std::array<int32_t, 32>& genotype, const std::array<int32_t, 32>& stats);
  const std::array<int32_t, 32>& TableGenotype() const { return tableGenotype_; }
  const std::array<int32_t, 32>& TableStats() const { return tableStats_; }

 private:
  Controls& controls() { return controls_; }
  Host& host() { return host_; }
  int Random(int n) { return random_.Random(n); }

  SharedState& S;
  Controls& controls_;
  Host& host_;
  Randomizer& random_;
  RunEvents& events_;
  std::array<int32_t, 32> tableGenotype_{};
  std::array<int32_t, 32> tableStats_{};
};

}  // namespace tobrik
