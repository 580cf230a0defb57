// The pictures of the window's images, composed on Qt Gui from the picture files: the canvas the
// logic draws on. Works without a display, so the console and the window draw exactly the same
// pictures. It alone knows where a cell of a map view lies in pixels and which picture shows a tile.
#pragma once

#include <QImage>
#include <QPoint>
#include <array>
#include <string>
#include <vector>

#include "pictures/PictureCache.h"
#include "world/Controls.h"
#include "world/Ports.h"

namespace tobrik {

class PictureBoard : public Canvas {
 public:
  explicit PictureBoard(std::string pictureFolder);

  const std::string& PictureFolder() const { return folder_; }

  // ---- where a cell lies ------------------------------------------------------------------------
  // The top left pixel of cell (x, y) in a map view (a 32 x 32 tile).
  static int CellLeft(int x) { return 32 * x - 27; }
  static int CellTop(int y) { return 357 - 32 * y; }

  // ---- Canvas -----------------------------------------------------------------------------------
  void ClearMap(Ctl mapView) override;
  void DrawTile(Ctl mapView, Tile tile, int x, int y) override;
  Cell CellAt(int X, int Y) const override;
  void ClearSituation() override;
  void DrawSituation(int heading, const std::array<bool, 5>& blocked) override;
  void ShowRobot(int x, int y, int heading) override;
  void Rectangle(Ctl image, int x1, int y1, int x2, int y2) override;
  void SetPenColor(Ctl image, uint32_t rgb) override;
  void MoveTo(Ctl image, int x, int y) override;
  void LineTo(Ctl image, int x, int y) override;
  void SavePicture(Ctl image, const std::string& path) override { Save(image, path); }

  // ---- what the window and the console read -----------------------------------------------------
  // A picture file of the picture folder, in QImage::Format_RGB32, decoded once and kept while the
  // file stays the same (PictureCache); PlatformError when it cannot be read.
  QImage ReadPicture(const std::string& file) const { return cache_.Picture(file); }
  void Load(Ctl image, const std::string& file);
  void Draw(Ctl image, const std::string& file, int x, int y);
  // Writes the picture as a Windows bitmap; PlatformError when the file cannot be written.
  void Save(Ctl image, const std::string& path) const;

  // The picture with everything drawn on it so far (lines waiting to be drawn are drawn first).
  const QImage& Picture(Ctl image) const {
    Settle(image);
    return slot(image).picture;
  }
  // Draws the lines that wait on an image's picture. A view that paints the picture from where it
  // stands calls this before painting; every other reader goes through Picture or Save.
  void Settle(Ctl image) const { SettleSlot(slots_[Index(image)]); }
  // Whether the picture changed since the last call (the window shows it anew then).
  bool TakeChanged(Ctl image);
  // Where the robot's picture stands in the window's client area.
  QPoint RobotPosition() const { return robotPosition_; }
  // For ArrayImage or ArrayModelImage: 11 rows, north first, of the last tile drawn on each interior
  // cell since the background was set ('.' none, else the tile's letter).
  std::vector<std::string> Tiles(Ctl mapView) const;

  // Without pictures nothing is read or painted (the graph's pen still moves, and the tiles are
  // still counted); runs in bulk (the batch comparison, benchmarks, fuzzing) spend most of their time
  // composing pictures otherwise. On by default.
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool Enabled() const { return enabled_; }

 private:
  // A line of LineTo not drawn yet: from, to and the pen's colour.
  struct Line {
    QPoint from, to;
    uint32_t color;
  };
  struct Slot {
    QImage picture;
    QPoint pen{0, 0};
    uint32_t penColor = 0x000000;
    bool changed = true;
    // The progress graph gains a line at every step of a run, and setting up a painter for each
    // costs more than the line itself: the lines wait here, in their order, and are drawn with one
    // painter before anything else draws on the picture or reads it.
    std::vector<Line> lines;
  };
  static int Index(Ctl image);
  // Copies a picture onto an image's picture at (x, y), clipped to it.
  static void Paste(Slot& s, const QImage& tile, int x, int y);
  // Draws the lines waiting on a slot's picture.
  static void SettleSlot(Slot& s);
  // The key of the tile picture that cell (x, y) of a map view shows, or nullptr when the cell lies
  // outside the 13 x 13 cells of the view.
  qint64* ShownTile(Ctl mapView, int x, int y);
  // Forgets what the cells of an image show, when something else has drawn on it.
  void ForgetTiles(Ctl image);
  Slot& slot(Ctl image) { return slots_[Index(image)]; }
  const Slot& slot(Ctl image) const { return slots_[Index(image)]; }

  std::string folder_;
  // Mutable: reading a picture draws the lines that wait on it first.
  mutable std::array<Slot, 5> slots_;
  std::array<std::array<char, 11 * 11>, 2> tiles_{};  // ArrayImage, ArrayModelImage
  // What each of the 13 x 13 cells of a map view's picture shows (ArrayImage, ArrayModelImage): the
  // QImage::cacheKey() of the tile picture last copied over it whole, 0 when it shows anything else.
  // A tile drawn again on a cell that shows it already, from the same picture, would copy the same
  // pixels over themselves: the robot's map is drawn whole at every step, and almost all of it is
  // left as it was. A picture file read anew (replaced) is a new picture with a new key.
  std::array<std::array<qint64, 13 * 13>, 2> shownTiles_{};
  QPoint robotPosition_;
  bool enabled_ = true;
  mutable PictureCache cache_;  // reading a picture keeps it: a const board still reads its folder
};

}  // namespace tobrik
