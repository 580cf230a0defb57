// The run's fields by name: poke sets the field it names, and state shows it on the line of that name
// and on no other. Both are made from one table of the fields; the expectations here are written by
// hand, so a row that names one field and points at another shows.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Printers.h"
#include "console/Console.h"

namespace tobrik::test {
namespace {

// The value of one field of the run as state writes it.
using Reader = std::function<std::string(const SharedState&)>;
Reader Read(Cell RunFields::*field) {
  return [field](const SharedState& s) { return std::to_string((s.*field).x) + "," + std::to_string((s.*field).y); };
}
template <class T>
Reader Read(T RunFields::*field) {
  return [field](const SharedState& s) { return std::to_string(s.*field); };
}

struct FieldCase {
  std::vector<std::string> pokes;
  std::vector<std::string> changed;  // the lines of state that differ from the start, in order
  Reader field;                      // the field the last poke sets, as the run holds it
};

void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.changed.back(); }

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class FieldByName : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldByName, PokeSetsItAndStateShowsItOnItsOwnLine) {
  std::ostringstream out;
  Console console(TOBRIK_PICTURES, 1, out);
  console.Start();
  out.str("");
  console.Execute("state");
  const std::vector<std::string> before = Lines(out.str());
  for (const std::string& poke : GetParam().pokes) ASSERT_NO_THROW(console.Execute(poke)) << poke;
  out.str("");
  console.Execute("state");
  const std::vector<std::string> after = Lines(out.str());
  ASSERT_EQ(after.size(), before.size());
  std::vector<std::string> changed;
  for (size_t i = 0; i < after.size(); ++i)
    if (after[i] != before[i]) changed.push_back(after[i]);
  EXPECT_EQ(changed, GetParam().changed);
  // The field the program reads holds it too.
  const std::string& last = GetParam().changed.back();
  EXPECT_EQ(GetParam().field(console.core().S), last.substr(last.find(' ') + 1));
}

INSTANTIATE_TEST_SUITE_P(
    EveryField, FieldByName,
    ::testing::Values(
        FieldCase{{"poke Robot 3 4"}, {"Robot 3,4"}, Read(&RunFields::Robot)},
        FieldCase{{"poke Heading 3"}, {"Heading 3"}, Read(&RunFields::Heading)},
        FieldCase{{"poke Goal 5 6"}, {"Goal 5,6"}, Read(&RunFields::Goal)},
        FieldCase{{"poke TemporaryGoal 7 8"}, {"TemporaryGoal 7,8"}, Read(&RunFields::TemporaryGoal)},
        FieldCase{{"poke PendingManeuver 105"}, {"PendingManeuver 105"}, Read(&RunFields::PendingManeuver)},
        FieldCase{{"poke StepCount 9"}, {"StepCount 9"}, Read(&RunFields::StepCount)},
        FieldCase{{"poke StepCount 9", "poke CycleWindowLength 4"},
                  {"StepCount 9", "CycleWindowLength 4"},
                  Read(&RunFields::CycleWindowLength)},
        FieldCase{
            {"poke SituationHistoryCount 999"}, {"SituationHistoryCount 999"}, Read(&RunFields::SituationHistoryCount)},
        FieldCase{{"poke TemporaryGoalCount 7"}, {"TemporaryGoalCount 7"}, Read(&RunFields::TemporaryGoalCount)},
        FieldCase{
            {"poke GeneModificationCount 8"}, {"GeneModificationCount 8"}, Read(&RunFields::GeneModificationCount)},
        FieldCase{{"poke PrimaryMethod 3"}, {"PrimaryMethod 3"}, Read(&RunFields::PrimaryMethod)},
        FieldCase{{"poke RecoveryMethod 0"}, {"RecoveryMethod 0"}, Read(&RunFields::RecoveryMethod)},
        FieldCase{{"poke Metrics 4"}, {"Metrics 4"}, Read(&RunFields::Metrics)},
        FieldCase{{"poke CycleDetected 1"}, {"CycleDetected 1"}, Read(&RunFields::CycleDetected)},
        FieldCase{{"poke StepExecuted 0"}, {"StepExecuted 0"}, Read(&RunFields::StepExecuted)},
        FieldCase{{"poke TemporaryGoalActive 1"}, {"TemporaryGoalActive 1"}, Read(&RunFields::TemporaryGoalActive)},
        FieldCase{{"poke LinkPhase 2"}, {"LinkPhase 2"}, Read(&RunFields::LinkPhase)}),
    ReadableName<FieldCase>);

}  // namespace
}  // namespace tobrik::test
