// Writing a picture to a file the way the program saves every file (world/SafeSave.h): encoded in
// memory first, so that a write that fails leaves an older file whole.
#pragma once

#include <QImage>
#include <string>

#include "world/SafeSave.h"

namespace tobrik {

// format: a format Qt writes, such as "BMP" or "PNG". Failed also when the picture cannot be encoded.
SaveResult SaveImage(const QImage& image, const std::string& path, const char* format);

}  // namespace tobrik
