#include "ui/ProgramOutputWindow.h"

#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace tobrik {
namespace {
// ---- texts --------------------------------------------------------------------------------------
constexpr const char* Title = QT_TRANSLATE_NOOP("tobrik::ProgramOutputWindow", "Výstup programu");
constexpr const char* ClearCaption = QT_TRANSLATE_NOOP("tobrik::ProgramOutputWindow", "Vymazať");
constexpr const char* Heading = QT_TRANSLATE_NOOP(
    "tobrik::ProgramOutputWindow", "Čo program metódy Vlastný program píše na štandardný chybový výstup:");

constexpr int FrameMilliseconds = 33;
// The smallest room beside or below the main window that the window takes, and what a window manager
// adds around a window (its title bar, its frame).
constexpr int MinimumWidth = 360;
constexpr int MinimumHeight = 160;
constexpr int Decoration = 30;
}  // namespace

QFont MonospaceFont() { return QFontDatabase::systemFont(QFontDatabase::FixedFont); }

ProgramOutputWindow::ProgramOutputWindow(QWidget* mainWindow) : QWidget(mainWindow, Qt::Tool), mainWindow_(mainWindow) {
  setObjectName(QStringLiteral("ProgramOutputWindow"));
  // It comes forward when its program writes, but the keys stay where the user types.
  setAttribute(Qt::WA_ShowWithoutActivating);
  auto* layout = new QVBoxLayout(this);
  heading_ = new QLabel(this);
  layout->addWidget(heading_);
  Text = new QPlainTextEdit(this);
  Text->setObjectName(QStringLiteral("ProgramOutputText"));
  Text->setReadOnly(true);
  Text->setLineWrapMode(QPlainTextEdit::NoWrap);  // long lines scroll sideways, and cost no layout
  Text->setMaximumBlockCount(MaxLines);
  Text->setFont(MonospaceFont());
  layout->addWidget(Text, 1);
  ClearButton = new QPushButton(this);
  ClearButton->setObjectName(QStringLiteral("ClearButton"));
  ClearButton->setAutoDefault(false);
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(ClearButton);
  layout->addLayout(row);
  resize(560, 300);
  Retranslate();

  frame_.setSingleShot(true);
  frame_.setInterval(FrameMilliseconds);
  connect(&frame_, &QTimer::timeout, this, &ProgramOutputWindow::Flush);
  connect(ClearButton, &QPushButton::clicked, this, &ProgramOutputWindow::Clear);
}

void ProgramOutputWindow::Retranslate() {
  setWindowTitle(tr(Title));
  heading_->setText(tr(Heading));
  ClearButton->setText(tr(ClearCaption));
}

void ProgramOutputWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QWidget::changeEvent(event);
}

void ProgramOutputWindow::AddLine(const QString& line) {
  pending_.append(line);
  // Only the newest lines are ever shown: a flood within one frame keeps no more than that.
  if (pending_.size() >= 2 * MaxLines) pending_.erase(pending_.begin(), pending_.end() - MaxLines);
  if (!frame_.isActive()) frame_.start();
}

void ProgramOutputWindow::Flush() {
  frame_.stop();
  if (pending_.isEmpty()) return;
  if (pending_.size() > MaxLines) pending_.erase(pending_.begin(), pending_.end() - MaxLines);
  Text->appendPlainText(pending_.join(QLatin1Char('\n')));
  pending_.clear();
  if (announce_ && !isVisible()) ShowBesideMainWindow();
  announce_ = false;
}

void ProgramOutputWindow::Clear() {
  frame_.stop();
  pending_.clear();
  Text->clear();
  announce_ = true;
}

QStringList ProgramOutputWindow::Lines() {
  Flush();
  const QString text = Text->toPlainText();
  return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void ProgramOutputWindow::hideEvent(QHideEvent* event) {
  // Closed by the user: the next line brings it back. (Hidden with a minimized main window: the same.)
  if (!event->spontaneous()) announce_ = true;
  QWidget::hideEvent(event);
}

void ProgramOutputWindow::ShowBesideMainWindow() {
  if (!placed_ && mainWindow_) {
    // Beside the main window where the screen has room for it, else below it, else over the main
    // window's lower right part, above its status bar; inside the screen in any case.
    const QRect main = mainWindow_->frameGeometry();
    QRect area = main;
    if (const QScreen* screen = mainWindow_->screen()) area = screen->availableGeometry();
    QPoint place;
    if (area.right() - main.right() >= MinimumWidth + Decoration) {
      resize(std::min(width(), area.right() - main.right() - Decoration), height());
      place = QPoint(main.right() + 1, main.bottom() - height() - Decoration);
    } else if (area.bottom() - main.bottom() >= MinimumHeight + Decoration) {
      resize(width(), std::min(height(), area.bottom() - main.bottom() - Decoration));
      place = QPoint(main.right() - width(), main.bottom() + 1);
    } else {
      place = QPoint(main.right() - width() - Decoration, main.bottom() - height() - 3 * Decoration);
    }
    place.setX(std::clamp(place.x(), area.left(), std::max(area.left(), area.right() - width())));
    place.setY(std::clamp(place.y(), area.top(), std::max(area.top(), area.bottom() - height() - Decoration)));
    move(place);
    placed_ = true;
  }
  show();
  raise();
}

}  // namespace tobrik
