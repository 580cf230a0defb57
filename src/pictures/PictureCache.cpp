#include "pictures/PictureCache.h"

#include <sys/stat.h>

#include "world/Ports.h"

namespace tobrik {

bool PictureCache::ReadStamp(const std::string& path, Stamp& stamp) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return false;
  stamp.device = static_cast<uint64_t>(st.st_dev);
  stamp.inode = static_cast<uint64_t>(st.st_ino);
  stamp.size = static_cast<int64_t>(st.st_size);
  stamp.modified = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  stamp.changed = static_cast<int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
  return true;
}

QImage PictureCache::Decode(const std::string& path) {
  QImage picture(QString::fromStdString(path));
  if (picture.isNull()) throw PictureNotLoadedError(path);
  return picture.convertToFormat(QImage::Format_RGB32);
}

const QImage& PictureCache::Picture(const std::string& file) {
  const Clock::time_point now = Clock::now();
  const auto found = entries_.find(file);
  if (found != entries_.end() && now - found->second.checked < CheckInterval) return found->second.picture;

  const std::string path = folder_ + "/" + file;
  Stamp stamp;
  if (!ReadStamp(path, stamp)) {
    // Gone, or a path only Qt can open: read it as without the cache, which raises the error.
    if (found != entries_.end()) {
      recent_ = {};
      entries_.erase(found);
    }
    uncached_ = Decode(path);
    return uncached_;
  }
  if (found != entries_.end() && found->second.stamp == stamp) {
    found->second.checked = now;
    return found->second.picture;
  }
  // New or changed. The stamp is the one taken before decoding, so a file changed while it is read
  // is decoded again at its next check.
  if (found != entries_.end()) {
    recent_ = {};
    entries_.erase(found);
  }
  Entry entry{Decode(path), stamp, now};
  return entries_.insert_or_assign(file, std::move(entry)).first->second.picture;
}

const QImage& PictureCache::Picture(const char* file) {
  for (const Recent& recent : recent_)
    if (recent.name == file) {
      if (Clock::now() - recent.entry->checked < CheckInterval) return recent.entry->picture;
      break;
    }
  const QImage& picture = Picture(std::string(file));
  const auto found = entries_.find(file);
  if (found != entries_.end() && &found->second.picture == &picture) {
    Recent* slot = nullptr;
    for (Recent& recent : recent_)
      if (recent.name == file) slot = &recent;
    if (!slot) {
      slot = &recent_[nextRecent_];
      nextRecent_ = (nextRecent_ + 1) % recent_.size();
    }
    *slot = {file, &found->second};
  }
  return picture;
}

}  // namespace tobrik
