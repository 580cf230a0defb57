// tobrik-imagegen: draws every picture the window shows and writes it into the
// folder named on the command line.
//
//   bludisko.bmp, bludiskobw.bmp   362 x 362 maze backgrounds: a 5 px brick ring
//                                   around 11 x 11 cells of 32 px (sand / grey fog)
//   obstacle, free, useless, temp, destination, unmapped (.bmp)
//                                   32 x 32 cell tiles laid over those backgrounds
//   robotn/e/s/w.jpg                32 x 32 robot seen from above, arrow to its heading
//   smallsituation*.bmp, smallobs.bmp
//                                   52 x 52 sensor picture (3 x 3 cells of 16 px) and its
//                                   16 x 16 blocked cell
//   robotphoto.jpg                  65 x 57 drawn photograph of the robot, for the about box
//   tobrik.png                      32 x 32 window icon
//
// tobrik-imagegen --icon SIZE FILE writes the window icon alone at SIZE x SIZE, for the icon
// theme of an installed program.
//
// Everything is raster drawing on QImage (no fonts, no display). Every texture takes
// its noise from a std::minstd_rand with a fixed seed, reduced with plain modulo
// rather than a <random> distribution, so the files come out byte-identical on every
// build.

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <random>
#include <vector>

#include "pictures/PictureBoard.h"

namespace {

constexpr int kTile = 32;                          // one maze cell
constexpr int kRing = 5;                           // wall ring around the maze
constexpr int kCells = 11;                         // cells on a side
constexpr int kMaze = 2 * kRing + kCells * kTile;  // 362
constexpr int kSmallCell = 16;                     // one cell of the sensor picture
constexpr int kSmallFrame = 2;
constexpr int kSmall = 2 * kSmallFrame + 3 * kSmallCell;  // 52

// ---------------------------------------------------------------- randomness

class Noise {
 public:
  explicit Noise(unsigned seed) : rng_(seed) {}
  // An integer in lo..hi, both included.
  int range(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<unsigned>(hi - lo + 1)); }
  // A number in 0..1.
  double unit() { return static_cast<double>(next() % 100001u) / 100000.0; }

 private:
  unsigned next() { return static_cast<unsigned>(rng_()); }
  std::minstd_rand rng_;
};

// Smooth blotches: random values on a coarse lattice, interpolated between them.
class Clouds {
 public:
  Clouds(int width, int height, double stepX, double stepY, unsigned seed)
      : stepX_(stepX),
        stepY_(stepY),
        cols_(static_cast<int>(width / stepX) + 2),
        rows_(static_cast<int>(height / stepY) + 2) {
    Noise n(seed);
    values_.resize(static_cast<std::size_t>(cols_ * rows_));
    for (double& v : values_) v = n.unit() * 2.0 - 1.0;
  }
  // A value in -1..1 at pixel (x, y).
  double at(int x, int y) const {
    const double fx = x / stepX_;
    const double fy = y / stepY_;
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const double tx = smooth(fx - ix);
    const double ty = smooth(fy - iy);
    const double top = lerp(value(ix, iy), value(ix + 1, iy), tx);
    const double bottom = lerp(value(ix, iy + 1), value(ix + 1, iy + 1), tx);
    return lerp(top, bottom, ty);
  }

 private:
  static double smooth(double t) { return t * t * (3.0 - 2.0 * t); }
  static double lerp(double a, double b, double t) { return a + (b - a) * t; }
  double value(int ix, int iy) const {
    ix = std::clamp(ix, 0, cols_ - 1);
    iy = std::clamp(iy, 0, rows_ - 1);
    return values_[static_cast<std::size_t>(iy * cols_ + ix)];
  }

  double stepX_;
  double stepY_;
  int cols_;
  int rows_;
  std::vector<double> values_;
};

// ---------------------------------------------------------------- colour helpers

int clampByte(double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }

// The colour made lighter (d > 0) or darker (d < 0) by d on every channel.
QRgb shade(QColor c, double d) {
  return qRgb(clampByte(c.red() + d), clampByte(c.green() + d), clampByte(c.blue() + d));
}

QRgb mix(QColor a, QColor b, double t) {
  return qRgb(clampByte(a.red() + (b.red() - a.red()) * t), clampByte(a.green() + (b.green() - a.green()) * t),
              clampByte(a.blue() + (b.blue() - a.blue()) * t));
}

