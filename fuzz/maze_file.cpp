// Fuzzes the maze file: ReadMaze on any bytes, a round trip of what it read, and the loader behind
// "Nahraj bludisko", which must leave a maze the program can run in.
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

  // The reader alone: it counts what it read, and a complete file survives a write and a read.
  {
    std::istringstream in(bytes);
    Cell goal{11, 11};
    Grid world{};
    const int items = ReadMaze(in, goal, world);
    fuzz::Expect(items >= 0 && items <= 6 + GridSize * GridSize, "ReadMaze counts 0..175 items");
    if (items == 6 + GridSize * GridSize) {
      std::ostringstream out;
      WriteMaze(out, goal, world);
      std::istringstream again(out.str());
      Cell goal2{};
      Grid world2{};
      fuzz::Expect(ReadMaze(again, goal2, world2) == items, "a written maze reads back whole");
      fuzz::Expect(goal2 == goal && world2 == world, "a written maze reads back the same");
    }
  }

  // The loader: whatever the file holds, the program goes on with a maze it can run in.
  {
    std::ofstream(ScratchFile(), std::ios::binary | std::ios::trunc) << bytes;
    fuzz::Program p(1);
    p.form.QueueDialogAnswer(ScratchFile());
    p.core.Click(Ctl::LoadArrayModelButton);
    fuzz::CheckRun(p.core.S);
    p.core.advisor.SuggestStepClick();
    p.core.run.ExecuteStepButtonClick();
    fuzz::CheckRun(p.core.S);
  }
  return 0;
}
