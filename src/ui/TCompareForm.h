// "Porovnanie metód": the batch comparison of tobrik-cli --batch in a window of its own. The user
// ticks configurations and sets the mazes (obstacle counts, mazes per count, goal, seed, tick
// limit); the comparison runs on worker threads (the batch engine of console/Batch.h) while a timer
// of the window shows its progress, and can be cancelled. Then the window shows the batch's table,
// a chart of the share of runs at the goal and of the steps over the shortest path per obstacle
// count, and the list of runs; it exports the CSV file of tobrik-cli --batch --csv and the chart as
// a PNG picture. A run double-clicked in the list is loaded into the main window, ready to run.
// The window names the configurations in the words of the main window's controls; the CSV file and
// the console keep their codes. The method "Vlastný program" is offered while a program is chosen in
// the main window, and its configurations ask that program (one instance per worker thread).
// Closing it while a comparison runs cancels the comparison after a question.
#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "console/Batch.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTabWidget;
class QTimer;

namespace tobrik {

class TForm1;

class TCompareForm : public QWidget {
  Q_OBJECT

 public:
  // main: the main window into which runs are loaded; it owns this window.
  explicit TCompareForm(TForm1* main);
  ~TCompareForm() override;

  // ---- the settings -----------------------------------------------------------------------------
  QListWidget* ConfigList;  // every configuration, the ticked ones are compared
  QComboBox* MethodCombo;
  QComboBox* RecoveryCombo;
  QComboBox* MetricCombo;
  QComboBox* DetectorsCombo;
  QPushButton* AddConfigButton;
  QLineEdit* ObstaclesEdit;
  QSpinBox* MazesSpin;
  QSpinBox* GoalXSpin;
  QSpinBox* GoalYSpin;
  QLineEdit* SeedEdit;
  QSpinBox* TickLimitSpin;
  QPushButton* StartButton;
  QPushButton* CancelButton;
  QProgressBar* Progress;
  QLabel* ProgressLabel;  // one line across the window, cut with "…" when longer: see Status()
  QPushButton* CloseButton;
  // ---- the results ------------------------------------------------------------------------------
  QTabWidget* Tabs;
  QTableWidget* SummaryTable;  // the batch's table: a row per configuration and obstacle count
  QWidget* Chart;              // the two plots, side by side
  QTableWidget* RunTable;      // a row per finished run
  QPushButton* SaveCsvButton;
  QPushButton* SaveChartButton;

  // The options the settings give; nullopt (after a message box) when a field holds no valid value.
  std::optional<batch::Options> ReadOptions();
  // The comparison last finished or cancelled; nullptr before the first.
  const batch::Comparison* Result() const { return result_.get(); }
  bool Running() const { return worker_.joinable(); }
  // Index of the run shown in a row of the run list.
  size_t RunOfRow(int row) const;
  // The whole text of the status line.
  QString Status() const;
  // A configuration in the words of the main window's controls, as the window lists it.
  static QString Words(const batch::Config& config);

  // ---- handlers ---------------------------------------------------------------------------------
  void AddConfigButtonClick();
  void StartButtonClick();
  void CancelButtonClick();
  void SaveCsvButtonClick();
  void SaveChartButtonClick();
  void RunTableDoubleClick(int row);

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Adds a configuration to the list, ticked; one listed already is ticked and, with tell, said so.
  void AddConfig(const batch::Config& config, bool tell);
  void OfferChoices();  // the recovery and metric choices that the chosen method knows
  void OfferProgram();  // the method "Vlastný program" while the main window has a program chosen
  // The status line; its text is made again at a language change.
  void SetStatus(std::function<QString()> text);
  // Sets every text of the window in the installed language: at the start and at a language change.
  void Retranslate();
  void ClearResults();
  void Poll();  // every 100 ms while a comparison runs
  void ShowProgress();
  void Finished(std::shared_ptr<batch::Comparison> comparison);
  void ShowTable(const batch::Summaries& summaries);
  void ShowChart(const batch::Summaries& summaries);
  void ShowRuns();
  void SetRunning(bool running);
  void Notify(const QString& text);

  TForm1* main_;
  QWidget* legend_;  // under the two plots
  QGroupBox* configsBox_;
  QGroupBox* mazesBox_;
  std::array<QLabel*, 9> fieldLabels_{};  // the captions of the settings' fields
  QTimer* poll_;
  std::unique_ptr<batch::Progress> progress_;
  std::thread worker_;
  std::shared_ptr<batch::Comparison> handed_;  // the worker's result, once finished_ is raised
  std::atomic<bool> finished_{false};
  QElapsedTimer elapsed_;
  std::shared_ptr<batch::Comparison> result_;
  std::vector<size_t> rowRuns_;  // the run of each row of RunTable
};

}  // namespace tobrik
