#include "ui/TForm1.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSlider>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <cstring>

#include "control/Words.h"
#include "ui/Accessibility.h"
#include "ui/CommandLine.h"
#include "ui/FileDialogs.h"
#include "ui/HelpWindow.h"
#include "ui/MessageBoxes.h"
#include "ui/PictureView.h"
#include "ui/ProgramOutputWindow.h"
#include "ui/StepLogModel.h"
#include "ui/StepLogView.h"
#include "ui/StepReplayView.h"
#include "ui/TCompareForm.h"
#include "ui/TLearnForm.h"
#include "ui/TPortDialog.h"
#include "ui/TProgramDialog.h"
#include "ui/Translations.h"
#include "ui/WindowLanguage.h"
#include "world/DataFolder.h"
#include "world/WindowLayout.h"

namespace tobrik {
namespace {

TForm1::ComparisonWindowMaker comparisonWindowMaker = nullptr;
TForm1::ComparisonWindowMaker learningWindowMaker = nullptr;

constexpr Ctl Images[] = {Ctl::ProgressGraphImage, Ctl::ArrayImage, Ctl::ArrayModelImage, Ctl::SmallSituationImage,
                          Ctl::RobotImage};
constexpr Ctl Edits[] = {Ctl::ObstacleAmmountEdit, Ctl::XDestinationEdit, Ctl::YDestinationEdit};
constexpr int ModifyCountGap = 4;      // pixels between the modification label and its count
constexpr int FrameMilliseconds = 16;  // the shortest time between two paintings of the window
// While the model runs faster than that, the time between two updates of what the window shows: 30
// pictures a second show the run smoothly, and each costs the run a step or two.
constexpr int RunFrameMilliseconds = 33;

QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The lines of a plain text as the memo gives them back: none for an empty text.
std::vector<std::string> LinesOf(const QString& text) {
  std::vector<std::string> lines;
  if (text.isEmpty()) return lines;
  for (const QString& line : text.split(QLatin1Char('\n'))) lines.push_back(line.toStdString());
  return lines;
}

QString Joined(std::vector<std::string>::const_iterator begin, std::vector<std::string>::const_iterator end) {
  QStringList text;
  for (auto line = begin; line != end; ++line) text.append(Utf8(*line));
  return text.join(QLatin1Char('\n'));
}

QFont ArialFont(int pixels, bool bold = false) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// A 32 x 32 arrow for a direction button; angle 0 points up, 90 right and so on.
QIcon ArrowIcon(qreal angle) {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(16, 16);
  painter.rotate(angle);
  QPainterPath arrow;
  arrow.moveTo(0, -13);
  arrow.lineTo(12, 1);
  arrow.lineTo(5, 1);
  arrow.lineTo(5, 13);
  arrow.lineTo(-5, 13);
  arrow.lineTo(-5, 1);
  arrow.lineTo(-12, 1);
  arrow.closeSubpath();
  painter.setPen(QPen(QColor(20, 40, 90), 1.5));
  painter.setBrush(QColor(40, 110, 200));
  painter.drawPath(arrow);
  return QIcon(pixmap);
}

qreal ArrowAngle(Ctl c) {
  switch (c) {
    case Ctl::RightButton: return 90;
    case Ctl::DownButton: return 180;
    case Ctl::LeftButton: return 270;
    default: return 0;
  }
}

// The character a key press types, as the key-press handlers see it: Enter 13, Backspace 8, a
// printable character its code point; -1 for keys that type nothing (arrows, Tab, Delete, ...).
int CharacterCode(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete: return -1;
    default: break;
  }
  const QList<uint> code = event.text().toUcs4();
  return code.isEmpty() ? -1 : static_cast<int>(code.first());
}

// Keys that remove text from an edit field: Backspace and cut (Delete does not reach the handlers).
bool IsEditingKey(const QKeyEvent& event) {
  return event.key() == Qt::Key_Backspace || event.matches(QKeySequence::Cut);
}

// In the human test mode the four arrow keys steer the robot, whatever has the focus in the main
// window except an edit field (where they move the cursor). Each runs its direction button's click.
class ArrowKeySteering : public QObject {
 public:
  explicit ArrowKeySteering(TForm1* form) : QObject(form), form_(form) { qApp->installEventFilter(this); }
  ~ArrowKeySteering() override { qApp->removeEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !form_->core().settings.MazeHidden()) return false;
    // Only the key's first receiver: the focus widget, or the window itself when nothing has the focus.
    QWidget* focus = QApplication::focusWidget();
    if (watched != (focus ? static_cast<QObject*>(focus) : form_) || qobject_cast<QLineEdit*>(focus)) return false;
    if (!focus && !form_->isActiveWindow()) return false;
    if (focus && focus->window() != form_) return false;
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Up: form_->Click(Ctl::UpButton); return true;
      case Qt::Key_Right: form_->Click(Ctl::RightButton); return true;
      case Qt::Key_Down: form_->Click(Ctl::DownButton); return true;
      case Qt::Key_Left: form_->Click(Ctl::LeftButton); return true;
      default: return false;
    }
  }

 private:
  TForm1* form_;
};

// Draws a grid cell's text 2 pixels from its left edge, without padding or ellipsis, so that the
// narrow columns of the genotype table show their short texts whole.
class GridCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QVariant background = index.data(Qt::BackgroundRole);
    if (background.canConvert<QBrush>()) painter->fillRect(option.rect, background.value<QBrush>());
    painter->save();
    painter->setFont(option.font);
    painter->setPen(option.palette.color(QPalette::Active, QPalette::Text));
    const QString text = index.data(Qt::DisplayRole).toString();
    QRectF area = QRectF(option.rect).adjusted(2, 0, -1, 0);
    // A text wider than its cell (a count of five digits in a column of the genotype table) is
    // narrowed to fit rather than cut off.
    const qreal width = QFontMetricsF(option.font).horizontalAdvance(text);
    if (width > area.width() && area.width() > 0) {
      const qreal scale = area.width() / width;
      painter->translate(area.left(), 0);
      painter->scale(scale, 1);
      area = QRectF(0, area.top(), width, area.height());
    }
    painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter, text);
    painter->restore();
  }
};

}  // namespace

