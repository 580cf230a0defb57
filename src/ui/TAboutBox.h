// The about box: a fixed dialog with the robot's photograph, the product name, the version, the
// team's lines and the licence. Created once, hidden; shown non-modally and hidden again by OK.
#pragma once

#include <QDialog>
#include <string>

class QLabel;
class QPushButton;
class QFrame;

namespace tobrik {

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  // pictureFolder holds "robotphoto.jpg"; without it the picture stays empty.
  explicit TAboutBox(const std::string& pictureFolder, QWidget* parent = nullptr);

  QFrame* Panel1;
  QLabel* ProgramIcon;
  QLabel* ProductName;
  QLabel* Version;
  QLabel* Copyright;
  QLabel* Years;
  QLabel* Comments;
  QPushButton* OKButton;

  void OKButtonClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Sets the box's texts in the installed language: at the start and at a language change.
  void Retranslate();
  // The photograph is read when the box first appears, not at the program's start.
  std::string photo_;
};

}  // namespace tobrik
