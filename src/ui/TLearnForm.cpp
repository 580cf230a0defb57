/*
 * Builds the window of a learning experiment, runs the experiment on its own thread and shows it
 * as a curve, tables and a bar chart. A start turns the fields into learn::Options and launches
 * the worker, which puts training runs into live_ under liveLock_; Poll, on the window's timer,
 * moves them to shown_ and has them drawn. The result crosses through handed_ and finished_, and
 * Finished then joins the thread and fills the tables. The saving buttons work from result_, the
 * double click on the curve from shown_ and options_.
 */
#include "ui/TLearnForm.h"

#include <QAbstractSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMouseEvent>
#include <QPen>
#include <QProgressBar>
#include <QPushButton>
#include <QScatterSeries>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <sstream>

#include "control/Words.h"
#include "knowledge/Genotype.h"
#include "pictures/ImageFile.h"
#include "ui/EngineWindows.h"
#include "ui/FileDialogs.h"
#include "ui/MessageBoxes.h"
#include "ui/TForm1.h"
#include "ui/WindowLanguage.h"
#include "world/SafeSave.h"

namespace tobrik {
namespace {

// The fields as the form names them and as a message names a field that holds no valid value.
constexpr const char* TrainMazesField = QT_TRANSLATE_NOOP("tobrik::TLearnForm", "Tréningové bludiská");
constexpr const char* TestMazesField = QT_TRANSLATE_NOOP("tobrik::TLearnForm", "Testovacie bludiská");
constexpr const char* PassesField = QT_TRANSLATE_NOOP("tobrik::TLearnForm", "Prechody tréningom");
constexpr const char* ObstaclesField = QT_TRANSLATE_NOOP("tobrik::TLearnForm", "Počty prekážok");
constexpr const char* RecoveryField = QT_TRANSLATE_NOOP("tobrik::TLearnForm", "Zotavenie");
constexpr const char* MetricField = QT_TRANSLATE_NOOP("tobrik::TLearnForm", "Metrika");
constexpr const char* DetectorsField = QT_TRANSLATE_NOOP("tobrik::TLearnForm", "Detektory");
constexpr const char* StartField = QT_TRANSLATE_NOOP("tobrik::TLearnForm", "Štartový genotyp");
constexpr const char* GoalField = QT_TRANSLATE_NOOP("tobrik::TLearnForm", "Cieľ");
constexpr const char* SeedField = QT_TRANSLATE_NOOP("tobrik::TLearnForm", "Semienko");
constexpr const char* TestSeedField = QT_TRANSLATE_NOOP("tobrik::TLearnForm", "Semienko testu");
constexpr const char* ThreadsField = QT_TRANSLATE_NOOP("tobrik::TLearnForm", "Vlákna na testy");
constexpr const char* TickLimitField = QT_TRANSLATE_NOOP("tobrik::TLearnForm", "Limit tikov na beh");

// The constants above hold the source text, merely marked for translation. Looking it up at each
// call gives the language installed at that moment, so captions and refusals follow a language
// change.
QString Field(const char* field) { return QCoreApplication::translate("tobrik::TLearnForm", field); }

// In the order of the metric combo's items: the item at index m shows the caption of Metrics[m]
// and carries the number m + 1 as its data.
constexpr Ctl Metrics[] = {Ctl::Metrics1, Ctl::Metrics2, Ctl::Metrics3, Ctl::Metrics4};

// The curve's colours: each run, their average, the optimum, the share at the goal.
const QColor RunColor(150, 170, 200), AverageColor(214, 39, 40), OptimumColor(90, 90, 90), GoalShareColor(44, 160, 44),
    StartColor(255, 127, 14), LearnedColor(31, 119, 180);
// Genes that the training changed, in the genotype table.
const QColor ChangedGene(255, 236, 160);
// How many runs the averaged curves cover. DrawCurve passes it to the calculation and Retranslate
// writes it into the series' names, so both stay in step when it changes.
constexpr int AverageWindow = 20;

// The chart view of the learning curve: a double click reports where it landed.
class CurveChartView : public QChartView {
 public:
  explicit CurveChartView(QChart* chart) : QChartView(chart) {}
  std::function<void(QPoint)> doubleClicked;

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    // The position is in the view's own coordinates; RunAt maps it on to the scene and the chart.
    // The callback may be unset, and calling an empty std::function would throw.
    if (doubleClicked && event->button() == Qt::LeftButton) doubleClicked(event->position().toPoint());
    QChartView::mouseDoubleClickEvent(event);
  }
};

QSpinBox* Spin(int low, int high, int value) {
  auto* spin = new QSpinBox;
  // The range comes before the value: a new QSpinBox accepts 0 to 99 and would cut a larger
  // starting value down to 99. The box has no parent yet; the layout it is added to gives it one.
  spin->setRange(low, high);
  spin->setValue(value);
  return spin;
}

// The filter of genotype files in the window's language, as the main window's genotype dialogs have it.
std::string GenotypeFilter() { return WindowWords(msg::FileDialogFilter(FileDialog::LoadGenotype)); }

// A ratio as the tables show it: two decimals; none for a summary without runs at the goal.
QString Ratio(std::optional<double> ratio) { return ratio ? QString::number(*ratio, 'f', 2) : QStringLiteral("–"); }

// The test in words: with the training's recovery (named, when given, as the main window names it),
// or without.
QString TestWords(learn::Phase phase, std::optional<int> recovery = std::nullopt) {
  // Indexed by the recovery's number, so a caller must pass 0, 1 or 2. The form's combo offers 1
  // and 2.
  static constexpr Ctl recoveries[] = {Ctl::RecoveryMethod0, Ctl::RecoveryMethod1, Ctl::RecoveryMethod2};
  if (phase != learn::Phase::TestWithRecovery)
    return QCoreApplication::translate("tobrik::TLearnForm", "bez zotavenia");
  return recovery ? QCoreApplication::translate("tobrik::TLearnForm", "so zotavením (%1)")
                        .arg(Utf8(WindowCaption(recoveries[*recovery])))
                  : QCoreApplication::translate("tobrik::TLearnForm", "so zotavením");
}

}  // namespace

