#include "world/Messages.h"

namespace tobrik::msg {
namespace {
// "po 1 kroku", "po 34 krokoch"
std::string AfterSteps(int n) { return "po " + std::to_string(n) + (n == 1 ? " kroku" : " krokoch"); }
// "1 krok", "3 kroky", "20 krokov"
std::string Steps(int n) { return std::to_string(n) + (n == 1 ? " krok" : (n >= 2 && n <= 4) ? " kroky" : " krokov"); }
}  // namespace

Message GoalReachedInTestMode(int steps, int shortestPath) {
  std::string text = "Cieľ dosiahnutý " + AfterSteps(steps);
  if (shortestPath >= 0) text += ", najkratšia cesta má " + Steps(shortestPath);
  return {MessageId::GoalReachedInTestMode, text + "."};
}

}  // namespace tobrik::msg
