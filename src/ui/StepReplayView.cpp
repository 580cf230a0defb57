/*
 * Puts a past step into the main window's controls and later gives them back to the live run. The
 * first Show saves what the controls hold, then draws the step; further calls redraw only for
 * another step and otherwise just refresh the banner's count. While a step shows, the Keep methods
 * overwrite the saved values, so Hide writes back the run's latest state and not the one from when
 * the replay began. The two must pair up: Hide without a Show does nothing.
 */
#include "ui/StepReplayView.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "control/Words.h"
#include "knowledge/Genotype.h"
#include "ui/TForm1.h"
#include "views/StepPicture.h"
#include "world/WindowLayout.h"

namespace tobrik {
namespace {
constexpr Ctl Labels[] = {Ctl::CodeLabel, Ctl::DistanceLabel, Ctl::MinStepsLabel, Ctl::StepCounterLabel,
                          Ctl::ModifyAmmountLabel};
constexpr int GraphOrigin = 5;  // the graph's step 0 lies 5 pixels from its left edge
}  // namespace

StepReplayView::StepReplayView(TForm1& form, const std::string& pictureFolder)
    : QObject(&form), form_(form), pictureFolder_(pictureFolder) {
  QWidget* client = form.centralWidget();
  // Under the method groups, across them; the button beside it.
  const WindowLayout layout;
  const Rect banner = layout.ReplayBanner(), back = layout.ReplayBack();
  banner_ = new QLabel(client);
  banner_->setObjectName(QStringLiteral("StepReplayBanner"));
  banner_->setGeometry(banner.left, banner.top, banner.width, banner.height);
  banner_->setAutoFillBackground(true);
  QPalette palette = banner_->palette();
  palette.setColor(QPalette::Window, QColor(0xff, 0xf2, 0xa8));
  banner_->setPalette(palette);
  banner_->setIndent(6);
  back_ = new QPushButton(client);
  back_->setObjectName(QStringLiteral("StepReplayBack"));
  back_->setAutoDefault(false);
  back_->setGeometry(back.left, back.top, back.width, back.height);
  connect(back_, &QPushButton::clicked, this, &StepReplayView::BackToLive);
  // This object is no widget and gets no language change of its own, so it watches for the
  // button's.
  back_->installEventFilter(this);
  // A child of the graph, so its place is counted from the graph's left edge and it moves along
  // with the graph.
  marker_ = new QFrame(form.Widget(Ctl::ProgressGraphImage));
  marker_->setObjectName(QStringLiteral("StepReplayMarker"));
  marker_->setFrameShape(QFrame::NoFrame);
  marker_->setAutoFillBackground(true);
  QPalette red = marker_->palette();
  red.setColor(QPalette::Window, QColor(0xd0, 0x20, 0x20));
  marker_->setPalette(red);
  // Child widgets appear together with their parent unless hidden explicitly, and the banner has
  // no text until a step is shown.
  for (QWidget* w : {static_cast<QWidget*>(banner_), static_cast<QWidget*>(back_), static_cast<QWidget*>(marker_)})
    w->hide();
  Retranslate();
}

bool StepReplayView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == back_ && event->type() == QEvent::LanguageChange) Retranslate();
  return QObject::eventFilter(watched, event);
}

void StepReplayView::Retranslate() {
  back_->setText(tr("Späť na beh"));
  // liveSteps_ is negative until a step has been shown; before that there are no numbers to put
  // into the sentence.
  if (liveSteps_ >= 0)
    banner_->setText(
        tr("Zobrazený krok %1 z %2. Späť na beh: Esc alebo tlačidlo „Späť na beh“.").arg(shownStep_).arg(liveSteps_));
}

bool StepReplayView::Covers(Ctl c) {
  for (Ctl label : Labels)
    if (c == label) return true;
  for (Ctl picture : Pictures)
    if (c == picture) return true;
  return c == Ctl::ExplanationMemo || c == Ctl::GenotypeGrid;
}

std::string StepReplayView::KeptText(Ctl c) const {
  // A lookup with find leaves the map as it is; a control with nothing kept gives an empty text.
  const auto it = texts_.find(c);
  return it == texts_.end() ? std::string() : it->second;
}

