#include "world/MazeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <sstream>

#include "world/Maze.h"
#include "world/SafeSave.h"

namespace tobrik {
namespace {

FileDialogRequest MazeDialog(FileDialog dialog) { return {dialog, "blu"}; }
}  // namespace

int ItemReader::Peek() {
  if (consumed_ >= limit_) {
    if (in_.peek() != std::char_traits<char>::eof()) cut_ = true;
    return std::char_traits<char>::eof();
  }
  return in_.peek();
}

char ItemReader::Get() {
  ++consumed_;
  return static_cast<char>(in_.get());
}

void ItemReader::SkipBlanks() {
  while (true) {
    const int c = Peek();
    if (c == std::char_traits<char>::eof() || !std::isspace(c)) return;
    Get();
  }
}

std::optional<ReadStop> ItemReader::ReadWord(std::string& word) {
  SkipBlanks();
  word.clear();
  while (true) {
    const int c = Peek();
    if (c == std::char_traits<char>::eof() || std::isspace(c)) break;
    if (word.size() == MaxItemLength) return ReadStop::TooLong;
    word += Get();
  }
  if (cut_) return ReadStop::Cut;  // the word may go on past the limit
  if (word.empty()) return ReadStop::End;
  return std::nullopt;
}

std::optional<ReadStop> ItemReader::ReadInt(int32_t& value) {
  SkipBlanks();
  if (Peek() == std::char_traits<char>::eof()) return cut_ ? ReadStop::Cut : ReadStop::End;
  bool negative = false;
  if (Peek() == '+' || Peek() == '-') negative = Get() == '-';
  int64_t v = 0;
  std::size_t digits = 0;
  while (std::isdigit(Peek())) {
    if (digits == MaxItemLength) return ReadStop::TooLong;  // zeros without end
    v = v * 10 + (Get() - '0');
    ++digits;
    if (v > 2147483648LL) return ReadStop::TooBig;  // beyond 32 bits
  }
  if (cut_) return ReadStop::Cut;  // the number may go on past the limit
  if (digits == 0) return ReadStop::NotANumber;
  if (negative) v = -v;
  if (v > INT32_MAX) return ReadStop::TooBig;
  value = static_cast<int32_t>(v);
  return std::nullopt;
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

MazeReading ReadMaze(std::istream& in, Cell& goal, Grid& world) {
  ItemReader reader(in);
  MazeReading reading;
  std::string word;
  int32_t number = 0;
  // The words and the version are never compared with what the program writes.
  auto read = [&](std::optional<ReadStop> stop) {
    reading.bytes = reader.Consumed();
    if (stop) {
      reading.stop = stop;
      return false;
    }
    ++reading.items;
    return true;
  };
  if (read(reader.ReadWord(word)) && read(reader.ReadInt(number)) && read(reader.ReadWord(word)) &&
      read(reader.ReadInt(goal.x)) && read(reader.ReadWord(word)) && read(reader.ReadInt(goal.y)))
    for (int y = 0; y < GridSize; ++y)
      for (int x = 0; x < GridSize; ++x)
        if (!read(reader.ReadInt(world[x][y]))) return reading;
  return reading;
}

SmallFile ReadSmallFile(const std::string& path) {
  SmallFile file;
  // Without O_NONBLOCK opening a FIFO waits for a writer, for ever if none comes.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return file;
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    ::close(fd);
    return file;
  }
  if (!S_ISREG(info.st_mode)) {
    file.status = SmallFile::Status::NotRegular;
    file.kind = S_ISDIR(info.st_mode)                            ? FileKind::Folder
                : S_ISFIFO(info.st_mode)                         ? FileKind::Fifo
                : S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode) ? FileKind::Device
                                                                 : FileKind::Other;
    ::close(fd);
    return file;
  }
  file.bytes.resize(ItemFileLimit + 1);
  std::size_t size = 0;
  while (size < file.bytes.size()) {
    const ssize_t n = ::read(fd, file.bytes.data() + size, file.bytes.size() - size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return {};
    }
    if (n == 0) break;
    size += static_cast<std::size_t>(n);
  }
  ::close(fd);
  file.bytes.resize(size);
  file.status = size == 0 ? SmallFile::Status::Empty : SmallFile::Status::Read;
  return file;
}

std::optional<Message> RefusalOf(const SmallFile& file, const std::string& path, LoadedFile what) {
  switch (file.status) {
    case SmallFile::Status::Read: return std::nullopt;
    case SmallFile::Status::CannotOpen: return msg::CannotOpenFile;
    case SmallFile::Status::NotRegular: return msg::NotARegularFile(path, file.kind, what);
    case SmallFile::Status::Empty: return msg::EmptyFile(path, what);
  }
  return msg::CannotOpenFile;
}

MazeFileLoad LoadMazeFile(const std::string& path) {
  MazeFileLoad load;
  const SmallFile file = ReadSmallFile(path);
  if ((load.refusal = RefusalOf(file, path, LoadedFile::Maze))) return load;
  std::istringstream in(file.bytes);
  const MazeReading reading = ReadMaze(in, load.goal, load.world);
  // The checks in the order of the file: the header, its goal, then the cells.
  if (reading.items < 6) {
    load.refusal = msg::MazeFileIncomplete(path, -1, *reading.stop, ItemFileLimit);
  } else if (!InInterior(load.goal.x, load.goal.y)) {
    // No goal outside the interior or on the start cell: the robot would have nowhere to go.
    load.refusal = msg::BadGoalInFile;
  } else if (load.goal == Cell{1, 1}) {
    load.refusal = msg::GoalOnStartInFile;
  } else if (reading.items < MazeFileItems) {
    load.refusal = msg::MazeFileIncomplete(path, reading.items - 6, *reading.stop, ItemFileLimit);
  } else {
    // The ring is always an obstacle and a cell is free or an obstacle; other codes become obstacles.
    for (int x = 0; x < GridSize; ++x)
      for (int y = 0; y < GridSize; ++y)
        if (!InInterior(x, y) || load.world[x][y] != Free) load.world[x][y] = Obstacle;
  }
  return load;
}

void Maze::SaveMazeToFile() {
  const auto path = host().SaveFileDialog(MazeDialog(FileDialog::SaveMaze));
  if (!path) return;
  std::ostringstream out;
  WriteMaze(out, S.Goal, S.WorldGrid);
  SaveAndReport(host(), *path, out.str());
}

void Maze::LoadMazeFromFile() {
  const auto path = host().OpenFileDialog(MazeDialog(FileDialog::LoadMaze));
  if (!path) return;
  const MazeFileLoad file = LoadMazeFile(*path);
  if (file.refusal) {
    host().Notify(*file.refusal);
    // A file that cannot be opened and one with a goal the program does not take reset the run all
    // the same; a file that is not a whole maze leaves the maze, the goal and the run as they were.
    const MessageId id = file.refusal->id;
    if (id != MessageId::CannotOpenFile && id != MessageId::BadGoalInFile && id != MessageId::GoalOnStartInFile) return;
  } else {
    S.WorldGrid = file.world;
    settings_.SetText(Ctl::XDestinationEdit, std::to_string(file.goal.x));
    settings_.SetText(Ctl::YDestinationEdit, std::to_string(file.goal.y));
    S.Goal = file.goal;
  }
  events_.InitializeRun();
}

}  // namespace tobrik
