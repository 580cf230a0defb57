#include "ui/HelpWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace tobrik {

HelpWindow::HelpWindow(QWidget* parent, const QString& language)
    : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)), language_(language) {
  setWindowTitle(QStringLiteral("Tobrik - Ovládanie"));
  browser_->setOpenExternalLinks(true);
  auto* close = new QPushButton(QStringLiteral("Zavrieť"), this);
  connect(close, &QPushButton::clicked, this, &QWidget::hide);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(browser_);
  layout->addWidget(close, 0, Qt::AlignRight);
  resize(640, 560);
}

QString HelpWindow::FileFor(const QString& slovakPath, const QString& language) {
  if (language != QLatin1String("en")) return slovakPath;
  // tobrik.hlp -> tobrik.en.hlp, in the same folder.
  const QFileInfo slovak(slovakPath);
  const QString english = slovak.dir().filePath(slovak.completeBaseName() + QStringLiteral(".en.") + slovak.suffix());
  const QFileInfo found(english);
  return found.isFile() && found.isReadable() ? english : slovakPath;
}

bool HelpWindow::ShowContents(const QString& path) {
  const QString shown = FileFor(path, language_);
  QFile file(shown);
  if (!file.open(QIODevice::ReadOnly)) return false;
  file.close();
  slovakPath_ = path;
  browser_->setSource(QUrl::fromLocalFile(shown), QTextDocument::HtmlResource);
  browser_->scrollToAnchor(QStringLiteral("obsah"));
  show();
  raise();
  activateWindow();
  return true;
}

void HelpWindow::SetLanguage(const QString& language) {
  if (language == language_) return;
  language_ = language;
  if (isVisible() && !slovakPath_.isEmpty()) ShowContents(slovakPath_);
}

}  // namespace tobrik