void StepReplayView::KeepCell(int column, int row, const std::string& text) {
  // Cells outside the 4 rows and 33 columns are dropped silently, which keeps the write inside the
  // array.
  if (row >= 0 && row < 4 && column >= 0 && column < 33) cells_[row][column] = text;
}

// What the live run shows now, kept for the return.
void StepReplayView::Capture() {
  for (Ctl c : Labels) texts_[c] = form_.WidgetText(c);
  memo_ = form_.WidgetMemo();
  const auto* grid = static_cast<const QTableWidget*>(form_.Widget(Ctl::GenotypeGrid));
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 33; ++column) {
      // A cell of the table may have no item at all; it is kept as an empty text.
      const QTableWidgetItem* item = grid->item(row, column);
      cells_[row][column] = item ? item->text().toStdString() : std::string();
    }
}

void StepReplayView::Show(const StepView& step, int liveSteps, const DecimalFormat& format) {
  // Only the change from live to replay captures. Going from one step to another must not, because
  // the controls then hold the previous step's texts and the live ones would be lost.
  if (!showing_) {
    Capture();
    showing_ = true;
  }
  // Steps are told apart by address, not by content. Reword and Hide clear the pointer, which
  // forces a full redraw even for the same step.
  if (drawn_ != &step) {
    drawn_ = &step;
    if (!board_) board_ = std::make_unique<PictureBoard>(pictureFolder_);
    DrawStep(step, *board_);
    for (Ctl c : Pictures) form_.ShowPicture(c, board_->Picture(c), board_->RobotPosition());
    const StepTexts texts = TextsOf(step, format);
    form_.WriteText(Ctl::CodeLabel, texts.code);
    form_.WriteText(Ctl::DistanceLabel, texts.distance);
    form_.WriteText(Ctl::MinStepsLabel, texts.minSteps);
    form_.WriteText(Ctl::StepCounterLabel, texts.steps);
    // The words of the step in the window's language, from the messages the step keeps.
    const Language language = form_.core().language();
    form_.WriteText(Ctl::ModifyAmmountLabel, Words(texts.modifications, language, format));
    std::vector<std::string> memo;
    for (const Message& line : *step.memo) memo.push_back(Words(line, language, format));
    form_.WriteMemo(memo);
    for (int row = 0; row < 4; ++row)
      for (int column = 0; column < 33; ++column)
        form_.WriteCell(Ctl::GenotypeGrid, column, row,
                        GenotypeGridText(step.genes->genotype, step.genes->stats, column, row));
    QWidget* graph = form_.Widget(Ctl::ProgressGraphImage);
    const int x = GraphOrigin + step.fields.StepCount;
    // A line one pixel wide over the graph's full height: step 12 lies at x = 17. In a graph 300
    // pixels wide step 294 is the last one marked, and from step 295 on the marker is hidden.
    marker_->setGeometry(x, 0, 1, graph->height());
    marker_->setVisible(x < graph->width());
    // No real count equals -1, so the comparison below fails and the banner is worded for the new
    // step even when the run has not advanced.
    liveSteps_ = -1;
  }
  if (liveSteps != liveSteps_) {
    liveSteps_ = liveSteps;
    shownStep_ = step.fields.StepCount;
    Retranslate();
  }
  banner_->show();
  back_->show();
}

void StepReplayView::Hide() {
  if (!showing_) return;
  showing_ = false;
  // The controls are about to show the live run again, so the next Show must draw even if it is
  // given the same step.
  drawn_ = nullptr;
  for (Ctl c : Labels) form_.WriteText(c, texts_[c]);
  form_.RestoreMemo(memo_);
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 33; ++column) form_.WriteCell(Ctl::GenotypeGrid, column, row, cells_[row][column]);
  form_.ShowLivePictures();
  for (QWidget* w : {static_cast<QWidget*>(banner_), static_cast<QWidget*>(back_), static_cast<QWidget*>(marker_)})
    w->hide();
}

}  // namespace tobrik
