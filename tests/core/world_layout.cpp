// The main window's layout as the number of methods changes: with the methods of today every place
// is the control table's, and a group of more (or fewer) methods still fits, nothing overlapping.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "world/WindowLayout.h"

namespace tobrik {
inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << r.left << ',' << r.top << ' ' << r.width << 'x' << r.height;
}
}  // namespace tobrik

namespace tobrik::test {
namespace {

TEST(WindowLayout, FourMethodsKeepEveryPlaceOfTheControlTable) {
  const WindowLayout layout(4);
  // A method added after the four of today has a row of its own below them.
  const auto methods = RadioGroupOf(Ctl::PrimaryMethod0);
  const auto added = methods.size() > 4 ? methods.subspan(4) : std::span<const Ctl>();
  for (int i = 0; i < ControlCount; ++i) {
    const ControlInfo& info = Info(static_cast<Ctl>(i));
    if (std::ranges::find(added, info.id) != added.end()) continue;
    EXPECT_EQ(layout.Place(info.id), (Rect{info.left, info.top, info.width, info.height})) << info.name;
  }
  EXPECT_EQ(layout.ReplayBanner(), (Rect{232, 694, 553, 24}));
  EXPECT_EQ(layout.ReplayBack(), (Rect{792, 694, 113, 24}));
  // Under the distance graph, left of "Krok číslo" (at 136), above the step log (at 136).
  EXPECT_EQ(layout.Timeline(), (Rect{0, 116, 130, 18}));
  EXPECT_EQ(layout.ClientWidth(), 975);
  EXPECT_EQ(layout.ClientHeight(), 736);
}

// A place relative to the client area.
Rect InClient(const WindowLayout& layout, Ctl c) {
  Rect place = layout.Place(c);
  for (Ctl parent = Info(c).parent; parent != Ctl::None; parent = Info(parent).parent) {
    const Rect outer = layout.Place(parent);
    place.left += outer.left;
    place.top += outer.top;
  }
  return place;
}

struct Box {
  std::string name;
  Rect place;
  bool group = false;
  bool follows = false;  // its place follows the number of methods
};

// The rows of a group stand 16 pixels apart and are 17 high: each shares its last line of pixels
// with the next one's first, as they always have. They are compared by their 16 lines.
constexpr int RowPitch = 16;
// The groups in a row with the method group.
constexpr Ctl RowGroups[] = {Ctl::PrimaryMethodGroup, Ctl::RecoveryGroup, Ctl::MetricsMethodGroup};
Rect OwnLines(Rect row) {
  row.height = std::min(row.height, RowPitch);
  return row;
}

// What may show at once in the client area: the visible controls of a given size, the metric group
// (shown with its methods), and the replay's banner and button; the method group with a row for
// each of `methods` methods and its check boxes, in place of the table's radio buttons. What follows
// the number of methods must overlap nothing; the rest is as the table places it.
std::vector<Box> Shown(const WindowLayout& layout, int methods) {
  std::vector<Box> boxes;
  for (int i = 0; i < ControlCount; ++i) {
    const ControlInfo& info = Info(static_cast<Ctl>(i));
    const bool sized = info.width > 0 && info.height > 0 && info.kind != Kind::Menu && info.kind != Kind::MenuItem;
    const bool method = info.parent == Ctl::PrimaryMethodGroup && info.kind == Kind::Radio;
    const Rect place = InClient(layout, info.id);
    const bool follows = std::find(std::begin(RowGroups), std::end(RowGroups), info.id) != std::end(RowGroups) ||
                         std::find(std::begin(RowGroups), std::end(RowGroups), info.parent) != std::end(RowGroups);
    if (sized && !method && (info.visible || info.id == Ctl::MetricsMethodGroup))
      boxes.push_back({std::string(info.name), info.parent == Ctl::None ? place : OwnLines(place),
                       info.kind == Kind::Group, follows});
  }
  const Rect group = layout.Place(Ctl::PrimaryMethodGroup);
  for (int row = 0; row < methods; ++row) {
    Rect place = OwnLines(layout.Row(row));
    place.left += group.left;
    place.top += group.top;
    boxes.push_back({"method " + std::to_string(row), place, false, true});
  }
  boxes.push_back({"replay banner", layout.ReplayBanner(), false, true});
  boxes.push_back({"replay button", layout.ReplayBack(), false, true});
  boxes.push_back({"timeline", layout.Timeline(), false, true});
  return boxes;
}

class MethodCount : public ::testing::TestWithParam<int> {};

TEST_P(MethodCount, EverythingFitsAndNothingOverlaps) {
  const WindowLayout layout(GetParam());
  const Rect client{0, 0, layout.ClientWidth(), layout.ClientHeight()};
  const std::vector<Box> boxes = Shown(layout, GetParam());
  for (size_t i = 0; i < boxes.size(); ++i) {
    const Box& a = boxes[i];
    EXPECT_TRUE(client.Contains(a.place)) << a.name << " at " << ::testing::PrintToString(a.place);
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      const Box& b = boxes[j];
      // A control inside its group is the one nesting that is meant.
      const bool nested = (a.group && a.place.Contains(b.place)) || (b.group && b.place.Contains(a.place));
      if ((a.follows || b.follows) && !nested) {
        EXPECT_FALSE(a.place.Overlaps(b.place)) << a.name << " at " << ::testing::PrintToString(a.place) << " and "
                                                << b.name << " at " << ::testing::PrintToString(b.place);
      }
    }
  }
  // Each control of the groups lies inside its group, and so does each row of the method group.
  for (int i = 0; i < ControlCount; ++i) {
    const ControlInfo& info = Info(static_cast<Ctl>(i));
    const bool method = info.parent == Ctl::PrimaryMethodGroup && info.kind == Kind::Radio;
    if (info.parent != Ctl::None && Info(info.parent).kind == Kind::Group && info.height > 0 && !method) {
      EXPECT_TRUE(Rect({0, 0, layout.Place(info.parent).width, layout.Place(info.parent).height})
                      .Contains(layout.Place(info.id)))
          << info.name << " at " << ::testing::PrintToString(layout.Place(info.id));
    }
  }
  const Rect group = layout.Place(Ctl::PrimaryMethodGroup);
  for (int row = 0; row < GetParam() + 2; ++row)
    EXPECT_TRUE(Rect({0, 0, group.width, group.height}).Contains(layout.Row(row))) << "row " << row;
  EXPECT_EQ(layout.Place(Ctl::ZonesCheckBox).top, layout.Row(GetParam() + 1).top);
}

INSTANTIATE_TEST_SUITE_P(Rows, MethodCount, ::testing::Values(1, 3, 4, 5, 6, 8),
                         [](const auto& info) { return "methods_" + std::to_string(info.param); });

TEST(WindowLayout, AMethodMoreMovesWhatLiesUnderTheGroupsByARow) {
  const WindowLayout four(4), five(5);
  for (Ctl c : {Ctl::PrimaryMethodGroup, Ctl::RecoveryGroup, Ctl::MetricsMethodGroup})
    EXPECT_EQ(five.Place(c).height, four.Place(c).height + 16) << Info(c).name;
  EXPECT_EQ(five.Place(Ctl::BlindHolesCheckBox).top, four.Place(Ctl::BlindHolesCheckBox).top + 16);
  EXPECT_EQ(five.ReplayBanner().top, four.ReplayBanner().top + 16);
  EXPECT_EQ(five.ReplayBack().top, four.ReplayBack().top + 16);
  EXPECT_EQ(five.ClientHeight(), four.ClientHeight() + 16);
  EXPECT_EQ(five.Place(Ctl::GenotypeGrid), four.Place(Ctl::GenotypeGrid));
}

}  // namespace
}  // namespace tobrik::test