TForm1::TForm1(const WindowOptions& options, QWidget* parent)
    : QMainWindow(parent),
      board_(options.pictureFolder),
      core_(Ports{*this, board_, *this, *this, *this, program_}),
      serial_(options.portName) {
  core_.format.SetSeparator(options.decimalSeparator);
  core_.robot.SetReplyTimeLimit(options.replyTimeLimitSeconds * 1000);
  const QString icon = Utf8(options.pictureFolder + "/tobrik.png");
  // From a pixmap: a file name would make QIcon look through the icon engine plugins first.
  if (QFile::exists(icon)) setWindowIcon(QIcon(QPixmap(icon)));
  setFont(ArialFont(11));

  // The client area has a fixed size; the menu bar comes on top of it.
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  const WindowLayout layout;
  client->setFixedSize(layout.ClientWidth(), layout.ClientHeight());
  QPalette palette = client->palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::Button));
  client->setPalette(palette);
  client->setAutoFillBackground(true);
  setCentralWidget(client);

  BuildControls();
  BuildMenu();
  BuildStatusBar();
  replay_ = new StepReplayView(*this, options.pictureFolder);
  BuildTimeline();
  BuildLanguageMenu(*this);
  RetranslateWindow();
  accessibility_ = new Accessibility(*this);
  liveMemo_ = LinesOf(static_cast<QPlainTextEdit*>(Widget(Ctl::ExplanationMemo))->toPlainText());
  memoShown_ = liveMemo_.size();
  paintTimer_ = new QTimer(this);
  paintTimer_->setSingleShot(true);
  connect(paintTimer_, &QTimer::timeout, this,
          [this] { QCoreApplication::postEvent(this, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority); });
  frameTimer_ = new QTimer(this);
  frameTimer_->setSingleShot(true);
  connect(frameTimer_, &QTimer::timeout, this, [this] {
    // The frame is drawn at the end of the next step, where the countdown to the step after it
    // hides the drawing; without a step within another frame's time, now.
    if (!frameDue_) {
      frameDue_ = true;
      frameTimer_->start(RunFrameMilliseconds);
      // No step came to draw the frame's last pieces: they are drawn now.
      if (framePiece_ != FramePiece::None) {
        FlushDisplay();
        RefreshPictures();
      }
      return;
    }
    frameDue_ = false;
    FlushDisplay();
    RefreshPictures();
  });

  for (int i = 0; i < TimerCount; ++i) timers_[i] = new ClassicTimer(this);
  TimerOf(Timer::AutoStepTimerReal).SetInterval(5000);
  TimerOf(Timer::RealTimer).SetInterval(5000);
  TimerOf(Timer::ReleaseTimer).SetInterval(10000);
  TimerOf(Timer::ReleaseTimer).SetEnabled(true);

  ConnectHandlers();
  // The method's program: what it writes reaches the core as input, like the robot's bytes.
  program_.Output = [this](const std::string& bytes) { Guard([&] { core_.ProgramOutput(bytes); }); };
  program_.Ended = [this] { Guard([&] { core_.ProgramEnded(); }); };
  program_.TimeLimit = [this] { Guard([&] { core_.ProgramTimeLimit(); }); };
  // Its standard error is the user's to read, in a window of its own.
  programOutput_ = new ProgramOutputWindow(this);
  program_.ErrorLine = [this](const std::string& line) { programOutput_->AddLine(Utf8(line)); };
  // The program chosen at an earlier start or on the command line.
  programChoice_ = options.program.shown;
  if (!options.program.commandLine.empty())
    core_.ChooseProgram(options.program.commandLine, options.program.timeLimitMs, options.program.folder);
  move(29, 2);

  // The start-up in the window's language: the explanation and the notices are worded in it from
  // the first.
  if (options.language != Language()) SetLanguage(options.language);
  MarkLanguage(*this, Language());

  // The start-up: an error here leaves the constructor and the program does not start.
  core_.Construct(options.seed);
  FlushDisplay();
  RefreshPictures();
  core_.Open();
  FlushDisplay();
  RefreshPictures();
  RefreshLinkStatus();
}

TForm1::~TForm1() {
  // Nothing may reach the core once it is gone.
  for (ClassicTimer* timer : timers_) timer->OnTimer = nullptr;
  replyAlarm_->stop();
  serial_.OnReceived = nullptr;
  for (Ctl edit : Edits) widgets_[Index(edit)]->removeEventFilter(this);
}

void TForm1::BuildControls() {
  QWidget* client = centralWidget();
  const WindowLayout layout;
  for (int i = 0; i < ControlCount; ++i) {
    const Ctl c = static_cast<Ctl>(i);
    const ControlInfo& info = Info(c);
    if (info.kind == Kind::Menu || info.kind == Kind::MenuItem) continue;
    QWidget* parent = info.parent == Ctl::None ? client : widgets_[Index(info.parent)];
    const QString caption = Utf8(info.caption);
    QWidget* widget = nullptr;
    switch (info.kind) {
      case Kind::Image: {
        auto* view = new PictureView(parent);
        view->SetPicture(board_.Picture(c));
        view->SetBeforePaint([this, c] { board_.Settle(c); });
        widget = view;
        break;
      }
      case Kind::Label: widget = new QLabel(caption, parent); break;
      case Kind::ListView: {
        auto* list = new StepLogView(parent);
        logModel_ = new StepLogModel({}, list);
        list->setModel(logModel_);
        list->setRootIsDecorated(false);
        list->setItemsExpandable(false);
        list->setUniformRowHeights(true);
        list->setAllColumnsShowFocus(true);
        list->header()->setStretchLastSection(false);
        list->header()->setSectionsMovable(false);
        const int widths[4] = {34, 48, 50, 70};  // "Situácia" keeps a list column's default width
        for (int column = 0; column < 4; ++column) list->header()->resizeSection(column, widths[column]);
        widget = list;
        break;
      }
      case Kind::Button: {
        auto* button = new QPushButton(caption, parent);
        button->setAutoDefault(false);
        if (const std::string_view hint = HintOf(c); !hint.empty()) {
          button->setToolTip(Utf8(hint));
          button->setIcon(ArrowIcon(ArrowAngle(c)));
          button->setIconSize(QSize(32, 32));
        }
        widget = button;
        break;
      }
      case Kind::Memo: {
        auto* memo = new QPlainTextEdit(parent);
        memo->setReadOnly(true);
        memo->setFont(ArialFont(9));
        memo->setPlainText(caption);
        widget = memo;
        break;
      }
      case Kind::Radio: {
        // The core keeps each group exclusive, so Qt must not do it on its own.
        auto* radio = new QRadioButton(caption, parent);
        radio->setAutoExclusive(false);
        radio->setChecked(info.checked);
        widget = radio;
        break;
      }
      case Kind::Check: {
        auto* check = new QCheckBox(caption, parent);
        check->setChecked(info.checked);
        widget = check;
        break;
      }
      case Kind::Track: {
        auto* track = new QSlider(Qt::Horizontal, parent);
        track->setRange(10, 5000);
        track->setValue(caption.toInt());
        track->setSingleStep(2);
        track->setPageStep(100);
        track->setTickInterval(5000);
        track->setTickPosition(QSlider::TicksBelow);
        widget = track;
        break;
      }
      case Kind::Group: widget = new QGroupBox(caption, parent); break;
      case Kind::Grid: {
        const bool genotype = c == Ctl::GenotypeGrid;
        auto* grid = new QTableWidget(genotype ? 4 : 13, genotype ? 33 : 13, parent);
        grid->horizontalHeader()->hide();
        grid->verticalHeader()->hide();
        for (QHeaderView* header : {grid->horizontalHeader(), grid->verticalHeader()}) {
          header->setMinimumSectionSize(1);
          header->setSectionResizeMode(QHeaderView::Fixed);
        }
        // A section holds the cell and its grid line.
        grid->horizontalHeader()->setDefaultSectionSize(genotype ? 22 : 15);
        grid->verticalHeader()->setDefaultSectionSize(genotype ? 13 : 15);
        grid->setItemDelegate(new GridCellDelegate(grid));
        grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setSelectionMode(QAbstractItemView::NoSelection);
        grid->setFocusPolicy(Qt::NoFocus);
        grid->setFont(genotype ? ArialFont(8, true) : ArialFont(7));
        // A display-only grid: disabled, but its numbers stay as legible as in an enabled one.
        QPalette palette = grid->palette();
        palette.setColor(QPalette::Disabled, QPalette::Text, palette.color(QPalette::Active, QPalette::Text));
        palette.setColor(QPalette::Disabled, QPalette::Base, palette.color(QPalette::Active, QPalette::Base));
        grid->setPalette(palette);
        if (genotype) grid->setEnabled(false);
        widget = grid;
        break;
      }
      case Kind::Edit: widget = new QLineEdit(caption, parent); break;
      case Kind::ListBox: widget = new QListWidget(parent); break;
      case Kind::Menu:
      case Kind::MenuItem: break;
    }
    widget->setObjectName(Utf8(info.name));
    const Rect place = layout.Place(c);
    if (place.width > 0 && place.height > 0) {
      widget->setGeometry(place.left, place.top, place.width, place.height);
      // The indicator of a radio button or check box takes a few pixels more here than the captions
      // were sized for; the control grows to the right rather than cutting its caption.
      if ((info.kind == Kind::Radio || info.kind == Kind::Check) && widget->sizeHint().width() > place.width)
        widget->resize(widget->sizeHint().width(), place.height);
    } else {
      widget->adjustSize();
      widget->move(place.left, place.top);
    }
    widgets_[i] = widget;
    visible_[i] = info.visible;
    if (!info.visible) widget->hide();
  }
  const QWidget* code = widgets_[Index(Ctl::CodeLabel)];
  codeLabelRight_ = code->x() + code->width();
  AdjustLabel(Ctl::ModifyAmmountLabel);
  for (int i = 0; i < ControlCount; ++i)
    if (widgets_[i]) builtPlaces_[i] = widgets_[i]->geometry();
}

