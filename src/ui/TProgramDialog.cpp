#include "ui/TProgramDialog.h"

#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStringList>
#include <QVBoxLayout>

#include "advisor/ProgramLink.h"
#include "control/Words.h"
#include "ui/FileDialogs.h"
#include "ui/ProgramOutputWindow.h"
#include "ui/ProgramProcess.h"
#include "world/Explanation.h"
#include "world/Numbers.h"
#include "world/RunEvents.h"

namespace tobrik {
namespace {
// ---- texts --------------------------------------------------------------------------------------
constexpr const char* Title = "Nastavenie programu";
constexpr const char* ProgramCaption = "Program:";
constexpr const char* ProgramHint = "cesta k súboru programu, napr. /home/ja/metoda.py, alebo názov príkazu";
constexpr const char* BrowseHint = "Vybrať súbor programu";
constexpr const char* BrowseTitle = "Program pre metódu Vlastný program";
constexpr const char* BrowseFilter = "Všetky súbory (*)|*";
constexpr const char* ArgumentsCaption = "Argumenty:";
constexpr const char* ArgumentsHint = "napr. metoda.py --hlbka 3 (slová ako v príkazovom riadku)";
constexpr const char* TimeLimitCaption = "Čakať na odpoveď najviac:";
constexpr const char* TimeLimitSuffix = " ms";
constexpr const char* TimeLimitHint =
    "Keď program neodpovie na požiadavku do tohto času, automatické krokovanie sa zastaví.";
constexpr const char* Remark =
    "Program sa spúšťa v priečinku svojho súboru. Tobrik mu posiela požiadavky na štandardný vstup a "
    "odpovede číta z jeho štandardného výstupu; čo píše na štandardný chybový výstup, ukazuje okno "
    "Výstup programu.";
constexpr const char* TryCaption = "Vyskúšať";
constexpr const char* TryHint =
    "Spustí program, pošle mu jednu požiadavku zo súčasného behu a ukáže jeho odpoveď. "
    "Beh sa nezmení.";
constexpr const char* Cancel = "Zrušiť";
constexpr const char* Waiting = "Program beží, čaká sa na jeho odpoveď (najviac %1 ms)…";
constexpr const char* Answered = "Program odpovedal za %1 ms. Beh sa nezmenil.";
constexpr const char* GaveUp = "Program to vzdal: %1";
constexpr const char* AnswerHeading = "Odpoveď programu:";
constexpr const char* NoAnswer = "(program neposlal nijaký riadok)";
constexpr const char* ErrorsHeading = "Štandardný chybový výstup programu:";
constexpr const char* RequestHeading = "Požiadavka, ktorú program dostal:";

QString Text(const char* text) { return QString::fromUtf8(text); }
QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Most lines of the answer and of standard error that a trial shows: a program that floods its
// output still gets a short report.
constexpr int ShownLines = 200;

// What the method would do with the program's answer, without a window: the explanation and the
// notices are collected, the timers and the run are left alone.
class Collector : public Controls, public Clock, public Host, public RunEvents {
 public:
  std::vector<Message> notices;
  // Controls: the explanation is not shown anywhere, the say lines come from the answer itself.
  void SetText(Ctl, const std::string&) override {}
  void SetChecked(Ctl, bool) override {}
  void SetVisible(Ctl, bool) override {}
  void MemoClear() override {}
  void MemoAdd(const std::string&) override {}
  void LogClear() override {}
  void LogAdd(const LogRow&) override {}
  void LogScroll(int) override {}
  void SetCell(Ctl, int, int, const std::string&) override {}
  void SetScoreTable(const ScoreTable&, char32_t) override {}
  // Clock
  bool TimerEnabled(Timer) const override { return false; }
  void SetTimerEnabled(Timer, bool) override {}
  int TimerInterval(Timer) const override { return 0; }
  void SetTimerInterval(Timer, int) override {}
  long long ClockMilliseconds() const override { return 0; }
  void SetReplyAlarm(std::optional<long long>) override {}
  // Host
  void Notify(const Message& message) override { notices.push_back(message); }
  void NotifyError(const std::string&, const Message& message) override { Notify(message); }
  std::optional<std::string> OpenFileDialog(const FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SaveFileDialog(const FileDialogRequest&) override { return std::nullopt; }
  void ShowWindow(SecondaryWindow) override {}
  void ShowHelp(const std::string&) override {}
  void CloseMainWindow() override {}
  std::string ExecutableFolder() const override { return {}; }
  // RunEvents
  void InitializeRun() override {}
  void StopAutoStepping() override {}
  void ArmAutoStepTimers() override {}
  void AnnounceGoalInTestMode() override {}
  void SelectTemporaryGoalRecovery() override {}
};

// Lines collected up to a limit: the first ShownLines, then a count of the rest.
struct Lines {
  QStringList shown;
  int dropped = 0;
  void Add(const QString& line) {
    if (shown.size() < ShownLines)
      shown.append(line);
    else
      ++dropped;
  }
  QString Joined() const {
    QString text = shown.join(QLatin1Char('\n'));
    if (dropped > 0) text += QStringLiteral("\n… (+%1)").arg(dropped);
    return text;
  }
};
}  // namespace

// One trial of "Vyskúšať": the method's own link to a program of its own, over a copy of the run, so
// that the answer is read, checked and its faults worded exactly as the method does it.
class ProgramTrial {
 public:
  ProgramTrial()
      : explanation_(collector_, format_, &SlovakWords),
        link_(copy_, pipe_, explanation_, collector_, collector_, collector_) {
    pipe_.Output = [this](const std::string& bytes) {
      Collect(bytes);
      link_.Output(bytes);
      if (!link_.Awaiting()) Finish();
    };
    pipe_.Ended = [this] {
      link_.Ended();
      Finish();
    };
    pipe_.TimeLimit = [this] {
      link_.TimeLimitPassed();
      Finish();
    };
    pipe_.ErrorLine = [this](const std::string& line) { errors_.Add(Utf8(program::Printable(line))); };
  }
  ~ProgramTrial() { link_.Stop(); }

