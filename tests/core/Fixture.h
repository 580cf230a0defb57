// A started program behind the in-memory form, as the tests of the core use it.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Printers.h"
#include "console/MemoryForm.h"
#include "console/Program.h"
#include "control/Core.h"
#include "control/Words.h"

namespace tobrik::test {

// The whole contents of a file, as bytes (empty when it cannot be read).
inline std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Messages in the words the program shows them (a recorded explanation, a message made in a test).
inline std::vector<std::string> WordsOf(const std::vector<Message>& lines) {
  std::vector<std::string> words;
  for (const Message& line : lines) words.push_back(SlovakWords(line));
  return words;
}

class Program : public HeadlessProgram {
 public:
  // Started as the main window starts, without opening the serial line; real numbers are written
  // with separator.
  explicit Program(uint32_t seed = 1, char32_t separator = U'.') : HeadlessProgram(TOBRIK_PICTURES) {
    SetDecimalSeparator(separator);
    Start(seed, false);
    form.Printed.clear();
  }
  SharedState& S() { return core.S; }

  // Interior free, ring obstacle, nothing mapped but the start cell, robot at (1, 1) facing north.
  void EmptyMaze() {
    for (int x = 0; x < GridSize; ++x)
      for (int y = 0; y < GridSize; ++y) S().WorldGrid[x][y] = InInterior(x, y) ? Free : Obstacle;
  }
  // Marks the listed cells as obstacles in the true maze.
  void Walls(std::initializer_list<Cell> cells) {
    for (Cell c : cells) S().WorldGrid[c.x][c.y] = Obstacle;
  }
  std::vector<std::string> Notices() const {
    std::vector<std::string> out;
    for (const auto& line : form.Printed)
      if (line.rfind("notice: ", 0) == 0) out.push_back(line.substr(8));
    return out;
  }
};

}  // namespace tobrik::test