// The places of the control table were made for the Slovak captions; another language's may be
// longer. A control whose caption does not fit grows to the right, and whatever stands to its right
// in the same row (overlapping it in height, in the same parent) moves along as far as it must, a
// group box growing first to hold its own controls. Every control starts from the place it was built
// at, so the Slovak captions, which fit, leave every control exactly there.
void TForm1::FitCaptions() {
  constexpr int ButtonPadding = 4;  // the least room beside a button's caption
  constexpr int GrownPadding = 10;  // the room a button grown for its caption gets
  constexpr int MaxGap = 6;         // a control pushed along keeps at most this gap
  std::array<QRect, ControlCount> place = builtPlaces_;
  // The width each control needs for its own caption.
  for (int i = 0; i < ControlCount; ++i) {
    QWidget* w = widgets_[i];
    if (!w) continue;
    switch (Info(static_cast<Ctl>(i)).kind) {
      case Kind::Button: {
        const auto* button = static_cast<QAbstractButton*>(w);
        const int text = button->fontMetrics().horizontalAdvance(Accessibility::WithoutMnemonic(button->text()));
        if (text + ButtonPadding > place[i].width()) place[i].setWidth(text + GrownPadding);
        break;
      }
      case Kind::Label:
      case Kind::Radio:
      case Kind::Check: place[i].setWidth(std::max(place[i].width(), w->sizeHint().width())); break;
      default: break;
    }
  }
  // The pictures have no caption and stand where the run puts them (the robot moves on its map).
  // Controls hidden at the start count as well: the run shows some of them.
  auto placed = [&](int i) { return widgets_[i] && Info(static_cast<Ctl>(i)).kind != Kind::Image; };
  // The controls of one parent, left to right: each moves right of every control that stood wholly
  // left of it in its row and now reaches into its place.
  auto flow = [&](const QWidget* parent) {
    std::vector<int> children;
    for (int i = 0; i < ControlCount; ++i)
      if (placed(i) && widgets_[i]->parentWidget() == parent) children.push_back(i);
    std::stable_sort(children.begin(), children.end(),
                     [&](int a, int b) { return builtPlaces_[a].left() < builtPlaces_[b].left(); });
    for (size_t k = 0; k < children.size(); ++k) {
      const int b = children[k];
      const QRect& was = builtPlaces_[b];
      int left = was.left();
      for (size_t j = 0; j < k; ++j) {
        const int a = children[j];
        const QRect& before = builtPlaces_[a];
        const bool sameRow = before.top() <= was.bottom() && was.top() <= before.bottom();
        if (!sameRow || before.right() >= was.left()) continue;
        const int gap = std::min(was.left() - before.right() - 1, MaxGap);
        left = std::max(left, place[a].right() + 1 + gap);
      }
      place[b].moveLeft(left);
    }
  };
  // The group boxes first: each holds its controls with the margin it had on the right.
  for (int g = 0; g < ControlCount; ++g) {
    if (!widgets_[g] || Info(static_cast<Ctl>(g)).kind != Kind::Group) continue;
    flow(widgets_[g]);
    int builtRight = 0, right = 0;
    for (int i = 0; i < ControlCount; ++i)
      if (placed(i) && widgets_[i]->parentWidget() == widgets_[g]) {
        builtRight = std::max(builtRight, builtPlaces_[i].right() + 1);
        right = std::max(right, place[i].right() + 1);
      }
    const int margin = std::min(builtPlaces_[g].width() - builtRight, 8);
    place[g].setWidth(std::max(builtPlaces_[g].width(), right + margin));
  }
  flow(centralWidget());
  for (int i = 0; i < ControlCount; ++i)
    if (placed(i) && widgets_[i]->geometry() != place[i]) widgets_[i]->setGeometry(place[i]);
  // The labels placed by their text keep their own rule.
  AdjustLabel(Ctl::CodeLabel);
  AdjustLabel(Ctl::ModifyAmmountLabel);
}

void TForm1::BuildMenu() {
  for (int i = 0; i < ControlCount; ++i) {
    const Ctl c = static_cast<Ctl>(i);
    const ControlInfo& info = Info(c);
    const QString caption = Utf8(info.caption);
    if (info.kind == Kind::Menu) {
      QMenu* menu =
          info.parent == Ctl::None ? menuBar()->addMenu(caption) : menus_[Index(info.parent)]->addMenu(caption);
      menu->setObjectName(Utf8(info.name));
      menus_[i] = menu;
    } else if (info.kind == Kind::MenuItem) {
      QAction* action = menus_[Index(info.parent)]->addAction(caption);
      action->setObjectName(Utf8(info.name));
      actions_[i] = action;
    } else {
      continue;
    }
    visible_[i] = info.visible;
  }
}

void TForm1::BuildStatusBar() {
  // Under the client area: the window grows by the bar's height and the controls stay where they are.
  // The text never widens the window; a long one is cut at the right edge and shown whole as a hint.
  QStatusBar* bar = statusBar();
  bar->setSizeGripEnabled(false);
  // First, while it lasts, how long an answer of the method's program has been awaited: on the left,
  // where it is seen, and pushing the robot line's status aside rather than covering it.
  programStatus_ = new QLabel(bar);
  programStatus_->setObjectName(QStringLiteral("ProgramStatus"));
  programStatus_->hide();
  bar->addWidget(programStatus_);
  programWait_ = new QTimer(this);
  programWait_->setSingleShot(true);
  connect(programWait_, &QTimer::timeout, this, &TForm1::RefreshProgramStatus);
  linkStatus_ = new QLabel(bar);
  linkStatus_->setObjectName(QStringLiteral("LinkStatus"));
  linkStatus_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  bar->addWidget(linkStatus_, 1);
  // On the right, the file last written, until the next one or for ten seconds.
  savedStatus_ = new QLabel(bar);
  savedStatus_->setObjectName(QStringLiteral("SavedStatus"));
  bar->addPermanentWidget(savedStatus_);
  savedTimeout_ = new QTimer(this);
  savedTimeout_->setSingleShot(true);
  savedTimeout_->setInterval(10000);
  connect(savedTimeout_, &QTimer::timeout, savedStatus_, [this] {
    savedStatus_->clear();
    savedStatus_->setToolTip({});
  });
  // The seconds waited for a reply, and a device that went away, show without any event of the line;
  // a device that went away is looked for again at the same pace, and its port opened when it is back.
  clock_.start();
  auto* refresh = new QTimer(this);
  connect(refresh, &QTimer::timeout, this, [this] {
    if (serial_.DeviceGone())
      Guard([&] { core_.RetryGonePort(); });
    else
      RefreshLinkStatus();
  });
  refresh->start(1000);
  replyAlarm_ = new QTimer(this);
  replyAlarm_->setSingleShot(true);
  replyAlarm_->setTimerType(Qt::PreciseTimer);
  connect(replyAlarm_, &QTimer::timeout, this, [this] { Guard([&] { core_.OnReplyAlarm(); }); });
}

