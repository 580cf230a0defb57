// "Porovnanie metód" opened from the main window's menu and driven as a person drives it: the
// settings filled in, Spusti porovnanie and Zrušiť pressed, the exports answered in advance, a run
// double-clicked in the list and then run in the main window on its real timers. What the window
// shows is checked against the batch engine of tobrik-cli --batch run with the same options.
#include <QAction>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <sstream>

#include "console/Batch.h"
#include "ui/FileDialogs.h"
#include "ui/MessageBoxes.h"
#include "ui/TCompareForm.h"
#include "ui/TForm1.h"

using namespace tobrik;

namespace {
WindowOptions Options() { return {TOBRIK_PICTURES, QStringLiteral("/nonexistent/tobrik-test-port"), 1}; }

// A CSV text without its column of measured times ("microseconds", the 15th), the only one that
// differs from one run of the same comparison to the next.
QStringList WithoutTimes(const QString& csv) {
  QStringList rows = csv.split('\n');
  for (QString& row : rows) {
    QStringList cells = row.split(',');
    if (cells.size() > 14) cells.removeAt(14);
    row = cells.join(',');
  }
  return rows;
}

int ComboIndex(QComboBox* combo, int value) { return combo->findData(value); }
}  // namespace

class CompareWindowTests : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TForm1> form;
  TCompareForm* compare = nullptr;

  // Unticks every configuration, then adds (and ticks) these through the four choices.
  void chooseConfigs(const std::vector<batch::Config>& configs) {
    for (int i = 0; i < compare->ConfigList->count(); ++i) compare->ConfigList->item(i)->setCheckState(Qt::Unchecked);
    for (const batch::Config& c : configs) {
      compare->MethodCombo->setCurrentIndex(ComboIndex(compare->MethodCombo, c.method));
      compare->RecoveryCombo->setCurrentIndex(ComboIndex(compare->RecoveryCombo, c.recovery));
      compare->MetricCombo->setCurrentIndex(ComboIndex(compare->MetricCombo, c.metric));
      compare->DetectorsCombo->setCurrentIndex(compare->DetectorsCombo->findData(c.detectors));
      QTest::mouseClick(compare->AddConfigButton, Qt::LeftButton);
    }
  }
  // The settings of the window set to o, whose configurations must be given.
  void fillIn(const batch::Options& o) {
    chooseConfigs(o.configs);
    QStringList counts;
    for (int n : o.obstacles) counts.append(QString::number(n));
    compare->ObstaclesEdit->setText(counts.join(','));
    compare->MazesSpin->setValue(o.mazes);
    compare->GoalXSpin->setValue(o.goal.x);
    compare->GoalYSpin->setValue(o.goal.y);
    compare->SeedEdit->setText(QString::number(o.seed));
    compare->TickLimitSpin->setValue(o.tickLimit);
  }
  void runToTheEnd() {
    QTest::mouseClick(compare->StartButton, Qt::LeftButton);
    QVERIFY(compare->Running());
    QTRY_VERIFY_WITH_TIMEOUT(!compare->Running() && compare->Result(), 120000);
  }

 private slots:
  void initTestCase() { MessageBoxes::SetAutoOk(true); }
  void init() {
    form = std::make_unique<TForm1>(Options());
    form->show();
    form->Action(Ctl::Porovnaniemetd1)->trigger();
    compare = form->ComparisonWindow();
    QVERIFY(compare && compare->isVisible());
    MessageBoxes::ClearRecorded();
  }
  void cleanup() {
    form.reset();
    MessageBoxes::ClearRecorded();
    FileDialogs::ClearAnswers();
  }

  void startsWithTheBatchDefaults();
  void comparisonGivesTheBatchFiguresAndExportsThem();
  void cancelStopsAndKeepsTheFinishedRuns();
  void runOpenedInTheMainWindowEndsAsInTheBatch();
};

