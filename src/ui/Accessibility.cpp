#include "ui/Accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyleFactory>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "control/Words.h"
#include "ui/PictureView.h"
#include "ui/TForm1.h"
#include "views/MapDescriptions.h"

namespace tobrik {
namespace {

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

// The fields, named by the label beside them.
constexpr std::pair<Ctl, Ctl> LabelledFields[] = {{Ctl::ObstacleAmmountEdit, Ctl::ObstacleAmmountInfoLabel},
                                                  {Ctl::XDestinationEdit, Ctl::XDestinationPosInfoLabel},
                                                  {Ctl::YDestinationEdit, Ctl::YDestinationPosInfoLabel}};

// The controls whose captions do not say all a screen reader needs: their names, what they do.
struct Spoken {
  Ctl control;
  std::optional<AccessiblePhrase> name, description;
};
using P = AccessiblePhrase;
const Spoken SpokenControls[] = {
    {Ctl::ProgressGraphImage, P::DistanceGraph, {}},
    {Ctl::LogListView, P::StepLog, P::StepLogUse},
    {Ctl::SuggestStep, {}, P::SuggestUse},
    {Ctl::ExplanationMemo, {}, P::ExplanationUse},
    {Ctl::ExecuteStepButton, {}, P::ExecuteUse},
    {Ctl::AutoStepCheckBox, {}, P::AutoStepUse},
    {Ctl::AutoStepSpeedTrack, P::StepSpeed, P::SpeedUse},
    {Ctl::ArrayImage, P::RobotMap, {}},
    {Ctl::RobotImage, P::Robot, {}},
    {Ctl::InitializeButton, {}, P::InitializeUse},
    {Ctl::SmallSituationImage, P::Situation, {}},
    {Ctl::GenotypeGrid, P::GenotypeTable, {}},
    {Ctl::ArrayModelImage, P::MazeModel, {}},
    {Ctl::GenerateModelButton, {}, P::GenerateModelUse},
    {Ctl::ObstacleAmmountEdit, {}, P::ObstacleCountUse},
    {Ctl::XDestinationEdit, {}, P::GoalFieldUse},
    {Ctl::YDestinationEdit, {}, P::GoalFieldUse},
    {Ctl::HideModelButton, {}, P::HideModelUse},
    {Ctl::TestArrayModel, {}, P::TestMazeUse},
    {Ctl::UpButton, P::MoveUp, {}},
    {Ctl::LeftButton, P::MoveLeft, {}},
    {Ctl::RightButton, P::MoveRight, {}},
    {Ctl::DownButton, P::MoveDown, {}},
    {Ctl::StringGrid1, P::DistanceTable, {}},
};

QString Joined(const std::vector<Message>& messages, const Core& core) {
  QStringList sentences;
  for (const Message& message : messages) sentences.append(Utf8(Words(message, core.language(), core.format)));
  return sentences.join(QLatin1Char(' '));
}

Accessibility* OwnerOf(QWidget* widget) {
  QWidget* window = widget ? widget->window() : nullptr;
  return window ? window->findChild<Accessibility*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// A picture of the main window as a screen reader sees it: a graphic whose description says what it
// shows and whose value reads it row by row, both worded when asked for.
class AccessiblePicture : public QAccessibleWidget {
 public:
  explicit AccessiblePicture(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}

  QString text(QAccessible::Text t) const override {
    const std::optional<Ctl> picture = ControlByName(widget()->objectName().toStdString());
    Accessibility* owner = OwnerOf(widget());
    if (picture && owner) {
      if (t == QAccessible::Description) return owner->Description(*picture);
      if (t == QAccessible::Value) return owner->Rows(*picture);
    }
    return QAccessibleWidget::text(t);
  }
};

// A radio button of the window. The core keeps each group exclusive, so the buttons are not
// exclusive to Qt, which would then present them as check boxes: this presents them as what they are.
class AccessibleRadio : public QAccessibleWidget {
 public:
  explicit AccessibleRadio(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::RadioButton) {
    addControllingSignal(QStringLiteral("toggled(bool)"));
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
      return Accessibility::WithoutMnemonic(Button()->text());
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = Button()->isChecked();
    return state;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action == pressAction() && Button()->isEnabled()) Button()->click();
  }

 private:
  QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (className == QLatin1String(PictureView::staticMetaObject.className())) return new AccessiblePicture(widget);
  // The main window's radio buttons: those of the dialogs are exclusive, and Qt's own do.
  if (auto* radio = qobject_cast<QRadioButton*>(widget); radio && !radio->autoExclusive())
    return new AccessibleRadio(radio);
  return nullptr;
}

bool MnemonicLetter(QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); }

// The letter after a single '&' of a caption, upper-case; a null character where there is none.
QChar MnemonicOf(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] == QLatin1Char('&')) {
      ++i;
      continue;
    }
    return text[i + 1].toUpper();
  }
  return {};
}

