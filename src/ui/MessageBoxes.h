// The window's modal message boxes, all with an OK button. A modal box runs its own event loop, so
// timer events and serial-port events that fall due while it is open are still delivered.
// Tests switch to the auto-OK mode: every box is then answered with OK at once and recorded
// instead of being shown.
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

  static void SetAutoOk(bool on);
  static bool AutoOk();
  // The boxes answered in the auto-OK mode, oldest first.
  static const QList<Shown>& Recorded();
  static QStringList RecordedTexts();
  static void ClearRecorded();
};

}  // namespace tobrik
