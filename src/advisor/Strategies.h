// The advisor's primary methods in one table: each row names its number (PrimaryMethod), the radio
// button and menu item that select it, the hidden button that asks it directly, its entry point, the
// name the batch comparison uses, which of the method groups its selection shows, and what its step
// log shows. A new method is a strategy file, whose entry point takes the Advisor (everything a
// request uses is public there), and a row in Strategies.cpp with the entry point's declaration; its
// radio button (parent PrimaryMethodGroup, after the others), menu item (in "Metóda pohybu") and
// hidden button are three rows of the control table. Everything else follows the table: the window's
// method group and what lies under it, the comparison window's choices, the batch's names and usage
// text, the console's range of PrimaryMethod.
#pragma once

#include <span>

#include "world/Controls.h"

namespace tobrik {

class Advisor;

// The recovery group as a method's selection leaves it.
enum class RecoveryChoice {
  Hidden,             // no recovery for this method: the group is hidden
  Any,                // every recovery method is offered
  TemporaryGoalOnly,  // only "Nepoužívať" and "Voľba dočasného cieľa", the latter selected
};

struct Strategy {
  int method;
  Ctl radioButton;
  Ctl menuItem;
  Ctl hiddenButton;
  void (*suggest)(Advisor& advisor);
  const char* batchName;
  RecoveryChoice recovery;
  bool metrics;  // the metric group shows
  // The step log's situation column shows the last situation the advisor counted (while no
  // temporary goal is pursued); otherwise "---". The gradient counts no situations.
  bool logsSituation;
};

// Every method, in the order of their numbers 0, 1, 2, ...
std::span<const Strategy> Strategies();
// The method of a number, or nullptr when there is none.
const Strategy* StrategyOf(int method);
// Whether the step log shows situations under a method (one that no row names logs them).
bool LogsSituation(int method);

}  // namespace tobrik
