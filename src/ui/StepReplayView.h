// A step of the run looked at again in the main window: the robot's map, the robot, the situation
// picture and code, the status labels, the explanation and the genotype grid show the step, a line
// under the method groups says which one, and a mark on the distance graph shows where it lies. The
// run goes on underneath: what it writes to those controls meanwhile is kept here and shown again on
// the return to the live run.
#pragma once

#include <QObject>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "execution/StepHistory.h"
#include "pictures/PictureBoard.h"
#include "world/Numbers.h"

class QFrame;
class QLabel;
class QPushButton;

namespace tobrik {

class TForm1;

class StepReplayView : public QObject {
  Q_OBJECT

 public:
  StepReplayView(TForm1& form, const std::string& pictureFolder);

  // The controls that show a step looked at.
  static bool Covers(Ctl c);
  static constexpr Ctl Pictures[] = {Ctl::ArrayImage, Ctl::RobotImage, Ctl::SmallSituationImage};

  bool Showing() const { return showing_; }
  // Shows the step (drawn anew only when it is another step) as one of liveSteps.
  void Show(const StepView& step, int liveSteps, const DecimalFormat& format);
  // The live run again, as it stands now.
  void Hide();
  // The step shown is worded anew at the next Show (the language has changed).
  void Reword() { drawn_ = nullptr; }

  // The live run's writes to the covered controls while a step shows.
  void KeepText(Ctl c, const std::string& text) { texts_[c] = text; }
  std::string KeptText(Ctl c) const;
  std::vector<std::string>& KeptMemo() { return memo_; }
  void KeepCell(int column, int row, const std::string& text);

  // The line that says which step shows ("Zobrazený krok 12 z 40 …").
  QLabel* Banner() const { return banner_; }

 signals:
  // The user asks for the live run ("Späť na beh").
  void BackToLive();

 protected:
  // The button's language change: the banner and the button in the installed language.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Capture();
  void Retranslate();

  TForm1& form_;
  std::string pictureFolder_;
  std::unique_ptr<PictureBoard> board_;  // the step's pictures, apart from the live run's; made at the first step shown
  QLabel* banner_;
  QPushButton* back_;
  QFrame* marker_;
  bool showing_ = false;
  const StepView* drawn_ = nullptr;
  int liveSteps_ = -1;
  int shownStep_ = 0;  // the step the banner names
  std::map<Ctl, std::string> texts_;
  std::vector<std::string> memo_;
  std::array<std::array<std::string, 33>, 4> cells_;
};

}  // namespace tobrik
