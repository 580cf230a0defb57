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
  void RefreshGenotypeGrid();

 private:
  Controls& controls() { return controls_; }
  Host& host() { return host_; }
  int Random(int n) { return random_.Random(n); }

  SharedState& S;
  Controls& controls_;
  Host& host_;
  Randomizer& random_;
  RunEvents& events_;
};

}  // namespace tobrik
