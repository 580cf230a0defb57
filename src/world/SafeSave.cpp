#include "world/SafeSave.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

#include "world/Ports.h"

namespace tobrik {
namespace {

// The folder part of a path, with its slash ("" for a bare name).
std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The file path names once symbolic links in its last part are followed (a link to a link too); a
// link that points to nothing yet names the file to make. nullopt for a loop of links.
std::optional<std::string> FollowLinks(std::string path) {
  for (int hop = 0; hop < 40; ++hop) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    // A link to a device or a pipe is opened through the link itself: such a target is written in
    // place, and the links of /dev/fd name an open pipe by no path ("pipe:[1234]").
    struct stat pointed {};
    if (::stat(path.c_str(), &pointed) == 0 && !S_ISREG(pointed.st_mode) && !S_ISDIR(pointed.st_mode)) return path;
    std::error_code ec;
    const std::filesystem::path target = std::filesystem::read_symlink(path, ec);
    if (ec) return std::nullopt;
    path = target.is_absolute() ? target.string() : FolderOf(path) + target.string();
  }
  return std::nullopt;
}

// A name for the new contents beside path; every call gives another one. It stays within the
// folder's limit on the length of a name (255 bytes): a long name is shortened, at a character's
// boundary, before the suffix that makes it unique.
std::string TemporaryName(const std::string& path) {
  static std::atomic<unsigned> counter{0};
  const std::string folder = FolderOf(path);
  std::string name = path.substr(folder.size());
  const std::string suffix = ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  long limit = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
  if (limit <= 0) limit = NAME_MAX;
  const size_t room = static_cast<size_t>(limit) - 1 - suffix.size();  // 1 for the leading dot
  if (name.size() > room) {
    size_t cut = room;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    name.resize(cut);
  }
  return folder + "." + name + suffix;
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

// Opens path for writing without ever waiting and keeps it only when it is of the kind wanted:
// a regular file, or else a character device or a pipe. A pipe opens this way only while a program
// reads it (`--csv >(gzip > runs.csv.gz)`); without a reader the open fails at once (ENXIO) instead of
// holding the program. Afterwards writes wait as usual.
int OpenExisting(const std::string& path, bool regular, int flags) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | flags);
  if (fd < 0) return -1;
  struct stat st {};
  const bool known = ::fstat(fd, &st) == 0;
  const bool wanted = regular ? S_ISREG(st.st_mode) : (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode));
  if (!known || !wanted) {
    ::close(fd);
    return -1;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

// A device has no contents to keep, and a file that cannot be replaced is overwritten: both are
// written directly.
SaveResult WriteDirectly(const std::string& path, bool regular, std::string_view contents) {
  const int fd = OpenExisting(path, regular, O_TRUNC);
  if (fd < 0) return SaveResult::CannotOpen;
  bool ok = WriteAll(fd, contents);
  if (ok && regular) ok = ::fsync(fd) == 0;
  return ::close(fd) == 0 && ok ? SaveResult::Saved : SaveResult::Failed;
}
}  // namespace

SaveResult SaveFile(const std::string& given, std::string_view contents) {
  const auto resolved = FollowLinks(given);
  if (!resolved) return SaveResult::CannotOpen;
  const std::string& path = *resolved;
  struct stat old {};
  const bool exists = ::stat(path.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) return SaveResult::CannotOpen;  // a name too long, a folder not searchable
  if (exists && !S_ISREG(old.st_mode)) return WriteDirectly(path, false, contents);
  if (exists && ::access(path.c_str(), W_OK) != 0) return SaveResult::CannotOpen;

  std::string temporary;
  int fd = -1;
  for (unsigned attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = TemporaryName(path);
    // O_EXCL: never into a file (or a link) that is already there.
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) {
      // The folder takes no new file; a file already there may still be writable.
      return exists ? WriteDirectly(path, true, contents) : SaveResult::CannotOpen;
    }
  }
  if (fd < 0) return SaveResult::CannotOpen;

  bool ok = WriteAll(fd, contents);
  if (ok && exists) {
    // Owner and group first: changing them may clear the set-user-ID bits that fchmod then restores.
    // Only root may give a file away, so this fails quietly for anyone else.
    [[maybe_unused]] const int owned = ::fchown(fd, old.st_uid, old.st_gid);
    ok = ::fchmod(fd, old.st_mode & 07777) == 0;
  }
  if (ok) ok = ::fsync(fd) == 0;
  if (::close(fd) != 0) ok = false;
  if (ok) ok = std::rename(temporary.c_str(), path.c_str()) == 0;
  if (!ok) {
    std::remove(temporary.c_str());
    return SaveResult::Failed;
  }
  return SaveResult::Saved;
}

bool CanSave(const std::string& given) {
  const auto path = FollowLinks(given);
  if (!path) return false;
  struct stat st {};
  if (::stat(path->c_str(), &st) == 0)
    // A pipe passes while it may be written; whether a program reads it shows only when it is saved.
    return (S_ISREG(st.st_mode) || S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode)) &&
           ::access(path->c_str(), W_OK) == 0;
  if (errno != ENOENT) return false;
  const std::string folder = FolderOf(*path).empty() ? std::string(".") : FolderOf(*path);
  return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

void SaveAndReport(Host& host, const std::string& path, std::string_view contents) {
  switch (SaveFile(path, contents)) {
    case SaveResult::CannotOpen: host.Notify(msg::CannotOpenFile); return;
    case SaveResult::Failed: throw FileNotWrittenError(path);
    case SaveResult::Saved: host.FileWritten(path); return;
  }
}

}  // namespace tobrik
