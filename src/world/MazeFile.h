// The maze file: "bludisk 1", the goal and the 13 rows of the true maze, south row first; and the
// reading of the small text files the program loads (maze and genotype files).
#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "world/Messages.h"
#include "world/SharedState.h"

namespace tobrik {

// Bounds of a maze or genotype file. The program's own words have 7 characters and its maze files 393
// bytes; a word or a file far beyond that is not one of these files, and a file without blanks (or
// /dev/zero behind a link) would otherwise be read without end.
constexpr std::size_t MaxItemLength = 1024;  // characters of a word or a number
constexpr std::size_t ItemFileLimit = 8192;  // bytes read of a file

// Items of a text file read the way the maze and genotype files are read: blank-separated words,
// and integers of an optional sign and decimal digits that fit in 32 bits. At most limit characters
// of the stream are read. Each read returns nullopt when it read its item, else why it stopped.
class ItemReader {
 public:
  explicit ItemReader(std::istream& in, std::size_t limit = ItemFileLimit) : in_(in), limit_(limit) {}
  std::optional<ReadStop> ReadWord(std::string& word);
  std::optional<ReadStop> ReadInt(int32_t& value);
  std::size_t Consumed() const { return consumed_; }

 private:
  int Peek();  // the next character, or EOF at the end of the stream and at the limit
  char Get();
  void SkipBlanks();
  std::istream& in_;
  std::size_t limit_;
  std::size_t consumed_ = 0;
  bool cut_ = false;  // the limit was reached with more in the stream
};

void WriteMaze(std::ostream& out, Cell goal, const Grid& world);

struct MazeReading {
  int items = 0;                 // read: 6 header items, then the cells in file order (175 in all)
  std::optional<ReadStop> stop;  // why reading stopped before the last cell; nullopt when all was read
  std::size_t bytes = 0;         // characters read
};
constexpr int MazeFileItems = 6 + GridSize * GridSize;

// Reads into goal and world in file order and stops at the first item that is missing or is no
// number, or at ItemFileLimit characters; what was read before stays.
MazeReading ReadMaze(std::istream& in, Cell& goal, Grid& world);

// A maze or genotype file read whole: opened without blocking, taken only when it is a regular file
// with something in it, and read up to ItemFileLimit bytes and one more (which tells that it goes on).
struct SmallFile {
  enum class Status { Read, CannotOpen, NotRegular, Empty };
  Status status = Status::CannotOpen;
  FileKind kind = FileKind::Other;  // of a file that is not regular
  std::string bytes;
};
SmallFile ReadSmallFile(const std::string& path);

// The refusal of a file that ReadSmallFile did not read: nullopt when it did.
std::optional<Message> RefusalOf(const SmallFile& file, const std::string& path, LoadedFile what);

// A maze file as "Nahraj bludisko" and tobrik-robot take it: its goal and true maze, the ring an
// obstacle and every other cell free or an obstacle. Refused, with the message that says why: a file
// that cannot be opened or is not a regular file, an empty file, one that is not a whole maze, and
// one whose goal is outside the interior or on the robot's start.
struct MazeFileLoad {
  std::optional<Message> refusal;
  Cell goal{};
  Grid world{};
};
MazeFileLoad LoadMazeFile(const std::string& path);

}  // namespace tobrik