// The caption with a mnemonic before its character at `at` (-1: none), its own '&' doubled.
QString WithMnemonicAt(const QString& plain, qsizetype at) {
  QString text;
  for (qsizetype i = 0; i < plain.size(); ++i) {
    if (i == at) text += QLatin1Char('&');
    text += plain[i];
    if (plain[i] == QLatin1Char('&')) text += QLatin1Char('&');
  }
  return text;
}

// Where a caption's mnemonic goes: the first free letter that begins a word, else any free letter.
qsizetype MnemonicPlace(const QString& plain, const QString& used) {
  for (qsizetype i = 0; i < plain.size(); ++i)
    if (MnemonicLetter(plain[i]) && (i == 0 || !plain[i - 1].isLetterOrNumber()) && !used.contains(plain[i].toUpper()))
      return i;
  for (qsizetype i = 0; i < plain.size(); ++i)
    if (MnemonicLetter(plain[i]) && !used.contains(plain[i].toUpper())) return i;
  return -1;
}

// The menus' style with their mnemonics underlined only while the keyboard uses them: while Alt is
// held, and in the menus opened from it. Without it, styles such as Fusion underline a letter of
// every menu all the time, which the window never did.
class MnemonicStyle : public QProxyStyle {
 public:
  explicit MnemonicStyle(QObject* owner) : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {
    setParent(owner);
  }
  bool keyboard = false;

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_UnderlineShortcut) return keyboard ? 1 : 0;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
};

}  // namespace

Accessibility::Accessibility(TForm1& form) : QObject(&form), form_(form) {
  listening_ = QAccessible::isActive();
  QAccessible::installActivationObserver(this);
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
  // An interface that Qt made before (a radio button set while the window was built announces its
  // state) is made again, by the factory.
  for (int i = 0; i < ControlCount; ++i) {
    QWidget* widget = form_.Widget(static_cast<Ctl>(i));
    if (!qobject_cast<QRadioButton*>(widget) && !qobject_cast<PictureView*>(widget)) continue;
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget))
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
  }
  setObjectName(QStringLiteral("Accessibility"));
  // The maps and the situation picture take the focus from Tab only: a click on the maze edits it and
  // leaves the focus where it was, as before.
  for (Ctl picture : DescribedPictures) form_.Widget(picture)->setFocusPolicy(Qt::TabFocus);
  // The distance graph too: Enter or Space saves it, as a click does.
  form_.Widget(Ctl::ProgressGraphImage)->setFocusPolicy(Qt::TabFocus);
  // Tab leaves the explanation rather than typing into it (it is read-only anyway).
  static_cast<QPlainTextEdit*>(form_.Widget(Ctl::ExplanationMemo))->setTabChangesFocus(true);
  for (const auto& [field, label] : LabelledFields)
    static_cast<QLabel*>(form_.Widget(label))->setBuddy(form_.Widget(field));
  menuStyle_ = new MnemonicStyle(this);
  form_.menuBar()->setStyle(menuStyle_);
  for (QMenu* menu : form_.menuBar()->findChildren<QMenu*>()) menu->setStyle(menuStyle_);
  // The keys of the window's buttons, the menus' Alt and the language's change, seen here first.
  qApp->installEventFilter(this);
  SetTabOrder();
  ApplyTexts();
  AssignMnemonics();
}

