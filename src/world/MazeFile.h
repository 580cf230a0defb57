// The maze file: "bludisk 1", the goal and the 13 rows of the true maze, south row first.
#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "world/SharedState.h"

namespace tobrik {

// Items of a text file read the way the maze and genotype files are read: blank-separated words,
// and integers of an optional sign and decimal digits that fit in 32 bits.
class ItemReader {
 public:
  explicit ItemReader(std::istream& in) : in_(in) {}
  bool ReadWord(std::string& word);
  bool ReadInt(int32_t& value);

 private:
  void SkipBlanks();
  std::istream& in_;
};

void WriteMaze(std::ostream& out, Cell goal, const Grid& world);

// Reads into goal and world in file order and stops at the first item that is missing or is no
// number; what was read before stays. Returns the number of items read (6 header items, then cells).
int ReadMaze(std::istream& in, Cell& goal, Grid& world);

}  // namespace tobrik
