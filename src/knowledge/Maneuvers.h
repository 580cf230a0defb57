// The maneuver catalogue: the twelve maneuvers a gene suggests (gene n, PendingManeuver 100 + n), each
// with its code, its description and what the robot does in its own frame. This table is the only
// place they are defined: the genotype grid and the explanation read their texts from it, execution
// in the model carries the legs out against the true maze, and robotlink/Commands.h makes the robot's
// command bytes from the same legs.
#pragma once

#include <array>
#include <string_view>

namespace tobrik {

struct Maneuver {
  std::string_view code;         // the genotype grid's code: "F", "RF", ...
  std::string_view description;  // the explanation's description of the suggestion
  // The first leg: a quarter turn in place (1 to the right, -1 to the left, 0 none), then one step
  // forward, or backward with the heading kept.
  int turn = 0;
  bool backward = false;
  // The second leg of the two-cell maneuvers: a quarter turn (1 to the right, -1 to the left) from
  // the heading after the first leg, then one step forward. 0: the maneuver ends after one cell.
  int thenTurn = 0;
};

inline constexpr int FirstCatalogueManeuver = 101;  // PendingManeuver of gene 1

inline constexpr std::array<Maneuver, 12> ManeuverCatalogue = {{
    {"F", "krok vpred", 0, false, 0},
    {"R", "otočenie doprava a krok vpred", 1, false, 0},
    {"L", "otočenie doľava a krok vpred", -1, false, 0},
    {"B", "krok vzad", 0, true, 0},
    {"FL", "krok vpred, otočenie doľava a krok vpred", 0, false, -1},
    {"FR", "krok vpred, otočenie doprava a krok vpred", 0, false, 1},
    {"LF", "otočenie doľava, krok vpred, otočenie doprava a krok vpred", -1, false, 1},
    {"RF", "otočenie doprava, krok vpred, otočenie doľava a krok vpred", 1, false, -1},
    {"LB", "otočenie doľava, krok vpred, otočenie doľava a krok vpred", -1, false, -1},
    {"RB", "otočenie doprava, krok vpred, otočenie doprava a krok vpred", 1, false, 1},
    {"BL", "krok vzad, otočenie doľava a krok vpred", 0, true, -1},
    {"BR", "krok vzad, otočenie doprava a krok vpred", 0, true, 1},
}};

// The catalogue maneuver of a PendingManeuver value (101..112); nullptr for any other value.
constexpr const Maneuver* CatalogueManeuver(int pendingManeuver) {
  // Compared before subtracting: PendingManeuver may hold any integer a genotype file gives.
  constexpr int last = FirstCatalogueManeuver + static_cast<int>(ManeuverCatalogue.size()) - 1;
  if (pendingManeuver < FirstCatalogueManeuver || pendingManeuver > last) return nullptr;
  return &ManeuverCatalogue[pendingManeuver - FirstCatalogueManeuver];
}

}  // namespace tobrik
