/*
 * Draws an image straight from the caller's QImage, of which only the address is kept, and turns
 * mouse events into signals. SetPicture schedules a repaint, and paintEvent runs the owner's hook
 * before it draws. A press is remembered until the release, which decides whether it was a click.
 */
#include "ui/PictureView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace tobrik {

PictureView::PictureView(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setContentsMargins(0, 0, 0, 0);
  setMargin(0);
}

void PictureView::SetPicture(const QImage& picture) {
  const QSize before = Shown().size();
  picture_ = &picture;
  if (picture.size() != before) updateGeometry();
  update();
}

QSize PictureView::sizeHint() const { return picture_ ? picture_->size() : QLabel::sizeHint(); }

void PictureView::paintEvent(QPaintEvent* event) {
  // Runs before the null check and before the painter opens, so what it changes in the picture is
  // already in this painting.
  if (beforePaint_) beforePaint_();
  if (!picture_ || picture_->isNull()) return;
  QPainter painter(this);
  painter.setClipRegion(event->region());
  painter.drawImage(QPoint(0, 0), *picture_);
}

void PictureView::mousePressEvent(QMouseEvent* event) {
  const QPoint pixel = event->position().toPoint();
  if (event->button() == Qt::LeftButton) leftDown_ = true;
  emit Pressed(event->button(), pixel);
  event->accept();
}

void PictureView::mouseReleaseEvent(QMouseEvent* event) {
  // Worked out before the flag is cleared below; a release outside the view is no click.
  const bool click = leftDown_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  if (event->button() == Qt::LeftButton) leftDown_ = false;
  event->accept();
  if (click) emit Clicked();
}

}  // namespace tobrik
