/*
 * Builds a window that compares methods over many mazes and drives the comparison behind it.
 * ReadOptions turns the fields into batch::Options, StartButtonClick hands them to a worker
 * thread, and Poll, called by a timer, shows progress until the thread raises finished_; Finished
 * then joins it and fills the table, the charts and the run list from result_. The thread and the
 * window share progress_, handed_ and finished_, while the widgets are left to the window's own
 * thread. Texts come from Retranslate or are rebuilt from the stored result, so the language can
 * change while the window is open.
 */
#include "ui/TCompareForm.h"

#include <QAbstractSeries>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QLogValueAxis>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <sstream>

#include "advisor/Strategies.h"
#include "control/Words.h"
#include "pictures/ImageFile.h"
#include "ui/EngineWindows.h"
#include "ui/FileDialogs.h"
#include "ui/MessageBoxes.h"
#include "ui/TForm1.h"
#include "ui/WindowLanguage.h"
#include "world/SafeSave.h"

namespace tobrik {
namespace {

// Indexed by the numbers a batch::Config holds: recovery 0..3 picks straight from Recoveries,
// while metric counts from 1, so metric 3 is Metrics[2]. The entries must stay in the order of
// these numbers, since Words and Retranslate take the captions by position.
constexpr Ctl Recoveries[] = {Ctl::RecoveryMethod0, Ctl::RecoveryMethod1, Ctl::RecoveryMethod2, Ctl::RecoveryMethod3};
constexpr Ctl Metrics[] = {Ctl::Metrics1, Ctl::Metrics2, Ctl::Metrics3, Ctl::Metrics4};

// The configuration as the window lists it: a choice that its method never reads is set to the one
// the main window leaves selected for it, so that one configuration cannot be listed under two
// names. A method without recovery gets "Nepoužívať", one without metric the first metric, and the
// gradient, which turns "Rotácia génov" and "Náhodná modifikácia génov" into "Voľba dočasného
// cieľa" at its first cycle, gets the latter.
batch::Config Listed(batch::Config config) {
  // The method has to be one that StrategyOf knows, as the pointer is used at once. The detectors
  // pass through unchanged.
  const Strategy* strategy = StrategyOf(config.method);
  if (strategy->recovery == RecoveryChoice::Hidden) config.recovery = 0;
  // 1 and 2 become 3, while 0 and 3 stay. A configuration of such a method with recovery 1 and one
  // with recovery 3 thus get the same name, and AddConfig lists them once.
  if (strategy->recovery == RecoveryChoice::TemporaryGoalOnly && (config.recovery == 1 || config.recovery == 2))
    config.recovery = 3;
  if (!strategy->metrics) config.metric = 1;
  return config;
}

// The colours of the configurations, in order; past the eighth they repeat darker.
QColor SeriesColor(size_t c) {
  // With eight colours, c = 1 gives the red as it stands and c = 9 gives palette[1] again, its
  // brightness divided by 1.5. ShowChart uses the same c for a line and for its legend entry,
  // which keeps the two alike.
  static const QColor palette[] = {QColor(31, 119, 180),  QColor(214, 39, 40),   QColor(44, 160, 44),
                                   QColor(255, 127, 14),  QColor(148, 103, 189), QColor(140, 86, 75),
                                   QColor(227, 119, 194), QColor(23, 190, 207)};
  const QColor color = palette[c % std::size(palette)];
  return c < std::size(palette) ? color : color.darker(150);
}

// The view is returned without a parent. The layout it is put into in the constructor gives it
// one, and the other methods find both views again as children of Chart.
QChartView* Plot() {
  auto* chart = new QChart;
  // Both plots share one legend under them, where the configurations' names have room.
  chart->legend()->hide();
  auto* view = new QChartView(chart);
  view->setRenderHint(QPainter::Antialiasing);
  view->setMinimumSize(440, 380);
  return view;
}

}  // namespace

TCompareForm::TCompareForm(TForm1* main) : QWidget(main, Qt::Window), main_(main) {
  setWindowIcon(main->windowIcon());
  // A window of its own takes the font of the application, not of its parent, unless told to.
  setAttribute(Qt::WA_WindowPropagation);

  // ---- the configurations ----
  auto* configs = configsBox_ = new QGroupBox;
  ConfigList = new QListWidget;
  // The configurations' names are long: they wrap within the list's width.
  ConfigList->setWordWrap(true);
  ConfigList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ConfigList->setResizeMode(QListView::Adjust);
  MethodCombo = new QComboBox;
  // The items get an empty text and their value as item data. Retranslate writes the texts later,
  // and the choices are read through currentData, so a caption can change without changing what is
  // chosen.
  for (const Strategy& s : Strategies()) MethodCombo->addItem(QString(), s.method);
  MethodCombo->setCurrentIndex(1);
  RecoveryCombo = new QComboBox;
  for (int r = 0; r < 4; ++r) RecoveryCombo->addItem(QString(), r);
  RecoveryCombo->setCurrentIndex(1);
  MetricCombo = new QComboBox;
  // Metrics count from 1, so the item at index 0 holds the value 1. OfferChoices therefore looks a
  // metric up with findData instead of using it as an index.
  for (int m = 1; m <= 4; ++m) MetricCombo->addItem(QString(), m);
  DetectorsCombo = new QComboBox;
  DetectorsCombo->addItem(QString(), true);
  DetectorsCombo->addItem(QString(), false);
  AddConfigButton = new QPushButton;
  auto* pick = new QFormLayout;
  // Labels 0..3 belong to this form and 4..8 to the form of the mazes. Retranslate fills them by
  // position from an array, so a new field needs its label and its text at the same place in both.
  for (QLabel*& label : fieldLabels_) label = new QLabel;
  pick->addRow(fieldLabels_[0], MethodCombo);
  pick->addRow(fieldLabels_[1], RecoveryCombo);
  pick->addRow(fieldLabels_[2], MetricCombo);
  pick->addRow(fieldLabels_[3], DetectorsCombo);
  // Each caption names its field, as a caption given as text to the form does.
  fieldLabels_[0]->setBuddy(MethodCombo);
  fieldLabels_[1]->setBuddy(RecoveryCombo);
  fieldLabels_[2]->setBuddy(MetricCombo);
  fieldLabels_[3]->setBuddy(DetectorsCombo);
  pick->addRow(QString(), AddConfigButton);
  auto* configLayout = new QVBoxLayout(configs);
  configLayout->addWidget(ConfigList);
  configLayout->addLayout(pick);
  // The default configurations take the same way in as the user's own, but with tell false: a
  // duplicate among them would be ticked without a message box.
  for (const batch::Config& config : batch::DefaultConfigs()) AddConfig(config, false);

  // ---- the mazes ----
  auto* mazes = mazesBox_ = new QGroupBox;
  ObstaclesEdit = new QLineEdit(QStringLiteral("0,10,20,30,40"));
  MazesSpin = new QSpinBox;
  MazesSpin->setRange(1, 100000);
  MazesSpin->setValue(40);
  // The two ranges also allow the pair 1,1, the robot's start cell. Neither spin box can exclude
  // it alone, so ReadOptions refuses it.
  GoalXSpin = new QSpinBox;
  GoalXSpin->setRange(1, 11);
  GoalXSpin->setValue(11);
  GoalYSpin = new QSpinBox;
  GoalYSpin->setRange(1, 11);
  GoalYSpin->setValue(11);
  auto* goal = new QHBoxLayout;
  goal->addWidget(new QLabel(QStringLiteral("X")));
  goal->addWidget(GoalXSpin);
  goal->addWidget(new QLabel(QStringLiteral("Y")));
  goal->addWidget(GoalYSpin);
  goal->addStretch();
  SeedEdit = new QLineEdit(QStringLiteral("1"));
  TickLimitSpin = new QSpinBox;
  TickLimitSpin->setRange(1, 100000000);
  TickLimitSpin->setValue(2000);
  auto* mazeForm = new QFormLayout(mazes);
  mazeForm->addRow(fieldLabels_[4], ObstaclesEdit);
  mazeForm->addRow(fieldLabels_[5], MazesSpin);
  mazeForm->addRow(fieldLabels_[6], goal);
  mazeForm->addRow(fieldLabels_[7], SeedEdit);
  mazeForm->addRow(fieldLabels_[8], TickLimitSpin);
  // Label 6, the goal's, gets no buddy, because its row is a layout with two fields.
  fieldLabels_[4]->setBuddy(ObstaclesEdit);
  fieldLabels_[5]->setBuddy(MazesSpin);
  fieldLabels_[7]->setBuddy(SeedEdit);
  fieldLabels_[8]->setBuddy(TickLimitSpin);

  // ---- start, cancel, progress ----
  StartButton = new QPushButton;
  CancelButton = new QPushButton;
  Progress = new QProgressBar;
  Progress->setRange(0, 1);
  Progress->setValue(0);
  // This has to be a StatusLine: SetStatus, Status and Retranslate cast ProgressLabel to that type
  // without a check.
  ProgressLabel = new StatusLine;
  CloseButton = new QPushButton;
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(StartButton);
  buttons->addWidget(CancelButton);
  auto* left = new QVBoxLayout;
  left->addWidget(configs, 1);
  left->addWidget(mazes);
  left->addLayout(buttons);
  left->addWidget(Progress);

  // ---- the results ----
  SummaryTable = new QTableWidget;
  SummaryTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  SummaryTable->verticalHeader()->hide();
  Chart = new QWidget;
  auto* plots = new QHBoxLayout;
  // The order matters. The first view shows the share of runs that reach the goal, the second the
  // steps relative to the shortest path, and Retranslate and ShowChart tell them apart by
  // position, as views[0] and views[1].
  plots->addWidget(Plot());
  plots->addWidget(Plot());
  legend_ = new QWidget;
  auto* chartLayout = new QVBoxLayout(Chart);
  chartLayout->setContentsMargins(0, 0, 0, 0);
  chartLayout->addLayout(plots, 1);
  chartLayout->addWidget(legend_);
  RunTable = new QTableWidget;
  RunTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  RunTable->setSelectionBehavior(QAbstractItemView::SelectRows);
  RunTable->setSelectionMode(QAbstractItemView::SingleSelection);
  RunTable->verticalHeader()->hide();
  for (QTableWidget* table : {SummaryTable, RunTable})
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
  Tabs = new QTabWidget;
  Tabs->addTab(SummaryTable, QString());
  Tabs->addTab(Chart, QString());
  Tabs->addTab(RunTable, QString());
  SaveCsvButton = new QPushButton;
  SaveChartButton = new QPushButton;
  auto* exports = new QHBoxLayout;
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

  // Looks at finished_ and at the progress counters ten times a second. StartButtonClick starts
  // the timer and Finished stops it.
  poll_ = new QTimer(this);
  poll_->setInterval(100);
  connect(poll_, &QTimer::timeout, this, &TCompareForm::Poll);
  connect(AddConfigButton, &QPushButton::clicked, this, &TCompareForm::AddConfigButtonClick);
  connect(StartButton, &QPushButton::clicked, this, &TCompareForm::StartButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &TCompareForm::CancelButtonClick);
  connect(SaveCsvButton, &QPushButton::clicked, this, &TCompareForm::SaveCsvButtonClick);
  connect(SaveChartButton, &QPushButton::clicked, this, &TCompareForm::SaveChartButtonClick);
  connect(RunTable, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { RunTableDoubleClick(row); });
  connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
  // Connected after the boxes were filled and preset, so that work called no slot; the
  // OfferChoices call below brings the boxes into line once. MetricCombo has no connection,
  // because no other choice depends on it.
  connect(MethodCombo, &QComboBox::currentIndexChanged, this, &TCompareForm::OfferChoices);
  connect(RecoveryCombo, &QComboBox::currentIndexChanged, this, &TCompareForm::OfferChoices);
  Retranslate();
  OfferChoices();
  OfferProgram();
  // result_ is still empty here, so both save buttons start disabled along with "Zrušiť".
  SetRunning(false);
}

// Writes the texts that the constructor left empty and makes afresh those put together from
// several captions, such as the names in the list and the results. Item data is left alone, as it
// carries what the items mean.
void TCompareForm::Retranslate() {
  setWindowTitle(tr("Porovnanie metód"));
  configsBox_->setTitle(tr("Konfigurácie"));
  // The methods and choices in the words of the main window's controls.
  for (int i = 0; i < MethodCombo->count(); ++i)
    MethodCombo->setItemText(i, Utf8(WindowCaption(StrategyOf(MethodCombo->itemData(i).toInt())->radioButton)));
  for (int r = 0; r < RecoveryCombo->count(); ++r) RecoveryCombo->setItemText(r, Utf8(WindowCaption(Recoveries[r])));
  for (int m = 0; m < MetricCombo->count(); ++m) MetricCombo->setItemText(m, Utf8(WindowCaption(Metrics[m])));
  DetectorsCombo->setItemText(0, DetectorWords(true));
  DetectorsCombo->setItemText(1, DetectorWords(false));
  AddConfigButton->setText(tr("Pridaj konfiguráciu"));
  const QString fields[] = {tr("Metóda:"),    tr("Zotavenie:"),      tr("Metrika:"),
                            tr("Detektory:"), tr("Počty prekážok:"), tr("Bludísk na počet prekážok:"),
                            tr("Cieľ:"),      tr("Semienko:"),       tr("Limit tikov na beh:")};
  for (size_t i = 0; i < fieldLabels_.size(); ++i) fieldLabels_[i]->setText(fields[i]);
  for (int i = 0; i < ConfigList->count(); ++i) {
    QListWidgetItem* item = ConfigList->item(i);
    // The name is worked out again from the configuration's code in the item data. AddConfig
    // stored there what Config::Name wrote, so ParseConfig must be able to read back whatever Name
    // writes; its result is dereferenced directly here and in ReadOptions.
    item->setText(Words(*batch::ParseConfig(item->data(Qt::UserRole).toString().toStdString())));
  }
  mazesBox_->setTitle(tr("Bludiská"));
  ObstaclesEdit->setToolTip(tr("Počty prekážok 0..119 oddelené čiarkou"));
  SeedEdit->setToolTip(tr("Rovnaké semienko dá rovnaké bludiská aj behy"));
  TickLimitSpin->setToolTip(tr("Najviac tikov časovača na jeden beh; beh prerušený limitom sa počíta medzi iné"));
  StartButton->setText(tr("Spusti porovnanie"));
  CancelButton->setText(tr("Zrušiť"));
  CloseButton->setText(tr("Zavrieť"));
  const auto views = Chart->findChildren<QChartView*>();
  views[0]->chart()->setTitle(tr("Podiel behov v cieli"));
  views[1]->chart()->setTitle(tr("Kroky / najkratšia cesta (behy v cieli)"));
  RunTable->setToolTip(tr("Dvojklik nahrá beh do hlavného okna"));
  Tabs->setTabText(0, tr("Tabuľka"));
  Tabs->setTabText(1, tr("Graf"));
  Tabs->setTabText(2, tr("Behy"));
  SaveCsvButton->setText(tr("Ulož CSV..."));
  SaveChartButton->setText(tr("Ulož graf ako PNG..."));
  OfferProgram();
  // The status text is kept as a function, so the line can be made again in the new language with
  // the numbers it had.
  static_cast<StatusLine*>(ProgressLabel)->Refresh();
  // The results hold texts fixed when they were filled, so they are filled again from the stored
  // comparison. While a new one runs there is nothing to refill, because ClearResults has emptied
  // result_.
  if (result_ && !Running()) {
    const batch::Summaries summaries = batch::Summarize(*result_);
    ShowTable(summaries);
    ShowChart(summaries);
    ShowRuns();
  }
}

void TCompareForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QWidget::changeEvent(event);
}

