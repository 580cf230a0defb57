#include "ui/FileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>
#include <deque>

namespace tobrik {
namespace {
std::deque<std::optional<QString>>& Answers() {
  static std::deque<std::optional<QString>> answers;
  return answers;
}
QList<FileDialogs::Request>& AskedRequests() {
  static QList<FileDialogs::Request> requests;
  return requests;
}

// A name without a suffix gets the default one, unless a file of exactly that name exists.
QString WithDefaultSuffix(const QString& path, const QString& suffix) {
  const QFileInfo info(path);
  if (path.isEmpty() || suffix.isEmpty() || !info.suffix().isEmpty() || info.isFile()) return path;
  return path + "." + suffix;
}
}  // namespace

QString FileDialogs::QtFilter(const std::string& classicFilter) {
  const QStringList parts = QString::fromStdString(classicFilter).split('|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i].trimmed();
    const QString patterns = QString(parts[i + 1]).replace(';', ' ').trimmed();
    // Qt takes the patterns from the parentheses of the description.
    if (!description.contains('(')) description += " (" + patterns + ")";
    filters.append(description);
  }
  return filters.join(";;");
}

std::optional<QString> FileDialogs::Ask(QWidget* parent, Mode mode, const QString& title,
                                        const std::string& classicFilter, const QString& defaultSuffix) {
  const QString filter = QtFilter(classicFilter);
  AskedRequests().append({mode, title, filter, defaultSuffix});
  if (!Answers().empty()) {
    std::optional<QString> answer = Answers().front();
    Answers().pop_front();
    if (answer) answer = WithDefaultSuffix(*answer, defaultSuffix);
    return answer;
  }
  QFileDialog dialog(parent, title);
  // Qt's own dialog follows the program's translations; a platform's native one would not.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(mode == Mode::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(mode == Mode::Open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setNameFilter(filter);
  dialog.setDefaultSuffix(defaultSuffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return WithDefaultSuffix(dialog.selectedFiles().first(), defaultSuffix);
}

void FileDialogs::SetNextFileName(std::optional<QString> path) { Answers().push_back(std::move(path)); }
void FileDialogs::ClearAnswers() { Answers().clear(); }
const QList<FileDialogs::Request>& FileDialogs::Requests() { return AskedRequests(); }
void FileDialogs::ClearRequests() { AskedRequests().clear(); }

}  // namespace tobrik