void CompareWindowTests::startsWithTheBatchDefaults() {
  const batch::Options defaults;
  auto read = compare->ReadOptions();
  QVERIFY(read);
  QCOMPARE(read->mazes, defaults.mazes);
  QCOMPARE(read->obstacles, defaults.obstacles);
  QCOMPARE(read->goal, defaults.goal);
  QCOMPARE(read->seed, defaults.seed);
  QCOMPARE(read->tickLimit, defaults.tickLimit);
  std::vector<std::string> names, expected;
  for (const auto& c : read->configs) names.push_back(c.Name());
  for (const auto& c : batch::DefaultConfigs()) expected.push_back(c.Name());
  QCOMPARE(names, expected);

  // Settings that shape no comparison are refused with a message box, and nothing starts.
  const struct {
    const char* obstacles;
    const char* seed;
    int goalX, goalY;
  } refused[] = {{"0,120", "1", 11, 11}, {"10,,20", "1", 11, 11}, {"10", "4294967296", 11, 11}, {"10", "1", 1, 1}};
  for (const auto& r : refused) {
    compare->ObstaclesEdit->setText(r.obstacles);
    compare->SeedEdit->setText(r.seed);
    compare->GoalXSpin->setValue(r.goalX);
    compare->GoalYSpin->setValue(r.goalY);
    MessageBoxes::ClearRecorded();
    QTest::mouseClick(compare->StartButton, Qt::LeftButton);
    QVERIFY(!compare->Running());
    QCOMPARE(MessageBoxes::Recorded().size(), 1);
  }
  chooseConfigs({});
  compare->ObstaclesEdit->setText("10");
  compare->SeedEdit->setText("4294967295");
  compare->GoalXSpin->setValue(5);
  QVERIFY(!compare->ReadOptions());
}