// Widgets, tabs and series are created without their texts, and Retranslate at the end writes
// them. It has to come last because it reaches into the combos' items, the tabs and the curve's
// series and axes by index, and all of them must exist by then.
TLearnForm::TLearnForm(TForm1* main) : QWidget(main, Qt::Window), main_(main) {
  setWindowIcon(main->windowIcon());
  // A window of its own takes the font of the application, not of its parent, unless told to.
  setAttribute(Qt::WA_WindowPropagation);
  // The fields start at the defaults of learn::Options itself, so a change of those defaults shows
  // in the form without a change here.
  const learn::Options defaults;
  // A caption of a field, its text set by Retranslate; it names its field, as a caption given as text
  // to the form does.
  auto fieldLabel = [this](const char* field, QWidget* buddy = nullptr) {
    auto* label = new QLabel;
    label->setBuddy(buddy);
    fieldLabels_.push_back({label, field});
    return label;
  };

  // ---- the experiment ----
  auto* experiment = experimentBox_ = new QGroupBox;
  TrainMazesSpin = Spin(1, 100000, defaults.trainMazes);
  TestMazesSpin = Spin(1, 100000, defaults.testMazes);
  PassesSpin = Spin(1, 1000, defaults.passes);
  QStringList counts;
  for (int n : defaults.obstacles) counts.append(QString::number(n));
  ObstaclesEdit = new QLineEdit(counts.join(QLatin1Char(',')));
  RecoveryCombo = new QComboBox;
  // The data of an item is what ReadOptions reads, while Retranslate sets its text by index. A
  // reordered or inserted item therefore needs the same change in Retranslate. The current item is
  // found by its data, not by its place.
  RecoveryCombo->addItem(QString(), 1);
  RecoveryCombo->addItem(QString(), 2);
  RecoveryCombo->setCurrentIndex(RecoveryCombo->findData(defaults.recovery));
  MetricCombo = new QComboBox;
  for (int m = 1; m <= 4; ++m) MetricCombo->addItem(QString(), m);
  MetricCombo->setCurrentIndex(MetricCombo->findData(defaults.metric));
  DetectorsCombo = new QComboBox;
  DetectorsCombo->addItem(QString(), true);
  DetectorsCombo->addItem(QString(), false);
  DetectorsCombo->setCurrentIndex(DetectorsCombo->findData(defaults.detectors));
  StartGenotypeCombo = new QComboBox;
  StartGenotypeCombo->addItem(QString(), static_cast<int>(Start::Default));
  StartGenotypeCombo->addItem(QString(), static_cast<int>(Start::MainWindow));
  StartGenotypeCombo->addItem(QString(), static_cast<int>(Start::File));
  GenotypeFileEdit = new QLineEdit;
  GenotypeFileButton = new QPushButton;
  auto* file = new QHBoxLayout;
  file->addWidget(GenotypeFileEdit, 1);
  file->addWidget(GenotypeFileButton);
  auto* experimentForm = new QFormLayout(experiment);
  experimentForm->addRow(fieldLabel(TrainMazesField, TrainMazesSpin), TrainMazesSpin);
  experimentForm->addRow(fieldLabel(TestMazesField, TestMazesSpin), TestMazesSpin);
  experimentForm->addRow(fieldLabel(PassesField, PassesSpin), PassesSpin);
  experimentForm->addRow(fieldLabel(RecoveryField, RecoveryCombo), RecoveryCombo);
  experimentForm->addRow(fieldLabel(MetricField, MetricCombo), MetricCombo);
  experimentForm->addRow(fieldLabel(DetectorsField, DetectorsCombo), DetectorsCombo);
  experimentForm->addRow(fieldLabel(StartField, StartGenotypeCombo), StartGenotypeCombo);
  experimentForm->addRow(QString(), file);

  // ---- the mazes and the runs ----
  auto* mazes = mazesBox_ = new QGroupBox;
  GoalXSpin = Spin(1, 11, defaults.goal.x);
  GoalYSpin = Spin(1, 11, defaults.goal.y);
  auto* goal = new QHBoxLayout;
  goal->addWidget(new QLabel(QStringLiteral("X")));
  goal->addWidget(GoalXSpin);
  goal->addWidget(new QLabel(QStringLiteral("Y")));
  goal->addWidget(GoalYSpin);
  goal->addStretch();
  SeedEdit = new QLineEdit(QString::number(defaults.seed));
  // Left empty on purpose: an empty test seed means that the experiment's own seed serves the test
  // too.
  TestSeedEdit = new QLineEdit;
  ThreadsSpin = Spin(0, 256, defaults.threads);
  TickLimitSpin = Spin(1, 100000000, defaults.tickLimit);
  auto* mazeForm = new QFormLayout(mazes);
  mazeForm->addRow(fieldLabel(ObstaclesField, ObstaclesEdit), ObstaclesEdit);
  mazeForm->addRow(fieldLabel(GoalField), goal);
  mazeForm->addRow(fieldLabel(SeedField, SeedEdit), SeedEdit);
  mazeForm->addRow(fieldLabel(TestSeedField, TestSeedEdit), TestSeedEdit);
  mazeForm->addRow(fieldLabel(ThreadsField, ThreadsSpin), ThreadsSpin);
  mazeForm->addRow(fieldLabel(TickLimitField, TickLimitSpin), TickLimitSpin);

  // ---- start, cancel, progress ----
  StartButton = new QPushButton;
  CancelButton = new QPushButton;
  Progress = new QProgressBar;
  // A range of 0 to 1 with the value 0 shows an empty bar. With 0 to 0, Qt would show the moving
  // busy indicator instead.
  Progress->setRange(0, 1);
  Progress->setValue(0);
  // Created as a StatusLine; the casts in SetStatus, Status and Retranslate depend on that.
  ProgressLabel = new StatusLine;
  CloseButton = new QPushButton;
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(StartButton);
  buttons->addWidget(CancelButton);
  auto* left = new QVBoxLayout;
  left->addWidget(experiment);
  left->addWidget(mazes);
  left->addStretch();
  left->addLayout(buttons);
  left->addWidget(Progress);

  // ---- the learning curve ----
  auto* curve = new QChart;
  curve->legend()->setAlignment(Qt::AlignBottom);
  auto* runs = new QScatterSeries;
  runs->setMarkerSize(5);
  runs->setColor(RunColor);
  runs->setBorderColor(RunColor);
  auto* average = new QLineSeries;
  average->setPen(QPen(AverageColor, 2));
  auto* optimum = new QLineSeries;
  optimum->setPen(QPen(OptimumColor, 1, Qt::DashLine));
  auto* share = new QLineSeries;
  share->setPen(QPen(GoalShareColor, 2));
  // The order matters, since the series are later found by index: 0 the runs, 1 their average, 2
  // the optimum, 3 the share at the goal. Retranslate names them this way, DrawCurve fills 0, 1
  // and 3, and StartButtonClick fills 2.
  for (QAbstractSeries* series : {static_cast<QAbstractSeries*>(runs), static_cast<QAbstractSeries*>(average),
                                  static_cast<QAbstractSeries*>(optimum), static_cast<QAbstractSeries*>(share)})
    curve->addSeries(series);
  auto* x = new QValueAxis;
  x->setLabelFormat(QStringLiteral("%d"));
  x->setRange(0, defaults.trainMazes * defaults.passes);
  x->applyNiceNumbers();
  curve->addAxis(x, Qt::AlignBottom);
  // A run that misses the goal lies far above the others: a logarithmic axis shows both.
  auto* ratio = new QLogValueAxis;
  ratio->setBase(2);
  ratio->setMinorTickCount(1);
  ratio->setLabelFormat(QStringLiteral("%g"));
  curve->addAxis(ratio, Qt::AlignLeft);
  auto* percent = new QValueAxis;
  percent->setRange(0, 100);
  // The format follows printf, where a doubled percent sign prints one: 50 is written as "50 %".
  percent->setLabelFormat(QStringLiteral("%d %%"));
  curve->addAxis(percent, Qt::AlignRight);
  for (QXYSeries* series : {static_cast<QXYSeries*>(runs), static_cast<QXYSeries*>(average),
                            static_cast<QXYSeries*>(optimum), static_cast<QXYSeries*>(share)}) {
    series->attachAxis(x);
    // The share at the goal is a percentage and belongs to the right axis; the other three series
    // are ratios and share the logarithmic one. All four have the same horizontal axis, so a run's
    // points stand above one another.
    series->attachAxis(series == share ? static_cast<QAbstractAxis*>(percent) : ratio);
  }
  auto* curveView = new CurveChartView(curve);
  curveView->setRenderHint(QPainter::Antialiasing);
  curveView->setMinimumSize(520, 380);
  curveView->doubleClicked = [this](QPoint point) {
    if (const auto run = RunAt(point)) OpenTrainingRun(*run);
  };
  CurveView = curveView;

  // ---- the test comparison as a chart ----
  auto* tests = new QChart;
  tests->legend()->setAlignment(Qt::AlignBottom);
  TestView = new QChartView(tests);
  TestView->setRenderHint(QPainter::Antialiasing);
  TestView->setMinimumSize(280, 380);
  // Both chart views sit in one widget so that a single grab of it in SaveChartButtonClick puts
  // them side by side into one picture.
  Chart = new QWidget;
  auto* plots = new QHBoxLayout(Chart);
  plots->setContentsMargins(0, 0, 0, 0);
  plots->addWidget(CurveView, 2);
  plots->addWidget(TestView, 1);

  // ---- the genotypes and the test table ----
  GenotypeTable = new QTableWidget;
  GenotypeTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  GenotypeTable->verticalHeader()->hide();
  TestTable = new QTableWidget;
  TestTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  TestTable->verticalHeader()->hide();
  auto* testPage = new QWidget;
  auto* testLayout = new QVBoxLayout(testPage);
  testLayout->setContentsMargins(0, 0, 0, 0);
  testLayout->addWidget(TestTable, 1);
  testLegend_ = new QLabel;
  testLegend_->setWordWrap(true);
  testLayout->addWidget(testLegend_);
  Tabs = new QTabWidget;
  Tabs->addTab(Chart, QString());
  Tabs->addTab(GenotypeTable, QString());
  Tabs->addTab(testPage, QString());
  SaveGenotypeButton = new QPushButton;
  UseGenotypeButton = new QPushButton;
  SaveCsvButton = new QPushButton;
  SaveChartButton = new QPushButton;
  auto* exports = new QHBoxLayout;
  exports->addWidget(SaveGenotypeButton);
  exports->addWidget(UseGenotypeButton);
  exports->addStretch();
  exports->addWidget(SaveCsvButton);
  exports->addWidget(SaveChartButton);
  auto* right = new QVBoxLayout;
  right->addWidget(Tabs, 1);
  right->addLayout(exports);

  // The status line under both halves, where a long text has room; "Zavrieť" at its end.
  auto* halves = new QHBoxLayout;
  halves->addLayout(left);
  halves->addLayout(right, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(ProgressLabel, 1);
  bottom->addWidget(CloseButton);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(halves, 1);
  layout->addLayout(bottom);
  resize(1280, 720);

  poll_ = new QTimer(this);
  // Every 100 ms Poll collects what the worker has handed over. It runs on the window's thread,
  // the one on which widgets may be touched.
  poll_->setInterval(100);
  connect(poll_, &QTimer::timeout, this, &TLearnForm::Poll);
  connect(StartButton, &QPushButton::clicked, this, &TLearnForm::StartButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &TLearnForm::CancelButtonClick);
  connect(GenotypeFileButton, &QPushButton::clicked, this, &TLearnForm::GenotypeFileButtonClick);
  connect(SaveGenotypeButton, &QPushButton::clicked, this, &TLearnForm::SaveGenotypeButtonClick);
  connect(UseGenotypeButton, &QPushButton::clicked, this, &TLearnForm::UseGenotypeButtonClick);
  connect(SaveCsvButton, &QPushButton::clicked, this, &TLearnForm::SaveCsvButtonClick);
  connect(SaveChartButton, &QPushButton::clicked, this, &TLearnForm::SaveChartButtonClick);
  connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
  auto offerFile = [this] {
    const bool fromFile = StartGenotypeCombo->currentData().toInt() == static_cast<int>(Start::File);
    GenotypeFileEdit->setEnabled(fromFile);
    GenotypeFileButton->setEnabled(fromFile);
  };
  connect(StartGenotypeCombo, &QComboBox::currentIndexChanged, this, offerFile);
  // The connection reports only changes of the choice, so the state for the initial item is set by
  // a direct call.
  offerFile();
  // There is no result yet, so this also disables the buttons that save or use one.
  SetRunning(false);
  Retranslate();
}

void TLearnForm::Retranslate() {
  setWindowTitle(tr("Učenie genotypu"));
  experimentBox_->setTitle(tr("Pokus"));
  mazesBox_->setTitle(tr("Bludiská a behy"));
  for (const auto& [label, field] : fieldLabels_) label->setText(Field(field) + QLatin1Char(':'));
  TrainMazesSpin->setToolTip(tr("Bludiská, na ktorých sa genotyp učí, jedno po druhom"));
  TestMazesSpin->setToolTip(tr("Iné bludiská, na ktorých sa skúša genotyp pred učením a po ňom"));
  PassesSpin->setToolTip(tr("Koľkokrát prejde tréning tými istými bludiskami"));
  ObstaclesEdit->setToolTip(tr("Počty prekážok 1..119 oddelené čiarkou, pre bludiská jeden po druhom dookola"));
  // The recoveries, metrics and detectors in the words of the main window's controls.
  RecoveryCombo->setItemText(0, Utf8(WindowCaption(Ctl::RecoveryMethod1)));
  RecoveryCombo->setItemText(1, Utf8(WindowCaption(Ctl::RecoveryMethod2)));
  for (int m = 0; m < MetricCombo->count(); ++m) MetricCombo->setItemText(m, Utf8(WindowCaption(Metrics[m])));
  DetectorsCombo->setItemText(0, DetectorWords(true));
  DetectorsCombo->setItemText(1, DetectorWords(false));
  StartGenotypeCombo->setItemText(0, tr("Predvolený genotyp programu"));
  StartGenotypeCombo->setItemText(1, tr("Genotyp v hlavnom okne"));
  StartGenotypeCombo->setItemText(2, tr("Genotyp zo súboru"));
  GenotypeFileEdit->setPlaceholderText(tr("súbor so všetkými 32 génmi"));
  GenotypeFileButton->setText(tr("Vyber..."));
  SeedEdit->setToolTip(
      tr("Rovnaké semienko dá rovnaké bludiská aj behy; testovacie bludiská "
         "závisia len od semienka a ich počtu"));
  TestSeedEdit->setPlaceholderText(tr("ako semienko"));
  TestSeedEdit->setToolTip(
      tr("Semienko testovacích bludísk, aby pokusy s rôznymi semienkami mali "
         "jeden test; prázdne: semienko pokusu"));
  // A spin box shows this text in place of its minimum, here 0.
  ThreadsSpin->setSpecialValueText(tr("podľa jadier"));
  ThreadsSpin->setToolTip(tr("Testovacie behy bežia súbežne; tréning je jeden beh za druhým"));
  TickLimitSpin->setToolTip(tr("Najviac tikov časovača na jeden beh"));
  StartButton->setText(tr("Spusti učenie"));
  CancelButton->setText(tr("Zrušiť"));
  CloseButton->setText(tr("Zavrieť"));
  // The learning curve: its series and axes in the order they were added.
  QChart* curve = CurveView->chart();
  curve->setTitle(tr("Krivka učenia"));
  const auto series = curve->series();
  series.at(0)->setName(tr("beh"));
  series.at(1)->setName(tr("priemer z %1").arg(AverageWindow));
  series.at(2)->setName(tr("optimum 1,0"));
  series.at(3)->setName(tr("v cieli (z %1)").arg(AverageWindow));
  const auto axes = curve->axes();
  axes.at(0)->setTitleText(tr("tréningový beh"));
  axes.at(1)->setTitleText(tr("pomer 500: kroky / najkratšia cesta"));
  axes.at(2)->setTitleText(tr("podiel v cieli"));
  CurveView->setToolTip(tr("Dvojklik na beh ho nahrá do hlavného okna"));
  TestView->chart()->setTitle(tr("Test: priemerný pomer 500"));
  testLegend_->setText(
      tr("Testovacie bludiská učenie nevidelo; každý testovací beh začína od toho istého genotypu, čo v ňom "
         "zotavenie prepíše, sa nezachová. Pomer = kroky / najkratšia cesta behov v cieli; pomer 500 = to isté "
         "pre všetky behy, beh mimo cieľa ráta 500 krokov. Záporný rozdiel znamená, že naučený genotyp je lepší; "
         "interval je 95 % bootstrap cez testovacie bludiská."));
  Tabs->setTabText(0, tr("Krivka učenia"));
  Tabs->setTabText(1, tr("Genotyp pred a po"));
  Tabs->setTabText(2, tr("Test"));
  SaveGenotypeButton->setText(tr("Ulož naučený genotyp..."));
  UseGenotypeButton->setText(tr("Použi v hlavnom okne"));
  SaveCsvButton->setText(tr("Ulož CSV..."));
  SaveChartButton->setText(tr("Ulož graf ako PNG..."));
  // The status is kept as a function that builds the text, so the line can say the same thing
  // again in the new language.
  static_cast<StatusLine*>(ProgressLabel)->Refresh();
  // These tables and the bar chart hold finished texts, so they are built anew from the result.
  // The curve needs only the names set above, as its points carry no words.
  if (result_ && !Running()) {
    ShowGenotypes();
    ShowTests();
    ShowTestChart();
  }
}

void TLearnForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QWidget::changeEvent(event);
}

