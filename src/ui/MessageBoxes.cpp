#include "ui/MessageBoxes.h"

#include <QMessageBox>

namespace tobrik {
namespace {
bool g_autoOk = false;
QList<MessageBoxes::Shown>& RecordedBoxes() {
  static QList<MessageBoxes::Shown> boxes;
  return boxes;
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

void MessageBoxes::SetAutoOk(bool on) { g_autoOk = on; }
bool MessageBoxes::AutoOk() { return g_autoOk; }
const QList<MessageBoxes::Shown>& MessageBoxes::Recorded() { return RecordedBoxes(); }

QStringList MessageBoxes::RecordedTexts() {
  QStringList texts;
  for (const Shown& box : RecordedBoxes()) texts.append(box.text);
  return texts;
}

void MessageBoxes::ClearRecorded() { RecordedBoxes().clear(); }

}  // namespace tobrik
