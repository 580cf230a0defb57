// "Učenie genotypu": the learning experiment of tobrik-cli --learn in a window of its own. The user
// sets the experiment (training and test mazes, passes, obstacle counts, the genotype method's
// recovery, metric and detectors, the starting genotype, seed, threads, tick limit); it runs on a
// thread of its own while a timer of the window shows its progress and draws the learning curve as
// the training goes, and can be cancelled (what finished is kept). Then the window shows the genotype
// before and after the training side by side, the test comparison, and offers the learned genotype
// to a file or to the main window, the CSV file of tobrik-cli --learn --csv and the curve as a PNG
// picture. A training run double-clicked in the curve is loaded into the main window, ready to run.
#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "console/Learning.h"

class QChartView;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTabWidget;
class QTimer;

namespace tobrik {

class TForm1;

class TLearnForm : public QWidget {
  Q_OBJECT

 public:
  // main: the main window whose genotype the learned one may replace; it owns this window.
  explicit TLearnForm(TForm1* main);
  ~TLearnForm() override;

  // ---- the settings -----------------------------------------------------------------------------
  QSpinBox* TrainMazesSpin;
  QSpinBox* TestMazesSpin;
  QSpinBox* PassesSpin;
  QLineEdit* ObstaclesEdit;
  QComboBox* RecoveryCombo;  // gene rotation or random gene modification
  QComboBox* MetricCombo;
  QComboBox* DetectorsCombo;
  QComboBox* StartGenotypeCombo;  // the program's default genotype, the main window's, or a file's
  QLineEdit* GenotypeFileEdit;
  QPushButton* GenotypeFileButton;
  QSpinBox* GoalXSpin;
  QSpinBox* GoalYSpin;
  QLineEdit* SeedEdit;
  QLineEdit* TestSeedEdit;  // empty: the seed
  QSpinBox* ThreadsSpin;    // 0: one per core
  QSpinBox* TickLimitSpin;
  QPushButton* StartButton;
  QPushButton* CancelButton;
  QProgressBar* Progress;
  QLabel* ProgressLabel;  // one line across the window, cut with "…" when longer: see Status()
  QPushButton* CloseButton;
  // ---- the results ------------------------------------------------------------------------------
  QTabWidget* Tabs;
  QWidget* Chart;               // the learning curve and the test comparison, side by side
  QChartView* CurveView;        // the learning curve
  QChartView* TestView;         // the test comparison
  QTableWidget* GenotypeTable;  // a row per situation: its gene before and after, and the rewrites
  QTableWidget* TestTable;      // a row per test and genotype, and the difference
  QPushButton* SaveGenotypeButton;
  QPushButton* UseGenotypeButton;
  QPushButton* SaveCsvButton;
  QPushButton* SaveChartButton;

  // The starting genotype's choices, in the order of StartGenotypeCombo.
  enum class Start { Default, MainWindow, File };

  // The options the settings give; nullopt, after a message box naming every field that holds no
  // valid value, when one does.
  std::optional<learn::Options> ReadOptions();
  // The experiment last finished or cancelled; nullptr before the first.
  const learn::Result* Result() const { return result_.get(); }
  bool Running() const { return worker_.joinable(); }
  // The training runs the curve shows (while the experiment runs, those finished so far).
  size_t CurveRuns() const { return shown_.size(); }
  // The whole text of the status line.
  QString Status() const;
  // The training run shown nearest to a point of the curve's view (its coordinates), if any.
  std::optional<size_t> RunAt(QPoint point) const;

  // ---- handlers ---------------------------------------------------------------------------------
  void StartButtonClick();
  void CancelButtonClick();
  void GenotypeFileButtonClick();
  void SaveGenotypeButtonClick();
  void UseGenotypeButtonClick();
  void SaveCsvButtonClick();
  void SaveChartButtonClick();
  // A training run (from 0) of the curve double-clicked: loaded into the main window after a question.
  void OpenTrainingRun(size_t run);

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The status line; its text is made again at a language change.
  void SetStatus(std::function<QString()> text);
  // Sets every text of the window in the installed language: at the start and at a language change.
  void Retranslate();
  void ClearResults();
  void Poll();  // every 100 ms while an experiment runs
  void ShowProgress();
  void DrawCurve();
  void Finished(std::shared_ptr<learn::Result> result);
  void ShowGenotypes();
  void ShowTests();
  void ShowTestChart();
  void SetRunning(bool running);
  void Notify(const QString& text);

  TForm1* main_;
  QGroupBox* experimentBox_;
  QGroupBox* mazesBox_;
  std::vector<std::pair<QLabel*, const char*>> fieldLabels_;  // the captions of the settings' fields
  QLabel* testLegend_;                                        // under the test table
  QTimer* poll_;
  std::unique_ptr<learn::Progress> progress_;
  std::thread worker_;
  std::shared_ptr<learn::Result> handed_;  // the worker's result, once finished_ is raised
  std::atomic<bool> finished_{false};
  // The training runs finished so far, handed from the worker to the window's timer.
  std::mutex liveLock_;
  std::vector<learn::Run> live_;
  std::vector<learn::Run> shown_;  // the training runs the curve shows
  learn::Options options_;         // the experiment shown
  QElapsedTimer elapsed_;
  QElapsedTimer lastDrawn_;  // the curve is redrawn at most four times a second
  std::shared_ptr<learn::Result> result_;
};

}  // namespace tobrik
