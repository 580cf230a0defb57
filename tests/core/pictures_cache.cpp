// The picture board's kept pictures: the same pictures as read from the files every time, a file
// replaced while the program runs shows, and a file gone or broken raises the usual error.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <QPainter>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <thread>

#include "pictures/PictureBoard.h"
#include "world/Ports.h"

namespace tobrik {
namespace {

namespace fs = std::filesystem;

QImage FromFile(const fs::path& path) {
  return QImage(QString::fromStdString(path.string())).convertToFormat(QImage::Format_RGB32);
}

// A copy of the picture folder that the test may change.
class PicturesCache : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("tobrik-pictures-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::copy(TOBRIK_PICTURES, folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Lets the board's next read look at the files again.
  static void WaitForCheck() {
    std::this_thread::sleep_for(PictureCache::CheckInterval + std::chrono::milliseconds(5));
  }

  QImage TileAt(const PictureBoard& board, int x, int y, const QImage& like) const {
    return board.Picture(Ctl::ArrayImage).copy(x, y, like.width(), like.height());
  }
  std::string ErrorOf(PictureBoard& board, const std::string& file) const {
    try {
      board.Draw(Ctl::ArrayImage, file, 37, 37);
    } catch (const PlatformError& e) {
      return e.what();
    }
    return "no error";
  }

  fs::path folder_;
};

// Every draw, the first from the file and the later ones from the kept picture, gives the picture
// that QPainter composes from the files, tiles cut by the edges included.
TEST_F(PicturesCache, DrawsWhatThePainterDrawsFromTheFiles) {
  const QImage tile = FromFile(folder_ / "obstacle.bmp");
  QImage expected = FromFile(folder_ / "bludiskobw.bmp");
  const int w = expected.width(), h = expected.height();
  const QPoint places[] = {{5, 37}, {-10, -7}, {w - 12, 40}, {60, h - 3}, {w - 5, h - 5}, {w + 3, 5}, {-40, 5}};
  {
    QPainter painter(&expected);
    for (QPoint p : places) painter.drawImage(p, tile);
  }
  PictureBoard board(folder_.string());
  for (int pass = 0; pass < 2; ++pass) {
    board.Load(Ctl::ArrayImage, "bludiskobw.bmp");
    for (QPoint p : places) board.Draw(Ctl::ArrayImage, "obstacle.bmp", p.x(), p.y());
    EXPECT_EQ(board.Picture(Ctl::ArrayImage), expected) << "pass " << pass;
  }
  // The kept background was not drawn on.
  board.Load(Ctl::ArrayImage, "bludiskobw.bmp");
  EXPECT_EQ(board.Picture(Ctl::ArrayImage), FromFile(folder_ / "bludiskobw.bmp"));
}

TEST_F(PicturesCache, ReplacedFileShowsAtTheNextDraw) {
  PictureBoard board(folder_.string());
  const fs::path obstacle = folder_ / "obstacle.bmp";
  board.Draw(Ctl::ArrayImage, "obstacle.bmp", 37, 37);
  ASSERT_EQ(TileAt(board, 37, 37, FromFile(obstacle)), FromFile(obstacle));

  // Written over in place with a file of the same size: only the modification time tells.
  ASSERT_EQ(fs::file_size(folder_ / "free.bmp"), fs::file_size(obstacle));
  ASSERT_NE(FromFile(folder_ / "free.bmp"), FromFile(obstacle));
  WaitForCheck();
  fs::copy_file(folder_ / "free.bmp", obstacle, fs::copy_options::overwrite_existing);
  board.Draw(Ctl::ArrayImage, "obstacle.bmp", 37, 37);
  EXPECT_EQ(TileAt(board, 37, 37, FromFile(obstacle)), FromFile(folder_ / "free.bmp"));

  // Replaced by another file of another size and format.
  QImage other(20, 12, QImage::Format_RGB32);
  other.fill(QColor(200, 30, 90));
  ASSERT_TRUE(other.save(QString::fromStdString((folder_ / "new.png").string()), "PNG"));
  WaitForCheck();
  fs::rename(folder_ / "new.png", obstacle);
  board.Draw(Ctl::ArrayImage, "obstacle.bmp", 37, 37);
  EXPECT_EQ(TileAt(board, 37, 37, other), other);
}

TEST_F(PicturesCache, FileGoneOrBrokenRaisesTheUsualErrorAtTheNextDraw) {
  PictureBoard board(folder_.string());
  board.Draw(Ctl::ArrayImage, "obstacle.bmp", 37, 37);
  const fs::path obstacle = folder_ / "obstacle.bmp";
  const QImage kept = FromFile(obstacle);

  fs::rename(obstacle, folder_ / "obstacle.kept");
  PictureBoard fresh(folder_.string());
  const std::string missing = ErrorOf(fresh, "obstacle.bmp");
  ASSERT_NE(missing.find(obstacle.string()), std::string::npos) << missing;
  WaitForCheck();
  EXPECT_EQ(ErrorOf(board, "obstacle.bmp"), missing);

  std::ofstream(obstacle, std::ios::binary) << "not a picture";
  const std::string broken = ErrorOf(fresh, "obstacle.bmp");
  ASSERT_NE(broken, "no error");
  EXPECT_EQ(ErrorOf(board, "obstacle.bmp"), broken);

  fs::remove(obstacle);
  fs::rename(folder_ / "obstacle.kept", obstacle);
  board.Draw(Ctl::ArrayImage, "obstacle.bmp", 37, 37);
  EXPECT_EQ(TileAt(board, 37, 37, kept), kept);
}

}  // namespace
}  // namespace tobrik