void TForm1::RefreshLinkStatus() {
  const QString text = Utf8(core_.robot.LinkStatusLine(LinkWordsOf(core_.language())));
  if (linkStatus_->text() == text) return;
  linkStatus_->setText(text);
  linkStatus_->setToolTip(text);
}

void TForm1::RefreshProgramStatus() {
  const std::optional<int> waited = core_.AwaitingProgram() ? program_.AwaitedMilliseconds() : std::optional<int>();
  if (!waited) {
    programWait_->stop();
    if (!programStatus_->text().isEmpty()) {
      programStatus_->clear();
      programStatus_->hide();
    }
    return;
  }
  // Said after the first second, and then every second, in whole seconds waited.
  const int seconds = *waited / 1000;
  const QString text = seconds > 0 ? Utf8(core_.Words(msg::AwaitingProgram(seconds))) : QString();
  if (programStatus_->text() != text) {
    programStatus_->setText(text);
    programStatus_->setVisible(!text.isEmpty());
  }
  programWait_->start(1000 - *waited % 1000);
}

void TForm1::ConnectHandlers() {
  // Every button, radio button, check box and menu item of the control table is a click for the
  // core, which knows what it does (a check box's tick and a radio button's selection are the core's
  // settings: the widget has changed already and the core's mirroring finds it as it should be).
  for (int i = 0; i < ControlCount; ++i) {
    const Ctl c = static_cast<Ctl>(i);
    const Kind kind = Info(c).kind;
    if (kind != Kind::Button && kind != Kind::Radio && kind != Kind::Check && kind != Kind::MenuItem) continue;
    // A check box only changes a setting: it leaves a step looked at in the replay where it is.
    const auto handler = [this, c, kind] {
      if (kind == Kind::Check)
        core_.Click(c);
      else
        Click(c);
    };
    if (QAction* action = Action(c))
      connect(action, &QAction::triggered, this, handler);
    else if (auto* button = qobject_cast<QAbstractButton*>(Widget(c)))
      connect(button, &QAbstractButton::clicked, this, handler);
  }
  // The texts of the number fields and the speed are the core's settings too: each change the person
  // makes reaches it at once (the core's own writings come back unchanged and change nothing).
  for (Ctl edit : Edits)
    connect(static_cast<QLineEdit*>(Widget(edit)), &QLineEdit::textChanged, this,
            [this, edit](const QString& text) { core_.EditField(edit, text.toStdString()); });
  connect(static_cast<QSlider*>(Widget(Ctl::AutoStepSpeedTrack)), &QSlider::valueChanged, this,
          [this](int position) { core_.MoveTrack(position); });

  auto* maze = static_cast<PictureView*>(Widget(Ctl::ArrayModelImage));
  connect(maze, &PictureView::Pressed, this, [this](Qt::MouseButton button, QPoint pixel) {
    std::optional<MouseButton> pressed;
    if (button == Qt::LeftButton)
      pressed = MouseButton::Left;
    else if (button == Qt::RightButton)
      pressed = MouseButton::Right;
    else if (button == Qt::MiddleButton)
      pressed = MouseButton::Middle;
    if (pressed) Act([&] { core_.PressOnMaze(*pressed, pixel.x(), pixel.y()); });
  });
  auto* graph = static_cast<PictureView*>(Widget(Ctl::ProgressGraphImage));
  connect(graph, &PictureView::Clicked, this, [this] { Click(Ctl::ProgressGraphImage); });

  // A row of the step log, chosen with the mouse or the keys, shows its step; Esc or the button
  // returns to the live run.
  auto* log = static_cast<QTreeView*>(Widget(Ctl::LogListView));
  const auto showRow = [this](const QModelIndex& row) {
    if (row.isValid()) ShowStep(logModel_->Text(row.row(), 0).toInt());
  };
  connect(log, &QTreeView::clicked, this, showRow);
  connect(log->selectionModel(), &QItemSelectionModel::currentChanged, this, showRow);
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &TForm1::ShowLive);
  connect(replay_, &StepReplayView::BackToLive, this, &TForm1::ShowLive);

  for (Ctl edit : Edits) Widget(edit)->installEventFilter(this);
  new ArrowKeySteering(this);

  for (int t = 0; t < TimerCount; ++t)
    TimerOf(static_cast<Timer>(t)).OnTimer = [this, t] { Guard([&] { core_.OnTimer(static_cast<Timer>(t)); }); };
  serial_.OnReceived = [this](int count) { Guard([&] { core_.BytesArrived(count); }); };
}

