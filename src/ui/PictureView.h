// An image control of the window: shows a picture at its top-left corner and reports mouse presses
// (with the pixel) and clicks.
#pragma once

#include <QLabel>
#include <QPoint>

namespace tobrik {

class PictureView : public QLabel {
  Q_OBJECT

 public:
  explicit PictureView(QWidget* parent = nullptr);
  void SetPicture(const QImage& picture);

 signals:
  void Pressed(Qt::MouseButton button, QPoint pixel);
  // A left press and release on the picture.
  void Clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool leftDown_ = false;
};

}  // namespace tobrik
