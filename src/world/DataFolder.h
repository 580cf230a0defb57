// Where a program of Tobrik finds its data files, the pictures (Images/) and the help (tobrik.hlp).
#pragma once

#include <string>

namespace tobrik {

// The folder that holds Images/ and tobrik.hlp, given the folder of the running executable:
//   - the executable's own folder when either lies there (a build folder: bin/Images, bin/tobrik.hlp);
//   - otherwise ../share/tobrik beside it when either lies there (an installed tree, whatever its
//     prefix, also a package unpacked anywhere);
//   - otherwise the executable's own folder, so that what is missing is reported there.
// Nothing is compiled in; --images still names another picture folder.
std::string DataFolder(const std::string& executableFolder);

}  // namespace tobrik
