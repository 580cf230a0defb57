#include "pictures/PictureBoard.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cstring>

#include "pictures/ImageFile.h"
#include "world/Ports.h"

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
  for (auto& rows : tiles_) rows.fill('.');
  robotPosition_ = QPoint(Info(Ctl::RobotImage).left, Info(Ctl::RobotImage).top);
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

void PictureBoard::Load(Ctl image, const std::string& file) {
  // The new picture covers the old one whole: lines still waiting on the old one are dropped.
  slot(image).lines.clear();
  slot(image).picture = cache_.Picture(file);
  slot(image).changed = true;
  ForgetTiles(image);
}

void PictureBoard::Draw(Ctl image, const std::string& file, int x, int y) {
  const QImage& tile = cache_.Picture(file);
  Paste(slot(image), tile, x, y);
  ForgetTiles(image);
}

void PictureBoard::Paste(Slot& s, const QImage& tile, int x, int y) {
  SettleSlot(s);
  QImage& picture = s.picture;
  s.changed = true;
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
  if (!enabled_) return;
  Slot& s = slot(image);
  SettleSlot(s);
  s.changed = true;
  ForgetTiles(image);
  QPainter painter(&s.picture);
  painter.fillRect(x1, y1, x2 - x1, y2 - y1, Qt::white);
  painter.setPen(QColor::fromRgb(s.penColor));
  painter.drawRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
}

void PictureBoard::SetPenColor(Ctl image, uint32_t rgb) { slot(image).penColor = rgb; }

void PictureBoard::MoveTo(Ctl image, int x, int y) { slot(image).pen = QPoint(x, y); }

void PictureBoard::LineTo(Ctl image, int x, int y) {
  Slot& s = slot(image);
  // Without pictures only the pen moves, so that the graph goes on from the right point if they
  // are switched on again.
  if (!enabled_) {
    s.pen = QPoint(x, y);
    return;
  }
  s.changed = true;
  ForgetTiles(image);
  s.lines.push_back({s.pen, QPoint(x, y), s.penColor});
  s.pen = QPoint(x, y);
}

void PictureBoard::SettleSlot(Slot& s) {
  if (s.lines.empty()) return;
  // Each line as drawn by a painter of its own: a cosmetic pen of its colour, no antialiasing, in
  // the order they were asked for (a later line covers an earlier one where they cross).
  QPainter painter(&s.picture);
  uint32_t color = s.lines.front().color;
  painter.setPen(QPen(QColor::fromRgb(color), 0));
  for (const Line& line : s.lines) {
    if (line.color != color) {
      color = line.color;
      painter.setPen(QPen(QColor::fromRgb(color), 0));
    }
    painter.drawLine(line.from, line.to);
  }
  s.lines.clear();
}

void PictureBoard::Save(Ctl image, const std::string& path) const {
  // Saved as the program's other files are: a write that fails leaves the old file whole.
  if (SaveImage(Picture(image).convertToFormat(QImage::Format_RGB888), path, "BMP") != SaveResult::Saved)
    throw FileNotWrittenError(path);
}

// ---- the canvas ------------------------------------------------------------------------------------

namespace {
int TileRow(Ctl mapView) { return mapView == Ctl::ArrayImage ? 0 : 1; }

const char* TileFile(Tile tile) {
  switch (tile) {
    case Tile::Obstacle: return "obstacle.bmp";
    case Tile::Free: return "free.bmp";
    case Tile::VirtualObstacle: return "useless.bmp";
    case Tile::TemporaryGoal: return "temp.bmp";
    case Tile::Goal: return "destination.bmp";
  }
  return "";
}
}  // namespace

bool PictureBoard::TakeChanged(Ctl image) {
  Slot& s = slot(image);
  const bool changed = s.changed;
  s.changed = false;
  return changed;
}

void PictureBoard::ClearMap(Ctl mapView) {
  if (enabled_) Load(mapView, mapView == Ctl::ArrayImage ? "bludiskobw.bmp" : "bludisko.bmp");
  tiles_[TileRow(mapView)].fill('.');
}

qint64* PictureBoard::ShownTile(Ctl mapView, int x, int y) {
  if (x < 0 || x > 12 || y < 0 || y > 12) return nullptr;
  return &shownTiles_[TileRow(mapView)][static_cast<size_t>(y * 13 + x)];
}