// The worker writes to live_, handed_ and finished_ through this object, so it must end before the
// members are destroyed; destroying a joinable std::thread would also end the program. The flag is
// set first, as otherwise the join would wait for the whole experiment.
TLearnForm::~TLearnForm() {
  if (progress_) progress_->cancel = true;
  if (worker_.joinable()) worker_.join();
}

void TLearnForm::closeEvent(QCloseEvent* event) {
  // An experiment under way is cancelled, when the user agrees, with the window; what finished is
  // shown when it is opened again.
  if (Running() && !progress_->cancel) {
    if (!MessageBoxes::Ask(this, ApplicationTitle, Utf8(WindowWords(msg::LearningStillRunning)))) {
      event->ignore();
      return;
    }
    CancelButtonClick();
  }
  event->accept();
}

void TLearnForm::keyPressEvent(QKeyEvent* event) {
  // A plain QWidget does not close on Escape as a QDialog does. Going through close() brings
  // closeEvent and its question into play; Escape with a modifier is passed on.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TLearnForm::Notify(const QString& text) {
  MessageBoxes::Show(this, ApplicationTitle, text, MessageBoxes::Icon::None);
}

// Checks every field before it answers, so that one message names everything to be corrected. A
// refused field keeps its default in the options, but these are then dropped: one refusal is
// enough for nullopt.
std::optional<learn::Options> TLearnForm::ReadOptions() {
  learn::Options o;
  QStringList bad;
  auto refuse = [&](const char* field, const QString& why) { bad.append(tr("%1: %2").arg(Field(field), why)); };
  // A spin box holds a value in its range, unless its text was left half typed.
  auto count = [&](QSpinBox* spin, const char* field, int& value) {
    if (spin->hasAcceptableInput())
      value = spin->value();
    else
      refuse(field, tr("celé číslo %1..%2").arg(spin->minimum()).arg(spin->maximum()));
  };
  count(TrainMazesSpin, TrainMazesField, o.trainMazes);
  count(TestMazesSpin, TestMazesField, o.testMazes);
  count(PassesSpin, PassesField, o.passes);
  // Without 0: there is one maze without obstacles, and it cannot be both a training and a test maze.
  const auto obstacles = batch::ParseObstacles(ObstaclesEdit->text().trimmed().toStdString());
  if (obstacles && std::find(obstacles->begin(), obstacles->end(), 0) == obstacles->end())
    o.obstacles = *obstacles;
  else
    refuse(ObstaclesField, tr("celé čísla 1..119 oddelené čiarkou"));
  o.recovery = RecoveryCombo->currentData().toInt();
  o.metric = MetricCombo->currentData().toInt();
  o.detectors = DetectorsCombo->currentData().toBool();
  // The starting genotype is settled here, on the window's thread, when the experiment starts;
  // later changes in the form or a changed file do not reach a running experiment. Start::Default
  // leaves the genotype as learn::Options has it.
  switch (static_cast<Start>(StartGenotypeCombo->currentData().toInt())) {
    case Start::Default: break;
    case Start::MainWindow: o.startGenotype = main_->core().S.Genotype; break;
    case Start::File: {
      const QString path = GenotypeFileEdit->text().trimmed();
      if (path.isEmpty()) {
        refuse(StartField, tr("vyberte súbor genotypu"));
        break;
      }
      // The file as "Nahraj genotyp" reads it, and all of its 32 genes.
      const GenotypeFileLoad load = LoadGenotypeFile(QFile::encodeName(path).toStdString());
      if (load.refusal) {
        // The words of "Nahraj genotyp", and the file when they do not name it.
        QString words = Utf8(WindowWords(*load.refusal));
        // Some refusals already contain the path. It is added only to those that do not, so that
        // the file is not named twice.
        if (!words.contains(path)) words = tr("%1 „%2“").arg(words, path);
        refuse(StartField, words);
      } else if (load.count < 32)
        refuse(StartField, tr("súbor „%1“ obsahuje len %n génov z 32", nullptr, load.count).arg(path));
      else
        o.startGenotype = load.genes;
      break;
    }
  }
  o.goal = {GoalXSpin->value(), GoalYSpin->value()};
  // The spin boxes let 1,1 through, since each coordinate alone may be 1; only the pair is
  // refused.
  if (o.goal == Cell{1, 1}) refuse(GoalField, tr("nemôže byť štartové políčko robota 1,1"));
  // The whole text must be one unsigned 32-bit number. "12a" is refused because parsing stops
  // before the end, "4294967296" because it is out of range, and "-5" because from_chars takes no
  // minus sign for an unsigned type. An empty text is refused too.
  auto seed = [&](QLineEdit* edit, const char* field) -> std::optional<uint32_t> {
    const std::string text = edit->text().trimmed().toStdString();
    uint32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (!text.empty() && ec == std::errc() && end == text.data() + text.size()) return value;
    refuse(field, tr("celé číslo 0..4294967295"));
    return std::nullopt;
  };
  if (const auto value = seed(SeedEdit, SeedField)) o.seed = *value;
  // An empty field leaves testSeed unset and is no error, unlike an empty main seed. Anything else
  // in it must pass the same check.
  if (!TestSeedEdit->text().trimmed().isEmpty()) o.testSeed = seed(TestSeedEdit, TestSeedField);
  count(ThreadsSpin, ThreadsField, o.threads);
  count(TickLimitSpin, TickLimitField, o.tickLimit);
  if (!bad.isEmpty()) {
    Notify(Utf8(WindowWords(msg::LearningFieldsInvalid)) + QLatin1Char('\n') + bad.join(QLatin1Char('\n')));
    return std::nullopt;
  }
  return o;
}

