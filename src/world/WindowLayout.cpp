#include "world/WindowLayout.h"

#include <algorithm>

namespace tobrik {
namespace {
constexpr int FirstRowTop = 16;  // under the group's title
constexpr int RowPitch = 16;
constexpr int RowHeight = 17;
constexpr int GroupMargin = 8;  // left of the rows and under the last one
// The groups side by side in the row of the method group; they share its height.
constexpr Ctl RowGroups[] = {Ctl::PrimaryMethodGroup, Ctl::RecoveryGroup, Ctl::MetricsMethodGroup};
constexpr int ReplayGap = 5;      // between the groups and the replay's banner
constexpr int ReplayHeight = 24;  // the banner's and its button's
constexpr int ReplayBackGap = 7;  // between the banner and its button
constexpr int ReplayBackWidth = 113;
constexpr int ClientWidthPixels = 975;
constexpr int ClientBottomMargin = 18;  // under the replay's banner
constexpr int TimelineGap = 3;          // between the distance graph and the timeline
constexpr int TimelineHeight = 18;      // as the speed track's
constexpr int TimelineLabelGap = 6;     // between the timeline and "Krok číslo"

Rect PlaceOf(const ControlInfo& info) { return {info.left, info.top, info.width, info.height}; }

// The rows of the method group that follow the methods: its controls other than radio buttons.
int ExtraRows() {
  int rows = 0;
  for (int i = 0; i < ControlCount; ++i) {
    const ControlInfo& info = Info(static_cast<Ctl>(i));
    if (info.parent == Ctl::PrimaryMethodGroup && info.kind != Kind::Radio) ++rows;
  }
  return rows;
}

// The row of control c in the method group: the methods' radio buttons in the order of their values,
// then the other controls of the group in the order of the table.
int RowOf(Ctl c, int methods) {
  const auto radios = RadioGroupOf(Ctl::PrimaryMethod0);
  if (const auto it = std::find(radios.begin(), radios.end(), c); it != radios.end())
    return static_cast<int>(it - radios.begin());
  int row = methods;
  for (int i = 0; i < static_cast<int>(c); ++i) {
    const ControlInfo& info = Info(static_cast<Ctl>(i));
    if (info.parent == Ctl::PrimaryMethodGroup && info.kind != Kind::Radio) ++row;
  }
  return row;
}
}  // namespace

WindowLayout::WindowLayout() : WindowLayout(static_cast<int>(RadioGroupOf(Ctl::PrimaryMethod0).size())) {}

WindowLayout::WindowLayout(int methods) : methods_(methods) {}

Rect WindowLayout::Row(int row) const {
  return {GroupMargin, FirstRowTop + RowPitch * row, Info(Ctl::PrimaryMethodGroup).width - 2 * GroupMargin, RowHeight};
}

int WindowLayout::RowGroupHeight() const {
  int height = Row(methods_ + ExtraRows() - 1).Bottom() + GroupMargin;
  for (Ctl group : RowGroups)
    if (group != Ctl::PrimaryMethodGroup) height = std::max(height, Info(group).height);
  return height;
}

Rect WindowLayout::Place(Ctl c) const {
  const ControlInfo& info = Info(c);
  Rect place = PlaceOf(info);
  if (info.parent == Ctl::PrimaryMethodGroup) {
    place.top = Row(RowOf(c, methods_)).top;
  } else if (std::find(std::begin(RowGroups), std::end(RowGroups), c) != std::end(RowGroups)) {
    place.height = RowGroupHeight();
  }
  return place;
}

Rect WindowLayout::ReplayBanner() const {
  const Rect first = Place(Ctl::PrimaryMethodGroup);
  const Rect last = Place(Ctl::MetricsMethodGroup);
  return {first.left, first.Bottom() + ReplayGap, last.Right() - first.left, ReplayHeight};
}

Rect WindowLayout::ReplayBack() const {
  const Rect banner = ReplayBanner();
  return {banner.Right() + ReplayBackGap, banner.top, ReplayBackWidth, ReplayHeight};
}

Rect WindowLayout::Timeline() const {
  const Rect graph = Place(Ctl::ProgressGraphImage);
  const int top = graph.Bottom() + TimelineGap;
  return {graph.left, top, Place(Ctl::StepCounterAxisLabel).left - TimelineLabelGap - graph.left, TimelineHeight};
}

int WindowLayout::ClientWidth() const { return ClientWidthPixels; }

int WindowLayout::ClientHeight() const { return ReplayBanner().Bottom() + ClientBottomMargin; }

}  // namespace tobrik
