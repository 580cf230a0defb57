// "Učenie genotypu" opened from the main window's menu and driven as a person drives it: the fields
// filled in, "Spusti učenie" and "Zrušiť" pressed, the questions and file dialogs answered in
// advance, a training run double-clicked in the curve and then run in the main window on its real
// timers. What the window shows is checked against the learning engine of tobrik-cli --learn run with
// the same options.
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QXYSeries>
#include <QtTest>
#include <memory>
#include <sstream>

#include "console/Learning.h"
#include "knowledge/Genotype.h"
#include "knowledge/Situation.h"
#include "ui/FileDialogs.h"
#include "ui/MessageBoxes.h"
#include "ui/TForm1.h"
#include "ui/TLearnForm.h"

using namespace tobrik;

namespace {
WindowOptions Options() { return {TOBRIK_PICTURES, QStringLiteral("/nonexistent/tobrik-test-port"), 1}; }

// A small experiment: a few training mazes, fewer test mazes.
learn::Options Small(int train, int test, uint32_t seed) {
  learn::Options o;
  o.trainMazes = train;
  o.testMazes = test;
  o.obstacles = {20, 30};
  o.seed = seed;
  o.tickLimit = 1000;
  return o;
}

QString CsvOf(const learn::Result& result) {
  std::ostringstream csv;
  learn::WriteCsv(csv, result);
  return QString::fromStdString(csv.str());
}

// A few steps of the main window's run, suggested and carried out.
void TakeSteps(TForm1& window, int steps) {
  for (int i = 0; i < steps; ++i) {
    QTest::mouseClick(window.Widget(Ctl::SuggestStep), Qt::LeftButton);
    QTest::mouseClick(window.Widget(Ctl::ExecuteStepButton), Qt::LeftButton);
  }
}

bool Marked(const QTableWidgetItem* item) { return item->font().bold() && item->background().style() != Qt::NoBrush; }
}  // namespace

class LearnWindowTests : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TForm1> form;
  TLearnForm* learn = nullptr;

  // The fields of the window set to o (its starting genotype: the program's default).
  void fillIn(const learn::Options& o) {
    learn->TrainMazesSpin->setValue(o.trainMazes);
    learn->TestMazesSpin->setValue(o.testMazes);
    learn->PassesSpin->setValue(o.passes);
    QStringList counts;
    for (int n : o.obstacles) counts.append(QString::number(n));
    learn->ObstaclesEdit->setText(counts.join(','));
    learn->RecoveryCombo->setCurrentIndex(learn->RecoveryCombo->findData(o.recovery));
    learn->MetricCombo->setCurrentIndex(learn->MetricCombo->findData(o.metric));
    learn->DetectorsCombo->setCurrentIndex(learn->DetectorsCombo->findData(o.detectors));
    learn->StartGenotypeCombo->setCurrentIndex(0);
    learn->GoalXSpin->setValue(o.goal.x);
    learn->GoalYSpin->setValue(o.goal.y);
    learn->SeedEdit->setText(QString::number(o.seed));
    learn->TestSeedEdit->clear();
    learn->ThreadsSpin->setValue(o.threads);
    learn->TickLimitSpin->setValue(o.tickLimit);
  }
  void runToTheEnd() {
    QTest::mouseClick(learn->StartButton, Qt::LeftButton);
    QVERIFY(learn->Running());
    QTRY_VERIFY_WITH_TIMEOUT(!learn->Running() && learn->Result(), 120000);
  }
  QXYSeries* curveSeries(int i) { return static_cast<QXYSeries*>(learn->CurveView->chart()->series().at(i)); }

 private slots:
  void initTestCase() { MessageBoxes::SetAutoOk(true); }
  void init() {
    form = std::make_unique<TForm1>(Options());
    form->show();
    form->Action(Ctl::Ueniegenotypu1)->trigger();
    learn = form->LearningWindow();
    QVERIFY(learn && learn->isVisible());
    MessageBoxes::ClearRecorded();
  }
  void cleanup() {
    form.reset();
    MessageBoxes::ClearRecorded();
    FileDialogs::ClearAnswers();
  }

  void startsWithTheDefaultsAndNamesEveryBadField();
  void startGenotypeFromTheMainWindowOrAWholeFile();
  void smallExperimentShowsCurveGenotypesAndTests();
  void cancelKeepsWhatFinished();
  void learnedGenotypeGoesToTheMainWindowAfterTheQuestion();
  void trainingRunDoubleClickedRunsAsInTraining();
  void staysResponsiveWhileItRuns();
};

