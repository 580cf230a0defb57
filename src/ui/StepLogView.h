// The step log's view: a tree view of the log's rows (StepLogModel) that repaints little while a
// fast run appends rows to it.
//
// Painted as a plain QTreeView paints it, pixel for pixel; what changes is the work behind it. A run
// at the fastest speed brings thirty rows a frame, and the view lays itself out and repaints its
// rows, its header and its scroll bar at every frame. The header does not change with rows and is
// left as painted; the scroll bar is repainted only when what it shows changes (its slider, its
// arrows' states), which after the first few hundred rows is rare; and a cell of a row not chosen
// is painted once per text and state and then copied: the text of a cell needs no shaping again.
#pragma once

#include <QTreeView>

namespace tobrik {

class StepLogView : public QTreeView {
  Q_OBJECT

 public:
  explicit StepLogView(QWidget* parent = nullptr);
  // Scrolls to the newest rows (as scrollToBottom), painting the scroll bar only if it looks different.
  void ShowNewest();

 protected:
  void scrollContentsBy(int dx, int dy) override;

 private:
  QScrollBar* bar_;
};

}  // namespace tobrik
