#include "pictures/PictureBoard.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cstring>

#include "world/Form.h"

namespace tobrik {

PictureBoard::PictureBoard(std::string pictureFolder) : folder_(std::move(pictureFolder)), cache_(folder_) {
  // Images without a picture file start as white canvases of their size.
  for (Ctl image :
       {Ctl::ProgressGraphImage, Ctl::ArrayImage, Ctl::ArrayModelImage, Ctl::SmallSituationImage, Ctl::RobotImage}) {
    const ControlInfo& info = Info(image);
    QImage picture(info.width, info.height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    slot(image).picture = picture;
  }
}

int PictureBoard::Index(Ctl image) {
  switch (image) {
    case Ctl::ProgressGraphImage: return 0;
    case Ctl::ArrayImage: return 1;
    case Ctl::ArrayModelImage: return 2;
    case Ctl::SmallSituationImage: return 3;
    case Ctl::RobotImage: return 4;
    default: throw PlatformError("Ovládací prvok " + std::string(Info(image).name) + " nemá obrázok");
  }
}

void PictureBoard::Load(Ctl image, const std::string& file) { slot(image).picture = cache_.Picture(file); }

void PictureBoard::Draw(Ctl image, const std::string& file, int x, int y) {
  const QImage& tile = cache_.Picture(file);
  QImage& picture = slot(image).picture;
  if (tile.format() != QImage::Format_RGB32 || picture.format() != QImage::Format_RGB32) {
    QPainter painter(&picture);
    painter.drawImage(x, y, tile);
    return;
  }
  // An opaque tile on an opaque picture of the same format: what QPainter::drawImage does comes down
  // to copying the tile's rows, clipped to the picture, without setting up a painter per tile.
  const int left = std::max(x, 0), top = std::max(y, 0);
  const int right = std::min(x + tile.width(), picture.width());
  const int bottom = std::min(y + tile.height(), picture.height());
  if (left >= right || top >= bottom) return;
  const qsizetype toStride = picture.bytesPerLine(), fromStride = tile.bytesPerLine();
  uchar* to = picture.bits() + top * toStride + left * 4;  // detaches a picture shared with the cache
  const uchar* from = tile.constBits() + (top - y) * fromStride + (left - x) * 4;
  const size_t bytes = static_cast<size_t>(right - left) * 4;
  for (int row = top; row < bottom; ++row, to += toStride, from += fromStride) std::memcpy(to, from, bytes);
}

void PictureBoard::Rectangle(Ctl image, int x1, int y1, int x2, int y2) {
  // The classic rectangle: filled with the white brush, outlined with the pen, right and bottom
  // edges excluded.
  Slot& s = slot(image);
  QPainter painter(&s.picture);
  painter.fillRect(x1, y1, x2 - x1, y2 - y1, Qt::white);
  painter.setPen(QColor::fromRgb(s.penColor));
  painter.drawRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
}

void PictureBoard::SetPenColor(Ctl image, uint32_t rgb) { slot(image).penColor = rgb; }

void PictureBoard::MoveTo(Ctl image, int x, int y) { slot(image).pen = QPoint(x, y); }

void PictureBoard::LineTo(Ctl image, int x, int y) {
  Slot& s = slot(image);
  QPainter painter(&s.picture);
  painter.setPen(QPen(QColor::fromRgb(s.penColor), 0));
  painter.drawLine(s.pen, QPoint(x, y));
  s.pen = QPoint(x, y);
}

void PictureBoard::Save(Ctl image, const std::string& path) const {
  if (!slot(image).picture.convertToFormat(QImage::Format_RGB888).save(QString::fromStdString(path), "BMP"))
    throw PlatformError("Súbor \"" + path + "\" sa nepodarilo zapísať");
}

}  // namespace tobrik
