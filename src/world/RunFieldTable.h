// The run's fields by name: one row for each field the console's state query prints or its poke
// sets, with where the field lives and what a run can hold in it. The state query prints the rows of
// RunFields in this order, poke sets any row within its range, and the replay keeps RunFields whole;
// none of them lists the fields again.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <variant>

#include "world/Controls.h"
#include "world/SharedState.h"

namespace tobrik {

// What poke takes for a field: only what the field can hold in a run.
enum class FieldRange {
  Cell,           // X Y: a cell of the grid
  CellOrNone,     // X Y: a cell of the grid, or 99 99 for none
  Number,         // VALUE within low..high
  UpToStepCount,  // VALUE within low..the run's StepCount
  Choice,         // VALUE: one of the radio buttons of the group of `choices`, the first numbered low
  Method,         // VALUE: the number of one of the advisor's methods
  MapCode,        // X Y CODE: a cell of the grid and a map code 0, 1, 2 or 12
  Gene,           // I VALUE: gene 0..31, any integer
};

// The field itself: a member of RunFields (printed by state, kept by the replay) or one of the
// run's grids and arrays (only poked).
using FieldMember = std::variant<Cell RunFields::*, int32_t RunFields::*, uint8_t RunFields::*, Grid SharedState::*,
                                 std::array<int32_t, 32> SharedState::*>;

struct RunField {
  std::string_view name;  // as the console prints it and poke names it
  FieldMember member;
  FieldRange range = FieldRange::Number;
  int64_t low = 0;   // Number, UpToStepCount, Choice
  int64_t high = 0;  // Number
  Ctl choices{};     // Choice: a radio button of the group

  constexpr bool InRunFields() const { return member.index() <= 2; }
};

inline constexpr int64_t AnyLow = INT32_MIN;
inline constexpr int64_t AnyHigh = INT32_MAX;

inline constexpr std::array<RunField, 20> RunFieldTable = {{
    {"Robot", &RunFields::Robot, FieldRange::Cell},
    {"Heading", &RunFields::Heading, FieldRange::Number, North, West},
    {"Goal", &RunFields::Goal, FieldRange::Cell},
    {"TemporaryGoal", &RunFields::TemporaryGoal, FieldRange::CellOrNone},
    // Any integer: a gene read from a file suggests 100 + gene.
    {"PendingManeuver", &RunFields::PendingManeuver, FieldRange::Number, AnyLow, AnyHigh},
    {"StepCount", &RunFields::StepCount, FieldRange::Number, 0, LastHistorySlot},
    {"CycleWindowLength", &RunFields::CycleWindowLength, FieldRange::UpToStepCount, 0},
    {"SituationHistoryCount", &RunFields::SituationHistoryCount, FieldRange::Number, 0, HistorySlots},
    {"TemporaryGoalCount", &RunFields::TemporaryGoalCount, FieldRange::Number, 0, AnyHigh},
    {"GeneModificationCount", &RunFields::GeneModificationCount, FieldRange::Number, 0, AnyHigh},
    {"PrimaryMethod", &RunFields::PrimaryMethod, FieldRange::Method},
    {"RecoveryMethod", &RunFields::RecoveryMethod, FieldRange::Choice, 0, 0, Ctl::RecoveryMethod0},
    {"Metrics", &RunFields::Metrics, FieldRange::Choice, 1, 0, Ctl::Metrics1},
    {"CycleDetected", &RunFields::CycleDetected, FieldRange::Number, 0, 1},
    {"StepExecuted", &RunFields::StepExecuted, FieldRange::Number, 0, 1},
    {"TemporaryGoalActive", &RunFields::TemporaryGoalActive, FieldRange::Number, 0, 1},
    {"LinkPhase", &RunFields::LinkPhase, FieldRange::Number, 0, 2},
    {"RobotMap", &SharedState::RobotMap, FieldRange::MapCode},
    {"WorldGrid", &SharedState::WorldGrid, FieldRange::MapCode},
    {"Genotype", &SharedState::Genotype, FieldRange::Gene},
}};

// The row of a field, or nullptr when there is no field of that name.
constexpr const RunField* RunFieldNamed(std::string_view name) {
  for (const RunField& field : RunFieldTable)
    if (field.name == name) return &field;
  return nullptr;
}

namespace detail {
// Stands for any member in a brace initializer, to count an aggregate's members.
struct AnyMember {
  template <class T>
  constexpr operator T() const {
    return T{};
  }
};
template <class T, class... Members>
constexpr int MemberCount() {
  if constexpr (requires { T{Members{}..., AnyMember{}}; })
    return MemberCount<T, Members..., AnyMember>();
  else
    return static_cast<int>(sizeof...(Members));
}
constexpr bool EveryRunFieldOnce() {
  int rows = 0;
  for (size_t i = 0; i < RunFieldTable.size(); ++i) {
    if (!RunFieldTable[i].InRunFields()) continue;
    ++rows;
    for (size_t j = 0; j < i; ++j)
      if (RunFieldTable[j].member == RunFieldTable[i].member) return false;
  }
  return rows == MemberCount<RunFields>();
}
}  // namespace detail

// Every field of RunFields has exactly one row, so state prints it, poke sets it and the replay keeps
// it; a field added to RunFields without a row stops the build here.
static_assert(detail::EveryRunFieldOnce(), "every field of RunFields needs exactly one row in RunFieldTable");

}  // namespace tobrik
