#include "world/MazeFile.h"

#include <cctype>
#include <fstream>
#include <sstream>

#include "execution/RunControl.h"
#include "world/Maze.h"
#include "world/SafeSave.h"

namespace tobrik {
namespace {

FileDialogRequest MazeDialog(const char* title) {
  return {title, "Súbory bludiska (*.blu)|*.blu|Všetky súbory (*.*)|*.*", "blu"};
}
}  // namespace

void ItemReader::SkipBlanks() {
  while (true) {
    const int c = in_.peek();
    if (c == std::char_traits<char>::eof() || !std::isspace(c)) return;
    in_.get();
  }
}

bool ItemReader::ReadWord(std::string& word) {
  SkipBlanks();
  word.clear();
  while (true) {
    const int c = in_.peek();
    if (c == std::char_traits<char>::eof() || std::isspace(c)) break;
    word += static_cast<char>(in_.get());
  }
  return !word.empty();
}

bool ItemReader::ReadInt(int32_t& value) {
  SkipBlanks();
  bool negative = false;
  if (in_.peek() == '+' || in_.peek() == '-') negative = in_.get() == '-';
  int64_t v = 0;
  int digits = 0;
  while (std::isdigit(in_.peek())) {
    v = v * 10 + (in_.get() - '0');
    ++digits;
    if (v > 2147483648LL) return false;  // beyond 32 bits: no number
  }
  if (digits == 0) return false;
  if (negative) v = -v;
  if (v > INT32_MAX) return false;
  value = static_cast<int32_t>(v);
  return true;
}

void WriteMaze(std::ostream& out, Cell goal, const Grid& world) {
  out << "bludisk 1\r\n";
  out << "XCiel " << goal.x << ' ';
  out << "YCiel " << goal.y << ' ';
  for (int y = 0; y < GridSize; ++y) {
    out << "\r\n";
    for (int x = 0; x < GridSize; ++x) out << world[x][y] << ' ';
  }
}

int ReadMaze(std::istream& in, Cell& goal, Grid& world) {
  ItemReader reader(in);
  std::string word;
  int32_t number = 0;
  if (!reader.ReadWord(word)) return 0;
  if (!reader.ReadInt(number)) return 1;
  if (!reader.ReadWord(word)) return 2;
  if (!reader.ReadInt(goal.x)) return 3;
  if (!reader.ReadWord(word)) return 4;
  if (!reader.ReadInt(goal.y)) return 5;
  int items = 6;
  for (int y = 0; y < GridSize; ++y)
    for (int x = 0; x < GridSize; ++x) {
      if (!reader.ReadInt(world[x][y])) return items;
      ++items;
    }
  return items;
}

void Maze::SaveArrayModelButtonClick() {
  const auto path = host().SaveFileDialog(MazeDialog("Uložiť bludisko"));
  if (!path) return;
  std::ostringstream out;
  WriteMaze(out, S.Goal, S.WorldGrid);
  SaveAndReport(host(), *path, out.str());
}

void Maze::LoadArrayModelButtonClick() {
  const auto path = host().OpenFileDialog(MazeDialog("Nahrať bludisko"));
  if (!path) return;
  std::ifstream in(*path, std::ios::binary);
  if (!in) {
    host().Notify(msg::CannotOpenFile);
  } else {
    Cell goal = S.Goal;
    Grid world = S.WorldGrid;
    ReadMaze(in, goal, world);
    in.close();
    // No goal outside the interior or on the start cell: the robot would have nowhere to go.
    if (!InInterior(goal.x, goal.y)) {
      host().Notify(msg::BadGoalInFile);
    } else if (goal == Cell{1, 1}) {
      host().Notify(msg::GoalOnStartInFile);
    } else {
      // The ring is always an obstacle and a cell is free or an obstacle; other codes become obstacles.
      for (int x = 0; x < GridSize; ++x)
        for (int y = 0; y < GridSize; ++y)
          if (!InInterior(x, y) || world[x][y] != Free) world[x][y] = Obstacle;
      S.WorldGrid = world;
      controls().SetText(Ctl::XDestinationEdit, std::to_string(goal.x));
      controls().SetText(Ctl::YDestinationEdit, std::to_string(goal.y));
      S.Goal = goal;
    }
  }
  run_.InitializeRun();
}

}  // namespace tobrik
