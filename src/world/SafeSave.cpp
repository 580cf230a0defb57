#include "world/SafeSave.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>

#include "world/Ports.h"

namespace tobrik {
namespace {

// A name for the new contents beside path; every call gives another one.
std::string TemporaryName(const std::string& path) {
  static std::atomic<unsigned> counter{0};
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  return folder + "." + name + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

bool WriteAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t n = ::write(fd, contents.data(), contents.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    contents.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}
}  // namespace

SaveResult SaveFile(const std::string& path, std::string_view contents) {
  struct stat old {};
  const bool exists = ::stat(path.c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) {
    // A device or a pipe has no contents to keep: it is written directly.
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) return SaveResult::CannotOpen;
    const bool ok = WriteAll(fd, contents);
    return ::close(fd) == 0 && ok ? SaveResult::Saved : SaveResult::Failed;
  }
  if (exists && ::access(path.c_str(), W_OK) != 0) return SaveResult::CannotOpen;

  std::string temporary;
  int fd = -1;
  for (unsigned attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = TemporaryName(path);
    // O_EXCL: never into a file (or a link) that is already there.
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return SaveResult::CannotOpen;
  }
  if (fd < 0) return SaveResult::CannotOpen;

  bool ok = WriteAll(fd, contents);
  if (ok && exists) ok = ::fchmod(fd, old.st_mode & 07777) == 0;
  if (ok) ok = ::fsync(fd) == 0;
  if (::close(fd) != 0) ok = false;
  if (ok) ok = std::rename(temporary.c_str(), path.c_str()) == 0;
  if (!ok) {
    std::remove(temporary.c_str());
    return SaveResult::Failed;
  }
  return SaveResult::Saved;
}

void SaveAndReport(Host& host, const std::string& path, std::string_view contents) {
  switch (SaveFile(path, contents)) {
    case SaveResult::CannotOpen: host.Notify(msg::CannotOpenFile); return;
    case SaveResult::Failed: throw PlatformError(msg::FileNotWritten(path));
    case SaveResult::Saved: host.FileWritten(path); return;
  }
}

}  // namespace tobrik