// Sets the buttons for a running or an idle window. Saving or using the genotype needs at least
// one finished training run, the CSV and the chart just a result. Since result_ is read here,
// Finished has to store the result before it makes the call.
void TLearnForm::SetRunning(bool running) {
  StartButton->setEnabled(!running);
  CancelButton->setEnabled(running);
  const bool learned = !running && result_ && !result_->training.empty();
  SaveGenotypeButton->setEnabled(learned);
  UseGenotypeButton->setEnabled(learned);
  SaveCsvButton->setEnabled(!running && result_);
  SaveChartButton->setEnabled(!running && result_);
}

// Takes a function rather than a text, so what it captures should be values that stay valid after
// the caller returns. The numbers in a status are then those of the moment it was set, in
// whichever language it is shown.
void TLearnForm::SetStatus(std::function<QString()> text) {
  static_cast<StatusLine*>(ProgressLabel)->SetWhole(std::move(text));
}

QString TLearnForm::Status() const { return static_cast<const StatusLine*>(ProgressLabel)->Whole(); }

// Empties what the previous experiment left: the result, the runs, both tables and both charts.
// The curve keeps its series and axes and loses only the points, the optimum line included, which
// StartButtonClick draws again.
void TLearnForm::ClearResults() {
  result_.reset();
  shown_.clear();
  for (QTableWidget* table : {GenotypeTable, TestTable}) {
    table->clear();
    table->setRowCount(0);
    table->setColumnCount(0);
  }
  // The cast holds because the constructor adds just scatter and line series to this chart, and
  // both are QXYSeries.
  for (QAbstractSeries* series : CurveView->chart()->series()) static_cast<QXYSeries*>(series)->clear();
  QChart* tests = TestView->chart();
  tests->removeAllSeries();
  for (QAbstractAxis* axis : tests->axes()) {
    // A removed axis no longer belongs to the chart, so it is deleted here. The loop goes over a
    // list returned by value, which the removal does not disturb.
    tests->removeAxis(axis);
    delete axis;
  }
}

