// The pictures of the window's images, composed on Qt Gui from the picture files. Works without a
// display, so the console and the window draw exactly the same pictures.
#pragma once

#include <QImage>
#include <QPoint>
#include <array>
#include <string>

#include "pictures/PictureCache.h"
#include "world/Controls.h"

namespace tobrik {

class PictureBoard {
 public:
  explicit PictureBoard(std::string pictureFolder);

  const std::string& PictureFolder() const { return folder_; }

  // A picture file of the picture folder, in QImage::Format_RGB32, decoded once and kept while the
  // file stays the same (PictureCache); PlatformError when it cannot be read.
  QImage ReadPicture(const std::string& file) const { return cache_.Picture(file); }

  void Load(Ctl image, const std::string& file);
  void Draw(Ctl image, const std::string& file, int x, int y);
  void Rectangle(Ctl image, int x1, int y1, int x2, int y2);
  void SetPenColor(Ctl image, uint32_t rgb);
  void MoveTo(Ctl image, int x, int y);
  void LineTo(Ctl image, int x, int y);
  // Writes the picture as a Windows bitmap; PlatformError when the file cannot be written.
  void Save(Ctl image, const std::string& path) const;

  const QImage& Picture(Ctl image) const { return slot(image).picture; }

 private:
  struct Slot {
    QImage picture;
    QPoint pen{0, 0};
    uint32_t penColor = 0x000000;
  };
  static int Index(Ctl image);
  Slot& slot(Ctl image) { return slots_[Index(image)]; }
  const Slot& slot(Ctl image) const { return slots_[Index(image)]; }

  std::string folder_;
  std::array<Slot, 5> slots_;
  mutable PictureCache cache_;  // reading a picture keeps it: a const board still reads its folder
};

}  // namespace tobrik
