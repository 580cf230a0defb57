/*
 * Holds the constant table of methods and finds its rows by number. Each row's lambda captures
 * nothing, so it converts to the plain function pointer in Strategy, and a caller can start a
 * method through its row without a switch of its own. The table has static storage, so the span
 * and the row pointers handed out stay valid while the program runs.
 */
#include "advisor/Strategies.h"

#include "advisor/Advisor.h"

namespace tobrik {
namespace {
// method, radio button, menu item, hidden button, entry point, batch name, recovery, metrics, logs situations
// clang-format off
const Strategy Table[] = {
    {0, Ctl::PrimaryMethod0, Ctl::Nhodnpohybopilec1, Ctl::SuggestNextStepRandomButton,
     [](Advisor& advisor) { advisor.SuggestRandomWalkStep(); }, "random", RecoveryChoice::Hidden, false, true},
    {1, Ctl::PrimaryMethod1, Ctl::Znalostitypugenotyp1, Ctl::SuggestNextStepGeneticButton,
     [](Advisor& advisor) { advisor.SuggestGenotypeStep(); }, "genotype", RecoveryChoice::Any, true, true},
    {2, Ctl::PrimaryMethod2, Ctl::Pohybvsmeregradientu1, Ctl::SuggestNextStepGradientButton,
     [](Advisor& advisor) { advisor.SuggestGradientStep(); }, "gradient", RecoveryChoice::TemporaryGoalOnly, true, false},
    {3, Ctl::PrimaryMethod3, Ctl::Vobadoasnchcieov1, Ctl::SuggestNextStepTemporaryButton,
     [](Advisor& advisor) { advisor.SuggestTemporaryGoalStep(); }, "temporary", RecoveryChoice::Hidden, true, true},
    {4, Ctl::PrimaryMethod4, Ctl::Vlastnprogram1, Ctl::SuggestNextStepProgramButton,
     [](Advisor& advisor) { advisor.SuggestProgramStep(); }, "program", RecoveryChoice::Hidden, false, false},
};
// clang-format on
}  // namespace

std::span<const Strategy> Strategies() { return Table; }

// Compares the method field and not the row's position, so an unknown or negative number gives
// nullptr.
const Strategy* StrategyOf(int method) {
  for (const Strategy& s : Table)
    if (s.method == method) return &s;
  return nullptr;
}

bool LogsSituation(int method) {
  const Strategy* strategy = StrategyOf(method);
  // The null test comes first and protects the access: method 7 has no row and gives true, method
  // 2 gives its row's false.
  return !strategy || strategy->logsSituation;
}

}  // namespace tobrik
