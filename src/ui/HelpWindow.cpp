#include "ui/HelpWindow.h"

#include <QFile>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace tobrik {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
  setWindowTitle(QStringLiteral("Tobrik - Ovládanie"));
  browser_->setOpenExternalLinks(true);
  auto* close = new QPushButton(QStringLiteral("Zavrieť"), this);
  connect(close, &QPushButton::clicked, this, &QWidget::hide);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(browser_);
  layout->addWidget(close, 0, Qt::AlignRight);
  resize(640, 560);
}

bool HelpWindow::ShowContents(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  file.close();
  browser_->setSource(QUrl::fromLocalFile(path), QTextDocument::HtmlResource);
  browser_->scrollToAnchor(QStringLiteral("obsah"));
  show();
  raise();
  activateWindow();
  return true;
}

}  // namespace tobrik
