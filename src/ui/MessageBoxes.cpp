/*
 * Puts up modal notices and two-button questions, or settles them without showing anything. One
 * process-wide flag chooses between the two at the start of Show and Ask. With it set, both append
 * to one shared record, and Ask also takes its result from a queue that SetNextAnswer fills.
 */
#include "ui/MessageBoxes.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QQueue>

namespace tobrik {
namespace {
bool g_autoOk = false;
QList<MessageBoxes::Shown>& RecordedBoxes() {
  static QList<MessageBoxes::Shown> boxes;
  return boxes;
}
QQueue<bool>& Answers() {
  static QQueue<bool> answers;
  return answers;
}
}  // namespace

void MessageBoxes::Show(QWidget* parent, const QString& caption, const QString& text, Icon icon) {
  if (g_autoOk) {
    RecordedBoxes().append({caption, text, icon});
    return;
  }
  QMessageBox box(icon == Icon::Error ? QMessageBox::Critical : QMessageBox::NoIcon, caption, text, QMessageBox::Ok,
                  parent);
  box.setDefaultButton(QMessageBox::Ok);
  box.exec();
}

bool MessageBoxes::Ask(QWidget* parent, const QString& caption, const QString& text) {
  if (g_autoOk) {
    RecordedBoxes().append({caption, text, Icon::None});
    // The empty check comes first because dequeue needs an entry: with a single true queued, two
    // questions return true and then false.
    return !Answers().isEmpty() && Answers().dequeue();
  }
  QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, parent);
  QPushButton* yes = box.addButton(QCoreApplication::translate("tobrik::MessageBoxes", "Áno"), QMessageBox::YesRole);
  box.setDefaultButton(box.addButton(QCoreApplication::translate("tobrik::MessageBoxes", "Nie"), QMessageBox::NoRole));
  box.exec();
  // The buttons are custom ones, so the answer is told by comparing pointers; anything but the yes
  // button counts as no.
  return box.clickedButton() == yes;
}

void MessageBoxes::SetNextAnswer(bool yes) { Answers().enqueue(yes); }

void MessageBoxes::SetAutoOk(bool on) { g_autoOk = on; }
bool MessageBoxes::AutoOk() { return g_autoOk; }
const QList<MessageBoxes::Shown>& MessageBoxes::Recorded() { return RecordedBoxes(); }

QStringList MessageBoxes::RecordedTexts() {
  QStringList texts;
  for (const Shown& box : RecordedBoxes()) texts.append(box.text);
  return texts;
}

void MessageBoxes::ClearRecorded() {
  RecordedBoxes().clear();
  // Unused answers go too, so that they cannot settle later questions.
  Answers().clear();
}

}  // namespace tobrik