namespace tobrik {
namespace {

// The map views drawn tile by tile, as the logic draws them at every step (the robot's map whole
// again, mostly the same tiles on the same cells), among backgrounds, other pictures, rectangles and
// lines drawn over them, pictures switched off and on, and tile files replaced by others, also of
// another size: after every operation the picture is exactly what QPainter composes from the files,
// and it is reported changed whenever its pixels changed. A tile drawn again over itself changes
// nothing, and the view is not shown anew for it.
TEST_F(PicturesCache, MapViewsShowWhatTheTilesComposeAfterEveryDraw) {
  PictureBoard board(folder_.string());
  const Tile tiles[] = {Tile::Obstacle, Tile::Free, Tile::VirtualObstacle, Tile::TemporaryGoal, Tile::Goal};
  const auto fileOf = [](Tile tile) -> std::string {
    switch (tile) {
      case Tile::Obstacle: return "obstacle.bmp";
      case Tile::Free: return "free.bmp";
      case Tile::VirtualObstacle: return "useless.bmp";
      case Tile::TemporaryGoal: return "temp.bmp";
      case Tile::Goal: return "destination.bmp";
    }
    return "";
  };
  // The robot's map drawn again as it stands: nothing to show anew. Drawn again after something else
  // was drawn over it, the tiles cover that.
  const auto drawMap = [&] {
    for (int x = 1; x <= 11; ++x)
      for (int y = 1; y <= 11; ++y) board.DrawTile(Ctl::ArrayImage, tiles[(x * 7 + y) % 5], x, y);
  };
  board.ClearMap(Ctl::ArrayImage);
  drawMap();
  const QImage map = board.Picture(Ctl::ArrayImage);
  EXPECT_TRUE(board.TakeChanged(Ctl::ArrayImage));
  drawMap();
  EXPECT_FALSE(board.TakeChanged(Ctl::ArrayImage));
  const std::function<void()> overdraws[] = {
      [&] { board.Draw(Ctl::ArrayImage, "smallobs.bmp", PictureBoard::CellLeft(4) + 9, PictureBoard::CellTop(6) - 3); },
      [&] { board.Rectangle(Ctl::ArrayImage, 100, 100, 110, 120); },
      [&] {
        board.MoveTo(Ctl::ArrayImage, PictureBoard::CellLeft(2) + 3, PictureBoard::CellTop(3) + 3);
        board.LineTo(Ctl::ArrayImage, PictureBoard::CellLeft(9), PictureBoard::CellTop(8));
      },
      [&] { board.Load(Ctl::ArrayImage, "bludiskobw.bmp"); },
  };
  for (const auto& overdraw : overdraws) {
    overdraw();
    ASSERT_NE(board.Picture(Ctl::ArrayImage), map);
    drawMap();
    EXPECT_EQ(board.Picture(Ctl::ArrayImage), map);
  }
  board.TakeChanged(Ctl::ArrayImage);

  const Ctl views[] = {Ctl::ArrayImage, Ctl::ArrayModelImage};
  std::map<Ctl, QImage> expected;
  for (Ctl view : views) {
    board.ClearMap(view);
    expected[view] = FromFile(folder_ / (view == Ctl::ArrayImage ? "bludiskobw.bmp" : "bludisko.bmp"));
    board.TakeChanged(view);
  }
  const auto drawExpected = [&](Ctl view, const std::string& file, int x, int y) {
    QPainter painter(&expected[view]);
    painter.drawImage(x, y, FromFile(folder_ / file));
  };

  std::map<Ctl, std::map<std::pair<int, int>, Tile>> drawn;  // the last tile drawn on each cell
  std::mt19937 random(7);
  const auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  int replaced = 0;
  for (int op = 0; op < 3000; ++op) {
    const Ctl view = views[below(2)];
    const QImage before = board.Picture(view);
    const int kind = below(1000);
    if (kind < 830) {
      // Cells inside and on the ring, a few outside the view.
      const bool outside = below(50) == 0;
      const int x = outside ? 13 : below(13), y = outside ? -1 : below(13);
      const Tile tile = tiles[below(5)];
      board.DrawTile(view, tile, x, y);
      if (board.Enabled()) drawExpected(view, fileOf(tile), PictureBoard::CellLeft(x), PictureBoard::CellTop(y));
      if (!outside) drawn[view][{x, y}] = tile;
    } else if (kind < 880) {
      // Every cell drawn on so far drawn again with its last tile, as a step draws the robot's map.
      for (const auto& [cell, tile] : drawn[view]) {
        board.DrawTile(view, tile, cell.first, cell.second);
        if (board.Enabled())
          drawExpected(view, fileOf(tile), PictureBoard::CellLeft(cell.first), PictureBoard::CellTop(cell.second));
      }
    } else if (kind < 900) {
      board.ClearMap(view);
      if (board.Enabled())
        expected[view] = FromFile(folder_ / (view == Ctl::ArrayImage ? "bludiskobw.bmp" : "bludisko.bmp"));
    } else if (kind < 940) {
      // Another picture, mostly over a cell that shows a tile.
      int x = below(380) - 10, y = below(380) - 10;
      if (!drawn[view].empty() && below(4) > 0) {
        auto cell = drawn[view].begin();
        std::advance(cell, below(static_cast<int>(drawn[view].size())));
        x = PictureBoard::CellLeft(cell->first.first) + below(40) - 20;
        y = PictureBoard::CellTop(cell->first.second) + below(40) - 20;
      }
      board.Draw(view, "smallobs.bmp", x, y);
      drawExpected(view, "smallobs.bmp", x, y);
    } else if (kind < 960) {
      board.Rectangle(view, 40, 40, 120, 90);
      board.MoveTo(view, 10, 300);
      board.LineTo(view, 300, 20);
      if (board.Enabled()) {
        QPainter painter(&expected[view]);
        painter.fillRect(40, 40, 80, 50, Qt::white);
        painter.setPen(QColor::fromRgb(0));
        painter.drawRect(40, 40, 79, 49);
        painter.setPen(QPen(QColor::fromRgb(0), 0));
        painter.drawLine(QPoint(10, 300), QPoint(300, 20));
      }
    } else if (kind < 980) {
      // Off for a while, then on again.
      board.SetEnabled(!board.Enabled() || below(4) == 0);
    } else if (replaced < 4) {
      // A tile file replaced: by another tile of the same size, then by a picture of another size.
      ++replaced;
      WaitForCheck();
      const fs::path file = folder_ / fileOf(tiles[below(5)]);
      if (replaced % 2) {
        fs::copy_file(folder_ / fileOf(tiles[below(5)]), folder_ / "swap.bmp", fs::copy_options::overwrite_existing);
        fs::rename(folder_ / "swap.bmp", file);
      } else {
        QImage other(40 + replaced, 20, QImage::Format_RGB32);
        other.fill(QColor(200, 30 * replaced, 90));
        ASSERT_TRUE(other.save(QString::fromStdString((folder_ / "new.png").string()), "PNG"));
        fs::rename(folder_ / "new.png", file);
      }
    }
    ASSERT_EQ(board.Picture(view), expected[view]) << "operation " << op << " (" << kind << ")";
    const bool changed = board.TakeChanged(view);
    if (board.Picture(view) != before) {
      ASSERT_TRUE(changed) << "operation " << op;
    }
  }
  EXPECT_EQ(replaced, 4);
}

// The graph's lines, whose drawing waits until the picture is read or drawn on otherwise: whoever
// reads it (the picture, a saved file) sees what a painter drawing each line at once gives, in the
// order and colours they came in, however they mix with the board's other drawing.
TEST_F(PicturesCache, LinesShowAsIfDrawnAtOnce) {
  PictureBoard board(folder_.string());
  const Ctl graph = Ctl::ProgressGraphImage;
  QImage expected = board.Picture(graph);
  std::mt19937 random(11);
  const auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const uint32_t colors[] = {0x000000, 0xFF0000, 0x00A000, 0x0000FF};
  QPoint pen(0, 0);
  for (int op = 0; op < 400; ++op) {
    const int kind = below(100);
    if (kind < 70) {
      const uint32_t color = colors[below(4)];
      const QPoint to(below(260) - 20, below(160) - 20);
      board.SetPenColor(graph, color);
      board.LineTo(graph, to.x(), to.y());
      QPainter painter(&expected);
      painter.setPen(QPen(QColor::fromRgb(color), 0));
      painter.drawLine(pen, to);
      pen = to;
    } else if (kind < 80) {
      pen = QPoint(below(240), below(140));
      board.MoveTo(graph, pen.x(), pen.y());
    } else if (kind < 88) {
      // Mostly over the end of the last line.
      const QPoint at = below(4) ? pen - QPoint(below(8), below(8)) : QPoint(below(200), below(100));
      board.Draw(graph, "smallobs.bmp", at.x(), at.y());
      QPainter(&expected).drawImage(at, FromFile(folder_ / "smallobs.bmp"));
    } else if (kind < 94) {
      const uint32_t color = colors[below(4)];
      board.SetPenColor(graph, color);
      board.Rectangle(graph, 10, 10, 120, 70);
      QPainter painter(&expected);
      painter.fillRect(10, 10, 110, 60, Qt::white);
      painter.setPen(QColor::fromRgb(color));
      painter.drawRect(10, 10, 109, 59);
    } else if (kind < 97) {
      const std::string path = (folder_ / "graph.bmp").string();
      board.Save(graph, path);
      ASSERT_EQ(QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32), expected) << op;
      continue;
    } else {
      board.Load(graph, "smallsituation.bmp");
      expected = FromFile(folder_ / "smallsituation.bmp");
    }
    if (below(3) == 0) {
      ASSERT_EQ(board.Picture(graph), expected) << "operation " << op;
    }
  }
  EXPECT_EQ(board.Picture(graph), expected);
}

}  // namespace
}  // namespace tobrik
