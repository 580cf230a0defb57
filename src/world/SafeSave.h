// Saving a file without ever destroying what was there: the new contents go to a file of their own in
// the same folder, which then takes the old one's place in one step.
#pragma once

#include <string>
#include <string_view>

namespace tobrik {

class Host;

enum class SaveResult {
  Saved,
  CannotOpen,  // the file cannot be written at all (a read-only file, a folder that takes no files,
               // a pipe that nobody reads, or anything else that is neither a regular file, a
               // character device nor a pipe)
  Failed,      // writing or replacing failed; the old file is left as it was (see SaveFile)
};

// Writes contents to path.
//  - A symbolic link is followed: the file it points to is replaced (or made), the link stays.
//  - A file already there keeps its permissions, and its owner and group where the system allows;
//    a read-only one is refused as opening it for writing would be. A file with several names (hard
//    links) is replaced under this name only: the other names keep the old contents.
//  - A character device (/dev/null, a terminal) and a pipe that a program reads are written directly;
//    a pipe without a reader, a socket or a folder is refused at once, never waited on.
//  - Where no new file can be made beside it (a writable file in a read-only folder), the file is
//    written in place; a write that fails then leaves it cut short, and is reported as Failed.
SaveResult SaveFile(const std::string& path, std::string_view contents);

// Whether SaveFile could write path, without writing anything: an existing regular file, character
// device or pipe that may be written, or a new name in a folder that takes files. For checking a
// name before a long computation whose result goes there.
bool CanSave(const std::string& path);

// Saves as the program's file menus do: "saved" to the host on success, the notice that the file
// cannot be opened, or a PlatformError naming the file when writing it failed.
void SaveAndReport(Host& host, const std::string& path, std::string_view contents);

}  // namespace tobrik
