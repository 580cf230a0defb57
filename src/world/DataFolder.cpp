/*
 * Tests two candidate folders in order and falls back to the first; the error_code overloads make
 * a failed lookup count as absent instead of throwing.
 */
#include "world/DataFolder.h"

#include <filesystem>
#include <system_error>

namespace tobrik {

namespace {
bool HoldsData(const std::filesystem::path& folder) {
  std::error_code ec;
  return std::filesystem::is_directory(folder / "Images", ec) ||
         std::filesystem::is_regular_file(folder / "tobrik.hlp", ec);
}
}  // namespace

std::string DataFolder(const std::string& executableFolder) {
  const std::filesystem::path beside(executableFolder);
  if (HoldsData(beside)) return beside.string();
  // Resolved as text only: /opt/bin gives /opt/share/tobrik.
  const std::filesystem::path installed = (beside / ".." / "share" / "tobrik").lexically_normal();
  if (HoldsData(installed)) return installed.string();
  return beside.string();
}

}  // namespace tobrik