void shadePixel(QImage& img, int x, int y, double d) { img.setPixel(x, y, shade(QColor(img.pixel(x, y)), d)); }

QImage blank(int w, int h, QColor fill = Qt::black) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(fill);
  return img;
}

// A 1 px darker line along the top and the left edge of a cell: laid side by side,
// the cells then show a fine grid.
void gridEdge(QImage& img, QRect cell, double d) {
  for (int x = cell.left(); x <= cell.right(); ++x) shadePixel(img, x, cell.top(), d);
  for (int y = cell.top() + 1; y <= cell.bottom(); ++y) shadePixel(img, cell.left(), y, d);
}

// Grain of fine noise over a rectangle, with scattered darker and lighter specks.
void grain(QImage& img, QRect r, unsigned seed, int amplitude, int speckEvery, int speck) {
  Noise n(seed);
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) {
      double d = n.range(-amplitude, amplitude);
      if (speckEvery > 0 && n.range(0, speckEvery - 1) == 0) d += n.range(0, 1) ? speck : -speck;
      shadePixel(img, x, y, d);
    }
  }
}

// ---------------------------------------------------------------- textures

const QColor kSand(226, 200, 148);
const QColor kFog(150, 152, 156);
const QColor kBrick(168, 48, 38);
const QColor kMortar(150, 138, 126);
const QColor kWood(186, 108, 46);
const QColor kPale(214, 214, 208);
const QColor kTeal(32, 138, 136);
const QColor kLight(240, 236, 222);

// Sand: soft blotches, fine grain and a few grains of darker and lighter sand.
void paintSand(QImage& img, QRect r, unsigned seed) {
  const Clouds clouds(r.width(), r.height(), 9.0, 9.0, seed * 7u + 1u);
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      img.setPixel(x, y, shade(kSand, 7.0 * clouds.at(x - r.left(), y - r.top())));
  grain(img, r, seed, 5, 10, 16);
}

// Unmapped: a grey fog, blotchy enough to read as "not known yet".
void paintFog(QImage& img, QRect r, unsigned seed) {
  const Clouds coarse(r.width(), r.height(), 11.0, 11.0, seed * 7u + 2u);
  const Clouds fine(r.width(), r.height(), 4.0, 4.0, seed * 7u + 3u);
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const int lx = x - r.left();
      const int ly = y - r.top();
      img.setPixel(x, y, shade(kFog, 12.0 * coarse.at(lx, ly) + 5.0 * fine.at(lx, ly)));
    }
  grain(img, r, seed, 4, 0, 0);
}

// Bricks: courses `course` px high (one of them mortar), bricks `length` px long
// (one of them mortar), every other course shifted by half a brick. Each brick has
// its own tone, a lit top row and a shaded bottom row.
void paintBricks(QImage& img, QRect r, unsigned seed, QColor brick, int course, int length) {
  Noise n(seed);
  const int courses = r.height() / course + 1;
  const int perCourse = r.width() / length + 2;
  std::vector<int> tone(static_cast<std::size_t>(courses * perCourse));
  for (int& t : tone) t = n.range(-16, 14);
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) {
      const int ly = y - r.top();
      const int row = ly / course;
      const int inRow = ly % course;
      const int lx = x - r.left() + (row % 2 ? length / 2 : 0);
      const int col = lx / length;
      const int inCol = lx % length;
      if (inRow == 0 || inCol == 0) {
        img.setPixel(x, y, shade(kMortar, n.range(-10, 10)));
        continue;
      }
      double d = tone[static_cast<std::size_t>(row * perCourse + col)] + n.range(-9, 9);
      if (inRow == 1) d += 18;
      if (inRow == course - 1) d -= 20;
      if (inCol == 1) d += 8;
      if (n.range(0, 13) == 0) d -= 22;  // pits in the fired clay
      img.setPixel(x, y, shade(brick, d));
    }
  }
}

// Boards of orange-brown wood with streaky grain.
void paintWood(QImage& img, QRect r, unsigned seed) {
  const Clouds streaks(r.width(), r.height(), 14.0, 1.6, seed * 7u + 4u);
  Noise n(seed);
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const int ly = y - r.top();
      double d = 14.0 * streaks.at(x - r.left(), ly) + n.range(-5, 5);
      if (ly % 8 == 0)
        d -= 40;  // gap between two boards
      else if (ly % 8 == 1)
        d += 10;  // the board's lit edge
      img.setPixel(x, y, shade(kWood, d));
    }
}

