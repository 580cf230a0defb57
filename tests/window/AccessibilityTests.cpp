// The main window without a mouse and without sight of the screen: its accessibility tree names
// every element a person acts on or reads, in both languages; the maps and the situation picture
// describe themselves (the hidden model reveals nothing); a screen reader hears of new explanation
// lines and of a changed map; Tab goes through every control once, pane by pane; every menu item has
// a mnemonic of its own among its siblings, and Enter presses a focused button.
#include <QAccessible>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QtTest>
#include <memory>
#include <vector>

#include "control/Words.h"
#include "ui/Accessibility.h"
#include "ui/MessageBoxes.h"
#include "ui/TForm1.h"
#include "ui/Translations.h"
#include "views/MapDescriptions.h"

using namespace tobrik;

namespace {
WindowOptions Options() { return {TOBRIK_PICTURES, QStringLiteral("/nonexistent/tobrik-test-port"), 1}; }

// The roles of what a person acts on or reads.
bool Interactive(QAccessible::Role role) {
  switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::Slider:
    case QAccessible::MenuItem:
    case QAccessible::Tree:
    case QAccessible::List:
    case QAccessible::Graphic: return true;
    default: return false;
  }
}

// Every element under an interface, itself included.
void Walk(QAccessibleInterface* iface, std::vector<QAccessibleInterface*>& all, int depth = 0) {
  if (!iface || depth > 40) return;
  all.push_back(iface);
  for (int i = 0; i < iface->childCount(); ++i) Walk(iface->child(i), all, depth + 1);
}

QString Named(const TForm1& form, Ctl c, QAccessible::Text text = QAccessible::Name) {
  return QAccessible::queryAccessibleInterface(form.Widget(c))->text(text);
}

void SwitchLanguage(TForm1& form, const char* code) {
  form.core().SetLanguage(code);
  QVERIFY(InstallLanguage(QString::fromLatin1(code)));
  QCoreApplication::processEvents();
}

}  // namespace

class AccessibilityTests : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { MessageBoxes::SetAutoOk(true); }
  void cleanup() {
    InstallLanguage(QStringLiteral("sk"));
    QAccessible::setActive(false);
  }

  void everyElementIsNamedInBothLanguages();
  void picturesDescribeWhatTheyShow();
  void aScreenReaderHearsOfNewLinesAndChangedMaps();
  void tabVisitsEveryControlOncePaneByPane();
  void everyMenuItemHasAMnemonicOfItsOwn();
  void enterPressesTheFocusedButton();
};

