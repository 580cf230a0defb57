#include "ui/StepLogView.h"

#include <QCache>
#include <QHeaderView>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace tobrik {
namespace {

// The header of the log's columns. Rows appended make the view lay out its header as well; the
// header's sections come from the columns, which do not change, so that layout is left out.
class LogHeader : public QHeaderView {
 public:
  explicit LogHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}
  void doItemsLayout() override {
    if (!model() || count() != model()->columnCount(rootIndex())) QHeaderView::doItemsLayout();
  }
};

// The vertical scroll bar, repainted only when what it draws changes. Rows appended change its range
// and its value at every frame, but once the slider has its shortest length at the bottom of the
// groove, it looks the same.
class LogScrollBar : public QScrollBar {
 public:
  explicit LogScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {}
  // While held, changes are only noted: the view's scrolling to its newest rows sets the new range
  // (the slider moves up) and then the value at its end (back where it was), and only the outcome
  // counts.
  void Hold() { held_ = true; }
  void Release() {
    held_ = false;
    if (changed_) Check();
    changed_ = false;
  }

 protected:
  void sliderChange(SliderChange) override {
    if (held_)
      changed_ = true;
    else
      Check();
  }
  void paintEvent(QPaintEvent* event) override {
    painted_ = Look();
    QScrollBar::paintEvent(event);
  }

 private:
  // What the style draws from: the parts' places, the states, and whether the value stands at either
  // end (the arrows' states).
  using Appearance = std::tuple<QRect, QRect, QRect, QRect, QRect, int, int, bool, bool, Qt::Orientation>;
  Appearance Look() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const auto part = [&](QStyle::SubControl control) {
      return style()->subControlRect(QStyle::CC_ScrollBar, &option, control, this);
    };
    return {option.rect,
            part(QStyle::SC_ScrollBarSlider),
            part(QStyle::SC_ScrollBarAddPage),
            part(QStyle::SC_ScrollBarSubPage),
            part(QStyle::SC_ScrollBarGroove),
            static_cast<int>(option.state),
            static_cast<int>(option.activeSubControls),
            option.sliderValue == option.minimum,
            option.sliderValue == option.maximum,
            option.orientation};
  }
  void Check() {
    if (!painted_ || Look() != *painted_) update();
  }
  std::optional<Appearance> painted_;
  bool held_ = false, changed_ = false;
};

// Paints each cell as the styled delegate does; a cell of a row neither chosen nor under focus is
// painted once into a picture for its text, size and state, and copied from it afterwards.
class CellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QImage* picture = Picture(painter, option, index);
    if (picture)
      painter->drawImage(option.rect.topLeft(), *picture);
    else
      QStyledItemDelegate::paint(painter, option, index);
  }

 private:
  struct Key {
    QString text;
    int column, width, height, state;
    qint64 palette;
    QString font;
    QImage::Format format;
    bool operator==(const Key&) const = default;
  };
  friend size_t qHash(const Key& key, size_t seed) {
    return qHashMulti(seed, key.text, key.column, key.width, key.height, key.state, key.palette, key.font,
                      static_cast<int>(key.format));
  }

  // The cell's picture, made now if needed; none where the cell is painted directly: a chosen or
  // focused row, a painter that is not a plain shift onto an image, or a background that is not a
  // plain colour.
  const QImage* Picture(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    constexpr QStyle::State Marked = QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver;
    if (!(option.state & QStyle::State_Enabled) || (option.state & Marked)) return nullptr;
    // A widget is painted through the engine of the image it is drawn on (the window's backing store).
    const QPaintDevice* target = painter->paintEngine() ? painter->paintEngine()->paintDevice() : nullptr;
    if (!target || target->devType() != QInternal::Image) return nullptr;
    const QTransform& shift = painter->deviceTransform();
    if (shift.type() > QTransform::TxTranslate || shift.dx() != qRound(shift.dx()) || shift.dy() != qRound(shift.dy()))
      return nullptr;
    const auto* device = static_cast<const QImage*>(target);
    if (device->devicePixelRatio() != 1.0 || option.rect.isEmpty()) return nullptr;
    const QBrush base = option.palette.brush(
        option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive, QPalette::Base);
    if (base.style() != Qt::SolidPattern) return nullptr;

    const Key key{index.data().toString(),
                  index.column(),
                  option.rect.width(),
                  option.rect.height(),
                  static_cast<int>(option.state),
                  option.palette.cacheKey(),
                  option.font.key(),
                  device->format()};
    if (const QImage* picture = pictures_.object(key)) return picture;
    auto* picture = new QImage(option.rect.size(), device->format());
    picture->fill(base.color());
    {
      QPainter cell(picture);
      cell.setRenderHints(painter->renderHints());
      cell.translate(-option.rect.topLeft());
      QStyledItemDelegate::paint(&cell, option, index);
    }
    pictures_.insert(key, picture);
    return pictures_.object(key);
  }

  mutable QCache<Key, QImage> pictures_{4096};
};

}  // namespace

void StepLogView::ShowNewest() {
  auto* bar = static_cast<LogScrollBar*>(bar_);
  bar->Hold();
  scrollToBottom();
  bar->Release();
}

void StepLogView::scrollContentsBy(int dx, int dy) {
  // A scroll by more rows than the view shows repaints the whole viewport, and the tree view then
  // repaints its scroll bar too; here the scroll bar repaints itself if it looks different.
  const int rowHeight = model() && model()->rowCount() > 0 ? sizeHintForRow(0) : 0;
  if (dx == 0 && rowHeight > 0 && verticalScrollMode() == ScrollPerItem &&
      std::abs(dy) > std::min(model()->rowCount(), viewport()->height() / rowHeight)) {
    QTreeView::scrollContentsBy(0, 0);  // what any scroll does besides moving the rows
    viewport()->update();
    return;
  }
  QTreeView::scrollContentsBy(dx, dy);
}

StepLogView::StepLogView(QWidget* parent) : QTreeView(parent) {
  // As a tree view sets up its own header.
  auto* header = new LogHeader(this);
  header->setSectionsMovable(true);
  header->setStretchLastSection(true);
  header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  setHeader(header);
  bar_ = new LogScrollBar(this);
  auto* bar = static_cast<LogScrollBar*>(bar_);
  setVerticalScrollBar(bar);
  // The view follows its scroll bar as it does the one it was made with.
  connect(bar, &QScrollBar::actionTriggered, this, &StepLogView::verticalScrollbarAction);
  connect(bar, &QScrollBar::valueChanged, this, &StepLogView::verticalScrollbarValueChanged);
  setItemDelegate(new CellDelegate(this));
}

}  // namespace tobrik
