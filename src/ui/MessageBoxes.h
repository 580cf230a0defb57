// The window's modal message boxes: notices with an OK button, and questions with Áno and Nie. A modal box runs its own
// event loop, so timer events and serial-port events that fall due while it is open are still delivered. Tests switch
// to the auto-OK mode: every box is then answered at once and recorded instead of being shown, a notice with OK and a
// question with the answer queued for it (Nie when none is).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace tobrik {

class MessageBoxes {
 public:
  enum class Icon { None, Error };
  struct Shown {
    QString caption;
    QString text;
    Icon icon;
  };

  // Shows a box and returns when the user has pressed OK (at once in the auto-OK mode).
  static void Show(QWidget* parent, const QString& caption, const QString& text, Icon icon);

  // Asks a question; true when the user answers Áno.
  static bool Ask(QWidget* parent, const QString& caption, const QString& text);
  // In the auto-OK mode, the answer to the next question. Answers queue up in order.
  static void SetNextAnswer(bool yes);

  static void SetAutoOk(bool on);
  static bool AutoOk();
  // The boxes answered in the auto-OK mode, oldest first.
  static const QList<Shown>& Recorded();
  static QStringList RecordedTexts();
  static void ClearRecorded();
};

}  // namespace tobrik
