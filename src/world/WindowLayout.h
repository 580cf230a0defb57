// The main window's places that follow the number of methods. The method group holds a radio button
// for each method, then the two detector check boxes, one row under another; the groups beside it
// take its height, and what lies under them (the step replay's banner and its button, the bottom of
// the client area) moves down with it. With the four methods of today every place is the one the
// control table gives; a method more makes the group a row taller and moves the rest by as much.
#pragma once

#include "world/Controls.h"

namespace tobrik {

// A rectangle in pixels; right and bottom are one past the last pixel.
struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
  int Right() const { return left + width; }
  int Bottom() const { return top + height; }
  bool Overlaps(const Rect& other) const {
    return left < other.Right() && other.left < Right() && top < other.Bottom() && other.top < Bottom();
  }
  bool Contains(const Rect& inner) const {
    return inner.left >= left && inner.top >= top && inner.Right() <= Right() && inner.Bottom() <= Bottom();
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

class WindowLayout {
 public:
  // For the methods of the control table: the radio buttons whose parent is PrimaryMethodGroup.
  WindowLayout();
  // For a method group of `methods` radio buttons.
  explicit WindowLayout(int methods);

  int Methods() const { return methods_; }
  // The place of control c, relative to its parent as in the control table (a width or height of 0
  // is the control's natural size).
  Rect Place(Ctl c) const;
  // The row of the method group at `row` (the methods first, from 0, then the detector check boxes),
  // as wide as the group allows, relative to the group.
  Rect Row(int row) const;
  // The step replay's banner, under the method groups and across them, and its button beside it.
  Rect ReplayBanner() const;
  Rect ReplayBack() const;
  // The run's timeline: under the distance graph, in the room left of "Krok číslo", above the step log.
  Rect Timeline() const;
  int ClientWidth() const;
  int ClientHeight() const;

 private:
  int RowGroupHeight() const;

  int methods_;
};

}  // namespace tobrik