// Nothing changes until the fields have passed their check: a refused start leaves the earlier
// results on show. After that the shared state is reset before the thread is created, because the
// worker may use it at once.
void TLearnForm::StartButtonClick() {
  if (Running()) return;
  const auto options = ReadOptions();
  if (!options) return;
  // The results shown belong to the experiment before; they go now, not when the new one ends.
  ClearResults();
  // Kept beside the worker's own copy: OpenTrainingRun needs the options these runs were made
  // with, while the fields may have been edited since.
  options_ = *options;
  {
    std::lock_guard lock(liveLock_);
    live_.clear();
  }
  // A fresh object for each experiment, so that the counts and the cancel flag of the last one do
  // not carry over. The worker holds a plain pointer to it, so it must stay in place until the
  // thread has been joined.
  progress_ = std::make_unique<learn::Progress>();
  learn::Progress* progress = progress_.get();
  elapsed_.start();
  // An invalid timer makes the next Poll draw the curve without waiting for the quarter of a
  // second to pass.
  lastDrawn_.invalidate();
  // The experiment runs on a thread of its own; its training runs come to the window's timer through
  // a lock, its result through an atomic flag, hand-overs that ThreadSanitizer can follow.
  finished_ = false;
  worker_ = std::thread([this, progress, options = *options] {
    auto result =
        std::make_shared<learn::Result>(learn::RunExperiment(options, *progress, [this](const learn::Run& run) {
          std::lock_guard lock(liveLock_);
          live_.push_back(run);
        }));
    // The pointer is written before the flag is raised. The release store here and the acquire
    // load in Poll guarantee that whoever sees the flag also sees the complete result; in the
    // other order the window could take an empty pointer.
    handed_ = std::move(result);
    finished_.store(true, std::memory_order_release);
  });
  SetRunning(true);
  // The curve's length is known from the start: it grows from left to right.
  const int trainingRuns = options->trainMazes * options->passes;
  auto* x = static_cast<QValueAxis*>(CurveView->chart()->axes(Qt::Horizontal).first());
  x->setRange(0, trainingRuns + 1);
  x->applyNiceNumbers();
  auto* optimum = static_cast<QXYSeries*>(CurveView->chart()->series().at(2));
  // Two points are enough for the level line at ratio 1, a run as long as the shortest path. It
  // spans the full planned length from the start.
  optimum->replace(QList<QPointF>{{0, 1.0}, {static_cast<double>(trainingRuns + 1), 1.0}});
  Progress->setRange(0, 1);
  Progress->setValue(0);
  SetStatus([] { return tr("Učenie sa začína..."); });
  poll_->start();
}

