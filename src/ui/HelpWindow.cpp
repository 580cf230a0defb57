/*
 * Shows a local HTML help page in a text browser inside a separate window whose button only hides
 * it, so the same window serves again. ShowContents has FileFor pick the file for the current
 * language, loads it and remembers the path it was given, from which SetLanguage works out the
 * file anew. The help text follows SetLanguage, while the title and the button follow the
 * installed translator through changeEvent.
 */
#include "ui/HelpWindow.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace tobrik {

HelpWindow::HelpWindow(QWidget* parent, const QString& language)
    : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)), language_(language) {
  browser_->setOpenExternalLinks(true);
  close_ = new QPushButton(this);
  connect(close_, &QPushButton::clicked, this, &QWidget::hide);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(browser_);
  layout->addWidget(close_, 0, Qt::AlignRight);
  resize(640, 560);
  Retranslate();
}

void HelpWindow::Retranslate() {
  setWindowTitle(tr("Tobrik - Ovládanie"));
  close_->setText(tr("Zavrieť"));
}

void HelpWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QWidget::changeEvent(event);
}

QString HelpWindow::FileFor(const QString& slovakPath, const QString& language) {
  if (language == QLatin1String("sk")) return slovakPath;
  // tobrik.hlp -> tobrik.en.hlp (tobrik.LANGUAGE.hlp), in the same folder.
  const QFileInfo slovak(slovakPath);
  const QString english = slovak.dir().filePath(slovak.completeBaseName() + QLatin1Char('.') + language +
                                                QLatin1Char('.') + slovak.suffix());
  const QFileInfo found(english);
  return found.isFile() && found.isReadable() ? english : slovakPath;
}

bool HelpWindow::ShowContents(const QString& path) {
  const QString shown = FileFor(path, language_);
  QFile file(shown);
  // Opened only to learn whether it can be read: on failure the page on the screen and the
  // remembered path stay as they were.
  if (!file.open(QIODevice::ReadOnly)) return false;
  file.close();
  // The path as given is kept, not the one shown: from tobrik.en.hlp, FileFor would go on to look
  // for tobrik.en.en.hlp.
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
  // A hidden window only takes the new language; the next ShowContents applies it.
  if (isVisible() && !slovakPath_.isEmpty()) ShowContents(slovakPath_);
}

}  // namespace tobrik