void LearnWindowTests::startsWithTheDefaultsAndNamesEveryBadField() {
  const learn::Options defaults;
  const auto read = learn->ReadOptions();
  QVERIFY(read);
  QCOMPARE(read->trainMazes, defaults.trainMazes);
  QCOMPARE(read->testMazes, defaults.testMazes);
  QCOMPARE(read->passes, defaults.passes);
  QCOMPARE(read->obstacles, defaults.obstacles);
  QCOMPARE(read->recovery, defaults.recovery);
  QCOMPARE(read->metric, defaults.metric);
  QCOMPARE(read->detectors, defaults.detectors);
  QVERIFY(!read->startGenotype && !read->testSeed);
  QCOMPARE(read->goal, defaults.goal);
  QCOMPARE(read->seed, defaults.seed);
  QCOMPARE(read->threads, defaults.threads);
  QCOMPARE(read->tickLimit, defaults.tickLimit);
  QVERIFY(MessageBoxes::Recorded().isEmpty());

  // Every bad field at once: one message names each of them, and nothing runs.
  learn->ObstaclesEdit->setText("0,10");
  learn->SeedEdit->setText("x");
  learn->TestSeedEdit->setText("4294967296");
  learn->GoalXSpin->setValue(1);
  learn->GoalYSpin->setValue(1);
  learn->StartGenotypeCombo->setCurrentIndex(learn->StartGenotypeCombo->findData(int(TLearnForm::Start::File)));
  learn->TrainMazesSpin->findChild<QLineEdit*>()->clear();
  QTest::mouseClick(learn->StartButton, Qt::LeftButton);
  QVERIFY(!learn->Running());
  QCOMPARE(MessageBoxes::Recorded().size(), 1);
  const QStringList lines = MessageBoxes::Recorded().first().text.split('\n');
  QCOMPARE(lines.first(), QStringLiteral("Učenie sa nespustilo, tieto polia treba opraviť:"));
  QStringList fields;
  for (const QString& line : lines.mid(1)) fields.append(line.section(QStringLiteral(": "), 0, 0));
  QCOMPARE(fields, (QStringList{"Tréningové bludiská", "Počty prekážok", "Štartový genotyp", "Cieľ", "Semienko",
                                "Semienko testu"}));
  QCOMPARE(lines.at(1), QStringLiteral("Tréningové bludiská: celé číslo 1..100000"));
  QVERIFY(learn->CurveRuns() == 0 && !learn->Result());
}

