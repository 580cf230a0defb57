// What the step advisor's strategies share: the map and distance look-ups, the common opening of a
// request, and every text the advisor writes into the explanation (its message boxes are in
// world/Messages.h).
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "advisor/Advisor.h"
#include "knowledge/Knowledge.h"

namespace tobrik::advisor {

// ---- texts ---------------------------------------------------------------------------------------
namespace text {
// The common opening and the cycle reaction.
inline constexpr const char* RobotOnGoal = "Robot sa nachádza v cieli";
inline constexpr const char* CycleOccurred = "Došlo k zacykleniu.";
inline constexpr const char* OneStepFromGoal = "Nachádzam sa jeden krok od cieľa, navrhujem vôsť do cieľa.";
inline constexpr const char* OneStepFromTemporaryGoal =
    "Nachádzam sa jeden krok od dočasného cieľa, navrhujem vôsť do dočasného cieľa.";
inline constexpr const char* HeadingSentences[4] = {"Robot je orientovaný na sever", "Robot je orientovaný na východ",
                                                    "Robot je orientovaný na juh", "Robot je orientovaný na západ"};

// Temporary goals.
inline constexpr const char* SubstituteGoal = "Je zvolený náhradný cieľ ";
inline constexpr const char* NewTemporaryGoal = "Nastavujem nový dočasný cieľ ";
inline constexpr const char* NoSolutionHere = "Toto bludisko nemá riešenie";
inline constexpr const char* ReachedTemporaryGoal = "Robot dorazil do dočasného cieľa.";
inline constexpr const char* BasicSubstituteGoal = "Je zvolený základný náhradný cieľ ";
inline constexpr const char* SubstituteGoalTaken = "Náhradný cieľ bol obsadený, je zvolený základný náhradný cieľ ";
inline constexpr const char* NewSubstituteGoal = "Je zvolený nový náhradný cieľ ";

// The genotype strategy.
inline constexpr const char* InSituation = "Robot sa nachádza v situácii ";
inline constexpr const char* BestDirectionToGoal[4] = {
    "Najlepšie by bolo dostať sa na sever, vzdialenosť by tak klesla na ",
    "Najlepšie by bolo dostať sa na východ, vzdialenosť by tak klesla na ",
    "Najlepšie by bolo dostať sa na juh, vzdialenosť by tak klesla na ",
    "Najlepšie by bolo dostať sa na západ, vzdialenosť by tak klesla na "};
inline constexpr const char* BestDirectionToTemporaryGoal[4] = {
    "Najlepšie by bolo dostať sa na sever, vzdialenosť (do dočasného cieľa ",
    "Najlepšie by bolo dostať sa na východ, vzdialenosť (do dočasného cieľa ",
    "Najlepšie by bolo dostať sa na juh, vzdialenosť (do dočasného cieľa ",
    "Najlepšie by bolo dostať sa na západ, vzdialenosť (do dočasného cieľa "};
inline constexpr const char* WouldDropTo = ") by tak klesla na ";
inline constexpr const char* UseKnowledge = "Na základe bázy znalostí sa ukazuje vhodné použiť manéver č.";
inline constexpr const char* TurnFirst =
    "Keďže robot nie je orientovaný týmto smerom, navrhujem sa otočiť do tohto smeru, aby bolo možné použiť "
    "databázu znalostí";
inline constexpr const char* RotatingGene =
    "Rotáciou modifikujem genetickú informáciu v znalostnej báze na géne číslo ";
inline constexpr const char* RandomizingGene =
    "Náhodne modifikujem genetickú informáciu v znalostnej báze na géne číslo ";
inline constexpr const char* Times = " krát";

// The gradient strategy: the south and west sentences end with two periods.
inline constexpr const char* GeneMethodsUnusable =
    "Nemožno použiť metódu Rotácie génov, automaticky volím metódu dočasného cieľa.";
inline constexpr const char* GradientDirections[4] = {
    "Navrhujem ísť na sever, takto sa priblížim k cieľu najviac ako je to možné.",
    "Navrhujem ísť na východ, takto sa priblížim k cieľu najviac ako je to možné.",
    "Navrhujem ísť na juh, takto sa priblížim k cieľu najviac ako je to možné..",
    "Navrhujem ísť na západ, takto sa priblížim k cieľu najviac ako je to možné.."};

// The temporary-goal strategy.
inline constexpr const char* TemporaryGoalDirections[4] = {
    "Navrhujem ísť na sever, takto sa najviac priblížim k dočasnému cieľu.",
    "Navrhujem ísť na východ, takto sa najviac priblížim k dočasnému cieľu.",
    "Navrhujem ísť na juh, takto sa najviac priblížim k dočasnému cieľu.",
    "Navrhujem ísť na západ, takto sa najviac priblížim k dočasnému cieľu."};

// The random walk: no final period.
inline constexpr const char* RandomDirections[4] = {"Navrhujem ísť na sever", "Navrhujem ísť na východ",
                                                    "Navrhujem ísť na juh", "Navrhujem ísť na západ"};
}  // namespace text

// ---- map and distances ---------------------------------------------------------------------------

// The robot's map at (x, y). A place beyond the grid (reachable only from a cell of the ring, or from
// positions set by hand) holds nothing that can be entered, so it reads as an obstacle.
inline int MapCode(const SharedState& s, int x, int y) { return InGrid(x, y) ? s.RobotMap[x][y] : Obstacle; }
inline int MapCode(const SharedState& s, Cell c) { return MapCode(s, c.x, c.y); }
inline bool IsBlocked(const SharedState& s, Cell c) { return MapCode(s, c) > 1; }

// Straight-line distance between two cells, from the integer differences, computed in double so that
// no coordinate can overflow an integer product.
inline double CellDistance(Cell a, Cell b) {
  const double dx = static_cast<double>(b.x) - static_cast<double>(a.x);
  const double dy = static_cast<double>(b.y) - static_cast<double>(a.y);
  return std::sqrt(dx * dx + dy * dy);
}

// A counter that a person can also set by hand: it never wraps around.
inline void Increment(int32_t& counter) {
  if (counter < std::numeric_limits<int32_t>::max()) ++counter;
}

// ---- the common opening of a request ----------------------------------------------------------------

// Blind-corridor and then blind-zone detection, each while its check box is ticked.
void RunDeadEndDetectors(Advisor& advisor);
// The goal reached: stops the run, leaves the one line and the notice, and answers true (the request ends).
bool StopAtGoal(Advisor& advisor);
// True when all four neighbours of the robot are blocked on its map (nothing is reported).
bool RobotEnclosed(const Advisor& advisor);
// The enclosed robot: stops the run and notifies; answers whether the robot is enclosed.
bool ReportEnclosedRobot(Advisor& advisor);
// More than 500 steps: stops the run and notifies; the request goes on.
void ReportStepLimit(Advisor& advisor);
// The heading sentence, or nothing for a heading outside 1..4.
void AddHeadingSentence(Advisor& advisor);
// Adds a sentence chosen by direction 1..4 (north, east, south, west); nothing for any other value.
void AddDirectionSentence(Advisor& advisor, const char* const (&sentences)[4], int direction);

// ---- temporary goals shared by the genotype and the gradient strategies -------------------------

// Recovery by a temporary goal: choose one and steer to it from now on.
void EnterTemporaryGoalMode(Advisor& advisor);
// A cycle while steering to a temporary goal: one cell away, step into it and leave the mode (the
// cycle stays reported); farther, choose another one.
void ReactToCycleWhileSteering(Advisor& advisor);
// Steering to the temporary goal without a cycle: step into it when it is one cell away, report the
// arrival when the robot stands on it, else approach() it. Answers false only when there is no
// temporary goal: then the request goes on toward the goal itself.
bool SteerToTemporaryGoal(Advisor& advisor, const std::function<void()>& approach);

}  // namespace tobrik::advisor