TCompareForm::~TCompareForm() {
  // The flag comes first, so that join waits for a comparison that has been asked to stop. The
  // thread writes handed_ and finished_ and works with *progress_, so it must end before these
  // members go; a std::thread destroyed while still joinable would also terminate the program.
  if (progress_) progress_->cancel = true;
  if (worker_.joinable()) worker_.join();
}

void TCompareForm::closeEvent(QCloseEvent* event) {
  // A comparison under way is cancelled, when the user agrees, with the window; the runs that finish
  // are shown when it is opened again.
  if (Running() && !progress_->cancel) {
    if (!MessageBoxes::Ask(this, ApplicationTitle, Utf8(WindowWords(msg::ComparisonStillRunning)))) {
      event->ignore();
      return;
    }
    CancelButtonClick();
  }
  event->accept();
}

void TCompareForm::showEvent(QShowEvent* event) {
  // The program may have been chosen, or changed, in the main window since the window was last shown.
  OfferProgram();
  QWidget::showEvent(event);
}

// Makes the method that runs the user's program selectable just when the main window has one
// chosen. The tooltip shows its command line or says that one is needed. It runs at each show, as
// the choice is made in another window, and from Retranslate, as the tooltip is a text in the
// current language.
void TCompareForm::OfferProgram() {
  const ProgramLink& program = main_->core().program;
  auto* methods = qobject_cast<QStandardItemModel*>(MethodCombo->model());
  for (const Strategy& s : Strategies()) {
    if (s.radioButton != Ctl::PrimaryMethod4) continue;
    QStandardItem* item = methods->item(MethodCombo->findData(s.method));
    item->setEnabled(program.Chosen());
    item->setToolTip(program.Chosen() ? Utf8(program.CommandLine()) : Utf8(WindowWords(msg::ComparisonNeedsProgram)));
    // Disabling an item does not deselect it, so the box moves to index 1, the one the constructor
    // presets, and the change of index calls OfferChoices. A configuration with the program that
    // is already in the list stays there; ReadOptions checks for it.
    if (!program.Chosen() && MethodCombo->currentData().toInt() == s.method) MethodCombo->setCurrentIndex(1);
  }
}

