// "Nastavenie programu…": the program of the method "Vlastný program" (a file chosen with the file
// dialog or a path or name typed), its arguments and the time limit of one answer. "Vyskúšať" starts
// the program as it is written in the dialog, apart from the method's own program, sends it one
// request built from the run as it stands, and shows what came back: the answer's lines, what the
// program wrote to its standard error, and a fault in the words of the method's notice. The run is not
// changed, and the dialog and the window stay usable meanwhile. OK hands the choice to Apply (the main
// window takes it and remembers it) and closes the dialog, unless Apply says what went wrong.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

#include "ui/ProgramSetting.h"
#include "world/SharedState.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace tobrik {

class ProgramTrial;

class TProgramDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TProgramDialog(QWidget* parent = nullptr);
  ~TProgramDialog() override;

  // Shows the present choice; problem: what is wrong with the settings, shown under the choice.
  void Offer(const ProgramChoice& current, const QString& problem = {});
  // The choice as written in the dialog, a program given as a path made absolute.
  ProgramChoice Chosen() const;

  // Takes the choice at OK; returns what went wrong, empty when all went well.
  std::function<QString(const ProgramChoice&)> Apply;
  // The run as it stands, for the request of "Vyskúšať".
  std::function<const SharedState&()> RunState;

  // "Vyskúšať" pressed: the trial starts (one still running is given up first).
  void Try();
  // A trial waits for the program's answer.
  bool Trying() const;

  QLineEdit* ProgramEdit;
  QPushButton* BrowseButton;  // "…": the file dialog
  QLineEdit* ArgumentsEdit;
  QSpinBox* TimeLimitEdit;  // milliseconds
  QPushButton* TryButton;
  QPlainTextEdit* ResultView;  // what the last trial gave
  QLabel* ProblemLabel;        // hidden while there is nothing to say
  QPushButton* OkButton;
  QPushButton* CancelButton;

 protected:
  void done(int result) override;
  void changeEvent(QEvent* event) override;

 private:
  void Browse();
  void UpdateButtons();
  void OkPressed();
  void ShowProblem(const QString& problem);
  void TrialEnded();
  // Sets every text of the dialog in the installed language: at the start and at a language change.
  void Retranslate();

  std::unique_ptr<ProgramTrial> trial_;
  QLabel* programCaption_;
  QLabel* argumentsCaption_;
  QLabel* timeLimitCaption_;
  QLabel* remark_;
  bool reported_ = false;  // ResultView shows the report of the last trial
};

}  // namespace tobrik
