// Where a cell of a map view lies in pixels, in both directions: the pixel a tile is drawn from, and
// the cell a mouse press on a pixel means. The press mapping is not the exact inverse of the drawing:
// the first pixel column and row of a cell count for its western and northern neighbour, and the
// margins beyond the last column and row for the interior cells there. Scripts click by pixel, so
// both directions are pinned here.
#include <gtest/gtest.h>

#include <QImage>
#include <ostream>
#include <string>

#include "Printers.h"
#include "pictures/PictureBoard.h"

namespace tobrik::test {
namespace {

struct PixelCase {
  int X, Y;
  Cell cell;
  std::string where;
};

void PrintTo(const PixelCase& c, std::ostream* os) { *os << c.where << ' ' << c.X << ' ' << c.Y; }

class PixelToCell : public ::testing::TestWithParam<PixelCase> {};

TEST_P(PixelToCell, IsTheCellOfTheFormula) {
  const PictureBoard board("");
  EXPECT_EQ(board.CellAt(GetParam().X, GetParam().Y), GetParam().cell);
}

// Along a row (Y = 200 lies in row 5) and along a column (X = 200 lies in column 7).
INSTANTIATE_TEST_SUITE_P(
    Table, PixelToCell,
    ::testing::Values(
        PixelCase{-1, 200, {0, 5}, "left of the picture"}, PixelCase{0, 200, {0, 5}, "left edge"},
        PixelCase{4, 200, {0, 5}, "last pixel of the left margin"},
        PixelCase{5, 200, {1, 5}, "first column of column 1"}, PixelCase{36, 200, {1, 5}, "last column of column 1"},
        PixelCase{37, 200, {1, 5}, "first column of column 2 counts for column 1"},
        PixelCase{38, 200, {2, 5}, "second column of column 2"},
        PixelCase{69, 200, {2, 5}, "first column of column 3 counts for column 2"},
        PixelCase{325, 200, {10, 5}, "first column of column 11 counts for column 10"},
        PixelCase{326, 200, {11, 5}, "second column of column 11"},
        PixelCase{356, 200, {11, 5}, "last column of column 11"},
        PixelCase{357, 200, {11, 5}, "first pixel of the right margin counts for column 11"},
        PixelCase{358, 200, {12, 5}, "right margin"}, PixelCase{361, 200, {12, 5}, "right edge"},
        PixelCase{200, -1, {7, 12}, "above the picture"}, PixelCase{200, 0, {7, 12}, "top edge"},
        PixelCase{200, 4, {7, 12}, "last pixel of the top margin"}, PixelCase{200, 5, {7, 11}, "first row of row 11"},
        PixelCase{200, 36, {7, 11}, "last row of row 11"},
        PixelCase{200, 37, {7, 11}, "first row of row 10 counts for row 11"},
        PixelCase{200, 38, {7, 10}, "second row of row 10"},
        PixelCase{200, 325, {7, 2}, "first row of row 1 counts for row 2"},
        PixelCase{200, 326, {7, 1}, "second row of row 1"}, PixelCase{200, 356, {7, 1}, "last row of row 1"},
        PixelCase{200, 357, {7, 1}, "first pixel of the bottom margin counts for row 1"},
        PixelCase{200, 358, {7, 0}, "bottom margin"}, PixelCase{200, 361, {7, 0}, "bottom edge"},
        PixelCase{40, 40, {2, 10}, "a press on the goal cell 2 10"}, PixelCase{4, 4, {0, 12}, "top left corner"},
        PixelCase{358, 358, {12, 0}, "bottom right corner"}),
    ReadableName<PixelCase>);

// Every pixel of every interior cell's tile: the cell itself, but for the tile's first column (the
// western neighbour, from column 2 on) and first row (the northern neighbour, from row 10 down).
TEST(PixelToCell, EveryTilePixelButTheFirstColumnAndRowIsItsOwnCell) {
  const PictureBoard board("");
  for (int x = 1; x <= 11; ++x)
    for (int y = 1; y <= 11; ++y)
      for (int i = 0; i < 32; ++i)
        for (int j = 0; j < 32; ++j) {
          const Cell expected{i == 0 && x > 1 ? x - 1 : x, j == 0 && y < 11 ? y + 1 : y};
          ASSERT_EQ(board.CellAt(PictureBoard::CellLeft(x) + i, PictureBoard::CellTop(y) + j), expected)
              << "pixel " << i << ", " << j << " of the tile of cell " << x << ", " << y;
        }
}

struct TileCase {
  Cell cell;
  int left, top;
};

void PrintTo(const TileCase& c, std::ostream* os) { *os << "cell " << c.cell.x << ' ' << c.cell.y; }

class CellToPixel : public ::testing::TestWithParam<TileCase> {};

// The tile of a cell is drawn with its top left pixel at (32x - 27, 357 - 32y): the interior fills
// the picture from pixel 5 to 356 on both axes, north at the top.
TEST_P(CellToPixel, TileIsDrawnAtTheCellsTopLeftPixel) {
  const auto [cell, left, top] = GetParam();
  EXPECT_EQ(PictureBoard::CellLeft(cell.x), left);
  EXPECT_EQ(PictureBoard::CellTop(cell.y), top);

  PictureBoard board(TOBRIK_PICTURES);
  board.ClearMap(Ctl::ArrayImage);
  board.DrawTile(Ctl::ArrayImage, Tile::Obstacle, cell.x, cell.y);
  const QImage tile = board.ReadPicture("obstacle.bmp");
  ASSERT_EQ(tile.size(), QSize(32, 32));
  EXPECT_EQ(board.Picture(Ctl::ArrayImage).copy(left, top, 32, 32), tile);
}

INSTANTIATE_TEST_SUITE_P(Table, CellToPixel,
                         ::testing::Values(TileCase{{1, 1}, 5, 325}, TileCase{{11, 11}, 325, 5},
                                           TileCase{{1, 11}, 5, 5}, TileCase{{11, 1}, 325, 325},
                                           TileCase{{2, 10}, 37, 37}, TileCase{{6, 6}, 165, 165}),
                         ReadableName<TileCase>);

}  // namespace
}  // namespace tobrik::test
