#include "ui/ProgramOutputWindow.h"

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
constexpr const char* Title = "Výstup programu";
constexpr const char* ClearCaption = "Vymazať";
constexpr const char* Heading = "Čo program metódy Vlastný program píše na štandardný chybový výstup:";

constexpr int FrameMilliseconds = 33;
}  // namespace

QFont MonospaceFont() { return QFontDatabase::systemFont(QFontDatabase::FixedFont); }

ProgramOutputWindow::ProgramOutputWindow(QWidget* mainWindow) : QWidget(mainWindow, Qt::Tool), mainWindow_(mainWindow) {
  setObjectName(QStringLiteral("ProgramOutputWindow"));
  setWindowTitle(QString::fromUtf8(Title));
  // It comes forward when its program writes, but the keys stay where the user types.
  setAttribute(Qt::WA_ShowWithoutActivating);
  auto* layout = new QVBoxLayout(this);
  auto* heading = new QLabel(QString::fromUtf8(Heading), this);
  layout->addWidget(heading);
  Text = new QPlainTextEdit(this);
  Text->setObjectName(QStringLiteral("ProgramOutputText"));
  Text->setReadOnly(true);
  Text->setLineWrapMode(QPlainTextEdit::NoWrap);  // long lines scroll sideways, and cost no layout
  Text->setMaximumBlockCount(MaxLines);
  Text->setFont(MonospaceFont());
  layout->addWidget(Text, 1);
  ClearButton = new QPushButton(QString::fromUtf8(ClearCaption), this);
  ClearButton->setObjectName(QStringLiteral("ClearButton"));
  ClearButton->setAutoDefault(false);
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(ClearButton);
  layout->addLayout(row);
  resize(560, 300);

  frame_.setSingleShot(true);
  frame_.setInterval(FrameMilliseconds);
  connect(&frame_, &QTimer::timeout, this, &ProgramOutputWindow::Flush);
  connect(ClearButton, &QPushButton::clicked, this, &ProgramOutputWindow::Clear);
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
    // At the main window's lower right corner, inside the screen, so that it covers little of the
    // window and is seen at once.
    const QRect main = mainWindow_->frameGeometry();
    QRect area = main;
    if (const QScreen* screen = mainWindow_->screen()) area = screen->availableGeometry();
    QPoint place(main.right() - width() + 40, main.bottom() - height() + 40);
    place.setX(std::clamp(place.x(), area.left(), std::max(area.left(), area.right() - width())));
    place.setY(std::clamp(place.y(), area.top(), std::max(area.top(), area.bottom() - height() - 30)));
    move(place);
    placed_ = true;
  }
  show();
  raise();
}

}  // namespace tobrik