// Only raises the flag and returns, so the window does not freeze. The worker ends by itself, and
// Poll then takes its result in the usual way, with the runs that were finished.
void TLearnForm::CancelButtonClick() {
  if (!Running()) return;
  progress_->cancel = true;
  SetStatus([] { return tr("Učenie sa ruší, dokončujú sa rozbehnuté behy..."); });
}

void TLearnForm::Poll() {
  if (finished_.load(std::memory_order_acquire)) {
    // Lowered again so that the result is taken once. Runs still waiting in live_ need no
    // transfer, because Finished replaces shown_ with the result's complete list.
    finished_ = false;
    Finished(std::move(handed_));
    return;
  }
  {
    // The lock is held just for moving the runs over. Drawing happens after it is released, so the
    // worker does not wait for the chart when it hands over its next run.
    std::lock_guard lock(liveLock_);
    for (learn::Run& run : live_) shown_.push_back(std::move(run));
    live_.clear();
  }
  // Drawn at most four times a second: a long curve costs the window more than a poll.
  if (!lastDrawn_.isValid() || lastDrawn_.elapsed() >= 250) DrawCurve();
  // While the experiment is being cancelled, the status keeps the words set by CancelButtonClick
  // instead of being overwritten by the counts.
  if (progress_ && !progress_->cancel) ShowProgress();
}

void TLearnForm::ShowProgress() {
  const size_t total = progress_->total, done = progress_->done;
  const double seconds = elapsed_.elapsed() / 1000.0;
  // The total may still be 0 early on; the range is then 0 to 1, which keeps the bar from turning
  // into a busy indicator.
  Progress->setRange(0, static_cast<int>(std::max<size_t>(total, 1)));
  Progress->setValue(static_cast<int>(std::min(done, std::max<size_t>(total, 1))));
  const size_t training = shown_.size();
  SetStatus([=] {
    QString text =
        tr("Behy %1 / %2 (tréningových %3), uplynulo %4").arg(done).arg(total).arg(training).arg(Duration(seconds));
    // The runs left at the pace of those finished.
    if (done > 0 && total >= done)
      text += tr(", zostáva asi %1").arg(Duration(seconds * static_cast<double>(total - done) / done));
    return text;
  });
}

// Draws the whole curve again from shown_, where the run at index i stands at x = i + 1. Each
// series gets its points in one replace, which redraws it once instead of once a point.
void TLearnForm::DrawCurve() {
  lastDrawn_.start();
  const auto series = CurveView->chart()->series();
  const std::vector<learn::CurvePoint> points = learn::LearningCurve(shown_, AverageWindow);
  QList<QPointF> runs, average, share;
  double highest = 2.0;
  for (size_t i = 0; i < points.size(); ++i) {
    const double x = static_cast<double>(i + 1);
    runs.append({x, points[i].ratio});
    average.append({x, points[i].averageRatio});
    share.append({x, points[i].averageGoalShare * 100});
    highest = std::max(highest, points[i].ratio);
  }
  static_cast<QXYSeries*>(series.at(0))->replace(runs);
  static_cast<QXYSeries*>(series.at(1))->replace(average);
  static_cast<QXYSeries*>(series.at(3))->replace(share);
  // A logarithmic axis needs a lower end above zero; 0.9 leaves the line at 1 just inside. The
  // upper end is a fifth above the highest ratio: a highest run of 5 gives 6, and short runs alone
  // still give 2.4, since highest starts at 2.
  CurveView->chart()->axes(Qt::Vertical, series.at(0)).first()->setRange(0.9, highest * 1.2);
}

// Turns a place in the view into an index in shown_, by its horizontal position alone. A click at
// x = 12.4 rounds to run 12, index 11. Within the plot a click beyond the last finished run gives
// the last one; outside the plot, or with no runs, there is no answer.
std::optional<size_t> TLearnForm::RunAt(QPoint point) const {
  if (shown_.empty()) return std::nullopt;
  QChart* chart = CurveView->chart();
  const QPointF scene = CurveView->mapToScene(point);
  if (!chart->plotArea().contains(chart->mapFromScene(scene))) return std::nullopt;
  const double x = chart->mapToValue(chart->mapFromScene(scene), chart->series().at(0)).x();
  const long long run = std::llround(x) - 1;
  return static_cast<size_t>(std::clamp<long long>(run, 0, static_cast<long long>(shown_.size()) - 1));
}