void AccessibilityTests::everyElementIsNamedInBothLanguages() {
  TForm1 form(Options());
  form.show();
  for (const char* language : {"sk", "en"}) {
    SwitchLanguage(form, language);
    std::vector<QAccessibleInterface*> all;
    Walk(QAccessible::queryAccessibleInterface(&form), all);
    int checked = 0;
    QSet<QAccessible::Role> roles;
    for (QAccessibleInterface* element : all) {
      const QAccessible::Role role = element->role();
      if (!Interactive(role) || (element->state().invisible && role != QAccessible::MenuItem)) continue;
      ++checked;
      roles.insert(role);
      const QString where =
          QStringLiteral("%1: %2 (role %3)")
              .arg(QLatin1String(language), element->object() ? element->object()->objectName() : QStringLiteral("?"))
              .arg(static_cast<int>(role), 0, 16);
      QVERIFY2(!element->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(where));
      QVERIFY2(!element->text(QAccessible::Name).contains(QLatin1Char('&')), qPrintable(where));
    }
    // The walk reached every kind: buttons, boxes, fields, the speed and the timeline, menu items, the
    // log, the pictures and the memo (an editable text, read-only).
    for (QAccessible::Role role :
         {QAccessible::Button, QAccessible::CheckBox, QAccessible::RadioButton, QAccessible::EditableText,
          QAccessible::Slider, QAccessible::MenuItem, QAccessible::Tree, QAccessible::Graphic})
      QVERIFY2(roles.contains(role), qPrintable(QString::number(static_cast<int>(role), 16)));
    QVERIFY(checked > 60);

    // The names and descriptions that the catalogue gives are in the language chosen.
    const Language code = language;
    const std::pair<Ctl, AccessiblePhrase> names[] = {{Ctl::ArrayImage, AccessiblePhrase::RobotMap},
                                                      {Ctl::ArrayModelImage, AccessiblePhrase::MazeModel},
                                                      {Ctl::SmallSituationImage, AccessiblePhrase::Situation},
                                                      {Ctl::LogListView, AccessiblePhrase::StepLog},
                                                      {Ctl::AutoStepSpeedTrack, AccessiblePhrase::StepSpeed},
                                                      {Ctl::ProgressGraphImage, AccessiblePhrase::DistanceGraph}};
    for (const auto& [c, phrase] : names)
      QCOMPARE(Named(form, c), QString::fromStdString(Words(msg::Accessible(phrase), code)));
    QCOMPARE(Named(form, Ctl::XDestinationEdit), QString::fromUtf8(CaptionOf(Ctl::XDestinationPosInfoLabel, code)));
    QCOMPARE(Named(form, Ctl::ExplanationMemo), QString::fromUtf8(CaptionOf(Ctl::ExplanationMemo, code)));
    QCOMPARE(Named(form, Ctl::XDestinationEdit, QAccessible::Description),
             QString::fromStdString(Words(msg::Accessible(AccessiblePhrase::GoalFieldUse), code)));
    QVERIFY(Named(form, Ctl::XDestinationEdit, QAccessible::Description).contains(QStringLiteral("1..11")));
  }
  QCOMPARE(Named(form, Ctl::ArrayImage), QStringLiteral("Robot's map"));
}

void AccessibilityTests::picturesDescribeWhatTheyShow() {
  TForm1 form(Options());
  form.show();
  Core& core = form.core();
  const auto said = [&](const std::vector<Message>& messages) {
    QStringList words;
    for (const Message& m : messages) words.append(QString::fromStdString(Words(m, core.language())));
    return words.join(QLatin1Char(' '));
  };
  for (const char* language : {"sk", "en"}) {
    SwitchLanguage(form, language);
    // The live run after a few steps: the robot's map, the model and the situation as the state says.
    form.Click(Ctl::SuggestStep);
    form.Click(Ctl::ExecuteStepButton);
    form.FlushDisplay();
    QCOMPARE(Named(form, Ctl::ArrayImage, QAccessible::Description), said(DescribeRobotMap(core.S, core.S.RobotMap)));
    QVERIFY(Named(form, Ctl::ArrayImage, QAccessible::Description)
                .contains(QString::fromStdString(CellText(core.S.Robot))));
    QCOMPARE(Named(form, Ctl::ArrayImage, QAccessible::Value), said(MapRows(core.S.RobotMap, true)));
    QCOMPARE(Named(form, Ctl::ArrayModelImage, QAccessible::Description),
             said(DescribeModel(core.S, core.S.WorldGrid, false)));
    QCOMPARE(Named(form, Ctl::ArrayModelImage, QAccessible::Value), said(MapRows(core.S.WorldGrid, false)));
    QCOMPARE(Named(form, Ctl::SmallSituationImage, QAccessible::Description),
             said(DescribeSituation(std::stoi(form.Text(Ctl::CodeLabel)))));
  }

  // A step looked at again: the robot's map as it was then.
  form.Click(Ctl::SuggestStep);
  form.Click(Ctl::ExecuteStepButton);
  const RunFields live = core.S;
  form.ShowStep(0);
  const StepView* step = core.history.Shown();
  QVERIFY(step);
  QCOMPARE(Named(form, Ctl::ArrayImage, QAccessible::Description),
           said(DescribeRobotMap(step->fields, step->robotMap)));
  form.ShowLive();
  QCOMPARE(Named(form, Ctl::ArrayImage, QAccessible::Description), said(DescribeRobotMap(live, core.S.RobotMap)));

  // The model hidden for a person's test: neither its description nor its rows tell the maze.
  form.Click(Ctl::HideModelButton);
  QVERIFY(core.settings.MazeHidden());
  QCOMPARE(Named(form, Ctl::ArrayModelImage, QAccessible::Description), said({msg::ModelHidden}));
  QCOMPARE(Named(form, Ctl::ArrayModelImage, QAccessible::Value), QString());
}