  std::function<void()> Finished;

  void Start(const ProgramChoice& choice, const SharedState& run) {
    link_.Stop();
    copy_ = run;
    collector_.notices.clear();
    answer_ = {};
    errors_ = {};
    partial_.clear();
    request_ = Utf8(program::BuildRequest(copy_, 1, copy_.CycleDetected != 0));
    link_.Choose(choice.CommandLine(), choice.timeLimitMs, choice.Folder());
    running_ = true;
    clock_.start();
    link_.Ask();
    if (!link_.Awaiting()) Finish();
  }
  bool Running() const { return running_; }
  void Stop() {
    running_ = false;
    link_.Stop();
  }

  // The report of the trial, once it has finished.
  QString Report() const {
    QStringList parts;
    if (!collector_.notices.empty()) {
      // A fault in the words of the method's notice; a give-up with the program's text.
      const Message& notice = collector_.notices.front();
      const QString words = Utf8(SlovakWords(notice, format_));
      parts.append(notice.id == MessageId::ProgramGaveUp ? Text(GaveUp).arg(words) : words);
    } else {
      parts.append(Text(Answered).arg(elapsed_));
    }
    parts.append(QString());
    parts.append(Text(AnswerHeading));
    QString answer = answer_.Joined();
    if (!partial_.isEmpty()) answer += (answer.isEmpty() ? QString() : QStringLiteral("\n")) + partial_;
    parts.append(answer.isEmpty() ? Text(NoAnswer) : answer);
    if (!errors_.shown.isEmpty()) {
      parts.append(QString());
      parts.append(Text(ErrorsHeading));
      parts.append(errors_.Joined());
    }
    parts.append(QString());
    parts.append(Text(RequestHeading));
    parts.append(request_.trimmed());
    return parts.join(QLatin1Char('\n'));
  }