Accessibility::~Accessibility() {
  qApp->removeEventFilter(this);
  QAccessible::removeActivationObserver(this);
}

void Accessibility::ShowMnemonics(bool shown) {
  auto* style = static_cast<MnemonicStyle*>(menuStyle_);
  if (style->keyboard == shown) return;
  style->keyboard = shown;
  form_.menuBar()->update();
  for (QMenu* menu : form_.menuBar()->findChildren<QMenu*>())
    if (menu->isVisible()) menu->update();
}

void Accessibility::accessibilityActiveChanged(bool active) { listening_ = active; }

void Accessibility::ApplyTexts() {
  const Core& core = form_.core();
  const Language language = core.language();
  const auto words = [&](std::optional<AccessiblePhrase> phrase) {
    return phrase ? Utf8(Words(msg::Accessible(*phrase), language, core.format)) : QString();
  };
  // A control with a caption is named by what it shows, as Qt does by default (its name follows a
  // caption that the run changes); the memo by its caption in the control table, the fields by the
  // label beside them, the rest by the catalogue.
  for (const Spoken& spoken : SpokenControls) {
    QWidget* widget = form_.Widget(spoken.control);
    widget->setAccessibleName(words(spoken.name));
    widget->setAccessibleDescription(words(spoken.description));
  }
  form_.Widget(Ctl::ExplanationMemo)->setAccessibleName(Utf8(std::string(CaptionOf(Ctl::ExplanationMemo, language))));
  for (const auto& [field, label] : LabelledFields)
    form_.Widget(field)->setAccessibleName(Utf8(std::string(CaptionOf(label, language))));
  std::fill(announced_.begin(), announced_.end(), QString());
}

void Accessibility::SetTabOrder() {
  // The window has three panes: the run and its explanation on the left, the robot's map and its
  // knowledge in the middle (from the map's left edge), the maze model on the right (from its left
  // edge); a control belongs to the pane where it begins. Tab goes through them in that order, each top to bottom and
  // left to right in a row; the boxes of a group come together, in their group's place.
  QWidget* client = form_.centralWidget();
  const int middlePaneLeft = form_.Widget(Ctl::ArrayImage)->x();
  const int rightPaneLeft = form_.Widget(Ctl::ArrayModelImage)->x();
  std::vector<QWidget*> focusable;
  for (int i = 0; i < ControlCount; ++i)
    if (QWidget* widget = form_.Widget(static_cast<Ctl>(i)); widget && (widget->focusPolicy() & Qt::TabFocus))
      focusable.push_back(widget);
  if (form_.Timeline()) focusable.push_back(form_.Timeline());
  const auto key = [&](QWidget* widget) {
    QWidget* top = widget;
    while (top->parentWidget() && top->parentWidget() != client) top = top->parentWidget();
    const int pane = top->x() < middlePaneLeft ? 0 : top->x() < rightPaneLeft ? 1 : 2;
    const QPoint inGroup = top == widget ? QPoint(-1, -1) : widget->mapTo(top, QPoint());
    return std::array<int, 5>{pane, top->y(), top->x(), inGroup.y(), inGroup.x()};
  };
  std::stable_sort(focusable.begin(), focusable.end(), [&](QWidget* a, QWidget* b) { return key(a) < key(b); });
  for (size_t i = 1; i < focusable.size(); ++i) QWidget::setTabOrder(focusable[i - 1], focusable[i]);
}

QString Accessibility::WithoutMnemonic(const QString& text) {
  QString plain;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
    plain += text[i];
  }
  return plain;
}

void Accessibility::AssignMnemonics() {
  AssignMnemonics(form_.menuBar()->actions());
  for (QMenu* menu : form_.menuBar()->findChildren<QMenu*>()) AssignMnemonics(menu->actions());
}