// A plain colour with soft blotches and grain.
void paintMottled(QImage& img, QRect r, unsigned seed, QColor base, double blotch, int amplitude) {
  const Clouds clouds(r.width(), r.height(), 8.0, 8.0, seed * 7u + 5u);
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      img.setPixel(x, y, shade(base, blotch * clouds.at(x - r.left(), y - r.top())));
  grain(img, r, seed, amplitude, 0, 0);
}

// ---------------------------------------------------------------- tiles

QRect tileRect() { return QRect(0, 0, kTile, kTile); }

QImage freeTile(unsigned seed) {
  QImage img = blank(kTile, kTile);
  paintSand(img, tileRect(), seed);
  gridEdge(img, tileRect(), -26);
  return img;
}

QImage unmappedTile(unsigned seed) {
  QImage img = blank(kTile, kTile);
  paintFog(img, tileRect(), seed);
  gridEdge(img, tileRect(), -28);
  return img;
}

QImage obstacleTile() {
  QImage img = blank(kTile, kTile);
  paintBricks(img, tileRect(), 301, kBrick, 8, 16);
  return img;
}

// A dead end closed off: a boarded-up cell, two dark planks nailed across the boards.
QImage uselessTile() {
  QImage img = blank(kTile, kTile);
  paintWood(img, tileRect(), 401);
  gridEdge(img, tileRect(), -30);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(98, 50, 20), 4.0, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(5, 5), QPointF(27, 27));
  p.drawLine(QPointF(27, 5), QPointF(5, 27));
  p.setPen(QPen(QColor(150, 82, 36), 1.0, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(5.5, 4.0), QPointF(28.0, 26.5));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 56, 52));
  for (QPointF nail : {QPointF(7, 7), QPointF(25, 25), QPointF(25, 7), QPointF(7, 25)}) p.drawEllipse(nail, 1.1, 1.1);
  return img;
}

// A temporary goal: a pale cell with a small blue pennant on a pole.
QImage tempTile() {
  QImage img = blank(kTile, kTile);
  paintMottled(img, tileRect(), 501, kPale, 7.0, 4);
  gridEdge(img, tileRect(), -30);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 50));
  p.drawEllipse(QPointF(12.5, 26.0), 6.0, 2.0);  // shadow at the pole's foot
  QPainterPath pennant;
  pennant.moveTo(12.5, 6.0);
  pennant.cubicTo(17.0, 5.0, 20.0, 9.0, 25.0, 8.0);
  pennant.lineTo(23.0, 12.0);
  pennant.lineTo(25.0, 16.0);
  pennant.cubicTo(20.0, 17.0, 17.0, 13.0, 12.5, 14.0);
  pennant.closeSubpath();
  p.setBrush(QColor(48, 82, 196));
  p.setPen(QPen(QColor(24, 40, 110), 0.8));
  p.drawPath(pennant);
  p.setPen(QPen(QColor(92, 62, 36), 1.8, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(12.5, 5.0), QPointF(12.5, 26.0));
  return img;
}

// The goal: a teal cell with a target, red and white rings.
QImage destinationTile() {
  QImage img = blank(kTile, kTile);
  paintMottled(img, tileRect(), 601, kTeal, 9.0, 5);
  gridEdge(img, tileRect(), -30);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(16.5, 16.5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 60));
  p.drawEllipse(c + QPointF(1.0, 1.0), 11.5, 11.5);
  const QColor red(206, 36, 36);
  const QColor white(246, 244, 236);
  const double radii[] = {11.5, 9.0, 6.5, 4.0, 1.8};
  for (int i = 0; i < 5; ++i) {
    p.setBrush(i % 2 == 0 ? white : red);
    p.drawEllipse(c, radii[i], radii[i]);
  }
  p.setPen(QPen(QColor(120, 20, 20), 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, 11.5, 11.5);
  return img;
}

// ---------------------------------------------------------------- the robot

