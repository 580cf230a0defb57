// Fuzzes the maze file: ReadMaze on any bytes, within its bound, a round trip of what it read, and the
// loader behind "Nahraj bludisko", which must leave a maze the program can run in and take no file
// that is not a whole maze. Inputs go past the reader's bound of 8192 bytes (scripts/fuzz.sh).
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "FuzzSupport.h"
#include "world/MazeFile.h"

using namespace tobrik;

namespace {
std::string ScratchFile() {
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("tobrik-fuzz-maze-" + std::to_string(getpid()) + ".blu")).string();
  return path;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);

  // The reader alone: it counts what it read, says why it stopped short, reads no further than its
  // bound, and a complete file survives a write and a read.
  int items = 0;
  {
    std::istringstream in(bytes);
    Cell goal{11, 11};
    Grid world{};
    const MazeReading reading = ReadMaze(in, goal, world);
    items = reading.items;
    fuzz::Expect(items >= 0 && items <= MazeFileItems, "ReadMaze counts 0..175 items");
    fuzz::Expect((items == MazeFileItems) != reading.stop.has_value(), "ReadMaze says why it stopped short");
    fuzz::Expect(reading.bytes <= ItemFileLimit, "ReadMaze reads no more than its bound");
    fuzz::Expect(bytes.size() > ItemFileLimit || reading.stop != ReadStop::Cut, "only a file past the bound is cut");
    if (items == MazeFileItems) {
      std::ostringstream out;
      WriteMaze(out, goal, world);
      std::istringstream again(out.str());
      Cell goal2{};
      Grid world2{};
      fuzz::Expect(ReadMaze(again, goal2, world2).items == items, "a written maze reads back whole");
      fuzz::Expect(goal2 == goal && world2 == world, "a written maze reads back the same");
    }
  }

  // The loader: whatever the file holds, the program goes on with a maze it can run in, and a file
  // that is no whole maze within the bound leaves the maze and the goal as they were.
  {
    std::ofstream(ScratchFile(), std::ios::binary | std::ios::trunc) << bytes;
    fuzz::Program p(1);
    const Grid world = p.core.S.WorldGrid;
    const Cell goal = p.core.S.Goal;
    p.form.QueueDialogAnswer(ScratchFile());
    p.core.Click(Ctl::LoadArrayModelButton);
    fuzz::CheckRun(p.core.S);
    if (items < MazeFileItems)
      fuzz::Expect(p.core.S.WorldGrid == world && p.core.S.Goal == goal, "a file that is no whole maze is not taken");
    p.core.advisor.SuggestStep();
    p.core.run.ExecuteStep();
    fuzz::CheckRun(p.core.S);
  }
  return 0;
}
