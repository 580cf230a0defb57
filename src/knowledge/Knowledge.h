// The knowledge base: the genotype (default, random, from its file), its grid, and the robot's
// situation as the map shows it.
#pragma once

#include "world/Numbers.h"
#include "world/Ports.h"
#include "world/SharedState.h"

namespace tobrik {

class MapViews;
class RunControl;

class Knowledge {
 public:
  Knowledge(SharedState& state, Controls& controls, Host& host, Randomizer& random, MapViews& views, RunControl& run)
      : S(state), controls_(controls), host_(host), random_(random), views_(views), run_(run) {}

  // The situation code of (x, y) with the robot's heading, from its map.
  int ComputeSituationCode(int x, int y) const;
  void InitializeGenotype();
  void InitializeGenotypeButtonClick() { InitializeGenotype(); }
  void GenerateRandomGenotype();
  void GenerateGenotypeButtonClick() { GenerateRandomGenotype(); }
  void LoadGenotypeButtonClick();
  // "Ulož genotyp": the genes into a file that "Nahraj genotyp" reads back.
  void SaveGenotypeButtonClick();
  void RefreshGenotypeGrid();
  void GenotypeGridSelectCell(int column);

 private:
  Controls& controls() { return controls_; }
  Host& host() { return host_; }
  int Random(int n) { return random_.Random(n); }

  SharedState& S;
  Controls& controls_;
  Host& host_;
  Randomizer& random_;
  MapViews& views_;
  RunControl& run_;
};

}  // namespace tobrik