void AccessibilityTests::aScreenReaderHearsOfNewLinesAndChangedMaps() {
  TForm1 form(Options());
  form.show();
  QSignalSpy changed(form.Access(), &Accessibility::DescriptionChanged);
  const auto announced = [&](Ctl picture) {
    for (const QList<QVariant>& signal : changed)
      if (signal.at(0).value<Ctl>() == picture) return true;
    return false;
  };
  // Nobody listens: nothing is worded or announced.
  form.Click(Ctl::SuggestStep);
  form.Click(Ctl::ExecuteStepButton);
  QCOMPARE(changed.count(), 0);

  // A reader starts listening (the platform tells the observers so; offscreen, the test does).
  QAccessible::setActive(true);
  form.Click(Ctl::SuggestStep);
  form.FlushDisplay();
  // The memo's accessible text holds its new lines (the memo announces them itself as inserted text
  // to the platform's accessibility).
  QWidget* memo = form.Widget(Ctl::ExplanationMemo);
  QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(memo)->textInterface();
  QVERIFY(text);
  const std::vector<std::string> lines = form.MemoLines();
  QVERIFY(!lines.empty());
  QVERIFY(text->text(0, text->characterCount()).contains(QString::fromStdString(lines.back())));

  changed.clear();
  form.Click(Ctl::ExecuteStepButton);
  form.FlushDisplay();
  QVERIFY(announced(Ctl::ArrayImage));
  // Shown again unchanged, a picture is not announced again.
  changed.clear();
  form.Access()->PicturesShown();
  QCOMPARE(changed.count(), 0);
  // The model hidden: announced, and what it then says.
  form.Click(Ctl::HideModelButton);
  QVERIFY(announced(Ctl::ArrayModelImage));
}

void AccessibilityTests::tabVisitsEveryControlOncePaneByPane() {
  TForm1 form(Options());
  form.show();
  form.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  // Every control that a person can reach, as the window shows them now.
  QSet<QWidget*> expected;
  for (int i = 0; i < ControlCount; ++i)
    if (QWidget* w = form.Widget(static_cast<Ctl>(i));
        w && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
      expected.insert(w);
  expected.insert(form.Timeline());
  for (Ctl c : {Ctl::LogListView, Ctl::ExplanationMemo, Ctl::ArrayImage, Ctl::ArrayModelImage, Ctl::SmallSituationImage,
                Ctl::XDestinationEdit, Ctl::AutoStepSpeedTrack})
    QVERIFY(expected.contains(form.Widget(c)));

  // From the first control of the left pane round to it again.
  form.Widget(Ctl::ProgressGraphImage)->setFocus(Qt::TabFocusReason);
  QWidget* start = QApplication::focusWidget();
  QCOMPARE(start, form.Widget(Ctl::ProgressGraphImage));
  std::vector<QWidget*> order;
  for (int i = 0; i < 200; ++i) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    if (i > 0 && focus == start) break;
    order.push_back(focus);
    QTest::keyClick(focus, Qt::Key_Tab);
  }
  QCOMPARE(QApplication::focusWidget(), start);
  QSet<QWidget*> visited;
  for (QWidget* w : order) {
    QVERIFY2(!visited.contains(w), qPrintable(w->objectName()));
    visited.insert(w);
  }
  QCOMPARE(visited, expected);

  // Pane by pane (the run on the left, the robot's map and knowledge in the middle, the model on the
  // right), each top to bottom; a group's boxes together.
  const auto at = [&](QWidget* w) { return std::find(order.begin(), order.end(), w) - order.begin(); };
  const auto place = [&](Ctl c) { return at(form.Widget(c)); };
  const Ctl sequence[] = {Ctl::LogListView,         Ctl::SuggestStep,         Ctl::ExplanationMemo,
                          Ctl::ExecuteStepButton,   Ctl::SimulateRadioButton, Ctl::AutoStepCheckBox,
                          Ctl::AutoStepSpeedTrack,  Ctl::ArrayImage,          Ctl::InitializeButton,
                          Ctl::SmallSituationImage, Ctl::LoadGenotypeButton,  Ctl::PrimaryMethod0,
                          Ctl::ZonesCheckBox,       Ctl::RecoveryMethod0,     Ctl::RecoveryMethod3,
                          Ctl::ArrayModelImage,     Ctl::GenerateModelButton, Ctl::ObstacleAmmountEdit,
                          Ctl::XDestinationEdit,    Ctl::YDestinationEdit,    Ctl::TestArrayModel};
  for (size_t i = 1; i < std::size(sequence); ++i)
    QVERIFY2(place(sequence[i - 1]) < place(sequence[i]),
             qPrintable(QString::fromUtf8(Info(sequence[i - 1]).name) + QStringLiteral(" before ") +
                        QString::fromUtf8(Info(sequence[i]).name)));
  QVERIFY(at(form.Timeline()) < place(Ctl::ArrayImage));
  QCOMPARE(place(Ctl::ZonesCheckBox) - place(Ctl::PrimaryMethod0), 6);
}