void Accessibility::AssignMnemonics(QList<QAction*> siblings) {
  siblings.removeIf([](QAction* action) { return action->isSeparator() || action->text().isEmpty(); });
  // The letters kept: those that no earlier sibling has taken.
  QString used;
  std::vector<QAction*> unassigned;
  for (QAction* action : siblings) {
    const QChar letter = MnemonicOf(action->text());
    if (!letter.isNull() && !used.contains(letter))
      used += letter;
    else
      unassigned.push_back(action);
  }
  for (QAction* action : unassigned) {
    const QString plain = WithoutMnemonic(action->text());
    const qsizetype at = MnemonicPlace(plain, used);
    if (at >= 0) used += plain[at].toUpper();
    const QString text = WithMnemonicAt(plain, at);
    if (action->text() == text) continue;
    // A menu's title is its action's text.
    if (QMenu* menu = action->menu())
      menu->setTitle(text);
    else
      action->setText(text);
  }
}

QString Accessibility::Description(Ctl picture) const {
  const Core& core = form_.core();
  const StepView* step = core.history.Shown();
  switch (picture) {
    case Ctl::ArrayImage:
      return step ? Joined(DescribeRobotMap(step->fields, step->robotMap), core)
                  : Joined(DescribeRobotMap(core.S, core.S.RobotMap), core);
    case Ctl::ArrayModelImage: return Joined(DescribeModel(core.S, core.S.WorldGrid, core.settings.MazeHidden()), core);
    case Ctl::SmallSituationImage: {
      // The code the picture shows, as its label beside it says (that of the step looked at).
      bool number = false;
      const int code = QString::fromStdString(form_.WidgetText(Ctl::CodeLabel)).toInt(&number);
      return number ? Joined(DescribeSituation(code), core) : QString();
    }
    default: return {};
  }
}

QString Accessibility::Rows(Ctl picture) const {
  const Core& core = form_.core();
  const StepView* step = core.history.Shown();
  switch (picture) {
    case Ctl::ArrayImage: return Joined(MapRows(step ? step->robotMap : core.S.RobotMap, true), core);
    case Ctl::ArrayModelImage: return Joined(MapRows(core.S.WorldGrid, false, core.settings.MazeHidden()), core);
    default: return {};
  }
}

void Accessibility::PicturesShown() {
  // Nothing is worded while no screen reader listens: a run at the fastest speed pays nothing.
  if (!listening_ && !QAccessible::isActive()) return;
  for (size_t i = 0; i < DescribedPictures.size(); ++i) {
    const QString description = Description(DescribedPictures[i]);
    if (description == announced_[i]) continue;
    announced_[i] = description;
    QAccessibleEvent changed(form_.Widget(DescribedPictures[i]), QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
    emit DescriptionChanged(DescribedPictures[i]);
  }
}

bool Accessibility::eventFilter(QObject* watched, QEvent* event) {
  // Alt shows the menus' mnemonics until it is let go with no menu open, or the mouse is used.
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Alt)
        ShowMnemonics(event->type() == QEvent::KeyPress || QApplication::activePopupWidget() != nullptr);
      break;
    }
    case QEvent::MouseButtonPress: ShowMnemonics(false); break;
    case QEvent::Hide:
      if (qobject_cast<QMenu*>(watched) && !QApplication::activePopupWidget() &&
          !(QApplication::queryKeyboardModifiers() & Qt::AltModifier))
        ShowMnemonics(false);
      break;
    default: break;
  }
  // The window's texts are written anew for the language; names and mnemonics follow them.
  if (event->type() == QEvent::LanguageChange && watched == &form_ && !reapplyQueued_) {
    reapplyQueued_ = true;
    QTimer::singleShot(0, this, [this] {
      reapplyQueued_ = false;
      ApplyTexts();
      AssignMnemonics();
    });
  }
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
      static_cast<QWidget*>(watched)->window() != &form_)
    return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
  const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (!plain) return false;
  if (auto* button = qobject_cast<QPushButton*>(watched); button && enter && button->isEnabled()) {
    button->click();
    return true;
  }
  if (watched == form_.Widget(Ctl::ProgressGraphImage) && (enter || key->key() == Qt::Key_Space)) {
    emit static_cast<PictureView*>(watched)->Clicked();
    return true;
  }
  return false;
}

}  // namespace tobrik
