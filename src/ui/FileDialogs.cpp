#include "ui/FileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QSplitter>
#include <QStringList>
#include <QTreeView>
#include <algorithm>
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

// Qt's dialog opens narrow, cutting the names, sizes and dates of its list. It opens in the detail
// view, as wide as its columns need (within the screen), each column as wide as its texts.
void FitColumns(QFileDialog& dialog) {
  dialog.setViewMode(QFileDialog::Detail);
  const QScreen* screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen();
  const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  dialog.resize(std::min(900, room.width() * 95 / 100), std::min(560, room.height() * 9 / 10));
  // The places at the left ("Computer", the home folder) get room for their names too.
  if (auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter")))
    splitter->setSizes({120, dialog.width() - 120});
  if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    QHeaderView* header = list->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);  // the name takes what the others leave
    for (int column = 1; column < header->count(); ++column)
      header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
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
  FitColumns(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return WithDefaultSuffix(dialog.selectedFiles().first(), defaultSuffix);
}

void FileDialogs::SetNextFileName(std::optional<QString> path) { Answers().push_back(std::move(path)); }
void FileDialogs::ClearAnswers() { Answers().clear(); }
const QList<FileDialogs::Request>& FileDialogs::Requests() { return AskedRequests(); }
void FileDialogs::ClearRequests() { AskedRequests().clear(); }

}  // namespace tobrik
