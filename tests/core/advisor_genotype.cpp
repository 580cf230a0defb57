// The genotype strategy: the knowledge step and its explanation, the counting of situations, gene
// recovery and the temporary-goal branches.
#include <gtest/gtest.h>

#include "AdvisorHelpers.h"

namespace tobrik::test {
namespace {

// Start of the sentence that introduces a gene. The tests append the maneuver's number and its
// description; the number is the gene plus 100, so gene 7 of the knowledge base reads "107 - ..."
// and PendingManeuver becomes 107.
const std::string UseKnowledge = "Na základe bázy znalostí sa ukazuje vhodné použiť manéver č.";
// Ends the memo when the robot does not yet face the best direction. The request then suggests a
// turn such as FaceNorth and leaves the gene for a later request.
const std::string TurnFirst =
    "Keďže robot nie je orientovaný týmto smerom, navrhujem sa otočiť do tohto smeru, aby bolo možné použiť databázu "
    "znalostí";

// The robot starts at (1, 1) with the goal at (11, 11). A step north to (1, 2) leaves √(10² + 9²)
// = √181 = 13.4536..., which shows as 13,46 because the hundredth is raised; rounding to the
// nearest would give 13,45.
TEST(GenotypeStrategy, FirstRequestAfterTheReset) {
  // The second argument sets the decimal separator. The tests that leave it out expect 13.46 for
  // the same distance.
  Program p(1, U',');
  p.core.advisor.SuggestStep();
  EXPECT_EQ(p.form.Memo(), (std::vector<std::string>{
                               "Robot je orientovaný na sever",
                               "Robot sa nachádza v situácii 24",
                               "Najlepšie by bolo dostať sa na sever, vzdialenosť by tak klesla na 13,46",
                               UseKnowledge + "101 - krok vpred",
                           }));
  EXPECT_EQ(p.S().PendingManeuver, 101);
  EXPECT_EQ(p.S().GeneStats[24], 1);
  EXPECT_EQ(p.S().SituationHistoryCount, 1);
  EXPECT_EQ(p.S().SituationHistory[0], 24);
  // Counting depends on this flag. The request that counts a situation sets it to 0, so a repeated
  // request finds nothing new to count until a step has been executed.
  EXPECT_EQ(p.S().StepExecuted, 0);
  EXPECT_EQ(p.form.Text(Ctl::CodeLabel), "24");
  EXPECT_TRUE(p.Notices().empty());

  // Asking again before anything is executed counts nothing more.
  p.core.advisor.SuggestStep();
  EXPECT_EQ(p.S().GeneStats[24], 1);
  EXPECT_EQ(p.S().SituationHistoryCount, 1);

  // The executed step logs the counted situation.
  p.core.run.ExecuteStep();
  ASSERT_EQ(p.form.Log().size(), 1u);
  EXPECT_EQ(p.form.Log()[0].cells[2], "24");
  // This matches the distance from (1, 2), the cell the step reached: √181. From the start cell it
  // would be √200, about 14,14.
  EXPECT_EQ(p.form.Log()[0].cells[3], "13,46");
}

// What the first request after a reset must say and suggest when the robot still stands on its
// start cell and just the heading differs.
struct HeadingCase {
  int heading;
  std::vector<std::string> memo;
  int pending;
};

// gtest finds this function by argument-dependent lookup, so it must stay in the namespace of
// HeadingCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const HeadingCase& c, std::ostream* os) {
  *os << "heading " << c.heading << " suggests " << c.pending << " after " << c.memo.size() << " lines";
}

class FirstRequestByHeading : public ::testing::TestWithParam<HeadingCase> {};

TEST_P(FirstRequestByHeading, FacesOrUsesTheGene) {
  const HeadingCase& c = GetParam();
  Program p;
  p.S().Heading = c.heading;
  p.core.advisor.SuggestStep();
  EXPECT_EQ(p.form.Memo(), c.memo);
  EXPECT_EQ(p.S().PendingManeuver, c.pending);
}

// The situation codes add up from five neighbours seen relative to the heading: left 16, front
// left 8, front 4, front right 2, right 1. At (1, 1) the ring lies to the south and west, so
// facing north gives 16 + 8 = 24, east 2 + 1 = 3, south 8 + 4 + 2 + 1 = 15 and west 16 + 8 + 4 + 2
// = 30. North and east both leave √181, so the heading decides whether a turn is needed first.
INSTANTIATE_TEST_SUITE_P(
    Headings, FirstRequestByHeading,
    ::testing::Values(
        // East: the heading wins the tie with north; situation 3 holds gene 7.
        HeadingCase{East,
                    {"Robot je orientovaný na východ", "Robot sa nachádza v situácii 3",
                     "Najlepšie by bolo dostať sa na východ, vzdialenosť by tak klesla na 13.46",
                     UseKnowledge + "107 - otočenie doľava, krok vpred, otočenie doprava a krok vpred"},
                    107},
        // South: south is farther; north comes before east for a south heading.
        HeadingCase{South,
                    {"Robot je orientovaný na juh", "Robot sa nachádza v situácii 15",
                     "Najlepšie by bolo dostať sa na sever, vzdialenosť by tak klesla na 13.46", TurnFirst},
                    FaceNorth},
        HeadingCase{West,
                    {"Robot je orientovaný na západ", "Robot sa nachádza v situácii 30",
                     "Najlepšie by bolo dostať sa na sever, vzdialenosť by tak klesla na 13.46", TurnFirst},
                    FaceNorth}),
    ReadableName<HeadingCase>);

TEST(GenotypeStrategy, BestDirectionNumbersAreRaisedToTheNextHundredth) {
  // √26 shows as 5.1 and √25 as 5: no trailing zeros.
  Program p;
  DetectorsOff(p);
  // A step east from (5, 5) reaches (6, 5), which is 5 columns and 1 row from this goal: √26 =
  // 5.099, raised to 5.10 and shown without the zero.
  PlaceGoal(p, {11, 6});
  p.S().Robot = {5, 5};
  p.core.advisor.SuggestGenotypeStep();
  EXPECT_EQ(p.form.Memo()[2], "Najlepšie by bolo dostať sa na východ, vzdialenosť by tak klesla na 5.1");
  PlaceGoal(p, {5, 10});
  p.S().Robot = {5, 4};
  p.core.advisor.SuggestGenotypeStep();
  // Index 2 fits the second request too because the memo starts afresh with each request;
  // otherwise this line would still hold the sentence with 5.1.
  EXPECT_EQ(p.form.Memo()[2], "Najlepšie by bolo dostať sa na sever, vzdialenosť by tak klesla na 5");
}

// A cycle on a fresh map, robot at (5, 5) facing north, away from the goal.
Program& CycleAt55(Program& p, int recovery) {
  p.S().Robot = {5, 5};
  p.S().RecoveryMethod = recovery;
  p.S().CycleDetected = 1;
  // An arbitrary marker. A recovery that takes effect must replace it with NoMove, while a request
  // that gives up must leave it standing.
  p.S().PendingManeuver = 42;
  return p;
}

// The gene to rewrite is found through the newest history entry, slot SituationHistoryCount - 1.
// On this empty map the robot's present situation is 0, so a change to gene 4 proves that the
// history was used and not the surroundings.
TEST(GeneRecovery, RotationRewritesTheLastCountedSituation) {
  Program p;
  CycleAt55(p, 1);
  p.S().SituationHistory[0] = 4;
  p.S().SituationHistoryCount = 1;
  p.S().Genotype[4] = 7;
  p.core.advisor.SuggestGenotypeStep();
  EXPECT_EQ(p.S().Genotype[4], 3);
  EXPECT_EQ(LastLines(p, 2),
            (std::vector<std::string>{"Došlo k zacykleniu.",
                                      "Rotáciou modifikujem genetickú informáciu v znalostnej báze na géne číslo 4"}));
  EXPECT_EQ(p.S().GeneModificationCount, 1);
  EXPECT_EQ(p.form.Text(Ctl::ModifyAmmountLabel), "1 krát");
  EXPECT_EQ(p.S().PendingManeuver, NoMove);
  EXPECT_EQ(p.S().CycleDetected, 0);
  // A recovery request counts no situation, so the history keeps its single entry.
  EXPECT_EQ(p.S().SituationHistoryCount, 1);
}

// The new gene is drawn at random, so the test can check just the range of the catalogue, 1 to 12,
// and that the gene named in the memo comes from the history.
TEST(GeneRecovery, RandomModificationNamesTheGeneAndKeepsItInRange) {
  Program p;
  CycleAt55(p, 2);
  p.S().SituationHistory[0] = 9;
  p.S().SituationHistoryCount = 1;
  p.core.advisor.SuggestGenotypeStep();
  EXPECT_EQ(p.form.Memo().back(), "Náhodne modifikujem genetickú informáciu v znalostnej báze na géne číslo 9");
  EXPECT_GE(p.S().Genotype[9], 1);
  EXPECT_LE(p.S().Genotype[9], 12);
  EXPECT_EQ(p.S().PendingManeuver, NoMove);
  EXPECT_EQ(p.S().CycleDetected, 0);
}

// With a count of 0 there is no newest entry to look up, as count - 1 would be slot -1. The code
// of the robot's surroundings takes its place, and the history stays empty.
TEST(GeneRecovery, WithoutACountedSituationTheRobotsPresentSituationIsRewritten) {
  Program p;
  CycleAt55(p, 1);
  p.S().RobotMap[5][6] = Obstacle;  // front blocked: situation 4
  p.S().Genotype[4] = 7;
  p.core.advisor.SuggestGenotypeStep();
  EXPECT_EQ(p.form.Memo().back(), "Rotáciou modifikujem genetickú informáciu v znalostnej báze na géne číslo 4");
  EXPECT_EQ(p.S().Genotype[4], 3);
  EXPECT_EQ(p.S().SituationHistoryCount, 0);
}

TEST(GeneRecovery, AFullHistoryKeepsTheNewestSituationInItsLastSlot) {
  Program p;
  DetectorsOff(p);
  p.S().Robot = {5, 5};
  p.S().RobotMap[5][6] = Obstacle;  // situation 4
  // All slots are taken, so a plain append would write one past the end. The newest code has to
  // replace the last slot instead, here 13 by 4.
  p.S().SituationHistoryCount = HistorySlots;
  p.S().SituationHistory[LastHistorySlot] = 13;
  p.core.advisor.SuggestGenotypeStep();
  EXPECT_EQ(p.S().SituationHistoryCount, HistorySlots);
  EXPECT_EQ(p.S().SituationHistory[LastHistorySlot], 4);
  EXPECT_EQ(p.S().GeneStats[4], 1);

  // A count set beyond the slots by hand is brought back to them.
  p.S().SituationHistoryCount = 5000;
  // The request above cleared this flag. Unless it is set again, the next request counts nothing
  // and the count of 5000 is not brought back.
  p.S().StepExecuted = 1;
  p.core.advisor.SuggestGenotypeStep();
  EXPECT_EQ(p.S().SituationHistoryCount, HistorySlots);

  // Recovery then rewrites the gene of that last entry.
  p.S().SituationHistory[LastHistorySlot] = 13;
  p.S().CycleDetected = 1;
  p.S().RecoveryMethod = 1;
  p.core.advisor.SuggestGenotypeStep();
  EXPECT_EQ(p.form.Memo().back(), "Rotáciou modifikujem genetickú informáciu v znalostnej báze na géne číslo 13");
  // Situation 13 rotates to gene 2 whatever it held before, so the test need not set the gene
  // first.
  EXPECT_EQ(p.S().Genotype[13], 2);
}

// The cycle flag is not cleared when no recovery method is chosen, so the second request runs into
// the same branch: one more notice, and the pending maneuver still untouched.
TEST(GeneRecovery, NoRecoveryStopsTheRunAndKeepsTheCycleForEveryLaterRequest) {
  Program p;
  CycleAt55(p, 0);
  p.core.settings.SetChecked(Ctl::AutoStepCheckBox, true);
  for (int request = 1; request <= 2; ++request) {
    p.core.advisor.SuggestGenotypeStep();
    EXPECT_EQ(p.form.Memo().back(), "Došlo k zacykleniu.");
    EXPECT_EQ(p.Notices().size(), static_cast<size_t>(request));
    EXPECT_EQ(p.Notices().back(), "Nebola zvolená metóda zotavenia sa zo zacyklenia, algoritmus končí neúspešne.");
    EXPECT_EQ(p.S().CycleDetected, 1);
    EXPECT_EQ(p.S().PendingManeuver, 42);
    EXPECT_FALSE(p.form.Checked(Ctl::AutoStepCheckBox));
  }
}

// The check for a neighbouring goal comes before the handling of cycles. The move is suggested, no
// gene is rewritten, and the cycle flag stays set.
TEST(GeneRecovery, NextToTheGoalTheRobotEntersItDespiteTheCycle) {
  Program p;
  CycleAt55(p, 1);
  p.S().Robot = {10, 11};
  p.core.advisor.SuggestGenotypeStep();
  EXPECT_EQ(p.form.Memo().back(), "Nachádzam sa jeden krok od cieľa, navrhujem vôsť do cieľa.");
  EXPECT_EQ(p.S().PendingManeuver, MoveEast);
  EXPECT_EQ(p.S().CycleDetected, 1);
}

TEST(GeneRecovery, TemporaryGoalRecoveryWithoutAFrontierCell) {
  Program p;
  CycleAt55(p, 3);
  // A frontier cell needs unmapped ground. With obstacles everywhere and just the robot's own cell
  // free, the search for a temporary goal must come back empty.
  FillMap(p, Obstacle);
  MapCells(p, {{5, 5}}, Free);
  p.core.advisor.SuggestGenotypeStep();
  EXPECT_EQ(LastLines(p, 2), (std::vector<std::string>{"Došlo k zacykleniu.", "Toto bludisko nemá riešenie"}));
  EXPECT_EQ(p.Notices(), (std::vector<std::string>{"Bludisko nemá riešenie", "Nemá riešenie"}));
  EXPECT_EQ(p.S().TemporaryGoal, NoTemporaryGoal);
  // The temporary goal is active although it is none. Later requests recognise this pair of values
  // as a maze without a solution.
  EXPECT_EQ(p.S().TemporaryGoalActive, 1);
  EXPECT_EQ(p.S().PendingManeuver, NoMove);
}

struct RotationCase {
  int code, gene, rotated;
};

void PrintTo(const RotationCase& c, std::ostream* os) {
  *os << "situation " << c.code << " gene " << c.gene << " to " << c.rotated;
}

class GeneRotation : public ::testing::TestWithParam<RotationCase> {};

// RotateGene reads the gene from the genotype and returns its successor, so the gene has to be set
// before the call.
TEST_P(GeneRotation, GivesTheNextGeneOfTheCycle) {
  const RotationCase c = GetParam();
  Program p;
  p.S().Genotype[c.code] = c.gene;
  EXPECT_EQ(p.core.advisor.RotateGene(c.code), c.rotated);
  EXPECT_EQ(p.S().Genotype[c.code], c.gene);  // the caller writes the gene
}

// The order of genes belongs to the situation: gene 3 is followed by 2 in situation 4, by 5 in
// situation 0 and by 1 in situation 24. Rows of one situation can be chained, as 7 to 3 to 2 in
// situation 4.
INSTANTIATE_TEST_SUITE_P(Table, GeneRotation,
                         ::testing::Values(RotationCase{4, 7, 3}, RotationCase{4, 3, 2}, RotationCase{0, 8, 1},
                                           RotationCase{0, 3, 5}, RotationCase{1, 2, 1}, RotationCase{21, 11, 4},
                                           RotationCase{24, 3, 1}, RotationCase{31, 12, 11},
                                           // Fixed rotations, whatever the gene.
                                           RotationCase{13, 3, 2}, RotationCase{13, 2, 2}, RotationCase{15, 9, 2},
                                           RotationCase{22, 2, 3}, RotationCase{27, 1, 1}, RotationCase{27, 12, 1},
                                           RotationCase{30, 2, 3}, RotationCase{30, 0, 3}),
                         ReadableName<RotationCase>);

// Genes 3 and 2 are valid maneuvers but have no successor in situations 5 and 20, and 40 is no
// maneuver at all. In each case the result must still be a gene from 1 to 12.
TEST(GeneRotation, AGeneOutsideItsCycleBecomesRandom) {
  for (auto [code, gene] : {std::pair{5, 3}, std::pair{20, 2}, std::pair{11, 40}}) {
    Program p;
    p.S().Genotype[code] = gene;
    const int rotated = p.core.advisor.RotateGene(code);
    EXPECT_GE(rotated, 1) << code;
    EXPECT_LE(rotated, 12) << code;
  }
}

TEST(GenotypeStrategy, KnowledgeStepTowardATemporaryGoalNamesIt) {
  Program p;
  DetectorsOff(p);
  p.S().Robot = {5, 5};
  p.S().TemporaryGoalActive = 1;
  // One step north, to (5, 6), leaves 9 - 6 = 3 to this cell, the number in the memo.
  p.S().TemporaryGoal = {5, 9};
  p.core.advisor.SuggestGenotypeStep();
  EXPECT_EQ(p.form.Memo(),
            (std::vector<std::string>{
                "Robot je orientovaný na sever", "Robot sa nachádza v situácii 0",
                "Najlepšie by bolo dostať sa na sever, vzdialenosť (do dočasného cieľa 5,9) by tak klesla na 3",
                UseKnowledge + "101 - krok vpred"}));
  // Situations are counted only on the way to the goal itself.
  EXPECT_EQ(p.S().SituationHistoryCount, 0);
}

// Being active without a cell reports the unsolvable maze and switches automatic stepping off, but
// the request goes on to the check for a neighbouring goal, which still yields the move east.
TEST(GenotypeStrategy, NoTemporaryGoalFallsThroughToTheGoal) {
  Program p;
  p.core.settings.SetChecked(Ctl::AutoStepCheckBox, true);
  p.S().Robot = {10, 11};
  p.S().TemporaryGoalActive = 1;
  p.S().TemporaryGoal = NoTemporaryGoal;
  p.core.advisor.SuggestGenotypeStep();
  EXPECT_EQ(p.form.Memo(), (std::vector<std::string>{"Toto bludisko nemá riešenie",
                                                     "Nachádzam sa jeden krok od cieľa, navrhujem vôsť do cieľa."}));
  EXPECT_EQ(p.S().PendingManeuver, MoveEast);
  EXPECT_FALSE(p.form.Checked(Ctl::AutoStepCheckBox));
}

}  // namespace
}  // namespace tobrik::test