// Called from Poll once the worker has handed over its result. There are three endings: the mazes
// could not be made, the experiment was cancelled before its first run was finished, or there are
// runs to show. In the first two result_ stays empty, so the saving buttons stay disabled.
void TLearnForm::Finished(std::shared_ptr<learn::Result> result) {
  // The flag is raised as the worker's last step, so this wait is short. It is needed: assigning a
  // new std::thread over one that is still joinable would end the program.
  if (worker_.joinable()) worker_.join();
  poll_->stop();
  {
    std::lock_guard lock(liveLock_);
    live_.clear();
  }
  const size_t finished = result->training.size() + result->tests.size();
  Progress->setRange(0, static_cast<int>(std::max<size_t>(progress_->total, 1)));
  // After a cancellation the bar stops partway, at the runs that did finish, instead of jumping to
  // its end.
  Progress->setValue(static_cast<int>(finished));
  if (const auto& s = result->shortfall) {
    // The mazes could not be made: nothing ran.
    const learn::Shortfall shortfall = *s;
    SetStatus([shortfall] {
      const QString text = shortfall.test ? tr("Učenie sa nespustilo: testovacie bludisko č. %1 s počtom prekážok %2 "
                                               "sa nenašlo ani po %n pokusoch (cieľ nedosiahnuteľný alebo bludisko "
                                               "už použité).",
                                               nullptr, static_cast<int>(shortfall.attempts))
                                          : tr("Učenie sa nespustilo: tréningové bludisko č. %1 s počtom prekážok %2 "
                                               "sa nenašlo ani po %n pokusoch (cieľ nedosiahnuteľný alebo bludisko "
                                               "už použité).",
                                               nullptr, static_cast<int>(shortfall.attempts));
      // The index counts from 0 and the message from 1, so index 0 is reported as maze 1.
      return text.arg(shortfall.index + 1).arg(shortfall.obstacles);
    });
    SetRunning(false);
    return;
  }
  if (result->cancelled && result->training.empty()) {
    // Clearing shown_ and drawing once more empties the curve, so it agrees with the message that
    // there are no results.
    shown_.clear();
    DrawCurve();
    SetStatus([] { return tr("Učenie zrušené skôr, ako sa dokončil prvý beh: žiadne výsledky nevznikli."); });
    SetRunning(false);
    return;
  }
  // The parameter is empty after the move, so everything below reads result_. The list in shown_
  // is taken from the result so that the curve, the double click and the saved data speak of the
  // same runs.
  result_ = std::move(result);
  shown_ = result_->training;
  const double seconds = elapsed_.elapsed() / 1000.0;
  // The function holds its own share of the result, so the text can be built again for as long as
  // the status stands, even after result_ has been reset.
  SetStatus([seconds, result = result_] {
    const QString text = result->cancelled
                             ? tr("Učenie zrušené: dokončených tréningových behov %1, testovacích %2, %3.")
                             : tr("Učenie skončilo: tréningových behov %1, testovacích %2, %3.");
    return text.arg(result->training.size()).arg(result->tests.size()).arg(Duration(seconds));
  });
  DrawCurve();
  ShowGenotypes();
  ShowTests();
  ShowTestChart();
  SetRunning(false);
}

// Shows the genotype before and after the training, one row for each of the 32 situations. The
// main window's table has the situations as columns 1 to 32, after a column of headings; here they
// go downwards, so its column s + 1 becomes row s.
void TLearnForm::ShowGenotypes() {
  // The texts of the main window's genotype table: the situation, the gene and its maneuver code.
  const std::array<int32_t, 32> none{};
  auto cell = [&](const learn::Genes& genes, int s, int row) {
    return QString::fromStdString(GenotypeGridText(genes, none, s + 1, row));
  };
  auto heading = [&](int row) { return QString::fromStdString(WindowWords(msg::GenotypeHeading(row))); };
  const QStringList headings = {heading(0),
                                tr("%1 pred").arg(heading(1)),
                                tr("%1 pred").arg(heading(2)),
                                tr("%1 po").arg(heading(1)),
                                tr("%1 po").arg(heading(2)),
                                tr("prepisov")};
  GenotypeTable->clear();
  GenotypeTable->setColumnCount(static_cast<int>(headings.size()));
  GenotypeTable->setHorizontalHeaderLabels(headings);
  GenotypeTable->setRowCount(32);
  for (int s = 0; s < 32; ++s) {
    // Compares the first and the last value only: a gene that was rewritten and ended where it
    // began is not marked, though its count of rewrites shows it.
    const bool changed = result_->start[s] != result_->learned[s];
    const QString texts[] = {cell(result_->start, s, 0),   cell(result_->start, s, 1),
                             cell(result_->start, s, 2),   cell(result_->learned, s, 1),
                             cell(result_->learned, s, 2), QString::number(result_->rewrites[s])};
    for (int column = 0; column < static_cast<int>(std::size(texts)); ++column) {
      QTableWidgetItem* item = Item(texts[column], column != 2 && column != 4);
      if (changed) {
        // A gene that the training changed: its row stands out, and its tool tip says so.
        item->setBackground(ChangedGene);
        QFont bold = item->font();
        bold.setBold(true);
        item->setFont(bold);
        item->setToolTip(tr("Gén sa učením zmenil"));
      }
      GenotypeTable->setItem(s, column, item);
    }
  }
  GenotypeTable->resizeColumnsToContents();
}

void TLearnForm::ShowTests() {
  // The columns of tobrik-cli --learn's table, the test and the pair's difference beside them.
  const QStringList headings = {tr("test"),          tr("genotyp"),    tr("behy"),
                                tr("v cieli"),       tr("pomer"),      tr("medián"),
                                tr("pomer 500"),     tr("medián 500"), tr("rozdiel pomeru 500 (naučený − štartový)"),
                                tr("95 % interval"), tr("bludísk")};
  TestTable->clear();
  TestTable->setColumnCount(static_cast<int>(headings.size()));
  TestTable->setHorizontalHeaderLabels(headings);
  // Each comparison takes two rows, the starting genotype and below it the learned one, so two
  // tests give four rows.
  TestTable->setRowCount(static_cast<int>(result_->comparisons.size() * 2));
  auto signedRatio = [](double value) { return QString::number(value, 'f', 2); };
  int row = 0;
  for (const learn::TestComparison& c : result_->comparisons) {
    const QString test = TestWords(c.phase, result_->options.recovery);
    for (const auto* summary : {&c.start, &c.learned}) {
      const bool learned = summary == &c.learned;
      // Without runs there is nothing to average, so a dash stands in place of a zero that would
      // read as a measured value. The two plain ratios can be missing even when there were runs,
      // if none reached the goal; Ratio writes the dash for those.
      const bool any = summary->runs > 0;
      const QString cells[] = {
          test, learned ? tr("naučený") : tr("štartový"), QString::number(summary->runs),
          any ? QStringLiteral("%1 %").arg(summary->goalShare * 100, 0, 'f', 1) : QStringLiteral("–"),
          Ratio(summary->meanRatio), Ratio(summary->medianRatio),
          any ? Ratio(summary->meanPenalized) : QStringLiteral("–"),
          any ? Ratio(summary->medianPenalized) : QStringLiteral("–"),
          // The difference, per maze, belongs to the pair: on the learned genotype's row.
          learned && c.pairs ? signedRatio(c.difference.mean) : QString(),
          learned && c.pairs ? tr("%1 až %2").arg(signedRatio(c.difference.low), signedRatio(c.difference.high))
                             : QString(),
          learned ? QString::number(c.pairs) : QString()};
      for (int column = 0; column < static_cast<int>(std::size(cells)); ++column)
        TestTable->setItem(row, column, Item(cells[column], column >= 2));
      ++row;
    }
  }
  TestTable->resizeColumnsToContents();
}