void CompareWindowTests::comparisonGivesTheBatchFiguresAndExportsThem() {
  batch::Options o;
  // In the order of the window's list: the two default ones first, the one added after them.
  o.configs = {*batch::ParseConfig("random/none/robot/on"), *batch::ParseConfig("temporary/none/goal/detectors-on"),
               *batch::ParseConfig("genotype/random/middle/detectors-off")};
  o.obstacles = {30, 0};
  o.mazes = 3;
  o.goal = {9, 10};
  o.seed = 4;
  o.tickLimit = 300;
  fillIn(o);
  runToTheEnd();
  const batch::Comparison& shown = *compare->Result();
  QVERIFY(!shown.cancelled);

  batch::Progress progress;
  const batch::Comparison expected = batch::RunComparison(o, progress);
  QCOMPARE(shown.Runs(), expected.Runs());
  QCOMPARE(compare->RunTable->rowCount(), static_cast<int>(expected.Runs()));
  for (size_t j = 0; j < expected.Runs(); ++j) {
    const batch::Maze &a = shown.MazeOf(j), &b = expected.MazeOf(j);
    QCOMPARE(a.seed, b.seed);
    QCOMPARE(a.shortest, b.shortest);
    QCOMPARE(shown.ConfigOf(j).Name(), expected.ConfigOf(j).Name());
    QCOMPARE(shown.results[j].reason, expected.results[j].reason);
    QCOMPARE(shown.results[j].steps, expected.results[j].steps);
    QCOMPARE(shown.results[j].ticks, expected.results[j].ticks);
    QCOMPARE(compare->RunTable->item(static_cast<int>(j), 0)->text(), QString::number(b.seed));
    QCOMPARE(compare->RunTable->item(static_cast<int>(j), 5)->text(), QString::number(expected.results[j].steps));
  }

  // The table: a row per configuration and obstacle count and one "spolu", cells as the console
  // prints them, but for the measured time per step (the last column).
  const batch::Summaries summaries = batch::Summarize(expected);
  int row = 0;
  for (size_t c = 0; c < o.configs.size(); ++c)
    for (size_t i = 0; i <= o.obstacles.size(); ++i, ++row) {
      const bool total = i == o.obstacles.size();
      const auto cells = batch::TableCells(total ? "spolu" : std::to_string(o.obstacles[i]),
                                           total ? summaries.totals[c] : summaries.counts[c][i]);
      QCOMPARE(compare->SummaryTable->item(row, 0)->text(), QString::fromStdString(o.configs[c].Name()));
      for (size_t k = 0; k + 1 < cells.size(); ++k)
        QCOMPARE(compare->SummaryTable->item(row, static_cast<int>(k) + 1)->text(), QString::fromStdString(cells[k]));
    }
  QCOMPARE(compare->SummaryTable->rowCount(), row);

  // The chart: a line per configuration in each plot, its points the share at the goal and the
  // mean ratio per obstacle count.
  const auto views = compare->Chart->findChildren<QChartView*>();
  QCOMPARE(views.size(), 2);
  for (size_t c = 0; c < o.configs.size(); ++c) {
    auto* share = qobject_cast<QLineSeries*>(views[0]->chart()->series().at(static_cast<int>(c)));
    auto* ratio = qobject_cast<QLineSeries*>(views[1]->chart()->series().at(static_cast<int>(c)));
    QCOMPARE(share->name(), QString::fromStdString(o.configs[c].Name()));
    QCOMPARE(share->count(), static_cast<int>(o.obstacles.size()));
    int ratios = 0;
    for (size_t i = 0; i < o.obstacles.size(); ++i) {
      QCOMPARE(share->at(static_cast<int>(i)), QPointF(o.obstacles[i], summaries.counts[c][i].GoalShare() * 100));
      if (const auto r = summaries.counts[c][i].MeanRatio()) QCOMPARE(ratio->at(ratios++), QPointF(o.obstacles[i], *r));
    }
    QCOMPARE(ratio->count(), ratios);
  }

  // The exports: the CSV file of tobrik-cli --batch --csv, and the chart as a PNG picture.
  QTemporaryDir dir;
  // The main window's status bar says which file was written.
  FileDialogs::SetNextFileName(dir.filePath("runs.csv"));
  QTest::mouseClick(compare->SaveCsvButton, Qt::LeftButton);
  QCOMPARE(form->SavedStatusLabel()->toolTip(), QStringLiteral("Súbor bol uložený: ") + dir.filePath("runs.csv"));
  FileDialogs::SetNextFileName(dir.filePath("chart.png"));
  QTest::mouseClick(compare->SaveChartButton, Qt::LeftButton);
  QCOMPARE(form->SavedStatusLabel()->toolTip(), QStringLiteral("Súbor bol uložený: ") + dir.filePath("chart.png"));
  QFile file(dir.filePath("runs.csv"));
  QVERIFY(file.open(QIODevice::ReadOnly));
  std::ostringstream csv;
  batch::WriteCsv(csv, expected);
  QCOMPARE(WithoutTimes(QString::fromUtf8(file.readAll())), WithoutTimes(QString::fromStdString(csv.str())));
  const QImage chart(dir.filePath("chart.png"));
  QVERIFY(!chart.isNull());
  QCOMPARE(chart.size(), compare->Chart->size());
  QVERIFY(MessageBoxes::Recorded().isEmpty());
}

