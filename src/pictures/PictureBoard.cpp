#include "pictures/PictureBoard.h"

#include <QPainter>
#include <QPen>

#include "world/Form.h"

namespace tobrik {

PictureBoard::PictureBoard(std::string pictureFolder) : folder_(std::move(pictureFolder)) {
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

QImage PictureBoard::ReadPicture(const std::string& file) const {
  const std::string path = folder_ + "/" + file;
  QImage picture(QString::fromStdString(path));
  if (picture.isNull()) throw PlatformError("Obrázok \"" + path + "\" sa nepodarilo načítať");
  return picture.convertToFormat(QImage::Format_RGB32);
}

void PictureBoard::Load(Ctl image, const std::string& file) { slot(image).picture = ReadPicture(file); }

void PictureBoard::Draw(Ctl image, const std::string& file, int x, int y) {
  const QImage tile = ReadPicture(file);
  QPainter painter(&slot(image).picture);
  painter.drawImage(x, y, tile);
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
