// The picture board's kept pictures: the same pictures as read from the files every time, a file
// replaced while the program runs shows, and a file gone or broken raises the usual error.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <QPainter>
#include <filesystem>
#include <fstream>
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