void TCompareForm::keyPressEvent(QKeyEvent* event) {
  // Goes through close(), so closeEvent can still ask about a comparison under way. Esc together
  // with a modifier is left to the base class.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

// The name for the user, leaving out what the method does not read: one with neither recovery nor
// metrics gets two parts, the method and the detectors. It follows the language, so it cannot
// serve as a key; the code from Config::Name does that.
QString TCompareForm::Words(const batch::Config& config) {
  const Strategy* strategy = StrategyOf(config.method);
  QStringList words = {Utf8(WindowCaption(strategy->radioButton))};
  if (strategy->recovery != RecoveryChoice::Hidden) words.append(Utf8(WindowCaption(Recoveries[config.recovery])));
  if (strategy->metrics) words.append(Utf8(WindowCaption(Metrics[config.metric - 1])));
  words.append(DetectorWords(config.detectors));
  return words.join(QStringLiteral(" / "));
}

void TCompareForm::AddConfig(const batch::Config& chosen, bool tell) {
  // Brought to the listed form before the names are compared, so that two choices differing in
  // something the method ignores count as the same one.
  const batch::Config config = Listed(chosen);
  const QString name = QString::fromStdString(config.Name());
  for (int i = 0; i < ConfigList->count(); ++i)
    if (ConfigList->item(i)->data(Qt::UserRole).toString() == name) {
      // The entry already there is ticked, as the user may have unticked it, and made current, so
      // that the press of the button has a visible effect.
      ConfigList->item(i)->setCheckState(Qt::Checked);
      ConfigList->setCurrentRow(i);
      if (tell) Notify(Utf8(WindowWords(msg::ConfigAlreadyListed(Words(config).toStdString()))));
      return;
    }
  auto* item = new QListWidgetItem(Words(config), ConfigList);
  item->setData(Qt::UserRole, name);
  item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  item->setCheckState(Qt::Checked);
  // The code of the configuration, as tobrik-cli --batch --config takes it and the CSV file writes it.
  item->setToolTip(name);
}

void TCompareForm::AddConfigButtonClick() {
  AddConfig({MethodCombo->currentData().toInt(), RecoveryCombo->currentData().toInt(),
             MetricCombo->currentData().toInt(), DetectorsCombo->currentData().toBool()},
            true);
}

void TCompareForm::OfferChoices() {
  // As the main window's groups: no recovery for a method without one, only "Nepoužívať" and "Voľba
  // dočasného cieľa" for the gradient, no metric for a method that has none.
  const Strategy* strategy = StrategyOf(MethodCombo->currentData().toInt());
  if (!strategy) return;
  // The boxes follow the same rule as AddConfig, so they show what would be listed. Going over to
  // a TemporaryGoalOnly method with recovery 2 selected moves the box to 3. Listed does not look
  // at the detectors, so the value given for them has no effect here.
  const batch::Config listed =
      Listed({strategy->method, RecoveryCombo->currentData().toInt(), MetricCombo->currentData().toInt(), true});
  auto* recoveries = qobject_cast<QStandardItemModel*>(RecoveryCombo->model());
  // In this box the index equals the value, which is why r can be compared with 0 and 3 directly.
  for (int r = 0; r < RecoveryCombo->count(); ++r)
    recoveries->item(r)->setEnabled(strategy->recovery == RecoveryChoice::Any ||
                                    (strategy->recovery == RecoveryChoice::TemporaryGoalOnly && (r == 0 || r == 3)));
  // This box's currentIndexChanged is connected to this very method, so an unblocked
  // setCurrentIndex would call it again from within. MetricCombo is not connected and needs no
  // blocker.
  const QSignalBlocker quiet(RecoveryCombo);
  RecoveryCombo->setCurrentIndex(RecoveryCombo->findData(listed.recovery));
  RecoveryCombo->setEnabled(strategy->recovery != RecoveryChoice::Hidden);
  MetricCombo->setCurrentIndex(MetricCombo->findData(listed.metric));
  MetricCombo->setEnabled(strategy->metrics);
}

void TCompareForm::Notify(const QString& text) {
  MessageBoxes::Show(this, ApplicationTitle, text, MessageBoxes::Icon::None);
}

// Checks the fields one after another and stops at the first that does not fit: the user gets one
// message and the caller an empty optional. No member is changed, so the user can correct the
// field and press start again.
std::optional<batch::Options> TCompareForm::ReadOptions() {
  batch::Options o;
  // Unticked configurations stay in the list but take no part. The order of the list becomes the
  // order of the table's rows and of the chart's colours.
  for (int i = 0; i < ConfigList->count(); ++i)
    if (ConfigList->item(i)->checkState() == Qt::Checked)
      o.configs.push_back(*batch::ParseConfig(ConfigList->item(i)->data(Qt::UserRole).toString().toStdString()));
  if (o.configs.empty()) {
    Notify(tr("Zaškrtnite aspoň jednu konfiguráciu."));
    return std::nullopt;
  }
  // The program of the method "Vlastný program" as the main window has it chosen, with its time limit
  // and the folder it starts in.
  const ProgramLink& program = main_->core().program;
  // Needed besides OfferProgram, which bars the method in the combo box alone: a configuration
  // listed earlier can still be ticked after the program is no longer chosen.
  if (batch::UsesProgram(o.configs) && !program.Chosen()) {
    Notify(Utf8(WindowWords(msg::ComparisonNeedsProgram)));
    return std::nullopt;
  }
  o.program = {program.CommandLine(), program.TimeLimitMs(), program.Folder()};
  const auto obstacles = batch::ParseObstacles(ObstaclesEdit->text().trimmed().toStdString());
  if (!obstacles) {
    Notify(tr("Počty prekážok musia byť celé čísla 0..119 oddelené čiarkou."));
    return std::nullopt;
  }
  o.obstacles = *obstacles;
  o.mazes = MazesSpin->value();
  o.goal = {GoalXSpin->value(), GoalYSpin->value()};
  if (o.goal == tobrik::Cell{1, 1}) {
    Notify(tr("Cieľ nemôže byť štartové políčko robota 1,1."));
    return std::nullopt;
  }
  const std::string seed = SeedEdit->text().trimmed().toStdString();
  // from_chars stops at the first character that is no digit, so the end must be compared too:
  // "12a" parses as 12 with end at the "a" and is refused. A minus sign or a number too large for
  // the seed's type comes back as an error in ec.
  const auto [end, ec] = std::from_chars(seed.data(), seed.data() + seed.size(), o.seed);
  if (seed.empty() || ec != std::errc() || end != seed.data() + seed.size()) {
    Notify(tr("Semienko musí byť celé číslo 0..4294967295."));
    return std::nullopt;
  }
  o.tickLimit = TickLimitSpin->value();
  return o;
}

// Saving needs a result and no comparison under way. Finished therefore sets result_ before it
// calls this; in the other order the save buttons would stay disabled.
void TCompareForm::SetRunning(bool running) {
  StartButton->setEnabled(!running);
  CancelButton->setEnabled(running);
  SaveCsvButton->setEnabled(!running && result_);
  SaveChartButton->setEnabled(!running && result_);
}

// Takes a function instead of a finished string, since the text may be made again after a change
// of language. The functions passed in must own what they use, so they capture by value.
void TCompareForm::SetStatus(std::function<QString()> text) {
  static_cast<StatusLine*>(ProgressLabel)->SetWhole(std::move(text));
}

QString TCompareForm::Status() const { return static_cast<const StatusLine*>(ProgressLabel)->Whole(); }

void TCompareForm::ClearResults() {
  // rowRuns_ holds indices into result_, so the two are emptied together.
  result_.reset();
  rowRuns_.clear();
  for (QTableWidget* table : {SummaryTable, RunTable}) {
    // clear() removes the items and the headings but leaves the table's dimensions, hence the two
    // calls after it.
    table->clear();
    table->setRowCount(0);
    table->setColumnCount(0);
  }
  for (QChartView* view : Chart->findChildren<QChartView*>()) {
    QChart* chart = view->chart();
    chart->removeAllSeries();
    // removeAxis hands the axis back to the caller, so it has to be deleted here. axes() returns a
    // list of its own, which the removal does not disturb during the loop.
    for (QAbstractAxis* axis : chart->axes()) {
      chart->removeAxis(axis);
      delete axis;
    }
  }
  // Deleting a layout does not delete the widgets it arranged, so the labels go separately.
  delete legend_->layout();
  for (QWidget* old : legend_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) delete old;
}

void TCompareForm::StartButtonClick() {
  if (Running()) return;
  // Read before anything is cleared, so that a refused field leaves the earlier results in view.
  const auto options = ReadOptions();
  if (!options) return;
  // The results shown belong to the comparison before; they go now, not when the new one ends.
  ClearResults();
  // A new object for each comparison, so that no cancel flag or count is carried over from the one
  // before. progress_ owns it and the thread has a plain pointer to it, so it may be replaced or
  // destroyed only after the thread was joined.
  progress_ = std::make_unique<batch::Progress>();
  batch::Progress* progress = progress_.get();
  elapsed_.start();
  // The comparison runs on a thread of its own, which shares the runs out among the workers. Its
  // result is handed over through an atomic flag that the window's timer looks at: a hand-over that
  // ThreadSanitizer can follow, where a call queued through Qt's uninstrumented event loop is not.
  finished_ = false;
  // The thread works on its own copy of the options, so later edits in the window do not reach it.
  // handed_ is written before the release store, so once Poll's acquire load sees true, it sees
  // the complete result as well. The two statements must keep this order, and the window must
  // leave handed_ alone until the flag is up.
  worker_ = std::thread([this, progress, options = *options] {
    handed_ = std::make_shared<batch::Comparison>(batch::RunComparison(options, *progress));
    finished_.store(true, std::memory_order_release);
  });
  SetRunning(true);
  // The five obstacle counts and 40 mazes preset by the constructor give 5 * 40 = 200. This is a
  // first figure for the bar; ShowProgress takes over with the counters of progress_.
  const size_t mazes = options->obstacles.size() * static_cast<size_t>(options->mazes);
  Progress->setRange(0, static_cast<int>(mazes));
  Progress->setValue(0);
  SetStatus([mazes] { return Utf8(msg::MakingMazes(0, mazes, Duration(0).toStdString())); });
  poll_->start();
}

void TCompareForm::CancelButtonClick() {
  if (!Running()) return;
  // This merely asks. The thread ends in its own time and reports through finished_ as usual, so
  // the timer keeps running and Finished still does the clearing up.
  progress_->cancel = true;
  SetStatus([] { return tr("Porovnanie sa ruší, dokončujú sa rozbehnuté behy..."); });
}

void TCompareForm::Poll() {
  // Lowering the flag and moving handed_ out make sure that one comparison is finished once. After
  // a cancel the progress is no longer shown, as it would overwrite the message that the runs are
  // being wound up.
  if (finished_.load(std::memory_order_acquire)) {
    finished_ = false;
    Finished(std::move(handed_));
  } else if (progress_ && !progress_->cancel) {
    ShowProgress();
  }
}

void TCompareForm::ShowProgress() {
  // The counters are copied first because the thread goes on changing them; the bar and the text
  // then show the same numbers.
  const size_t runs = progress_->runs, done = progress_->done;
  const double seconds = elapsed_.elapsed() / 1000.0;
  if (runs == 0) {
    // The mazes are still being made.
    const size_t wanted = progress_->mazesWanted, made = progress_->mazesMade;
    // The maximum is kept at 1 or more, because a QProgressBar with the range 0..0 turns into a
    // busy indicator.
    Progress->setRange(0, static_cast<int>(std::max<size_t>(wanted, 1)));
    Progress->setValue(static_cast<int>(made));
    SetStatus([=] { return Utf8(msg::MakingMazes(made, wanted, Duration(seconds).toStdString())); });
    return;
  }
  Progress->setRange(0, static_cast<int>(runs));
  Progress->setValue(static_cast<int>(done));
  const auto left = batch::SecondsLeft(*progress_, std::chrono::steady_clock::now());
  SetStatus([=] {
    QString text = tr("Behy %1 / %2, uplynulo %3").arg(done).arg(runs).arg(Duration(seconds));
    // The estimate is optional; without one the text ends after the elapsed time.
    if (left) text += tr(", zostáva asi %1").arg(Duration(*left));
    return text;
  });
}

void TCompareForm::Finished(std::shared_ptr<batch::Comparison> comparison) {
  // The flag is raised as the thread's last act, so this join is short. It must happen before
  // another comparison can start, since assigning to a joinable std::thread terminates the
  // program.
  if (worker_.joinable()) worker_.join();
  poll_->stop();
  // A cancelled comparison with at least one finished run passes this test and is shown below with
  // the runs it has.
  if (comparison->cancelled && comparison->FinishedRuns() == 0) {
    // Cancelled while the mazes were made or before a run finished: nothing to show or save.
    Progress->setRange(0, 1);
    Progress->setValue(0);
    SetStatus([] { return Utf8(msg::CancelledWithoutResults); });
    SetRunning(false);
    return;
  }
  // Set before the Show methods and SetRunning, which read it.
  result_ = std::move(comparison);
  const size_t finished = result_->FinishedRuns();
  Progress->setRange(0, static_cast<int>(std::max<size_t>(result_->Runs(), 1)));
  Progress->setValue(static_cast<int>(finished));
  const int finishedRuns = static_cast<int>(finished);
  const double seconds = elapsed_.elapsed() / 1000.0;
  // The function holds a share in the comparison, so the text can still be made again after
  // ClearResults has emptied result_. The seconds are fixed here; read inside, the time would have
  // grown by the next change of language.
  SetStatus([finishedRuns, seconds, result = result_] {
    QString text = result->cancelled ? tr("Porovnanie zrušené: dokončených behov %n z %1, %2.", nullptr, finishedRuns)
                                     : tr("Porovnanie skončilo: %n behov z %1, %2.", nullptr, finishedRuns);
    text = text.arg(result->Runs()).arg(Duration(seconds));
    for (const batch::Shortfall& s : result->shortfalls)
      text +=
          tr(" Pri počte prekážok %1 má dosiahnuteľný cieľ iba %n bludísk z %2.", nullptr, static_cast<int>(s.found))
              .arg(s.obstacles)
              .arg(s.attempts);
    return text;
  });
  const batch::Summaries summaries = batch::Summarize(*result_);
  ShowTable(summaries);
  ShowChart(summaries);
  ShowRuns();
  SetRunning(false);
}

void TCompareForm::ShowTable(const batch::Summaries& summaries) {
  const batch::Options& o = result_->options;
  const bool programFaults = batch::UsesProgram(o.configs);
  QStringList headings = {tr("konfigurácia")};
  for (const std::string& h : batch::TableHeadings(programFaults)) headings.append(QString::fromStdString(h));
  SummaryTable->clear();
  SummaryTable->setColumnCount(static_cast<int>(headings.size()));
  SummaryTable->setHorizontalHeaderLabels(headings);
  // One row for each obstacle count and one for the total, per configuration: two configurations
  // with five counts give 2 * (5 + 1) = 12 rows.
  SummaryTable->setRowCount(static_cast<int>(o.configs.size() * (o.obstacles.size() + 1)));
  int row = 0;
  // Fills the next row and moves on, so after a call the row just written is row - 1.
  auto add = [&](const QString& config, const std::vector<std::string>& cells) {
    SummaryTable->setItem(row, 0, Item(config, false));
    for (size_t i = 0; i < cells.size(); ++i)
      SummaryTable->setItem(row, static_cast<int>(i) + 1, Item(QString::fromStdString(cells[i]), true));
    ++row;
  };
  for (size_t c = 0; c < o.configs.size(); ++c) {
    const QString name = Words(o.configs[c]);
    for (size_t i = 0; i < o.obstacles.size(); ++i)
      add(name, batch::TableCells(std::to_string(o.obstacles[i]), summaries.counts[c][i], programFaults));
    add(name, batch::TableCells("spolu", summaries.totals[c], programFaults));
    // Sets the row of totals in bold. An item is taken from each column, so TableCells must give
    // one cell per heading for the same programFaults, or item() would return null.
    for (int column = 0; column < SummaryTable->columnCount(); ++column) {
      QFont bold = SummaryTable->item(row - 1, column)->font();
      bold.setBold(true);
      SummaryTable->item(row - 1, column)->setFont(bold);
    }
  }
  SummaryTable->resizeColumnsToContents();
}

void TCompareForm::ShowChart(const batch::Summaries& summaries) {
  const batch::Options& o = result_->options;
  const auto [lowest, highest] = std::minmax_element(o.obstacles.begin(), o.obstacles.end());
  // With a single obstacle count the axis would have no width, so it is widened by 5 on both
  // sides: 20 alone gives 15..25. The list of counts must not be empty, as both iterators are
  // dereferenced.
  const double xLow = *lowest == *highest ? *lowest - 5 : *lowest,
               xHigh = *lowest == *highest ? *highest + 5 : *highest;
  const auto views = Chart->findChildren<QChartView*>();
  // Starts at 1.0 so that the ratio axis has a valid range of 1..1.2 even when no configuration
  // has a mean ratio.
  double highestRatio = 1.0;
  for (int plot = 0; plot < 2; ++plot) {
    QChart* chart = views[plot]->chart();
    // The charts are reused, as Retranslate calls this for results already shown, so the old lines
    // and axes must go first.
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
      chart->removeAxis(axis);
      delete axis;
    }
    auto* x = new QValueAxis;
    x->setTitleText(tr("počet prekážok"));
    x->setRange(xLow, xHigh);
    x->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(x, Qt::AlignBottom);
    QAbstractAxis* y;
    QLogValueAxis* ratio = nullptr;
    if (plot == 0) {
      auto* share = new QValueAxis;
      share->setRange(0, 100);
      share->setLabelFormat(QStringLiteral("%d %%"));
      y = share;
    } else {
      // The ratios of good and of poor methods lie far apart: a logarithmic axis shows both.
      ratio = new QLogValueAxis;
      ratio->setBase(2);
      ratio->setMinorTickCount(1);
      ratio->setLabelFormat(QStringLiteral("%g"));
      y = ratio;
    }
    chart->addAxis(y, Qt::AlignLeft);
    for (size_t c = 0; c < o.configs.size(); ++c) {
      auto* series = new QLineSeries;
      series->setName(Words(o.configs[c]));
      series->setPointsVisible(true);
      series->setPen(QPen(SeriesColor(c), 2));
      series->setColor(SeriesColor(c));
      for (size_t i = 0; i < o.obstacles.size(); ++i) {
        const batch::Summary& s = summaries.counts[c][i];
        // A count without runs gets no point, instead of a 0 % that would look like a failure. The
        // second plot likewise leaves out a count without a mean ratio, and the line joins the
        // neighbouring points.
        if (plot == 0 && s.runs > 0) series->append(o.obstacles[i], s.GoalShare() * 100);
        if (plot == 1 && s.MeanRatio()) {
          series->append(o.obstacles[i], *s.MeanRatio());
          highestRatio = std::max(highestRatio, *s.MeanRatio());
        }
      }
      // The series must belong to the chart before attachAxis, which otherwise does nothing. Both
      // axes were added above for the same reason.
      chart->addSeries(series);
      series->attachAxis(x);
      series->attachAxis(y);
    }
    // Set after the loop, when the highest mean is known: 5 gives 1..6, which leaves room above
    // the top point. The lower end has to be above 0 on a logarithmic axis.
    if (ratio) ratio->setRange(1, highestRatio * 1.2);
  }

  // The legend: a line in the configuration's colour and its name, two configurations a row.
  delete legend_->layout();
  for (QWidget* old : legend_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) delete old;
  auto* grid = new QGridLayout(legend_);
  grid->setContentsMargins(12, 4, 12, 4);
  for (size_t c = 0; c < o.configs.size(); ++c) {
    QPixmap line(28, 12);
    line.fill(Qt::transparent);
    QPainter painter(&line);
    painter.setPen(QPen(SeriesColor(c), 3));
    painter.drawLine(0, 6, 28, 6);
    painter.end();
    auto* swatch = new QLabel;
    swatch->setPixmap(line);
    // A configuration takes two cells, the line and the name. For c = 3 that is row 1 with the
    // line in column 2 and the name in column 3; the stretch below goes to the name columns 1 and
    // 3.
    const int row = static_cast<int>(c / 2), column = static_cast<int>(c % 2) * 2;
    grid->addWidget(swatch, row, column);
    // A long name wraps rather than widening the window.
    auto* name = new QLabel(Words(o.configs[c]));
    name->setWordWrap(true);
    name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    grid->addWidget(name, row, column + 1);
  }
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
}