// The robot from above, centred at c, body radius about r, heading `degrees`
// clockwise from north: two wheels, a round shell and a red arrow.
void drawRobot(QPainter& p, QPointF c, double r, double degrees) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(c);
  p.rotate(degrees);

  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 55));
  p.drawEllipse(QPointF(r * 0.08, r * 0.1), r * 1.12, r * 1.02);  // shadow on the floor

  // Wheels at the sides, across the heading, with tread.
  const double wheelW = r * 0.36;
  const double wheelH = r * 1.05;
  for (double side : {-1.0, 1.0}) {
    const QRectF wheel(side * r * 0.98 - wheelW / 2, -wheelH / 2, wheelW, wheelH);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(36, 36, 38));
    p.drawRoundedRect(wheel, wheelW * 0.3, wheelW * 0.3);
    if (r >= 9) {
      p.setPen(QPen(QColor(88, 88, 92), 0.7));
      for (double t = -wheelH / 2 + 2.0; t < wheelH / 2 - 1.0; t += 2.2)
        p.drawLine(QPointF(wheel.left() + 0.6, t), QPointF(wheel.right() - 0.6, t));
    }
  }

  // The shell: lit from the top left.
  QRadialGradient shell(QPointF(-r * 0.3, -r * 0.35), r * 1.1);
  shell.setColorAt(0.0, QColor(236, 240, 246));
  shell.setColorAt(0.55, QColor(168, 178, 196));
  shell.setColorAt(1.0, QColor(92, 102, 124));
  p.setBrush(shell);
  p.setPen(QPen(QColor(44, 50, 66), r >= 9 ? 1.0 : 0.8));
  p.drawEllipse(QPointF(0, 0), r * 0.82, r * 0.82);

  // The arrow, pointing ahead.
  QPolygonF arrow;
  arrow << QPointF(0, -r * 0.74) << QPointF(r * 0.46, -r * 0.08) << QPointF(r * 0.16, -r * 0.08)
        << QPointF(r * 0.16, r * 0.58) << QPointF(-r * 0.16, r * 0.58) << QPointF(-r * 0.16, -r * 0.08)
        << QPointF(-r * 0.46, -r * 0.08);
  p.setBrush(QColor(214, 30, 30));
  p.setPen(QPen(QColor(110, 10, 10), r >= 9 ? 0.9 : 0.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawPolygon(arrow);
  p.restore();
}

QImage robotTile(double degrees) {
  QImage img = freeTile(101);
  QPainter p(&img);
  drawRobot(p, QPointF(16.5, 16.5), 13.0, degrees);
  return img;
}

// ---------------------------------------------------------------- sensor picture

QImage smallSituation(bool withRobot, double degrees) {
  QImage img = blank(kSmall, kSmall, QColor(86, 88, 92));
  Noise n(701);
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const QRect cell(kSmallFrame + col * kSmallCell, kSmallFrame + row * kSmallCell, kSmallCell, kSmallCell);
      for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) img.setPixel(x, y, shade(kLight, n.range(-3, 3)));
      gridEdge(img, cell, -34);
    }
  if (withRobot) {
    QPainter p(&img);
    drawRobot(p, QPointF(kSmallFrame + kSmallCell * 1.5 + 0.5, kSmallFrame + kSmallCell * 1.5 + 0.5), 6.6, degrees);
  }
  return img;
}

QImage smallObstacle() {
  QImage img = blank(kSmallCell, kSmallCell);
  paintBricks(img, QRect(0, 0, kSmallCell, kSmallCell), 801, QColor(150, 38, 32), 4, 8);
  return img;
}

// ---------------------------------------------------------------- maze backgrounds

// The ring: one course of bricks along each side, a dark outer edge and a shaded
// inner edge so the cells stand out.
void paintRing(QImage& img, unsigned seed) {
  Noise n(seed);
  constexpr int brickLength = 11;
  std::vector<int> tone(64 * 4);
  for (int& t : tone) t = n.range(-16, 14);
  for (int y = 0; y < kMaze; ++y) {
    for (int x = 0; x < kMaze; ++x) {
      int side;   // 0 top, 1 bottom, 2 left, 3 right
      int along;  // position along the side
      int depth;  // 0 at the outer edge .. kRing - 1 at the inner edge
      if (y < kRing) {
        side = 0;
        along = x;
        depth = y;
      } else if (y >= kMaze - kRing) {
        side = 1;
        along = x;
        depth = kMaze - 1 - y;
      } else if (x < kRing) {
        side = 2;
        along = y;
        depth = x;
      } else if (x >= kMaze - kRing) {
        side = 3;
        along = y;
        depth = kMaze - 1 - x;
      } else
        continue;
      const int brick = along / brickLength;
      QRgb c;
      if (along % brickLength == 0 && depth > 0) {
        c = shade(kMortar, n.range(-10, 10));
      } else {
        double d = tone[static_cast<std::size_t>(side * 64 + brick)] + n.range(-9, 9);
        if (depth == 1) d += 16;
        if (depth == kRing - 1) d -= 18;
        c = shade(kBrick, d);
      }
      if (depth == 0) c = mix(QColor(c), QColor(40, 16, 12), 0.7);
      img.setPixel(x, y, c);
    }
  }
}

