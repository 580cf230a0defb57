// How the core's values and the tables' cases read in a failure and in the test names.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "world/SharedState.h"

namespace tobrik {

// A cell as the program writes coordinates: "(5, 6)".
inline void PrintTo(const Cell& c, std::ostream* os) { *os << '(' << c.x << ", " << c.y << ')'; }

}  // namespace tobrik

namespace tobrik::test {

// Cells one after the other, "(1, 2) (3, 4)".
inline std::string CellsText(const std::vector<Cell>& cells) {
  std::string text;
  for (const Cell& c : cells) text += (text.empty() ? "" : " ") + ::testing::PrintToString(c);
  return text.empty() ? "none" : text;
}

// A number as a test name allows it: -4 is "minus_4".
inline std::string NumberName(long long n) { return (n < 0 ? "minus_" : "") + std::to_string(n < 0 ? -n : n); }

// A test name from a case as it prints: every run of characters other than letters and digits
// becomes one underscore.
template <class T>
std::string ReadableName(const ::testing::TestParamInfo<T>& info) {
  const std::string printed = ::testing::PrintToString(info.param);
  std::string name;
  for (unsigned char ch : printed) {
    if (std::isalnum(ch))
      name += static_cast<char>(ch);
    else if (!name.empty() && name.back() != '_')
      name += '_';
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name.empty() ? std::to_string(info.index) : name;
}

}  // namespace tobrik::test