void TCompareForm::ShowRuns() {
  const QStringList headings = {tr("semienko bludiska"), tr("prekážky"), tr("bludisko"),        tr("konfigurácia"),
                                tr("dôvod zastavenia"),  tr("kroky"),    tr("najkratšia cesta")};
  RunTable->clear();
  RunTable->setColumnCount(static_cast<int>(headings.size()));
  RunTable->setHorizontalHeaderLabels(headings);
  rowRuns_.clear();
  // Runs that a cancel left unfinished have no result and are skipped, so a row number is not a
  // run number. With runs 0 and 2 finished out of three, rowRuns_ is {0, 2} and row 1 stands for
  // run 2. The table must keep this order: sorting its rows would make a double click load a
  // different run.
  for (size_t j = 0; j < result_->Runs(); ++j)
    if (result_->finished[j]) rowRuns_.push_back(j);
  RunTable->setRowCount(static_cast<int>(rowRuns_.size()));
  for (int row = 0; row < static_cast<int>(rowRuns_.size()); ++row) {
    const size_t j = rowRuns_[row];
    const batch::Maze& maze = result_->MazeOf(j);
    const batch::RunResult& r = result_->results[j];
    RunTable->setItem(row, 0, Item(QString::number(maze.seed), true));
    RunTable->setItem(row, 1, Item(QString::number(maze.obstacles), true));
    RunTable->setItem(row, 2, Item(QString::number(maze.index), true));
    RunTable->setItem(row, 3, Item(Words(result_->ConfigOf(j)), false));
    RunTable->setItem(row, 4, Item(Utf8(batch::ReasonHeading(r.reason)), false));
    RunTable->setItem(row, 5, Item(QString::number(r.steps), true));
    RunTable->setItem(row, 6, Item(QString::number(maze.shortest), true));
  }
  RunTable->resizeColumnsToContents();
}