// Where the window draws a cell's tile: the backgrounds put their cells there too.
QRect mazeCell(int x, int y) {
  return QRect(tobrik::PictureBoard::CellLeft(x), tobrik::PictureBoard::CellTop(y), kTile, kTile);
}

QImage mazeBackground(bool robotMap) {
  QImage img = blank(kMaze, kMaze);
  paintRing(img, 901);
  for (int y = 1; y <= kCells; ++y)
    for (int x = 1; x <= kCells; ++x) {
      const QRect cell = mazeCell(x, y);
      const unsigned seed = static_cast<unsigned>(1000 + y * 16 + x);
      if (robotMap) {
        paintFog(img, cell, seed);
        gridEdge(img, cell, -28);
      } else {
        paintSand(img, cell, seed);
        gridEdge(img, cell, -26);
      }
    }
  return img;
}

// ---------------------------------------------------------------- photograph and icon

// Down-scales a picture drawn at a multiple of its size: smoother edges than
// antialiasing gives at the final size.
QImage shrink(const QImage& big, int w, int h) {
  return big.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The physical robot on a wooden table, seen from the side: a yellow controller
// brick on a grey chassis, two big wheels, a sensor arm at the front.
QImage robotPhoto() {
  constexpr int s = 4;  // drawn at four times the size
  constexpr int w = 65;
  constexpr int h = 57;
  QImage big = blank(w * s, h * s);
  QPainter p(&big);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(s, s);

  QLinearGradient wall(0, 0, 0, 36);
  wall.setColorAt(0.0, QColor(214, 206, 192));
  wall.setColorAt(1.0, QColor(178, 168, 152));
  p.fillRect(QRectF(0, 0, w, 36), wall);

  QLinearGradient table(0, 34, 0, h);
  table.setColorAt(0.0, QColor(150, 98, 56));
  table.setColorAt(1.0, QColor(120, 74, 40));
  p.fillRect(QRectF(0, 34, w, h - 34), table);
  p.setPen(QPen(QColor(96, 58, 30, 110), 0.35));
  Noise grainLines(1101);
  for (double y = 35.5; y < 52.0; y += 1.3) {
    const double bend = grainLines.range(-10, 10) / 10.0;
    p.drawLine(QPointF(0, y), QPointF(w, y + bend));
  }
  p.fillRect(QRectF(0, 52, w, h - 52), QColor(92, 54, 28));  // the table's front edge
  p.fillRect(QRectF(0, 34, w, 0.8), QColor(190, 138, 92));   // back edge, catching the light

  // Shadow under the robot.
  QRadialGradient shadow(QPointF(33, 48), 24);
  shadow.setColorAt(0.0, QColor(0, 0, 0, 120));
  shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(shadow);
  p.drawEllipse(QPointF(33, 48), 25, 4.5);

  // Far wheels, peeking out behind the chassis.
  p.setBrush(QColor(28, 28, 30));
  p.drawEllipse(QPointF(22, 40), 7, 7);
  p.drawEllipse(QPointF(45, 40), 7, 7);

  // Chassis.
  QLinearGradient chassis(0, 28, 0, 42);
  chassis.setColorAt(0.0, QColor(176, 180, 186));
  chassis.setColorAt(1.0, QColor(96, 100, 108));
  p.setBrush(chassis);
  p.setPen(QPen(QColor(52, 54, 60), 0.5));
  p.drawRoundedRect(QRectF(13, 29, 39, 11), 1.5, 1.5);
  p.setBrush(QColor(70, 72, 78));
  for (double x = 16; x < 50; x += 3.0) p.drawEllipse(QPointF(x, 31.5), 0.6, 0.6);  // studs and holes

  // Controller brick with its display and buttons.
  QLinearGradient brick(0, 14, 0, 29);
  brick.setColorAt(0.0, QColor(250, 214, 66));
  brick.setColorAt(1.0, QColor(208, 160, 24));
  p.setBrush(brick);
  p.setPen(QPen(QColor(120, 90, 10), 0.5));
  p.drawRoundedRect(QRectF(18, 14, 27, 15), 2, 2);
  p.setBrush(QColor(150, 170, 120));
  p.setPen(QPen(QColor(60, 60, 50), 0.4));
  p.drawRect(QRectF(24, 16.5, 13, 6));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 40, 40));
  p.drawRect(QRectF(26, 18.5, 5, 1));
  p.drawRect(QRectF(26, 20, 8, 1));
  p.setBrush(QColor(200, 40, 30));
  p.drawEllipse(QPointF(27, 25.5), 1.4, 1.4);
  p.setBrush(QColor(60, 60, 64));
  p.drawEllipse(QPointF(31.5, 25.5), 1.2, 1.2);
  p.drawEllipse(QPointF(35.5, 25.5), 1.2, 1.2);
  p.setPen(QPen(QColor(30, 30, 30), 0.9));
  p.setBrush(Qt::NoBrush);
  QPainterPath cable;
  cable.moveTo(44, 20);
  cable.cubicTo(50, 19, 53, 24, 52, 31);
  p.drawPath(cable);

  // Sensor arm at the front with its red eye.
  p.setPen(QPen(QColor(52, 54, 60), 0.5));
  p.setBrush(QColor(120, 124, 132));
  p.drawRect(QRectF(51, 31, 6, 3));
  p.setBrush(QColor(46, 46, 50));
  p.drawRoundedRect(QRectF(56, 29, 4, 7), 1, 1);
  QRadialGradient eye(QPointF(58, 32.5), 1.8);
  eye.setColorAt(0.0, QColor(255, 150, 130));
  eye.setColorAt(1.0, QColor(190, 20, 20));
  p.setPen(Qt::NoPen);
  p.setBrush(eye);
  p.drawEllipse(QPointF(58, 32.5), 1.4, 1.4);

  // Near wheels: tyre, rim, hub, spokes.
  for (double cx : {24.0, 43.0}) {
    const QPointF c(cx, 42);
    p.setBrush(QColor(22, 22, 24));
    p.drawEllipse(c, 7.5, 7.5);
    p.setPen(QPen(QColor(60, 60, 64), 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 6.4, 6.4);
    p.setPen(Qt::NoPen);
    QRadialGradient rim(c + QPointF(-1, -1), 5);
    rim.setColorAt(0.0, QColor(230, 230, 234));
    rim.setColorAt(1.0, QColor(130, 132, 140));
    p.setBrush(rim);
    p.drawEllipse(c, 4.2, 4.2);
    p.setPen(QPen(QColor(90, 92, 100), 0.6));
    for (int k = 0; k < 3; ++k) {
      const double a = k * std::numbers::pi / 3.0 + 0.3;
      p.drawLine(c + QPointF(std::cos(a) * 4, std::sin(a) * 4), c - QPointF(std::cos(a) * 4, std::sin(a) * 4));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 52, 58));
    p.drawEllipse(c, 1.2, 1.2);
  }
  p.end();

  QImage photo = shrink(big, w, h);
  // A photograph's touch: sensor noise and a soft vignette.
  Noise n(1102);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double dx = (x - w / 2.0) / (w / 2.0);
      const double dy = (y - h / 2.0) / (h / 2.0);
      const double vignette = -22.0 * std::max(0.0, dx * dx + dy * dy - 0.35);
      shadePixel(photo, x, y, vignette + n.range(-5, 5));
    }
  return photo;
}

