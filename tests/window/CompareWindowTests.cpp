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
#include <QStandardItemModel>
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

  // Adds a configuration through the four choices and "Pridaj konfiguráciu".
  void addConfig(const batch::Config& c) {
    compare->MethodCombo->setCurrentIndex(ComboIndex(compare->MethodCombo, c.method));
    compare->RecoveryCombo->setCurrentIndex(ComboIndex(compare->RecoveryCombo, c.recovery));
    compare->MetricCombo->setCurrentIndex(ComboIndex(compare->MetricCombo, c.metric));
    compare->DetectorsCombo->setCurrentIndex(compare->DetectorsCombo->findData(c.detectors));
    QTest::mouseClick(compare->AddConfigButton, Qt::LeftButton);
  }
  // Unticks every configuration, then ticks these: the listed ones in the list, the others added.
  void chooseConfigs(const std::vector<batch::Config>& configs) {
    for (int i = 0; i < compare->ConfigList->count(); ++i) compare->ConfigList->item(i)->setCheckState(Qt::Unchecked);
    for (const batch::Config& c : configs) {
      const auto listed = compare->ConfigList->findItems(TCompareForm::Words(c), Qt::MatchExactly);
      if (listed.isEmpty())
        addConfig(c);
      else
        listed.first()->setCheckState(Qt::Checked);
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
  void namesConfigurationsInWordsAndListsEachOnce();
  void closesOnEscAndZavrietAndAsksWhileRunning();
  void newComparisonClearsTheOldAndShowsTheMazesMade();
  void statusLineKeepsTheLayoutStill();
  void offersTheProgramMethodWithAProgramChosen();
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
      QCOMPARE(compare->SummaryTable->item(row, 0)->text(), TCompareForm::Words(o.configs[c]));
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
    QCOMPARE(share->name(), TCompareForm::Words(o.configs[c]));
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
  QTRY_VERIFY_WITH_TIMEOUT(compare->Status().contains(QStringLiteral("zostáva asi")), 60000);
  QVERIFY(compare->Progress->value() > 0);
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
    // The memo of a run about to start, not the last line of the run before.
    QCOMPARE(form->MemoLines(), std::vector<std::string>{"Vysvetľovací modul"});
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

void CompareWindowTests::namesConfigurationsInWordsAndListsEachOnce() {
  // The window's font is the main window's, down to its buttons.
  QCOMPARE(compare->font(), form->font());
  QCOMPARE(compare->StartButton->font(), form->font());

  // The list names a configuration in the words of the main window's controls, leaving out what its
  // method has no choice of; its code is what the batch reads.
  const QString detectors = QStringLiteral("Detekcia slepých chodieb, Detekcia slepých zón");
  QCOMPARE(compare->ConfigList->item(0)->text(), QStringLiteral("Monte Carlo - opilec / ") + detectors);
  QCOMPARE(compare->ConfigList->item(1)->text(),
           QStringLiteral("Znalosti typu \"genotyp\" / Rotácia génov / Čo najbližšie k robotovi / ") + detectors);
  QCOMPARE(compare->ConfigList->item(5)->text(),
           QStringLiteral("Voľba dočasných cieľov / Čo najbližšie k cieľu / ") + detectors);
  QCOMPARE(compare->ConfigList->item(1)->toolTip(), QStringLiteral("genotype/rotation/robot/detectors-on"));

  // A choice that the method never reads does not make another configuration: each of these is one
  // of the six listed already, which is ticked again and said so.
  const struct {
    const char* chosen;
    int listedAt;
  } same[] = {{"random/random/middle/on", 0},
              {"temporary/rotation/goal/on", 5},
              {"temporary/temporary/robot/on", 4},
              {"gradient/random/robot/on", 3},
              {"genotype/temporary/robot/on", 2}};
  const int listed = compare->ConfigList->count();
  for (const auto& c : same) {
    compare->ConfigList->item(c.listedAt)->setCheckState(Qt::Unchecked);
    MessageBoxes::ClearRecorded();
    addConfig(*batch::ParseConfig(c.chosen));
    QCOMPARE(compare->ConfigList->count(), listed);
    QCOMPARE(compare->ConfigList->item(c.listedAt)->checkState(), Qt::Checked);
    QCOMPARE(MessageBoxes::Recorded().size(), 1);
    QCOMPARE(MessageBoxes::Recorded().first().text,
             QStringLiteral("Konfigurácia „%1“ už je v zozname.").arg(compare->ConfigList->item(c.listedAt)->text()));
  }
  // The choices a method does not read cannot be made for it.
  compare->MethodCombo->setCurrentIndex(ComboIndex(compare->MethodCombo, 0));
  QVERIFY(!compare->RecoveryCombo->isEnabled() && !compare->MetricCombo->isEnabled());
  compare->MethodCombo->setCurrentIndex(ComboIndex(compare->MethodCombo, 3));
  QVERIFY(!compare->RecoveryCombo->isEnabled() && compare->MetricCombo->isEnabled());

  // A new one is added once, under its code for the batch.
  MessageBoxes::ClearRecorded();
  chooseConfigs({});
  addConfig(*batch::ParseConfig("genotype/random/middle/off"));
  QCOMPARE(compare->ConfigList->count(), listed + 1);
  QVERIFY(MessageBoxes::Recorded().isEmpty());
  QCOMPARE(compare->ConfigList->item(listed)->text(),
           QStringLiteral("Znalosti typu \"genotyp\" / Náhodná modifikácia génov / Stred medzi robotom a cieľom / "
                          "Bez detekcie"));
  const auto read = compare->ReadOptions();
  QVERIFY(read && read->configs.size() == 1);
  QCOMPARE(read->configs[0].Name(), std::string("genotype/random/middle/detectors-off"));
  addConfig(*batch::ParseConfig("genotype/random/middle/off"));
  QCOMPARE(compare->ConfigList->count(), listed + 1);
  QCOMPARE(MessageBoxes::Recorded().size(), 1);
}

void CompareWindowTests::closesOnEscAndZavrietAndAsksWhileRunning() {
  // Idle, Esc and "Zavrieť" close it without a question.
  QTest::keyClick(compare, Qt::Key_Escape);
  QVERIFY(!compare->isVisible());
  form->Action(Ctl::Porovnaniemetd1)->trigger();
  QVERIFY(compare->isVisible());
  QCOMPARE(compare->CloseButton->text(), QStringLiteral("Zavrieť"));
  QTest::mouseClick(compare->CloseButton, Qt::LeftButton);
  QVERIFY(!compare->isVisible());
  QVERIFY(MessageBoxes::Recorded().isEmpty());

  // While a comparison runs, closing asks first: "Nie" keeps the window and the comparison.
  form->Action(Ctl::Porovnaniemetd1)->trigger();
  compare->MazesSpin->setValue(200);
  QTest::mouseClick(compare->StartButton, Qt::LeftButton);
  QVERIFY(compare->Running());
  MessageBoxes::SetNextAnswer(false);
  QTest::mouseClick(compare->CloseButton, Qt::LeftButton);
  QCOMPARE(MessageBoxes::RecordedTexts(), QStringList{"Porovnanie ešte beží. Zrušiť ho a zavrieť okno?"});
  QVERIFY(compare->isVisible());
  QVERIFY(compare->Running());
  QVERIFY(compare->CancelButton->isEnabled());

  // "Áno" cancels the comparison and closes the window.
  MessageBoxes::SetNextAnswer(true);
  QTest::keyClick(compare, Qt::Key_Escape);
  QCOMPARE(MessageBoxes::Recorded().size(), 2);
  QVERIFY(!compare->isVisible());
  QTRY_VERIFY_WITH_TIMEOUT(!compare->Running(), 60000);
  QVERIFY(!compare->Result() || compare->Result()->cancelled);
  QVERIFY(compare->StartButton->isEnabled());
}

void CompareWindowTests::newComparisonClearsTheOldAndShowsTheMazesMade() {
  batch::Options o;
  o.configs = {*batch::ParseConfig("gradient/temporary/robot/on")};
  o.obstacles = {0};
  o.mazes = 2;
  fillIn(o);
  runToTheEnd();
  QCOMPARE(compare->RunTable->rowCount(), 2);

  // A comparison of many mazes: the old results go at its start, and the mazes made are counted.
  compare->MazesSpin->setValue(100000);
  QTest::mouseClick(compare->StartButton, Qt::LeftButton);
  QVERIFY(compare->Running());
  QVERIFY(!compare->Result());
  QCOMPARE(compare->RunTable->rowCount(), 0);
  QCOMPARE(compare->SummaryTable->rowCount(), 0);
  for (QChartView* view : compare->Chart->findChildren<QChartView*>()) QVERIFY(view->chart()->series().isEmpty());
  QVERIFY(!compare->SaveCsvButton->isEnabled() && !compare->SaveChartButton->isEnabled());
  QTRY_VERIFY_WITH_TIMEOUT(compare->Progress->value() > 0, 30000);
  QCOMPARE(compare->Progress->maximum(), 100000);
  QVERIFY2(compare->Status().startsWith(QStringLiteral("Generujú sa bludiská: ")) &&
               compare->Status().contains(QStringLiteral(" z 100000, uplynulo ")),
           qPrintable(compare->Status()));

  // Cancelled while the mazes are made: no results, and the status line says so.
  QTest::mouseClick(compare->CancelButton, Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(!compare->Running(), 30000);
  QVERIFY(!compare->Result());
  QCOMPARE(compare->RunTable->rowCount(), 0);
  QCOMPARE(compare->Status(),
           QStringLiteral("Porovnanie zrušené skôr, ako sa dokončil prvý beh: žiadne výsledky nevznikli."));
  QVERIFY(!compare->SaveCsvButton->isEnabled());
  QVERIFY(MessageBoxes::Recorded().isEmpty());
}

void CompareWindowTests::statusLineKeepsTheLayoutStill() {
  // 119 obstacles leave no path to the goal: that count gets no maze, a long report and a row
  // without runs.
  batch::Options o;
  o.configs = batch::DefaultConfigs();
  o.obstacles = {0, 119};
  o.mazes = 1;
  fillIn(o);
  compare->Tabs->setCurrentWidget(compare->Chart);
  compare->resize(compare->minimumSizeHint().width(), 720);
  QTest::qWait(50);
  const QSize size = compare->size();
  const QRect start = compare->StartButton->geometry(), tabs = compare->Tabs->geometry();
  runToTheEnd();
  // Neither the status text nor the chart's legend of the six long names moves or widens anything.
  QTest::qWait(50);
  QCOMPARE(compare->size(), size);
  QVERIFY(compare->Status().contains(QStringLiteral("Pri počte prekážok 119")));
  QCOMPARE(compare->StartButton->geometry(), start);
  QCOMPARE(compare->Tabs->geometry(), tabs);
  // One line, cut to the room it has, whole in its tool tip.
  QLabel* line = compare->ProgressLabel;
  QVERIFY(!line->wordWrap());
  QVERIFY(line->fontMetrics().horizontalAdvance(line->text()) <= line->contentsRect().width());
  QCOMPARE(line->toolTip(), compare->Status());
  // The row of the count without runs has no share at the goal.
  QVERIFY(compare->SummaryTable->item(0, 3)->text().endsWith(QStringLiteral(" %")));
  QCOMPARE(compare->SummaryTable->item(1, 3)->text(), QStringLiteral("–"));
}

// "Vlastný program" is offered only while the main window has a program chosen; its configurations
// then ask that program, as tobrik-cli --batch --program does.
void CompareWindowTests::offersTheProgramMethodWithAProgramChosen() {
  const batch::Config program = *batch::ParseConfig("program/none/robot/detectors-on");
  auto* methods = qobject_cast<QStandardItemModel*>(compare->MethodCombo->model());
  QStandardItem* item = methods->item(ComboIndex(compare->MethodCombo, program.method));
  QVERIFY(!item->isEnabled());
  QVERIFY(item->toolTip().contains(QStringLiteral("Nastavenie programu")));

  // Chosen in the main window while the comparison window is hidden: offered when it shows again.
  const QString commandLine = QStringLiteral(TOBRIK_FLOOD_FILL);
  compare->close();
  form->core().ChooseProgram(commandLine.toStdString(), 5000);
  form->Action(Ctl::Porovnaniemetd1)->trigger();
  QVERIFY(compare->isVisible());
  QVERIFY(item->isEnabled());
  QCOMPARE(item->toolTip(), commandLine);

  batch::Options o;
  o.configs = {program, *batch::ParseConfig("temporary/none/robot/detectors-on")};
  o.obstacles = {0, 20};
  o.mazes = 2;
  o.seed = 3;
  fillIn(o);
  const auto read = compare->ReadOptions();
  QVERIFY(read);
  QCOMPARE(QString::fromStdString(read->program.commandLine), commandLine);
  QCOMPARE(read->program.timeLimitMs, 5000);
  runToTheEnd();
  const batch::Comparison& shown = *compare->Result();
  // The options as read, in the order of the window's list, and with the program.
  batch::Progress progress;
  const batch::Comparison expected = batch::RunComparison(*read, progress);
  QCOMPARE(shown.Runs(), expected.Runs());
  int reached = 0;
  for (size_t j = 0; j < expected.Runs(); ++j) {
    QCOMPARE(shown.results[j].reason, expected.results[j].reason);
    QCOMPARE(shown.results[j].steps, expected.results[j].steps);
    reached += batch::UsesProgram(shown.ConfigOf(j)) && shown.results[j].reason == batch::StopReason::Goal;
  }
  QCOMPARE(reached, 4);
  // The table has the column of the program's faults.
  bool faultColumn = false;
  for (int column = 0; column < compare->SummaryTable->columnCount(); ++column)
    faultColumn |= compare->SummaryTable->horizontalHeaderItem(column)->text() == QStringLiteral("chyba programu");
  QVERIFY(faultColumn);

  // The program given up in the main window: a ticked configuration of the method cannot start.
  form->core().ChooseProgram("", 0);
  MessageBoxes::ClearRecorded();
  QTest::mouseClick(compare->StartButton, Qt::LeftButton);
  QVERIFY(!compare->Running());
  QCOMPARE(MessageBoxes::Recorded().size(), 1);
}

QTEST_MAIN(CompareWindowTests)
#include "CompareWindowTests.moc"