void CompareWindowTests::cancelStopsAndKeepsTheFinishedRuns() {
  // The six default configurations on 200 mazes per count: 6000 runs, cancelled once some are done.
  compare->MazesSpin->setValue(200);
  QTest::mouseClick(compare->StartButton, Qt::LeftButton);
  QVERIFY(compare->Running());
  QVERIFY(!compare->StartButton->isEnabled());
  QTRY_VERIFY_WITH_TIMEOUT(compare->Progress->value() > 0, 60000);
  QVERIFY(compare->ProgressLabel->text().contains(QStringLiteral("zostáva asi")));
  QTest::mouseClick(compare->CancelButton, Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(!compare->Running(), 60000);
  QVERIFY(compare->StartButton->isEnabled());

  const batch::Comparison& c = *compare->Result();
  QVERIFY(c.cancelled);
  QCOMPARE(c.Runs(), size_t{6000});
  const size_t finished = c.FinishedRuns();
  QVERIFY(finished > 0 && finished < c.Runs());
  QCOMPARE(compare->RunTable->rowCount(), static_cast<int>(finished));
  int counted = 0;
  for (const auto& total : batch::Summarize(c).totals) counted += total.runs;
  QCOMPARE(counted, static_cast<int>(finished));
  // The runs kept are whole: the first and the last listed give what the batch gives for them.
  for (int row : {0, compare->RunTable->rowCount() - 1}) {
    const size_t j = compare->RunOfRow(row);
    const batch::RunResult again = batch::RunOne(c.ConfigOf(j), c.MazeOf(j), c.options.goal, c.options.tickLimit);
    QCOMPARE(c.results[j].reason, again.reason);
    QCOMPARE(c.results[j].steps, again.steps);
  }
}

void CompareWindowTests::runOpenedInTheMainWindowEndsAsInTheBatch() {
  batch::Options o;
  o.configs = {*batch::ParseConfig("genotype/random/middle/detectors-off"),
               *batch::ParseConfig("temporary/none/goal/detectors-on")};
  o.obstacles = {30};
  o.mazes = 2;
  o.goal = {10, 8};
  o.seed = 9;
  fillIn(o);
  runToTheEnd();
  const batch::Comparison& c = *compare->Result();
  compare->Tabs->setCurrentWidget(compare->RunTable);

  // The main window as a person may have left it: another method, a random genotype, the model
  // hidden for a person to steer.
  Core& core = form->core();
  core.Click(Ctl::PrimaryMethod2);
  core.Click(Ctl::GenerateGenotypeButton);
  core.Click(Ctl::HideModelButton);
  auto doubleClick = [&](int row) {
    const QRect cell = compare->RunTable->visualItemRect(compare->RunTable->item(row, 3));
    // An item view takes a double click whose press landed on the same item: click first, as a hand does.
    QTest::mouseClick(compare->RunTable->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(compare->RunTable->viewport(), Qt::LeftButton, {}, cell.center());
  };

  // Answered "Nie": the main window keeps what it has.
  const SharedState before = core.S;
  MessageBoxes::SetNextAnswer(false);
  doubleClick(0);
  QCOMPARE(MessageBoxes::Recorded().size(), 1);
  QVERIFY(core.S.Genotype == before.Genotype && core.S.WorldGrid == before.WorldGrid);

  for (int row = 0; row < compare->RunTable->rowCount(); ++row) {
    const size_t j = compare->RunOfRow(row);
    const batch::RunResult& r = c.results[j];
    MessageBoxes::SetNextAnswer(true);
    doubleClick(row);
    QCOMPARE(core.S.Goal, o.goal);
    QCOMPARE(core.S.PrimaryMethod, c.ConfigOf(j).method);
    QVERIFY(form->Widget(Ctl::ArrayModelImage)->isVisibleTo(form.get()));
    QVERIFY(qobject_cast<QCheckBox*>(form->Widget(Ctl::AutoStepCheckBox))->isChecked());
    MessageBoxes::ClearRecorded();

    QTest::mouseClick(form->Widget(Ctl::SuggestStep), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!form->TimerEnabled(Timer::AutoStepTimer), 60000);
    QCOMPARE(core.S.StepCount, r.steps);
    QCOMPARE(core.S.GeneModificationCount, r.geneModifications);
    QVERIFY(!MessageBoxes::Recorded().isEmpty());
    QCOMPARE(MessageBoxes::Recorded().first().text, QString::fromStdString(r.firstNotice));
  }
}

QTEST_MAIN(CompareWindowTests)
#include "CompareWindowTests.moc"