// The window icon: a small brick-walled maze on sand, its goal in a corner and the
// robot heading off to it.
// The window icon at size x size pixels: drawn on a 32-unit grid at four times the size, then shrunk.
QImage icon(int size = 32) {
  const double s = 4.0 * size / 32;
  QImage big(size * 4, size * 4, QImage::Format_ARGB32_Premultiplied);
  big.fill(Qt::transparent);
  QPainter p(&big);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(s, s);

  QPainterPath outline;
  outline.addRoundedRect(QRectF(0.5, 0.5, 31, 31), 4, 4);
  p.setPen(QPen(QColor(96, 26, 20), 0.6));
  p.setBrush(QColor(176, 52, 40));
  p.drawPath(outline);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(230, 206, 156));
  p.drawRect(QRectF(3, 3, 26, 26));

  // The goal in the top right cell of a 4 x 4 grid of 6.5 px cells.
  p.setBrush(QColor(32, 138, 136));
  p.drawRect(QRectF(22.5, 3, 6.5, 6.5));
  p.setBrush(QColor(246, 244, 236));
  p.drawEllipse(QPointF(25.75, 6.25), 2.2, 2.2);
  p.setBrush(QColor(206, 36, 36));
  p.drawEllipse(QPointF(25.75, 6.25), 1.1, 1.1);

  // Inner walls.
  p.setPen(QPen(QColor(150, 40, 32), 2.2, Qt::SolidLine, Qt::SquareCap));
  auto wall = [&p](double x1, double y1, double x2, double y2) {
    p.drawLine(QPointF(3 + x1 * 6.5, 3 + y1 * 6.5), QPointF(3 + x2 * 6.5, 3 + y2 * 6.5));
  };
  wall(1, 0, 1, 2);
  wall(2, 1, 3, 1);
  wall(2, 1, 2, 2);
  wall(3, 2, 3, 4);
  wall(2, 3, 3, 3);
  p.end();

  QPainter r(&big);
  drawRobot(r, QPointF(9.0 * s, 21.5 * s), 4.3 * s, 0);
  r.end();

  QImage small = shrink(big, size, size);
  return small.convertToFormat(QImage::Format_ARGB32);
}

