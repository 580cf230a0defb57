// The main window for those who use it without a mouse or without sight of the screen.
//
// - Every control of the control table gets an accessible name and, where it helps, a description,
//   in the window's language: a control with a caption is named by the caption it shows (Qt's own
//   name follows the text, so captions that change with the run, such as "Skry model" and
//   "Zobraz model", stay right); a picture, a field, the log and the speed track are named by the
//   catalogue (the fields by the label beside them). They are written again whenever the window's
//   language changes (QEvent::LanguageChange, caught here: TForm1 needs no code for it).
// - The two maps and the situation picture tell what they show in words: a summary as their
//   description, the map row by row as their value (read on request only). Both are worded when a
//   screen reader asks; while one listens, a change is announced at most once per painted frame.
// - The menus get mnemonics (letters chosen so that no two siblings share one), the controls a tab
//   order by their place, the maps and the step log a place in it, and Enter presses a button as
//   Space does.
#pragma once

#include <QAccessible>
#include <QList>
#include <QObject>
#include <QString>
#include <array>

#include "world/Controls.h"

class QAction;
class QMenu;
class QStyle;
class QWidget;

namespace tobrik {

class TForm1;

class Accessibility : public QObject, public QAccessible::ActivationObserver {
  Q_OBJECT

 public:
  // Installs everything on a main window whose controls and menus are built; owned by it.
  explicit Accessibility(TForm1& form);
  ~Accessibility() override;

  // The names and descriptions of the controls in the window's language (Core::language()).
  void ApplyTexts();
  // The menus' mnemonics: each menu's items, and the menu bar's menus, keep the letters they have
  // and those without one get the first free letter of their caption (a word's first letter first).
  void AssignMnemonics();
  // The pictures were shown anew: while a screen reader listens, the descriptions that changed are
  // announced (the window calls this once per frame, after the pictures).
  void PicturesShown();

  // What a picture shows, in words (empty for a picture without a description), and its rows.
  QString Description(Ctl picture) const;
  QString Rows(Ctl picture) const;

  // A caption as it reads without its mnemonic ("&Súbor" → "Súbor", "&&" → "&").
  static QString WithoutMnemonic(const QString& text);
  // The pictures that describe themselves.
  static constexpr std::array<Ctl, 3> DescribedPictures = {Ctl::ArrayImage, Ctl::ArrayModelImage,
                                                           Ctl::SmallSituationImage};

 signals:
  // The description of a picture changed and was announced to the screen reader.
  void DescriptionChanged(Ctl picture);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // A screen reader began or stopped listening.
  void accessibilityActiveChanged(bool active) override;

 private:
  void SetTabOrder();
  void AssignMnemonics(QList<QAction*> siblings);
  // The menus underline their mnemonics (while the keyboard uses them) or not.
  void ShowMnemonics(bool shown);

  TForm1& form_;
  std::array<QString, DescribedPictures.size()> announced_;
  bool reapplyQueued_ = false;
  bool listening_ = false;
  QStyle* menuStyle_ = nullptr;  // the menus' style
};

}  // namespace tobrik
