// "Výstup programu": what the program of the method "Vlastný program" writes to its standard error,
// shown as it arrives, in a small window of its own beside the main window. It shows itself, without
// taking the focus, when a line arrives while it is hidden (the first line after a start, after it was
// closed or cleared), so that a student sees the program's own messages without looking for them. It
// keeps the newest MaxLines lines across runs and programs until "Vymazať". A program that floods its
// standard error costs one append a frame, never one a line.
#pragma once

#include <QStringList>
#include <QTimer>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class QFont;

namespace tobrik {

// A font whose characters are all as wide, for what programs write (columns of numbers line up).
QFont MonospaceFont();

class ProgramOutputWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr int MaxLines = 10000;

  // mainWindow: the window it stands beside and with which it is hidden and shown.
  explicit ProgramOutputWindow(QWidget* mainWindow);

  // One line of the program's standard error (without its LF); shown at the next frame.
  void AddLine(const QString& line);
  // Shows at once what waits for the next frame (the tests look at it).
  void Flush();
  // "Vymazať": the lines shown and waiting are gone.
  void Clear();
  // The lines shown, the waiting ones included.
  QStringList Lines();

  QPlainTextEdit* Text;
  QPushButton* ClearButton;

 protected:
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void ShowBesideMainWindow();
  // Sets the window's texts in the installed language: at the start and at a language change.
  void Retranslate();

  QWidget* mainWindow_;
  QLabel* heading_;
  QStringList pending_;
  QTimer frame_;
  bool announce_ = true;  // the next line shows the window
  bool placed_ = false;   // placed beside the main window once; the user's moves are kept afterwards
};

}  // namespace tobrik