// Rebuilds the chart from nothing, because Retranslate also calls it for a result already shown;
// without the clearing, bars and axes would pile up.
void TLearnForm::ShowTestChart() {
  QChart* chart = TestView->chart();
  chart->removeAllSeries();
  for (QAbstractAxis* axis : chart->axes()) {
    chart->removeAxis(axis);
    delete axis;
  }
  // An experiment cancelled before its tests may have no comparisons. The chart then stays blank
  // instead of showing axes without bars.
  if (result_->comparisons.empty()) return;
  auto* start = new QBarSet(tr("štartový"));
  auto* learned = new QBarSet(tr("naučený"));
  start->setColor(StartColor);
  learned->setColor(LearnedColor);
  QStringList tests;
  double highest = 1.0;
  for (const learn::TestComparison& c : result_->comparisons) {
    // Short names under the bars: the table names the recovery.
    tests.append(TestWords(c.phase));
    start->append(c.start.meanPenalized);
    learned->append(c.learned.meanPenalized);
    highest = std::max({highest, c.start.meanPenalized, c.learned.meanPenalized});
  }
  auto* bars = new QBarSeries;
  bars->append(start);
  bars->append(learned);
  bars->setLabelsVisible(true);
  bars->setLabelsFormat(QStringLiteral("@value"));
  bars->setLabelsPrecision(3);
  chart->addSeries(bars);
  auto* categories = new QBarCategoryAxis;
  categories->append(tests);
  chart->addAxis(categories, Qt::AlignBottom);
  auto* values = new QValueAxis;
  // Starts at zero so that the bars' lengths can be compared, and leaves 15 % above the highest
  // for its label: a highest mean of 2 asks for 2.3, which applyNiceNumbers then rounds to even
  // ticks.
  values->setRange(0, highest * 1.15);
  values->applyNiceNumbers();
  chart->addAxis(values, Qt::AlignLeft);
  // A series can be attached only to axes of the chart it is in, so the series and both axes are
  // added first.
  bars->attachAxis(categories);
  bars->attachAxis(values);
}

void TLearnForm::GenotypeFileButtonClick() {
  const auto path =
      FileDialogs::Ask(this, FileDialogs::Mode::Open, tr("Štartový genotyp"), GenotypeFilter(), QStringLiteral("pop"));
  // A dismissed dialog keeps the earlier path. The file itself is not opened until ReadOptions
  // checks it at the start.
  if (path) GenotypeFileEdit->setText(*path);
}

void TLearnForm::SaveGenotypeButtonClick() {
  // Asks the same as SetRunning does for the button: with no finished training run there is no
  // learned genotype to save.
  if (!result_ || result_->training.empty()) return;
  const auto path = FileDialogs::Ask(this, FileDialogs::Mode::Save, tr("Ulož naučený genotyp"), GenotypeFilter(),
                                     QStringLiteral("pop"));
  if (!path) return;
  // In the form "Nahraj genotyp" reads, written as the program writes its other files: a failed
  // write leaves an older file whole.
  const std::string file = QFile::encodeName(*path).toStdString();
  if (SaveFile(file, GenotypeText(result_->learned)) != SaveResult::Saved)
    Notify(Utf8(msg::FileNotWritten(file)));
  else
    main_->FileWritten(file);
}

void TLearnForm::UseGenotypeButtonClick() {
  if (!result_ || result_->training.empty()) return;
  if (!MessageBoxes::Ask(this, ApplicationTitle, Utf8(WindowWords(msg::UseLearnedGenotype)))) return;
  // A step of the run being looked at in the main window gives way to the live run first.
  const learn::Genes genes = result_->learned;
  // Act returns false when the core raised an error, which has been shown by then. The status must
  // not claim success in that case, and this window stays in front.
  if (!main_->Act([&] { main_->core().UseGenotype(genes); })) return;
  SetStatus([] { return tr("Naučený genotyp je v hlavnom okne."); });
  main_->raise();
  main_->activateWindow();
}

void TLearnForm::SaveCsvButtonClick() {
  if (!result_) return;
  const auto path =
      FileDialogs::Ask(this, FileDialogs::Mode::Save, tr("Ulož behy učenia"),
                       tr("Súbory CSV (*.csv)|*.csv|Všetky súbory (*.*)|*.*").toStdString(), QStringLiteral("csv"));
  if (!path) return;
  // The table is put together in memory and written in one call, so SaveFile has the complete
  // content before it touches the disk.
  std::ostringstream csv;
  learn::WriteCsv(csv, *result_);
  const std::string file = QFile::encodeName(*path).toStdString();
  if (SaveFile(file, csv.str()) != SaveResult::Saved)
    Notify(Utf8(msg::FileNotWritten(file)));
  else
    main_->FileWritten(file);
}

void TLearnForm::SaveChartButtonClick() {
  if (!result_) return;
  const auto path = FileDialogs::Ask(this, FileDialogs::Mode::Save, tr("Ulož graf učenia"),
                                     tr("Obrázky PNG (*.png)|*.png").toStdString(), QStringLiteral("png"));
  if (!path) return;
  const std::string file = QFile::encodeName(*path).toStdString();
  // The picture is rendered from the widget at its present size, so a larger window gives a larger
  // PNG.
  if (SaveImage(Chart->grab().toImage(), file, "PNG") != SaveResult::Saved)
    Notify(Utf8(msg::FileNotWritten(file)));
  else
    main_->FileWritten(file);
}

// Takes an index into shown_, counted from 0; the question to the user counts from 1, as the curve
// does. It works during an experiment too, for the runs already drawn.
void TLearnForm::OpenTrainingRun(size_t run) {
  if (run >= shown_.size()) return;
  const learn::Run& r = shown_[run];
  const QString question =
      Utf8(WindowWords(msg::OpenTrainingRun(static_cast<int>(run) + 1, r.maze.obstacles, r.maze.seed)));
  if (!MessageBoxes::Ask(this, ApplicationTitle, question)) return;
  const learn::Options& o = options_;
  // The parsed name supplies the settings that the experiment does not choose. Recovery, metric
  // and detectors are then overwritten from options_, the experiment these runs belong to, and not
  // from the fields as they read now.
  batch::Config config = *batch::ParseConfig("genotype/rotation/robot/detectors-on");
  config.recovery = o.recovery;
  config.metric = o.metric;
  config.detectors = o.detectors;
  // The genotype as it was before this run, not the final one: the run can then be followed from
  // the state in which it began.
  const learn::Genes genes = r.before;
  const Cell goal = o.goal;
  // The run as the batch loads it, then the genotype it started from (the starting genotype, or the
  // one the run before it left), with the run reset as after "Nahraj genotyp"; the memo as at the
  // program's start.
  if (!main_->Act([&] {
        batch::LoadRun(main_->core(), config, r.maze, goal);
        main_->core().UseGenotype(genes);
        main_->core().explanation.Restart();
      }))
    return;
  SetStatus([] { return RunLoadedStatus(); });
  main_->raise();
  main_->activateWindow();
}

}  // namespace tobrik
