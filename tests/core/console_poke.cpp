// The console's poke: it sets a field of the run only to a value the field can hold in a run, so that
// no script (and no fuzzed one) leaves a state from which a run cannot end.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Printers.h"
#include "console/Console.h"

namespace tobrik::test {
namespace {

struct PokeCase {
  std::string line;
  bool taken;
};

void PrintTo(const PokeCase& c, std::ostream* os) { *os << c.line << (c.taken ? " taken" : " refused"); }

class Poke : public ::testing::TestWithParam<PokeCase> {};

TEST_P(Poke, TakesOnlyWhatARunCanHold) {
  std::ostringstream out;
  Console console(TOBRIK_PICTURES, 1, out);
  console.Start();
  const SharedState before = console.core().S;
  if (GetParam().taken) {
    EXPECT_NO_THROW(console.Execute(GetParam().line));
  } else {
    EXPECT_THROW(console.Execute(GetParam().line), ConsoleError);
    const SharedState& after = console.core().S;
    EXPECT_EQ(after.Heading, before.Heading);
    EXPECT_EQ(after.RobotMap, before.RobotMap);
    EXPECT_EQ(after.WorldGrid, before.WorldGrid);
    EXPECT_EQ(after.PrimaryMethod, before.PrimaryMethod);
    EXPECT_EQ(after.RecoveryMethod, before.RecoveryMethod);
    EXPECT_EQ(after.Metrics, before.Metrics);
    EXPECT_EQ(after.TemporaryGoalCount, before.TemporaryGoalCount);
    EXPECT_EQ(after.GeneModificationCount, before.GeneModificationCount);
    EXPECT_EQ(after.LinkPhase, before.LinkPhase);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, Poke,
    ::testing::Values(PokeCase{"poke Heading 0", false}, PokeCase{"poke Heading 5", false},
                      PokeCase{"poke Heading -3", false}, PokeCase{"poke Heading 4", true},
                      PokeCase{"poke RobotMap 3 3 5", false}, PokeCase{"poke RobotMap 3 3 -1", false},
                      PokeCase{"poke WorldGrid 3 3 3", false}, PokeCase{"poke RobotMap 3 3 12", true},
                      PokeCase{"poke Robot 13 1", false}, PokeCase{"poke TemporaryGoal 99 99", true},
                      PokeCase{"poke PrimaryMethod 7", false}, PokeCase{"poke PrimaryMethod -1", false},
                      PokeCase{"poke PrimaryMethod 3", true}, PokeCase{"poke RecoveryMethod 4", false},
                      PokeCase{"poke RecoveryMethod 0", true}, PokeCase{"poke Metrics 0", false},
                      PokeCase{"poke Metrics 5", false}, PokeCase{"poke Metrics 4", true},
                      PokeCase{"poke TemporaryGoalCount -1", false}, PokeCase{"poke GeneModificationCount -2", false},
                      PokeCase{"poke LinkPhase 3", false}, PokeCase{"poke LinkPhase 2", true},
                      // A gene, and the maneuver it suggests, may be any integer: a genotype file can give one.
                      PokeCase{"poke Genotype 4 -2147483648", true}, PokeCase{"poke PendingManeuver 87", true}),
    ReadableName<PokeCase>);

}  // namespace
}  // namespace tobrik::test