void PictureBoard::ForgetTiles(Ctl image) {
  if (image == Ctl::ArrayImage || image == Ctl::ArrayModelImage) shownTiles_[TileRow(image)].fill(0);
}

void PictureBoard::DrawTile(Ctl mapView, Tile tile, int x, int y) {
  if (enabled_) {
    // The file is looked up at every tile, as without the record of the cells: a file replaced is
    // shown, and one gone raises its error, at the same draw as before.
    const QImage& picture = cache_.Picture(TileFile(tile));
    qint64* shown = ShownTile(mapView, x, y);
    // A tile of exactly a cell's size, copied whole, covers its cell and nothing else; anything else
    // (a picture file of another size or format) is drawn as it comes and makes the cells unknown.
    const bool wholeCell = shown && picture.width() == 32 && picture.height() == 32 &&
                           picture.format() == QImage::Format_RGB32 &&
                           slot(mapView).picture.format() == QImage::Format_RGB32;
    if (!wholeCell) {
      Paste(slot(mapView), picture, CellLeft(x), CellTop(y));
      ForgetTiles(mapView);
    } else if (*shown != picture.cacheKey()) {
      Paste(slot(mapView), picture, CellLeft(x), CellTop(y));
      *shown = picture.cacheKey();
    }
  }
  if (InInterior(x, y)) tiles_[TileRow(mapView)][(11 - y) * 11 + (x - 1)] = static_cast<char>(tile);
}

Cell PictureBoard::CellAt(int X, int Y) const {
  // The cells begin 5 pixels from the view's left and top edges; the margin counts as the ring.
  // On purpose this is not the exact inverse of CellLeft and CellTop: it measures from pixel 6, so
  // the first pixel column of each cell from column 2 on belongs to its western neighbour, the first
  // pixel row of each cell from row 10 down to its northern neighbour, and the pixel just beyond the
  // last column and row to column 11 and row 1. Scripts and recorded clicks rely on this mapping;
  // tests/core/pictures_geometry.cpp pins both directions.
  int x = (X - 6) / 32 + 1;
  int y = 11 - (Y - 6) / 32;
  if (X < 5) x = 0;
  if (Y < 5) y = 12;
  return {x, y};
}

void PictureBoard::ClearSituation() {
  if (enabled_) Load(Ctl::SmallSituationImage, "smallsituation.bmp");
}

void PictureBoard::DrawSituation(int heading, const std::array<bool, 5>& blocked) {
  if (heading < 1 || heading > 4 || !enabled_) return;
  // Tile positions of the five cells for each heading (rows: north, east, south, west).
  static const QPoint positions[4][5] = {
      {{2, 18}, {2, 2}, {18, 2}, {34, 2}, {34, 18}},
      {{18, 2}, {34, 2}, {34, 18}, {34, 34}, {18, 34}},
      {{34, 18}, {34, 34}, {18, 34}, {2, 34}, {2, 18}},
      {{18, 34}, {2, 34}, {2, 18}, {2, 2}, {18, 2}},
  };
  static const char* const backgrounds[4] = {"smallsituationn.bmp", "smallsituatione.bmp", "smallsituations.bmp",
                                             "smallsituationw.bmp"};
  Load(Ctl::SmallSituationImage, backgrounds[heading - 1]);
  for (int i = 0; i < 5; ++i)
    if (blocked[i])
      Draw(Ctl::SmallSituationImage, "smallobs.bmp", positions[heading - 1][i].x(), positions[heading - 1][i].y());
}

void PictureBoard::ShowRobot(int x, int y, int heading) {
  static const char* const pictures[5] = {nullptr, "robotn.jpg", "robote.jpg", "robots.jpg", "robotw.jpg"};
  if (enabled_ && heading >= 1 && heading <= 4) Load(Ctl::RobotImage, pictures[heading]);
  // The robot's picture stands over its cell of the robot's map.
  const ControlInfo& map = Info(Ctl::ArrayImage);
  robotPosition_ = QPoint(map.left + CellLeft(x), map.top + CellTop(y));
  slot(Ctl::RobotImage).changed = true;
}

std::vector<std::string> PictureBoard::Tiles(Ctl mapView) const {
  std::vector<std::string> rows;
  const auto& t = tiles_[TileRow(mapView)];
  for (int r = 0; r < 11; ++r) rows.emplace_back(t.begin() + r * 11, t.begin() + r * 11 + 11);
  return rows;
}

}  // namespace tobrik
