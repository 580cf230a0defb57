// An image control of the window: shows a picture at its top-left corner and reports mouse presses
// (with the pixel) and clicks.
//
// The view paints the picture from where it stands (a picture board's slot) rather than from a copy:
// a copy shared with the board would make the board copy the whole picture at its next drawing, at
// every step of a run, and converting it to a pixmap would copy it again.
#pragma once

#include <QImage>
#include <QLabel>
#include <QPoint>
#include <functional>

namespace tobrik {

class PictureView : public QLabel {
  Q_OBJECT

 public:
  explicit PictureView(QWidget* parent = nullptr);
  // Shows the picture, which must stay where it is while the view shows it; a picture changed in
  // place is shown anew by calling this again.
  void SetPicture(const QImage& picture);
  // Called before each painting: brings the picture shown up to date where its owner draws parts of
  // it only when they are looked at (the picture board's waiting lines).
  void SetBeforePaint(std::function<void()> beforePaint) { beforePaint_ = std::move(beforePaint); }
  // The picture shown (a null image before the first).
  const QImage& Shown() const { return picture_ ? *picture_ : none_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 signals:
  void Pressed(Qt::MouseButton button, QPoint pixel);
  // A left press and release on the picture.
  void Clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  const QImage* picture_ = nullptr;
  QImage none_;
  std::function<void()> beforePaint_;
  bool leftDown_ = false;
};

}  // namespace tobrik