// at() throws std::out_of_range for a row outside the table, so RunTableDoubleClick checks the row
// first.
size_t TCompareForm::RunOfRow(int row) const { return rowRuns_.at(static_cast<size_t>(row)); }

void TCompareForm::SaveCsvButtonClick() {
  if (!result_) return;
  const auto path =
      FileDialogs::Ask(this, FileDialogs::Mode::Save, tr("Ulož behy porovnania"),
                       tr("Súbory CSV (*.csv)|*.csv|Všetky súbory (*.*)|*.*").toStdString(), QStringLiteral("csv"));
  if (!path) return;
  // Written as the program writes its other files: a failed write leaves an older file whole.
  std::ostringstream csv;
  // The text is completed in memory before SaveFile gets it, so the file is written in one go.
  batch::WriteCsv(csv, *result_);
  const std::string file = QFile::encodeName(*path).toStdString();
  if (SaveFile(file, csv.str()) != SaveResult::Saved)
    Notify(Utf8(msg::FileNotWritten(file)));
  else
    main_->FileWritten(file);
}

void TCompareForm::SaveChartButtonClick() {
  if (!result_) return;
  const auto path = FileDialogs::Ask(this, FileDialogs::Mode::Save, tr("Ulož graf porovnania"),
                                     tr("Obrázky PNG (*.png)|*.png").toStdString(), QStringLiteral("png"));
  if (!path) return;
  const std::string file = QFile::encodeName(*path).toStdString();
  // Takes the whole Chart widget as it is laid out, so the picture holds both plots and the
  // legend, at the size they have in the window.
  if (SaveImage(Chart->grab().toImage(), file, "PNG") != SaveResult::Saved)
    Notify(Utf8(msg::FileNotWritten(file)));
  else
    main_->FileWritten(file);
}

