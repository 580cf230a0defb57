// Saving a file without ever destroying what was there: the new contents go to a file of their own in
// the same folder, which then takes the old one's place in one step.
#pragma once

#include <string>
#include <string_view>

namespace tobrik {

class Host;

enum class SaveResult {
  Saved,
  CannotOpen,  // the file cannot be written at all (a read-only file, a folder that takes no files)
  Failed,      // writing or replacing failed; the old file is left as it was
};

// Writes contents to path. A file already there keeps its permissions; a read-only one is refused as
// opening it for writing would be.
SaveResult SaveFile(const std::string& path, std::string_view contents);

// Saves as the program's file menus do: "saved" to the host on success, the notice that the file
// cannot be opened, or a PlatformError naming the file when writing it failed.
void SaveAndReport(Host& host, const std::string& path, std::string_view contents);

}  // namespace tobrik
