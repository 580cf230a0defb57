/*
 * Encodes a picture into a memory buffer and passes the finished bytes to SaveFile, which is not
 * called if encoding fails.
 */
#include "pictures/ImageFile.h"

#include <QBuffer>
#include <QByteArray>
#include <string_view>

namespace tobrik {

SaveResult SaveImage(const QImage& image, const std::string& path, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, format)) return SaveResult::Failed;
  return SaveFile(path, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

}  // namespace tobrik