void TCompareForm::RunTableDoubleClick(int row) {
  if (!result_ || row < 0 || row >= static_cast<int>(rowRuns_.size())) return;
  const size_t j = RunOfRow(row);
  // The configuration, the maze and the goal are copied, so neither the question nor the loading
  // depends on result_ staying in place while the message box is open.
  const batch::Config config = result_->ConfigOf(j);
  const batch::Maze maze = result_->MazeOf(j);
  const tobrik::Cell goal = result_->options.goal;
  const QString question = tr("Nahradiť bludisko, cieľ, metódy a genotyp v hlavnom okne behom z porovnania?\n\n"
                              "Konfigurácia %1, počet prekážok %2, bludisko č. %3 (semienko %4).")
                               .arg(Words(config))
                               .arg(maze.obstacles)
                               .arg(maze.index)
                               .arg(maze.seed);
  if (!MessageBoxes::Ask(this, ApplicationTitle, question)) return;
  // A step of the run being looked at in the main window gives way to the live run first.
  if (!main_->Act([&] { batch::LoadRun(main_->core(), config, maze, goal); })) return;
  // A function again instead of a text, so this message too can be made in another language later.
  SetStatus([] { return RunLoadedStatus(); });
  main_->raise();
  main_->activateWindow();
}

}  // namespace tobrik
