// The decoded picture files of one picture folder, so that a tile drawn a hundred times per step is
// read and decoded once.
//
// A kept picture is used while its file stays the same: same device and inode, size, modification
// and status-change times (nanoseconds). A file is looked at again with one stat() when its picture
// was last checked CheckInterval or more ago; a file found changed is decoded again, and a file that
// is gone or cannot be decoded any more is forgotten and raises the same PlatformError as before the
// cache. A file replaced while the program runs therefore shows at the latest CheckInterval after
// its replacement, in practice at the next draw.
//
// Why an interval and not a stat() at every read: a draw of the robot's map reads up to 121 tiles of
// about 10 files, and on a virtual machine a stat() costs microseconds, as much as drawing the tile
// itself; with the interval a file costs one stat() per interval however many tiles are drawn from it,
// and a draw (well under a millisecond) costs at most one stat() per distinct file.
//
// One cache per PictureBoard, used by the board's thread only: the batch comparison runs each program
// on a worker thread with a board of its own, so nothing here is shared and nothing needs a lock.
#pragma once

#include <QImage>
#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace tobrik {

class PictureCache {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds CheckInterval{20};

  explicit PictureCache(std::string folder) : folder_(std::move(folder)) {}

  // The picture of a file of the folder in QImage::Format_RGB32; PlatformError when it cannot be
  // read. The reference is valid until the next call.
  const QImage& Picture(const std::string& file);
  // The same for a name that stays where it is for the cache's lifetime (a string literal): the
  // entry found for it last is kept by the name's address, so that a tile drawn a hundred times a
  // step neither builds nor hashes its name. The file is looked at as often as by the other call.
  const QImage& Picture(const char* file);

 private:
  // What identifies the content of a file without reading it.
  struct Stamp {
    uint64_t device = 0, inode = 0;
    int64_t size = 0, modified = 0, changed = 0;
    bool operator==(const Stamp&) const = default;
  };
  struct Entry {
    QImage picture;
    Stamp stamp;
    Clock::time_point checked;
  };
  static bool ReadStamp(const std::string& path, Stamp& stamp);
  static QImage Decode(const std::string& path);

  // An entry found by a lasting name's address; forgotten whenever an entry is dropped.
  struct Recent {
    const char* name = nullptr;
    Entry* entry = nullptr;
  };

  std::string folder_;
  std::unordered_map<std::string, Entry> entries_;  // its entries stay where they are until erased
  std::array<Recent, 8> recent_{};
  size_t nextRecent_ = 0;
  QImage uncached_;  // a file that stat() cannot see (a Qt resource path), read at every call
};

}  // namespace tobrik