void LearnWindowTests::startGenotypeFromTheMainWindowOrAWholeFile() {
  QTemporaryDir dir;
  const std::array<int, 32> random = [&] {
    form->core().Click(Ctl::GenerateGenotypeButton);
    return form->core().S.Genotype;
  }();
  auto write = [&](const char* name, const std::string& text) {
    QFile file(dir.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(text.data(), static_cast<qint64>(text.size()));
    return dir.filePath(name);
  };
  const QString whole = write("whole.pop", GenotypeText(random));
  const QString fromTheFile = learn->StartGenotypeCombo->itemText(2);
  learn->StartGenotypeCombo->setCurrentIndex(learn->StartGenotypeCombo->findText(fromTheFile));
  QVERIFY(learn->GenotypeFileEdit->isEnabled());
  // The file is chosen in the dialog of genotype files, as "Nahraj genotyp" chooses one.
  FileDialogs::SetNextFileName(whole);
  QTest::mouseClick(learn->GenotypeFileButton, Qt::LeftButton);
  QCOMPARE(learn->GenotypeFileEdit->text(), whole);
  QCOMPARE(FileDialogs::Requests().last().nameFilter, QStringLiteral("Súbory populácie (*.pop);;Všetky súbory (*.*)"));
  auto read = learn->ReadOptions();
  QVERIFY(read && read->startGenotype);
  QCOMPARE(*read->startGenotype, random);

  // A file that "Nahraj genotyp" would take only in part, or refuses, or none: the field is named.
  const struct {
    QString path;
    QString why;
  } refused[] = {
      {write("short.pop", "1 2 3 4 5 6 7 8 9 10"), QStringLiteral("obsahuje len 10 génov z 32")},
      {write("words.pop", "1 2 x"), QStringLiteral("nie je súbor genotypu")},
      {dir.filePath("missing.pop"), QStringLiteral("missing.pop")},
      {QString(), QStringLiteral("vyberte súbor genotypu")},
  };
  for (const auto& r : refused) {
    learn->GenotypeFileEdit->setText(r.path);
    MessageBoxes::ClearRecorded();
    QVERIFY(!learn->ReadOptions());
    QCOMPARE(MessageBoxes::Recorded().size(), 1);
    const QString line = MessageBoxes::Recorded().first().text.section('\n', 1);
    QVERIFY2(line.startsWith(QStringLiteral("Štartový genotyp: ")) && line.contains(r.why), qPrintable(line));
  }

  // The main window's genotype, as it is when the experiment starts.
  learn->StartGenotypeCombo->setCurrentIndex(learn->StartGenotypeCombo->findData(int(TLearnForm::Start::MainWindow)));
  QVERIFY(!learn->GenotypeFileEdit->isEnabled());
  form->core().Click(Ctl::InitializeGenotypeButton);
  read = learn->ReadOptions();
  QVERIFY(read && read->startGenotype);
  QCOMPARE(*read->startGenotype, learn::DefaultGenes());
}

void LearnWindowTests::smallExperimentShowsCurveGenotypesAndTests() {
  const learn::Options o = Small(10, 5, 3);
  fillIn(o);
  runToTheEnd();
  const learn::Result& shown = *learn->Result();
  QVERIFY(!shown.cancelled);
  // The engine of tobrik-cli --learn with the same options gives the same runs.
  learn::Progress progress;
  const learn::Result expected = learn::RunExperiment(o, progress);
  QCOMPARE(CsvOf(shown), CsvOf(expected));
  QCOMPARE(shown.training.size(), size_t{10});
  QVERIFY(learn->Status().startsWith(QStringLiteral("Učenie skončilo: tréningových behov 10, testovacích 20")));
  QCOMPARE(learn->Progress->value(), learn->Progress->maximum());

  // The curve: a point per training run, its average, the optimum as a line, the share at the goal.
  const auto curve = learn::LearningCurve(expected.training, 20);
  QCOMPARE(learn->CurveRuns(), size_t{10});
  QCOMPARE(curveSeries(0)->count(), 10);
  QCOMPARE(curveSeries(1)->count(), 10);
  for (int i = 0; i < 10; ++i) {
    QCOMPARE(curveSeries(0)->at(i), QPointF(i + 1, curve[i].ratio));
    QCOMPARE(curveSeries(1)->at(i).y(), curve[i].averageRatio);
    QCOMPARE(curveSeries(3)->at(i).y(), curve[i].averageGoalShare * 100);
  }
  QVERIFY(curveSeries(2)->count() == 2 && curveSeries(2)->at(0).y() == 1.0 && curveSeries(2)->at(1).y() == 1.0);

  // The genotypes side by side: each gene before and after with its maneuver code, the changed ones
  // marked, and how often each was rewritten.
  QTableWidget* genes = learn->GenotypeTable;
  QCOMPARE(genes->rowCount(), 32);
  int changed = 0;
  for (int s = 0; s < 32; ++s) {
    QCOMPARE(genes->item(s, 0)->text(), QString::number(s));
    QCOMPARE(genes->item(s, 1)->text(), QString::number(expected.start[s]));
    QCOMPARE(genes->item(s, 2)->text().toStdString(), ManeuverCode(expected.start[s]));
    QCOMPARE(genes->item(s, 3)->text(), QString::number(expected.learned[s]));
    QCOMPARE(genes->item(s, 4)->text().toStdString(), ManeuverCode(expected.learned[s]));
    QCOMPARE(genes->item(s, 5)->text(), QString::number(expected.rewrites[s]));
    const bool differs = expected.start[s] != expected.learned[s];
    changed += differs;
    for (int column = 0; column < genes->columnCount(); ++column) QCOMPARE(Marked(genes->item(s, column)), differs);
  }
  QVERIFY2(changed > 0, "the experiment should change a gene");

  // The test table: each test, each genotype, the pair's difference on the learned row.
  QTableWidget* tests = learn->TestTable;
  QCOMPARE(tests->rowCount(), 4);
  for (int c = 0; c < 2; ++c) {
    const learn::TestComparison& t = expected.comparisons[c];
    QCOMPARE(tests->item(2 * c, 1)->text(), QStringLiteral("štartový"));
    QCOMPARE(tests->item(2 * c + 1, 1)->text(), QStringLiteral("naučený"));
    QCOMPARE(tests->item(2 * c, 2)->text(), QString::number(t.start.runs));
    QCOMPARE(tests->item(2 * c + 1, 3)->text(), QStringLiteral("%1 %").arg(t.learned.goalShare * 100, 0, 'f', 1));
    QCOMPARE(tests->item(2 * c + 1, 6)->text(), QString::number(t.learned.meanPenalized, 'f', 2));
    QCOMPARE(tests->item(2 * c + 1, 8)->text(), QString::number(t.difference.mean, 'f', 2));
    QCOMPARE(tests->item(2 * c, 8)->text(), QString());
  }
  QCOMPARE(tests->item(0, 0)->text(), QStringLiteral("so zotavením (Rotácia génov)"));
  QCOMPARE(tests->item(2, 0)->text(), QStringLiteral("bez zotavenia"));

  // The exports: the CSV of tobrik-cli --learn --csv, the chart as PNG, the learned genotype in the
  // form "Nahraj genotyp" reads; the status bar names each file written.
  QTemporaryDir dir;
  const QString csv = dir.filePath("learn.csv"), png = dir.filePath("learn.png"), pop = dir.filePath("learned.pop");
  FileDialogs::SetNextFileName(csv);
  QTest::mouseClick(learn->SaveCsvButton, Qt::LeftButton);
  QFile csvFile(csv);
  QVERIFY(csvFile.open(QIODevice::ReadOnly));
  QCOMPARE(QString::fromUtf8(csvFile.readAll()), CsvOf(expected));
  QVERIFY(form->SavedStatusLabel()->text().contains(csv));
  FileDialogs::SetNextFileName(png);
  QTest::mouseClick(learn->SaveChartButton, Qt::LeftButton);
  QImage chart(png);
  QCOMPARE(chart.size(), learn->Chart->grab().size());
  QVERIFY(form->SavedStatusLabel()->text().contains(png));
  FileDialogs::SetNextFileName(pop);
  QTest::mouseClick(learn->SaveGenotypeButton, Qt::LeftButton);
  const GenotypeFileLoad load = LoadGenotypeFile(QFile::encodeName(pop).toStdString());
  QVERIFY(!load.refusal);
  QCOMPARE(load.count, 32);
  QCOMPARE(load.genes, expected.learned);
  QVERIFY(form->SavedStatusLabel()->text().contains(pop));
  QVERIFY(MessageBoxes::Recorded().isEmpty());
}

void LearnWindowTests::cancelKeepsWhatFinished() {
  fillIn(Small(5000, 100, 5));
  QTest::mouseClick(learn->StartButton, Qt::LeftButton);
  QVERIFY(learn->Running());
  QTRY_VERIFY_WITH_TIMEOUT(learn->CurveRuns() >= 3, 60000);

  // Closing the window asks first: "Nie" keeps it and the experiment.
  MessageBoxes::SetNextAnswer(false);
  QTest::mouseClick(learn->CloseButton, Qt::LeftButton);
  QCOMPARE(MessageBoxes::RecordedTexts(), QStringList{"Učenie ešte beží. Zrušiť ho a zavrieť okno?"});
  QVERIFY(learn->isVisible() && learn->Running());

  QTest::mouseClick(learn->CancelButton, Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(!learn->Running(), 60000);
  const learn::Result* r = learn->Result();
  QVERIFY(r && r->cancelled);
  QVERIFY(r->training.size() >= 3 && r->training.size() < 5000);
  QCOMPARE(learn->CurveRuns(), r->training.size());
  QCOMPARE(curveSeries(0)->count(), static_cast<int>(r->training.size()));
  // What finished is kept: the genotype the last finished run left is the learned one, and offered.
  QCOMPARE(r->learned, r->training.back().after);
  QCOMPARE(learn->GenotypeTable->rowCount(), 32);
  QCOMPARE(learn->GenotypeTable->item(0, 3)->text(), QString::number(r->learned[0]));
  QVERIFY(learn->Status().startsWith(QStringLiteral("Učenie zrušené: dokončených tréningových behov")));
  QVERIFY(learn->SaveGenotypeButton->isEnabled() && learn->UseGenotypeButton->isEnabled());
  QVERIFY(learn->SaveCsvButton->isEnabled() && learn->StartButton->isEnabled() && !learn->CancelButton->isEnabled());
}

void LearnWindowTests::learnedGenotypeGoesToTheMainWindowAfterTheQuestion() {
  fillIn(Small(10, 2, 3));
  runToTheEnd();
  const learn::Result& r = *learn->Result();
  QVERIFY(r.learned != r.start);

  // The main window in the middle of a run.
  Core& core = form->core();
  TakeSteps(*form, 3);
  QVERIFY(core.S.StepCount > 0);
  const SharedState before = core.S;

  // "Nie" keeps the main window as it is.
  MessageBoxes::SetNextAnswer(false);
  QTest::mouseClick(learn->UseGenotypeButton, Qt::LeftButton);
  QCOMPARE(MessageBoxes::RecordedTexts(),
           QStringList{"Nahradiť genotyp v hlavnom okne naučeným genotypom? Beh v hlavnom okne sa začne odznova."});
  QVERIFY(core.S.Genotype == before.Genotype && core.S.StepCount == before.StepCount);

  // "Áno": the learned genotype, and a new run, as after "Nahraj genotyp" with a file of its genes.
  MessageBoxes::SetNextAnswer(true);
  QTest::mouseClick(learn->UseGenotypeButton, Qt::LeftButton);
  QCOMPARE(core.S.Genotype, r.learned);
  QCOMPARE(core.S.StepCount, 0);
  QCOMPARE(core.S.Robot, (Cell{1, 1}));
  QCOMPARE(core.S.WorldGrid, before.WorldGrid);
  auto* grid = qobject_cast<QTableWidget*>(form->Widget(Ctl::GenotypeGrid));
  for (int s = 0; s < 32; ++s) QCOMPARE(grid->item(1, s + 1)->text(), QString::number(r.learned[s]));
  QCOMPARE(learn->Status(), QStringLiteral("Naučený genotyp je v hlavnom okne."));

  // The same as loading the saved genotype through "Nahraj genotyp".
  TForm1 other(Options());
  QTemporaryDir dir;
  const QString pop = dir.filePath("learned.pop");
  FileDialogs::SetNextFileName(pop);
  QTest::mouseClick(learn->SaveGenotypeButton, Qt::LeftButton);
  TakeSteps(other, 3);
  FileDialogs::SetNextFileName(pop);
  other.core().Click(Ctl::LoadGenotypeButton);
  QCOMPARE(other.core().S.Genotype, core.S.Genotype);
  QCOMPARE(other.core().S.StepCount, core.S.StepCount);
  QCOMPARE(other.core().S.GeneStats, core.S.GeneStats);
}

void LearnWindowTests::trainingRunDoubleClickedRunsAsInTraining() {
  // Runs that stop by themselves, as a run in the main window does (it has no tick limit).
  learn::Options o = Small(8, 1, 11);
  o.tickLimit = 100000000;
  fillIn(o);
  runToTheEnd();
  const learn::Result& r = *learn->Result();
  learn->Tabs->setCurrentWidget(learn->Chart);
  learn->resize(1280, 720);
  QTest::qWait(50);
  Core& core = form->core();
  QChart* chart = learn->CurveView->chart();
  auto doubleClick = [&](size_t run) {
    const QPointF value(static_cast<double>(run + 1), learn::LearningCurve(r.training)[run].ratio);
    const QPoint at = learn->CurveView->mapFromScene(chart->mapToScene(chart->mapToPosition(value, curveSeries(0))));
    QCOMPARE(learn->RunAt(at), std::optional<size_t>(run));
    QTest::mouseDClick(learn->CurveView->viewport(), Qt::LeftButton, {}, at);
  };

  // "Nie": the main window keeps what it has.
  core.Click(Ctl::GenerateGenotypeButton);
  const SharedState before = core.S;
  MessageBoxes::SetNextAnswer(false);
  doubleClick(0);
  QCOMPARE(MessageBoxes::Recorded().size(), 1);
  QVERIFY(MessageBoxes::Recorded().first().text.startsWith(
      QStringLiteral("Nahradiť bludisko, cieľ, metódy a genotyp v hlavnom okne tréningovým behom č. 1 (počet "
                     "prekážok ")));
  QVERIFY(core.S.Genotype == before.Genotype && core.S.WorldGrid == before.WorldGrid);

  // Each run: its maze and the genotype it started from, the one the run before it left.
  std::optional<size_t> chained;
  for (size_t run = 0; run < r.training.size(); ++run) {
    const learn::Run& t = r.training[run];
    QCOMPARE(t.before, run == 0 ? r.start : r.training[run - 1].after);
    if (!chained && t.before != r.start) chained = run;
    MessageBoxes::ClearRecorded();
    MessageBoxes::SetNextAnswer(true);
    doubleClick(run);
    QCOMPARE(core.S.Genotype, t.before);
    QCOMPARE(core.S.Goal, r.options.goal);
    QCOMPARE(core.S.StepCount, 0);
    QCOMPARE(form->MemoLines(), std::vector<std::string>{"Vysvetľovací modul"});
    QVERIFY(learn->Status().startsWith(QStringLiteral("Beh je nahraný v hlavnom okne")));
  }
  // A run that starts from what the training had learned before it, run in the main window, ends as
  // in the training and leaves the genotype the training's run left.
  QVERIFY2(chained, "a training run should start from a rewritten genotype");
  const learn::Run& t = r.training[*chained];
  MessageBoxes::SetNextAnswer(true);
  doubleClick(*chained);
  MessageBoxes::ClearRecorded();
  QTest::mouseClick(form->Widget(Ctl::SuggestStep), Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(!form->TimerEnabled(Timer::AutoStepTimer), 60000);
  QCOMPARE(core.S.StepCount, t.result.steps);
  QCOMPARE(core.S.GeneModificationCount, t.result.geneModifications);
  QCOMPARE(core.S.Genotype, t.after);
  QVERIFY(!MessageBoxes::Recorded().isEmpty());
  QCOMPARE(MessageBoxes::Recorded().first().text, QString::fromStdString(t.result.firstNotice));
}

void LearnWindowTests::staysResponsiveWhileItRuns() {
  fillIn(Small(5000, 100, 9));
  QTest::mouseClick(learn->StartButton, Qt::LeftButton);
  QVERIFY(learn->Running());
  // The curve grows while the training goes on, and the progress line says what is left.
  QTRY_VERIFY_WITH_TIMEOUT(learn->CurveRuns() > 0, 60000);
  const size_t first = learn->CurveRuns();
  QTRY_VERIFY_WITH_TIMEOUT(learn->CurveRuns() > first && curveSeries(0)->count() > 0, 60000);
  QVERIFY(learn->Running());
  QTRY_VERIFY_WITH_TIMEOUT(learn->Status().contains(QStringLiteral(", zostáva asi ")), 10000);
  QVERIFY(learn->Progress->value() > 0);
  // The window answers a person meanwhile: tabs, fields, the main window.
  QTest::mouseClick(learn->Tabs->tabBar(), Qt::LeftButton, {}, learn->Tabs->tabBar()->tabRect(2).center());
  QCOMPARE(learn->Tabs->currentIndex(), 2);
  learn->SeedEdit->clear();
  QTest::keyClicks(learn->SeedEdit, "42");
  QCOMPARE(learn->SeedEdit->text(), QStringLiteral("42"));
  TakeSteps(*form, 2);
  QVERIFY(form->core().S.StepCount > 0);
  QVERIFY(learn->Running());
  QVERIFY(!learn->StartButton->isEnabled() && !learn->SaveGenotypeButton->isEnabled());
  QTest::mouseClick(learn->CancelButton, Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(!learn->Running(), 60000);
}

QTEST_MAIN(LearnWindowTests)
#include "LearnWindowTests.moc"