void AccessibilityTests::everyMenuItemHasAMnemonicOfItsOwn() {
  TForm1 form(Options());
  const auto check = [&] {
    std::vector<QList<QAction*>> families{form.menuBar()->actions()};
    for (QMenu* menu : form.menuBar()->findChildren<QMenu*>()) families.push_back(menu->actions());
    for (const QList<QAction*>& family : families) {
      QSet<int> keys;
      for (QAction* action : family) {
        if (action->isSeparator()) continue;
        const QKeySequence key = QKeySequence::mnemonic(action->text());
        QVERIFY2(!key.isEmpty(), qPrintable(action->text()));
        QVERIFY2(!keys.contains(key[0].toCombined()), qPrintable(action->text()));
        keys.insert(key[0].toCombined());
      }
    }
    // The console and the tests read the captions without them.
    for (int i = 0; i < ControlCount; ++i) {
      const Ctl c = static_cast<Ctl>(i);
      if (Info(c).kind == Kind::Menu || Info(c).kind == Kind::MenuItem)
        QVERIFY2(form.Text(c).find('&') == std::string::npos, Info(c).name.data());
    }
  };
  check();
  QCOMPARE(form.Text(Ctl::Sbor1), std::string("Súbor"));
  QCOMPARE(form.Menu(Ctl::Sbor1)->title(), QStringLiteral("&Súbor"));
  // A caption the run changes keeps its siblings' letters free of it.
  const QString before = form.Action(Ctl::Porovnaniemetd1)->text();
  form.Click(Ctl::HideModelButton);
  QVERIFY(form.Text(Ctl::toggleitem) != std::string(Info(Ctl::toggleitem).caption));
  check();
  QCOMPARE(form.Action(Ctl::Porovnaniemetd1)->text(), before);

  // The letters are underlined only while the keyboard uses the menus, as the window looked before.
  QStyle* style = form.menuBar()->style();
  QCOMPARE(style->styleHint(QStyle::SH_UnderlineShortcut, nullptr, form.menuBar()), 0);
  // Alt and the letter open the menu.
  form.show();
  form.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  QTest::keyClick(&form, Qt::Key_S, Qt::AltModifier);
  QTRY_VERIFY(form.Menu(Ctl::Sbor1)->isVisible());
  QCOMPARE(style->styleHint(QStyle::SH_UnderlineShortcut, nullptr, form.Menu(Ctl::Sbor1)), 1);
  form.Menu(Ctl::Sbor1)->close();
}

void AccessibilityTests::enterPressesTheFocusedButton() {
  TForm1 form(Options());
  form.show();
  form.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  QVERIFY(form.MemoLines().size() <= 1);
  QWidget* suggest = form.Widget(Ctl::SuggestStep);
  suggest->setFocus(Qt::TabFocusReason);
  QTest::keyClick(suggest, Qt::Key_Return);
  form.FlushDisplay();
  QVERIFY(form.MemoLines().size() > 1);
}

QTEST_MAIN(AccessibilityTests)
#include "AccessibilityTests.moc"