bool TForm1::event(QEvent* event) {
  // The widgets keep what they are to show; a painting asked for within a frame of the last one is
  // put off to the frame's end, and then paints everything that changed meanwhile at once.
  if (event->type() == QEvent::UpdateRequest) {
    if (paintingPiece_) {
      lastPaint_.start();
      return QMainWindow::event(event);
    }
    // In a run at the fastest speed only the frames' pieces paint: what asks to be painted meanwhile
    // is painted with the next frame.
    if (framePiece_ != FramePiece::None || frameTimer_->isActive()) {
      paintHeld_ = true;
      return true;
    }
    if (lastPaint_.isValid() && lastPaint_.elapsed() < FrameMilliseconds) {
      if (!paintTimer_->isActive()) paintTimer_->start(static_cast<int>(FrameMilliseconds - lastPaint_.elapsed()));
      return true;
    }
    paintTimer_->stop();
    lastPaint_.start();
  }
  return QMainWindow::event(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  Ctl edit = Ctl::None;
  for (Ctl c : Edits)
    if (watched == Widget(c)) edit = c;
  if (edit == Ctl::None) return QMainWindow::eventFilter(watched, event);

  if (event->type() == QEvent::KeyPress) {
    // The handler sees the character before the field does, and may discard it (key 0).
    const int typed = CharacterCode(*static_cast<QKeyEvent*>(event));
    if (typed < 0) return false;
    int key = typed;
    const bool completed = Act([&] { core_.KeyInField(edit, key); });
    // A handler that fails (the field holds no number) discards the key, except the keys that edit
    // the field, so that the user can always correct it.
    if (!completed) return !IsEditingKey(*static_cast<QKeyEvent*>(event));
    if (key == 0 || key == 13) return true;  // nothing to insert
    if (key != typed) {
      const char32_t replacement = static_cast<char32_t>(key);
      static_cast<QLineEdit*>(Widget(edit))->insert(QString::fromUcs4(&replacement, 1));
      return true;
    }
    return false;  // the field inserts the character itself
  }
  if (event->type() == QEvent::FocusOut) {
    // Another window coming forward (a message box, a menu) is not leaving the field.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
    Act([&] { core_.LeaveField(edit); });
  }
  return false;
}

void TForm1::closeEvent(QCloseEvent* event) {
  Guard([&] { core_.Close(); });
  // A trial of "Vyskúšať" still waiting ends with the dialog.
  if (programDialog_ && programDialog_->isVisible()) programDialog_->reject();
  for (QWidget* window :
       {aboutBox_.data(), legend_.data(), static_cast<QWidget*>(help_), static_cast<QWidget*>(comparison_.data()),
        static_cast<QWidget*>(programOutput_), static_cast<QWidget*>(learning_.data())})
    if (window) window->hide();
  event->accept();
}

void TForm1::SetSecondaryWindows(QWidget* aboutBox, QWidget* legend) {
  aboutBox_ = aboutBox;
  legend_ = legend;
}

TCompareForm* TForm1::ComparisonWindow() const { return static_cast<TCompareForm*>(comparison_.data()); }

void TForm1::SetComparisonWindowMaker(ComparisonWindowMaker maker) { comparisonWindowMaker = maker; }

TLearnForm* TForm1::LearningWindow() const { return static_cast<TLearnForm*>(learning_.data()); }

void TForm1::SetLearningWindowMaker(ComparisonWindowMaker maker) { learningWindowMaker = maker; }

QWidget* TForm1::MakeModuleWindow(ComparisonWindowMaker linked, const char* entry, const char* title) {
  if (linked) return linked(this);
  const QString folder = QCoreApplication::applicationDirPath();
  QString path = folder + QStringLiteral("/tobrik-compare.so");
  if (!QFile::exists(path)) path = folder + QStringLiteral("/" TOBRIK_MODULE_FOLDER "/tobrik-compare.so");
  QLibrary module(path);
  const auto make = reinterpret_cast<ComparisonWindowMaker>(module.resolve(entry));
  if (!make) throw PlatformError(msg::ModuleNotLoaded(QFile::encodeName(path).toStdString(), title));
  return make(this);
}

void TForm1::ShowError(const std::string& text) {
  FlushDisplay();
  MessageBoxes::Show(this, ApplicationTitle, Utf8(text), MessageBoxes::Icon::Error);
}

void TForm1::RefreshPictures() {
  const bool replaying = replay_ && replay_->Showing();
  for (size_t i = 0; i < std::size(Images); ++i) {
    const Ctl image = Images[i];
    // A step looked at keeps its pictures; the live ones stay marked as changed until the return.
    if (replaying && StepReplayView::Covers(image)) continue;
    if (board_.TakeChanged(image) || frameCopyShown_[i])
      ShowPicture(image, board_.Picture(image), board_.RobotPosition());
  }
  accessibility_->PicturesShown();
}

void TForm1::RefreshFramePictures() {
  // The views paint their pictures from the board, which the next steps draw on before the frame's
  // painting: they show copies taken now instead, the pixels copied into last frame's copies.
  static_assert(std::size(Images) == std::tuple_size_v<decltype(frameCopies_)>);
  const bool replaying = replay_ && replay_->Showing();
  for (size_t i = 0; i < std::size(Images); ++i) {
    const Ctl image = Images[i];
    if (replaying && StepReplayView::Covers(image)) continue;
    if (!board_.TakeChanged(image) && frameCopyShown_[i]) continue;
    const QImage& picture = board_.Picture(image);
    QImage& copy = frameCopies_[i];
    if (!copy.isNull() && copy.size() == picture.size() && copy.format() == picture.format() &&
        copy.bytesPerLine() == picture.bytesPerLine() && picture.colorCount() == 0)
      std::memcpy(copy.bits(), picture.constBits(), static_cast<size_t>(picture.sizeInBytes()));
    else
      copy = picture.copy();
    ShowPicture(image, copy, board_.RobotPosition());
    frameCopyShown_[i] = true;
  }
  accessibility_->PicturesShown();
}

void TForm1::ShowPicture(Ctl image, const QImage& picture, QPoint robotPosition) {
  for (size_t i = 0; i < std::size(Images); ++i)
    if (Images[i] == image) frameCopyShown_[i] = false;
  static_cast<PictureView*>(Widget(image))->SetPicture(picture);
  if (image == Ctl::RobotImage) Widget(image)->move(robotPosition);
}

void TForm1::ShowLivePictures() {
  for (Ctl image : StepReplayView::Pictures) {
    board_.TakeChanged(image);
    ShowPicture(image, board_.Picture(image), board_.RobotPosition());
  }
}

void TForm1::ShowStep(int step) {
  // The rows that wait are written first, but they do not scroll the log: the row just chosen (this
  // may run in the middle of the log's own handling of the mouse press) stays under the pointer.
  choosingStep_ = true;
  FlushDisplay();
  choosingStep_ = false;
  core_.history.View(step);
  SyncReplay();
  UpdateTimeline();
}

void TForm1::ShowLive() {
  FlushDisplay();
  core_.history.Live();
  SyncReplay();
  UpdateTimeline();
}

void TForm1::BuildTimeline() {
  const Rect place = WindowLayout().Timeline();
  timeline_ = new QSlider(Qt::Horizontal, centralWidget());
  timeline_->setObjectName(QStringLiteral("RunTimeline"));
  timeline_->setGeometry(place.left, place.top, place.width, place.height);
  timeline_->setRange(0, 0);
  timeline_->setSingleStep(1);
  timeline_->setPageStep(10);
  timeline_->setFocusPolicy(Qt::StrongFocus);
  connect(timeline_, &QSlider::valueChanged, this, [this](int value) {
    if (!timelineWritten_) TimelineMoved(value);
  });
  UpdateTimeline();
}

void TForm1::UpdateTimeline() {
  if (!timeline_ || timelineMoving_) return;
  const std::vector<StepView>& steps = core_.history.Steps();
  const int last = steps.empty() ? 0 : steps.back().fields.StepCount;
  const StepView* shown = core_.history.Shown();
  const int value = shown ? shown->fields.StepCount : last;
  if (timeline_->maximum() == last && timeline_->value() == value && timelineStep_ == value) return;
  timelineWritten_ = true;
  timeline_->setRange(0, last);
  timeline_->setValue(value);
  timelineWritten_ = false;
  timelineStep_ = value;
  const QString name = tr("Časová os behu: krok %1").arg(value);
  timeline_->setToolTip(name);
  timeline_->setAccessibleName(name);
}

void TForm1::TimelineMoved(int value) {
  // The far right end is the live run; any other place, its step as its log row shows it.
  timelineMoving_ = true;
  if (value >= timeline_->maximum()) {
    ShowLive();
  } else {
    ShowStep(value);
    ChooseLogRow(value);
  }
  timelineMoving_ = false;
  UpdateTimeline();
}

void TForm1::ChooseLogRow(int step) {
  auto* log = static_cast<StepLogView*>(Widget(Ctl::LogListView));
  // Row r holds step r + 1, unless the log was cut short; then the row whose step it is.
  int row = step - 1;
  if (row < 0 || row >= logModel_->rowCount() || logModel_->Text(row, 0).toInt() != step) {
    row = -1;
    for (int r = 0; r < logModel_->rowCount() && step > 0; ++r)
      if (logModel_->Text(r, 0).toInt() == step) row = r;
  }
  if (row < 0) {
    log->setCurrentIndex(QModelIndex());
    log->clearSelection();
    return;
  }
  const QModelIndex index = logModel_->index(row, 0);
  log->setCurrentIndex(index);
  log->scrollTo(index);
}

void TForm1::OpenFile(const QString& path) {
  // Named whole, as a file dialog answers.
  const std::string file = QFile::encodeName(QFileInfo(path).absoluteFilePath()).toStdString();
  Ctl item = Ctl::None;
  switch (TypeOfFile(file)) {
    case FileType::Run: item = Ctl::Otvorbeh1; break;
    case FileType::Maze: item = Ctl::Nahrajbludisko1; break;
    case FileType::Genotype: item = Ctl::Nahrajgenotyp1; break;
    // Said by the window itself: no run has anything to do with it.
    case FileType::Missing: return Notify(msg::FileToOpenMissing(file));
    case FileType::Unknown: return Notify(msg::FileToOpenUnknown(file));
  }
  givenFile_ = file;
  Click(item);
  givenFile_.reset();
}

void TForm1::SyncReplay() {
  if (!replay_) return;
  if (const StepView* step = core_.history.Shown())
    replay_->Show(*step, core_.S.StepCount, core_.format);
  else if (replay_->Showing()) {
    replay_->Hide();
    // The row of the step looked at is no longer chosen: choosing it again shows it again.
    auto* log = static_cast<StepLogView*>(Widget(Ctl::LogListView));
    log->setCurrentIndex(QModelIndex());
    log->clearSelection();
    // Back in the live run, the log follows its newest rows again.
    if (logScrollHeld_) log->ShowNewest();
    logScrollHeld_ = false;
  }
  if (accessibility_) accessibility_->PicturesShown();
}

void TForm1::AdjustLabel(Ctl c) {
  QWidget* label = Widget(c);
  label->adjustSize();
  if (c == Ctl::CodeLabel) label->move(codeLabelRight_ - label->width(), label->y());
  if (c == Ctl::ModifyAmmountLabel) {
    // The count keeps a gap after "Genotyp bol modifikovaný", whose text may reach its position.
    const QWidget* info = Widget(Ctl::GenotypeModifyInfoLabel);
    label->move(std::max(Info(c).left, info->x() + info->width() + ModifyCountGap), label->y());
  }
}

// ---- Form: controls --------------------------------------------------------------------------------

std::string TForm1::Text(Ctl c) const {
  // While a step of the run shows, the controls that show it keep the live run's texts aside.
  if (replay_ && replay_->Showing() && StepReplayView::Covers(c)) return replay_->KeptText(c);
  return WidgetText(c);
}

std::string TForm1::WidgetText(Ctl c) const {
  if (const auto& pending = pendingTexts_[Index(c)]) return *pending;
  switch (Info(c).kind) {
    case Kind::Label: return static_cast<QLabel*>(Widget(c))->text().toStdString();
    case Kind::Button:
    case Kind::Radio:
    case Kind::Check: return static_cast<QAbstractButton*>(Widget(c))->text().toStdString();
    case Kind::Group: return static_cast<QGroupBox*>(Widget(c))->title().toStdString();
    case Kind::Edit: return static_cast<QLineEdit*>(Widget(c))->text().toStdString();
    case Kind::Memo: return Joined(liveMemo_.begin(), liveMemo_.end()).toStdString();
    case Kind::Track: return std::to_string(static_cast<QSlider*>(Widget(c))->value());
    // The captions as the control table has them, without the window's mnemonics.
    case Kind::Menu: return Accessibility::WithoutMnemonic(Menu(c)->title()).toStdString();
    case Kind::MenuItem: return Accessibility::WithoutMnemonic(Action(c)->text()).toStdString();
    default: return {};
  }
}

void TForm1::SetText(Ctl c, const std::string& text) {
  if (replay_ && replay_->Showing() && StepReplayView::Covers(c)) return replay_->KeepText(c, text);
  if (Info(c).kind == Kind::Label) {
    // Written by FlushDisplay, in the order of the last writing.
    auto& pending = pendingTexts_[Index(c)];
    if (pending) pendingOrder_.erase(std::find(pendingOrder_.begin(), pendingOrder_.end(), c));
    pending = text;
    pendingOrder_.push_back(c);
    return;
  }
  WriteText(c, text);
}

void TForm1::WriteText(Ctl c, const std::string& text) {
  const QString value = Utf8(text);
  switch (Info(c).kind) {
    case Kind::Label: {
      // The same text again changes nothing, not even the label's size.
      auto* label = static_cast<QLabel*>(Widget(c));
      if (label->text() == value) break;
      label->setText(value);
      AdjustLabel(c);
      break;
    }
    case Kind::Button: static_cast<QAbstractButton*>(Widget(c))->setText(value); break;
    case Kind::Radio:
    case Kind::Check: {
      auto* button = static_cast<QAbstractButton*>(Widget(c));
      button->setText(value);
      // As at the start: a caption longer than its place (another language's) widens the control.
      if (const Rect place = WindowLayout().Place(c); place.width > 0 && place.height > 0)
        button->resize(std::max(place.width, button->sizeHint().width()), place.height);
      break;
    }
    case Kind::Group: static_cast<QGroupBox*>(Widget(c))->setTitle(value); break;
    case Kind::Edit: {
      // An unchanged text is left alone, so the cursor stays where the user is typing.
      auto* edit = static_cast<QLineEdit*>(Widget(c));
      if (edit->text() != value) edit->setText(value);
      break;
    }
    case Kind::Memo: RestoreMemo(LinesOf(value)); break;
    case Kind::Track: static_cast<QSlider*>(Widget(c))->setValue(value.toInt()); break;
    // A caption written anew gets a mnemonic that its siblings leave free; the same caption again
    // keeps the one it has.
    case Kind::Menu:
      if (Accessibility::WithoutMnemonic(Menu(c)->title()) == value) break;
      Menu(c)->setTitle(value);
      if (accessibility_) accessibility_->AssignMnemonics();
      break;
    case Kind::MenuItem:
      if (Accessibility::WithoutMnemonic(Action(c)->text()) == value) break;
      Action(c)->setText(value);
      if (accessibility_) accessibility_->AssignMnemonics();
      break;
    default: break;
  }
}

bool TForm1::Checked(Ctl c) const {
  const auto* button = qobject_cast<const QAbstractButton*>(Widget(c));
  return button && button->isChecked();
}

void TForm1::SetChecked(Ctl c, bool checked) {
  // Only toggled() follows from this, never clicked(): no handler runs.
  if (auto* button = qobject_cast<QAbstractButton*>(Widget(c))) button->setChecked(checked);
}

bool TForm1::Visible(Ctl c) const { return visible_[Index(c)]; }

void TForm1::SetVisible(Ctl c, bool visible) {
  visible_[Index(c)] = visible;
  if (QWidget* widget = Widget(c))
    widget->setVisible(visible);
  else if (QAction* action = Action(c))
    action->setVisible(visible);
  else if (QMenu* menu = Menu(c))
    menu->menuAction()->setVisible(visible);
  if (c == Ctl::StringGrid1 && visible) FillScoreGrid();
}

int TForm1::TrackPosition() const { return static_cast<QSlider*>(Widget(Ctl::AutoStepSpeedTrack))->value(); }

void TForm1::MemoClear() {
  if (replay_ && replay_->Showing()) return replay_->KeptMemo().clear();
  liveMemo_.clear();
  memoShown_ = 0;
  memoCleared_ = true;
}

std::vector<std::string> TForm1::MemoLines() const {
  if (replay_ && replay_->Showing()) return replay_->KeptMemo();
  return WidgetMemo();
}

void TForm1::MemoAdd(const std::string& line) {
  if (replay_ && replay_->Showing()) return replay_->KeptMemo().push_back(line);
  // What the memo makes of a line added: a line of its own, except that an empty memo stays empty
  // after an empty line, and a line holding line breaks becomes several.
  std::vector<std::string> added = LinesOf(Utf8(line));
  if (added.empty() && !liveMemo_.empty()) added.emplace_back();
  liveMemo_.insert(liveMemo_.end(), added.begin(), added.end());
}

void TForm1::FlushMemo() {
  auto* memo = static_cast<QPlainTextEdit*>(Widget(Ctl::ExplanationMemo));
  if (memoCleared_) memo->clear();
  memoCleared_ = false;
  // Added in one go, the lines end where they would one by one, the memo following them when it
  // showed its last line.
  if (memoShown_ < liveMemo_.size())
    memo->appendPlainText(Joined(liveMemo_.begin() + static_cast<std::ptrdiff_t>(memoShown_), liveMemo_.end()));
  memoShown_ = liveMemo_.size();
}

void TForm1::WriteMemo(const std::vector<std::string>& lines) {
  static_cast<QPlainTextEdit*>(Widget(Ctl::ExplanationMemo))->setPlainText(Joined(lines.begin(), lines.end()));
}

void TForm1::RestoreMemo(const std::vector<std::string>& lines) {
  WriteMemo(lines);
  liveMemo_ = LinesOf(Joined(lines.begin(), lines.end()));
  memoShown_ = liveMemo_.size();
  memoCleared_ = false;
}

void TForm1::LogClear() { logModel_->Clear(); }

void TForm1::LogAdd(const LogRow& row) { logModel_->Add(row); }

void TForm1::LogScroll(int) { logScrollPending_ = true; }

void TForm1::FlushLog(int rows) {
  auto* log = static_cast<StepLogView*>(Widget(Ctl::LogListView));
  logModel_->Publish(rows);
  if (!logScrollPending_) return;
  // Rows kept for a later frame scroll the log again when they come.
  logScrollPending_ = logModel_->rowCount() < logModel_->Written();
  // The log follows its newest rows, except while a step of the run is looked at: its row stays
  // where the user chose it until the return to the live run.
  if ((replay_ && replay_->Showing()) || choosingStep_)
    logScrollHeld_ = true;
  else
    log->ShowNewest();
}

void TForm1::RefreshDisplay() {
  const ClassicTimer& step = TimerOf(Timer::AutoStepTimer);
  if (step.Counting() && step.Interval() < FrameMilliseconds) {
    pacing_ = true;
    if (framePiece_ != FramePiece::None) {
      NextFramePiece();
    } else if (frameDue_) {
      frameDue_ = false;
      frameTimer_->stop();
      StartFramePieces();
    }
    if (!frameTimer_->isActive()) frameTimer_->start(RunFrameMilliseconds);
    return;
  }
  pacing_ = false;
  frameTimer_->stop();
  frameDue_ = false;
  FlushDisplay();
  RefreshPictures();
}

void TForm1::FlushDisplay() {
  FlushWidgets();
  FlushLog();
  UpdateTimeline();
  EndFramePieces();
}

void TForm1::FlushWidgets() {
  for (Ctl c : pendingOrder_) {
    const std::string text = std::move(*pendingTexts_[Index(c)]);
    pendingTexts_[Index(c)].reset();
    WriteText(c, text);
  }
  pendingOrder_.clear();
  FlushMemo();
  WritePendingCells();
}

void TForm1::StartFramePieces() {
  FlushWidgets();
  RefreshFramePictures();
  frameLogRows_ = logModel_->Written();
  framePiece_ = FramePiece::Paint;
}

void TForm1::NextFramePiece() {
  if (framePiece_ == FramePiece::Paint) {
    framePiece_ = FramePiece::Log;
    PaintPiece();
    return;
  }
  framePiece_ = FramePiece::None;
  FlushLog(frameLogRows_);
  UpdateTimeline();
  PaintPiece();
}

void TForm1::EndFramePieces() {
  framePiece_ = FramePiece::None;
  if (!paintHeld_) return;
  // A painting held back for the frame is asked for again.
  paintHeld_ = false;
  QCoreApplication::postEvent(this, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

void TForm1::PaintPiece() {
  paintHeld_ = false;
  paintingPiece_ = true;
  QEvent request(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(this, &request);
  paintingPiece_ = false;
}

void TForm1::WritePendingCells() {
  if (!cellsPending_) return;
  cellsPending_ = false;
  for (size_t row = 0; row < pendingCells_.size(); ++row)
    for (size_t column = 0; column < pendingCells_[row].size(); ++column)
      if (std::optional<std::string>& text = pendingCells_[row][column]) {
        const std::string written = std::move(*text);
        text.reset();
        WriteLiveCell(Ctl::GenotypeGrid, static_cast<int>(column), static_cast<int>(row), written);
      }
}

void TForm1::SetScoreTable(const ScoreTable& scores, char32_t decimalSeparator) {
  scores_ = scores;
  scoreSeparator_ = decimalSeparator;
  scoresPending_ = true;
  if (Widget(Ctl::StringGrid1)->isVisible()) FillScoreGrid();
}

// The score table as text: cell (x, y) in column x and row 12 - y.
void TForm1::FillScoreGrid() {
  if (!scoresPending_) return;
  scoresPending_ = false;
  for (int x = 0; x < GridSize; ++x)
    for (int y = 0; y < GridSize; ++y)
      SetCell(Ctl::StringGrid1, x, 12 - y, ShownDistance(scores_[x][y], scoreSeparator_));
}

void TForm1::SetCell(Ctl grid, int column, int row, const std::string& text) {
  if (grid == Ctl::GenotypeGrid && pacing_ && row >= 0 && row < 4 && column >= 0 && column < 33) {
    // A step rewrites all 132 cells, few of which change: a text the live table shows already is
    // not kept.
    const auto r = static_cast<size_t>(row), c = static_cast<size_t>(column);
    std::optional<std::string>& pending = pendingCells_[r][c];
    const bool live = !(replay_ && replay_->Showing());
    if (pending ? *pending == text : live && genotypeCells_[r][c] == text) return;
    pending = text;
    cellsPending_ = true;
    return;
  }
  WriteLiveCell(grid, column, row, text);
}

void TForm1::WriteLiveCell(Ctl grid, int column, int row, const std::string& text) {
  if (grid == Ctl::GenotypeGrid && replay_ && replay_->Showing()) return replay_->KeepCell(column, row, text);
  WriteCell(grid, column, row, text);
}

void TForm1::WriteCell(Ctl grid, int column, int row, const std::string& text) {
  if (grid == Ctl::GenotypeGrid && row >= 0 && row < 4 && column >= 0 && column < 33) {
    // Only the cells whose text changes are written.
    std::optional<std::string>& shown = genotypeCells_[static_cast<size_t>(row)][static_cast<size_t>(column)];
    if (shown == text) return;
    shown = text;
  }
  auto* table = qobject_cast<QTableWidget*>(Widget(grid));
  if (!table || row < 0 || column < 0 || row >= table->rowCount() || column >= table->columnCount()) return;
  QTableWidgetItem* item = table->item(row, column);
  if (!item) {
    item = new QTableWidgetItem;
    // The first column of the genotype table holds the headings, on the button face.
    if (grid == Ctl::GenotypeGrid && column == 0) item->setBackground(palette().color(QPalette::Button));
    table->setItem(row, column, item);
  }
  // The headings of the genotype table in the window's language.
  if (grid == Ctl::GenotypeGrid && column == 0 && row < 4)
    item->setText(Utf8(core_.Words(msg::GenotypeHeading(row))));
  else
    item->setText(Utf8(text));
}

// ---- Form: timers, message boxes, dialogs ------------------------------------------------------------

bool TForm1::TimerEnabled(Timer t) const { return timers_[static_cast<size_t>(t)]->Enabled(); }
void TForm1::SetTimerEnabled(Timer t, bool enabled) { TimerOf(t).SetEnabled(enabled); }
int TForm1::TimerInterval(Timer t) const { return timers_[static_cast<size_t>(t)]->Interval(); }
void TForm1::SetTimerInterval(Timer t, int milliseconds) { TimerOf(t).SetInterval(milliseconds); }

void TForm1::Notify(const Message& message) {
  FlushDisplay();
  RefreshPictures();  // the box stands in front of what has been drawn so far
  MessageBoxes::Show(this, ApplicationTitle, Utf8(core_.Words(message)), MessageBoxes::Icon::None);
}

void TForm1::NotifyError(const std::string& caption, const Message& message) {
  FlushDisplay();
  RefreshPictures();
  MessageBoxes::Show(this, Utf8(caption), Utf8(core_.Words(message)), MessageBoxes::Icon::Error);
}

std::optional<std::string> TForm1::OpenFileDialog(const FileDialogRequest& request) {
  if (givenFile_) {
    std::optional<std::string> path = std::move(givenFile_);
    givenFile_.reset();
    return path;
  }
  FlushDisplay();
  const auto path = FileDialogs::Ask(this, FileDialogs::Mode::Open, Utf8(request.title), request.filter,
                                     Utf8(request.defaultExtension));
  if (!path) return std::nullopt;
  return QFile::encodeName(*path).toStdString();
}

std::optional<std::string> TForm1::SaveFileDialog(const FileDialogRequest& request) {
  FlushDisplay();
  const auto path = FileDialogs::Ask(this, FileDialogs::Mode::Save, Utf8(request.title), request.filter,
                                     Utf8(request.defaultExtension));
  if (!path) return std::nullopt;
  return QFile::encodeName(*path).toStdString();
}

// ---- Form: serial line ----------------------------------------------------------------------------------

std::string TForm1::SerialPortName() const { return serial_.PortName().toStdString(); }
void TForm1::SerialSetPortName(const std::string& name) { serial_.SetPortName(QString::fromStdString(name)); }
void TForm1::SerialOpen() { serial_.Open(); }
void TForm1::SerialSetRTS(bool on) { serial_.SetRTS(on); }
void TForm1::SerialWrite(const std::string& bytes) { serial_.Write(bytes); }
std::string TForm1::SerialRead(int count) { return serial_.Read(count); }
void TForm1::SerialClose() { serial_.Close(); }

SerialState TForm1::SerialLineState() const {
  if (serial_.IsOpen()) return SerialState::Open;
  return serial_.DeviceGone() ? SerialState::DeviceGone : SerialState::Closed;
}

long long TForm1::ClockMilliseconds() const { return clock_.elapsed(); }

void TForm1::SetReplyAlarm(std::optional<long long> at) {
  if (!replyAlarm_) return;
  if (!at) return replyAlarm_->stop();
  replyAlarm_->start(static_cast<int>(std::clamp<long long>(*at - ClockMilliseconds(), 0, INT32_MAX)));
}

// ---- Form: windows, help, the end ----------------------------------------------------------------------

void TForm1::ShowWindow(SecondaryWindow w) {
  QWidget* window = nullptr;
  switch (w) {
    case SecondaryWindow::About: window = aboutBox_.data(); break;
    case SecondaryWindow::Legend: window = legend_.data(); break;
    case SecondaryWindow::Comparison:
      // Made at its first opening; it keeps its settings and results while the program runs.
      if (!comparison_)
        comparison_ = MakeModuleWindow(comparisonWindowMaker, "tobrik_make_comparison_window",
                                       std::string(CaptionOf(Ctl::Porovnaniemetd1, core_.language())).c_str());
      window = comparison_.data();
      break;
    case SecondaryWindow::Learning:
      if (!learning_)
        learning_ = MakeModuleWindow(learningWindowMaker, "tobrik_make_learning_window",
                                     std::string(CaptionOf(Ctl::Ueniegenotypu1, core_.language())).c_str());
      window = learning_.data();
      break;
    case SecondaryWindow::RobotPort: ShowPortDialog(); return;
    case SecondaryWindow::ProgramSettings: ShowProgramDialog(); return;
    default: break;
  }
  if (!window) return;
  window->show();
  window->raise();
  window->activateWindow();
}

void TForm1::ShowPortDialog() {
  if (!portDialog_) {
    portDialog_ = new TPortDialog(this);
    portDialog_->Apply = [this](const QString& port, int seconds) { return PortDialogAccepted(port, seconds); };
  }
  portDialog_->Offer(serial_.PortName(), core_.robot.ReplyTimeLimit() / 1000, SettingsProblem());
  // Window-modal without a loop of its own: the menu handler returns at once, and OK reopens the line.
  portDialog_->open();
}

void TForm1::ShowProgramDialog() {
  if (!programDialog_) {
    programDialog_ = new TProgramDialog(this);
    programDialog_->Apply = [this](const ProgramChoice& choice) { return ProgramDialogAccepted(choice); };
    programDialog_->RunState = [this]() -> const SharedState& { return core_.S; };
  }
  programDialog_->Offer(programChoice_, SettingsProblem());
  // Window-modal without a loop of its own, as "Port robota…".
  programDialog_->open();
}

QString TForm1::ProgramDialogAccepted(const ProgramChoice& choice) {
  Guard([&] { core_.ChooseProgram(choice.CommandLine(), choice.timeLimitMs, choice.Folder()); });
  programChoice_ = choice;
  return RememberProgram(choice);
}

void TForm1::ShowHelp(const std::string& helpFile) {
  if (!help_) help_ = new HelpWindow(this, Language());
  if (!help_->ShowContents(QFile::decodeName(QByteArray::fromStdString(helpFile))))
    Notify(msg::HelpFileMissing(helpFile));
}

void TForm1::CloseMainWindow() { close(); }

void TForm1::FileWritten(const std::string& path) {
  // A name without a folder ("bludisko.bmp") lies in the current folder: the report names it whole.
  const QString full = QFileInfo(QFile::decodeName(QByteArray::fromStdString(path))).absoluteFilePath();
  savedPath_ = full;
  const QString text = Utf8(core_.Words(msg::FileSaved(QFile::encodeName(full).toStdString())));
  // A long path is shortened in its middle, leaving the robot line its room; the hint shows it whole.
  savedStatus_->setText(savedStatus_->fontMetrics().elidedText(text, Qt::ElideMiddle, 520));
  savedStatus_->setToolTip(text);
  savedTimeout_->start();
}

std::string TForm1::ExecutableFolder() const {
  return DataFolder(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
}

}  // namespace tobrik

namespace tobrik {

// ---- the window's language ----------------------------------------------------------------------------

QString TForm1::Language() const { return Utf8(core_.language()); }

void TForm1::SetLanguage(const QString& language) {
  const QString before = Language();
  // What the run wrote so far reaches the widgets in the words it was written in, and is worded
  // again below.
  FlushDisplay();
  core_.SetLanguage(language.toStdString());
  // The window's catalogue and Qt's: the secondary windows set their texts anew at once.
  InstallLanguage(Language());
  RewordControls(*this, before);
  RetranslateWindow();
  // The names for a screen reader and the menus' mnemonics follow the captions at once.
  accessibility_->ApplyTexts();
  accessibility_->AssignMnemonics();
  if (help_) help_->SetLanguage(Language());
  MarkLanguage(*this, Language());
  // A step looked at is shown again in the new words.
  replay_->Reword();
  FlushDisplay();
  SyncReplay();
  FitCaptions();
}

void TForm1::ChooseLanguage(const QString& language) {
  SetLanguage(language);
  if (const QString problem = RememberLanguage(Language()); !problem.isEmpty())
    MessageBoxes::Show(this, ApplicationTitle, problem, MessageBoxes::Icon::Error);
}

void TForm1::RetranslateWindow() {
  setWindowTitle(tr("Tobrik - Expertný systém optimalizujúci problém hľadania cesty v bludisku"));
  for (Ctl arrow : {Ctl::UpButton, Ctl::LeftButton, Ctl::RightButton, Ctl::DownButton})
    Widget(arrow)->setToolTip(Utf8(core_.Words(msg::ControlHint(arrow))));
  auto* genotype = static_cast<QTableWidget*>(Widget(Ctl::GenotypeGrid));
  for (int row = 0; row < 4; ++row)
    if (QTableWidgetItem* heading = genotype->item(row, 0))
      heading->setText(Utf8(core_.Words(msg::GenotypeHeading(row))));
  logModel_->SetHeadings({tr("Krok"), tr("Pozícia"), tr("Situácia"), tr("Vzdialenosť")});
  timelineStep_ = -1;
  UpdateTimeline();
  RefreshLinkStatus();
  RefreshProgramStatus();
  if (!savedStatus_->text().isEmpty()) {
    const QString text = Utf8(core_.Words(msg::FileSaved(QFile::encodeName(savedPath_).toStdString())));
    savedStatus_->setText(savedStatus_->fontMetrics().elidedText(text, Qt::ElideMiddle, 520));
    savedStatus_->setToolTip(text);
  }
}

}  // namespace tobrik
