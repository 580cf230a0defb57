// The legend of the maze cells: seven rows of a cell picture and its name, and OK to hide it.
// Created once, hidden; shown non-modally.
#pragma once

#include <QWidget>
#include <array>
#include <string>

class QLabel;
class QPushButton;

namespace tobrik {

class TForm7 : public QWidget {
  Q_OBJECT

 public:
  // pictureFolder holds the cell pictures and the window icon "tobrik.png".
  explicit TForm7(const std::string& pictureFolder, QWidget* parent = nullptr);

  std::array<QLabel*, 7> Images{};
  std::array<QLabel*, 7> Labels{};
  QPushButton* Button1;

  void Button1Click();

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Sets the window's texts in the installed language: at the start and at a language change.
  void Retranslate();
  // The pictures and the icon are read when the window first appears, not at the program's start.
  std::string pictureFolder_;
};

}  // namespace tobrik