 private:
  // The answer's lines as the program wrote them, up to its final line.
  void Collect(const std::string& bytes) {
    if (!running_) return;
    QString text = partial_ + Utf8(bytes);
    QStringList lines = text.split(QLatin1Char('\n'));
    partial_ = lines.takeLast();
    for (QString& line : lines) {
      if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
      answer_.Add(Utf8(program::Printable(line.toStdString(), 300)));
    }
    if (partial_.size() > program::MaxLineBytes) partial_ = Utf8(program::Printable(partial_.toStdString(), 300));
  }

  void Finish() {
    if (!running_) return;
    running_ = false;
    elapsed_ = clock_.elapsed();
    link_.Stop();
    if (Finished) Finished();
  }

  Collector collector_;
  DecimalFormat format_;
  SharedState copy_;
  ProgramProcess pipe_;
  Explanation explanation_;
  ProgramLink link_;
  QElapsedTimer clock_;
  qint64 elapsed_ = 0;
  bool running_ = false;
  Lines answer_;
  Lines errors_;
  QString partial_;
  QString request_;
};

TProgramDialog::TProgramDialog(QWidget* parent) : QDialog(parent), trial_(std::make_unique<ProgramTrial>()) {
  setObjectName(QStringLiteral("TProgramDialog"));
  setWindowTitle(Text(Title));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  layout->addLayout(form);

  ProgramEdit = new QLineEdit(this);
  ProgramEdit->setObjectName(QStringLiteral("ProgramEdit"));
  ProgramEdit->setPlaceholderText(Text(ProgramHint));
  BrowseButton = new QPushButton(QStringLiteral("…"), this);
  BrowseButton->setObjectName(QStringLiteral("BrowseButton"));
  BrowseButton->setToolTip(Text(BrowseHint));
  BrowseButton->setAutoDefault(false);
  auto* programRow = new QHBoxLayout;
  programRow->addWidget(ProgramEdit, 1);
  programRow->addWidget(BrowseButton);
  form->addRow(Text(ProgramCaption), programRow);
  static_cast<QLabel*>(form->labelForField(programRow))->setBuddy(ProgramEdit);

  ArgumentsEdit = new QLineEdit(this);
  ArgumentsEdit->setObjectName(QStringLiteral("ArgumentsEdit"));
  ArgumentsEdit->setPlaceholderText(Text(ArgumentsHint));
  form->addRow(Text(ArgumentsCaption), ArgumentsEdit);

  TimeLimitEdit = new QSpinBox(this);
  TimeLimitEdit->setObjectName(QStringLiteral("TimeLimitEdit"));
  TimeLimitEdit->setRange(MinProgramTimeLimitMs, MaxProgramTimeLimitMs);
  TimeLimitEdit->setSingleStep(100);
  TimeLimitEdit->setSuffix(Text(TimeLimitSuffix));
  TimeLimitEdit->setValue(program::DefaultTimeLimitMs);
  TimeLimitEdit->setToolTip(Text(TimeLimitHint));
  auto* limitRow = new QHBoxLayout;
  limitRow->addWidget(TimeLimitEdit);
  limitRow->addStretch(1);
  form->addRow(Text(TimeLimitCaption), limitRow);
  static_cast<QLabel*>(form->labelForField(limitRow))->setBuddy(TimeLimitEdit);

  auto* remark = new QLabel(Text(Remark), this);
  remark->setWordWrap(true);
  layout->addWidget(remark);

  TryButton = new QPushButton(Text(TryCaption), this);
  TryButton->setObjectName(QStringLiteral("TryButton"));
  TryButton->setToolTip(Text(TryHint));
  TryButton->setAutoDefault(false);
  auto* tryRow = new QHBoxLayout;
  tryRow->addWidget(TryButton);
  tryRow->addStretch(1);
  layout->addLayout(tryRow);
  ResultView = new QPlainTextEdit(this);
  ResultView->setObjectName(QStringLiteral("ResultView"));
  ResultView->setReadOnly(true);
  ResultView->setLineWrapMode(QPlainTextEdit::NoWrap);
  ResultView->setFont(MonospaceFont());
  layout->addWidget(ResultView, 1);

  ProblemLabel = new QLabel(this);
  ProblemLabel->setObjectName(QStringLiteral("ProblemLabel"));
  ProblemLabel->setWordWrap(true);
  ProblemLabel->setTextFormat(Qt::PlainText);
  QPalette warning = ProblemLabel->palette();
  warning.setColor(QPalette::WindowText, Qt::darkRed);
  ProblemLabel->setPalette(warning);
  ProblemLabel->hide();
  layout->addWidget(ProblemLabel);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  OkButton = buttons->button(QDialogButtonBox::Ok);
  OkButton->setText(QStringLiteral("OK"));
  CancelButton = buttons->button(QDialogButtonBox::Cancel);
  CancelButton->setText(Text(Cancel));
  layout->addWidget(buttons);
  resize(640, 480);

  connect(buttons, &QDialogButtonBox::accepted, this, &TProgramDialog::OkPressed);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(BrowseButton, &QPushButton::clicked, this, &TProgramDialog::Browse);
  connect(TryButton, &QPushButton::clicked, this, &TProgramDialog::Try);
  connect(ProgramEdit, &QLineEdit::textChanged, this, &TProgramDialog::UpdateButtons);
  trial_->Finished = [this] { TrialEnded(); };
}

TProgramDialog::~TProgramDialog() = default;

void TProgramDialog::Offer(const ProgramChoice& current, const QString& problem) {
  trial_->Stop();
  ProgramEdit->setText(current.program);
  ArgumentsEdit->setText(current.arguments);
  TimeLimitEdit->setValue(current.timeLimitMs);
  ResultView->clear();
  ShowProblem(problem);
  UpdateButtons();
  ProgramEdit->setFocus();
}

ProgramChoice TProgramDialog::Chosen() const {
  ProgramChoice choice;
  choice.program = AbsoluteProgram(ProgramEdit->text().trimmed());
  choice.arguments = ArgumentsEdit->text().trimmed();
  choice.timeLimitMs = TimeLimitEdit->value();
  return choice;
}

void TProgramDialog::Try() {
  if (!RunState || !Chosen().Chosen()) return;
  TryButton->setEnabled(false);
  ResultView->setPlainText(Text(Waiting).arg(TimeLimitEdit->value()));
  trial_->Start(Chosen(), RunState());
}

bool TProgramDialog::Trying() const { return trial_->Running(); }

void TProgramDialog::TrialEnded() {
  ResultView->setPlainText(trial_->Report());
  UpdateButtons();
}

void TProgramDialog::Browse() {
  const auto path = FileDialogs::Ask(this, FileDialogs::Mode::Open, Text(BrowseTitle), BrowseFilter, QString());
  if (path) ProgramEdit->setText(*path);
}

void TProgramDialog::UpdateButtons() {
  const bool chosen = !ProgramEdit->text().trimmed().isEmpty();
  TryButton->setEnabled(chosen && !trial_->Running());
}

void TProgramDialog::OkPressed() {
  const QString problem = Apply ? Apply(Chosen()) : QString();
  if (problem.isEmpty())
    accept();
  else
    ShowProblem(problem);
}

void TProgramDialog::ShowProblem(const QString& problem) {
  ProblemLabel->setText(problem);
  ProblemLabel->setVisible(!problem.isEmpty());
}

void TProgramDialog::done(int result) {
  // A trial still waiting ends with the dialog: nothing of it is left running.
  trial_->Stop();
  UpdateButtons();
  QDialog::done(result);
}

}  // namespace tobrik