// ---------------------------------------------------------------- output

bool save(const QImage& img, const QDir& dir, const char* name, const char* format, int quality = -1) {
  const QString path = dir.filePath(QString::fromLatin1(name));
  // 24-bit BMP and JPEG: no alpha channel to carry.
  const QImage out =
      img.hasAlphaChannel() && qstrcmp(format, "PNG") == 0 ? img : img.convertToFormat(QImage::Format_RGB888);
  if (!out.save(path, format, quality)) {
    std::fprintf(stderr, "tobrik-imagegen: cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // The desktop's icon theme takes the window icon in larger sizes as well.
  if (argc == 4 && qstrcmp(argv[1], "--icon") == 0) {
    const int size = std::atoi(argv[2]);
    if (size < 16 || size > 1024) {
      std::fprintf(stderr, "tobrik-imagegen: --icon takes a size from 16 to 1024\n");
      return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[3]);
    if (!icon(size).save(path, "PNG")) {
      std::fprintf(stderr, "tobrik-imagegen: cannot write %s\n", argv[3]);
      return 1;
    }
    return 0;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: tobrik-imagegen OUTPUT_FOLDER\n       tobrik-imagegen --icon SIZE FILE.png\n");
    return 2;
  }
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  if (!QDir().mkpath(dir.path())) {
    std::fprintf(stderr, "tobrik-imagegen: cannot create %s\n", argv[1]);
    return 1;
  }

  bool ok = true;
  auto bmp = [&](const QImage& img, const char* name) { ok = save(img, dir, name, "BMP") && ok; };
  auto jpg = [&](const QImage& img, const char* name) { ok = save(img, dir, name, "JPG", 95) && ok; };

  bmp(mazeBackground(false), "bludisko.bmp");
  bmp(mazeBackground(true), "bludiskobw.bmp");
  bmp(obstacleTile(), "obstacle.bmp");
  bmp(freeTile(101), "free.bmp");
  bmp(uselessTile(), "useless.bmp");
  bmp(tempTile(), "temp.bmp");
  bmp(destinationTile(), "destination.bmp");
  bmp(unmappedTile(201), "unmapped.bmp");

  jpg(robotTile(0), "robotn.jpg");
  jpg(robotTile(90), "robote.jpg");
  jpg(robotTile(180), "robots.jpg");
  jpg(robotTile(270), "robotw.jpg");

  bmp(smallSituation(false, 0), "smallsituation.bmp");
  bmp(smallSituation(true, 0), "smallsituationn.bmp");
  bmp(smallSituation(true, 90), "smallsituatione.bmp");
  bmp(smallSituation(true, 180), "smallsituations.bmp");
  bmp(smallSituation(true, 270), "smallsituationw.bmp");
  bmp(smallObstacle(), "smallobs.bmp");

  jpg(robotPhoto(), "robotphoto.jpg");
  ok = save(icon(), dir, "tobrik.png", "PNG") && ok;

  return ok ? 0 : 1;
}
