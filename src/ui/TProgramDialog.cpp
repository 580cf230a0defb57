/*
 * Edits the command, arguments and time limit of an external program and lets the user try it once
 * before accepting. Try hands the fields and the run's state to ProgramTrial, which drives a
 * ProgramLink over a process of its own. The callbacks of that process feed the link until it
 * awaits nothing more; then Finish stops it and TrialEnded shows the report. Collector takes the
 * place of the window, the clock and the host, so the only thing kept of what the link does there
 * is its notices, and these tell a failed trial from a good one. A trial is stopped without a
 * report when the dialog is offered again or closes.
 */
#include "ui/TProgramDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QEvent>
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
#include "ui/Translations.h"
#include "ui/WindowLanguage.h"
#include "world/Explanation.h"
#include "world/Numbers.h"
#include "world/RunEvents.h"

namespace tobrik {
namespace {
// ---- texts --------------------------------------------------------------------------------------
constexpr const char* Title = QT_TRANSLATE_NOOP("tobrik::TProgramDialog", "Nastavenie programu");
constexpr const char* ProgramCaption = QT_TRANSLATE_NOOP("tobrik::TProgramDialog", "Program:");
constexpr const char* ProgramHint = QT_TRANSLATE_NOOP(
    "tobrik::TProgramDialog", "cesta k súboru programu, napr. /home/ja/metoda.py, alebo názov príkazu");
constexpr const char* BrowseHint = QT_TRANSLATE_NOOP("tobrik::TProgramDialog", "Vybrať súbor programu");
constexpr const char* BrowseTitle = QT_TRANSLATE_NOOP("tobrik::TProgramDialog", "Program pre metódu Vlastný program");
constexpr const char* BrowseFilter = QT_TRANSLATE_NOOP("tobrik::TProgramDialog", "Všetky súbory (*)|*");
constexpr const char* ArgumentsCaption = QT_TRANSLATE_NOOP("tobrik::TProgramDialog", "Argumenty:");
constexpr const char* ArgumentsHint =
    QT_TRANSLATE_NOOP("tobrik::TProgramDialog", "napr. metoda.py --hlbka 3 (slová ako v príkazovom riadku)");
constexpr const char* TimeLimitCaption = QT_TRANSLATE_NOOP("tobrik::TProgramDialog", "Čakať na odpoveď najviac:");
constexpr const char* TimeLimitSuffix = QT_TRANSLATE_NOOP("tobrik::TProgramDialog", " ms");
constexpr const char* TimeLimitHint = QT_TRANSLATE_NOOP(
    "tobrik::TProgramDialog", "Keď program neodpovie na požiadavku do tohto času, automatické krokovanie sa zastaví.");
constexpr const char* Remark =
    QT_TRANSLATE_NOOP("tobrik::TProgramDialog",
                      "Program sa spúšťa v priečinku svojho súboru. Tobrik mu posiela požiadavky na štandardný vstup a "
                      "odpovede číta z jeho štandardného výstupu; čo píše na štandardný chybový výstup, ukazuje okno "
                      "Výstup programu.");
constexpr const char* TryCaption = QT_TRANSLATE_NOOP("tobrik::TProgramDialog", "Vyskúšať");
constexpr const char* TryHint =
    QT_TRANSLATE_NOOP("tobrik::TProgramDialog",
                      "Spustí program, pošle mu jednu požiadavku zo súčasného behu a ukáže jeho odpoveď. "
                      "Beh sa nezmení.");
constexpr const char* Ok = QT_TRANSLATE_NOOP("tobrik::TProgramDialog", "OK");
constexpr const char* Cancel = QT_TRANSLATE_NOOP("tobrik::TProgramDialog", "Zrušiť");
constexpr const char* Waiting =
    QT_TRANSLATE_NOOP("tobrik::TProgramDialog", "Program beží, čaká sa na jeho odpoveď (najviac %1 ms)…");
constexpr const char* Answered =
    QT_TRANSLATE_NOOP("tobrik::TProgramDialog", "Program odpovedal za %1 ms. Beh sa nezmenil.");
constexpr const char* GaveUp = QT_TRANSLATE_NOOP("tobrik::TProgramDialog", "Program to vzdal: %1");
constexpr const char* AnswerHeading = QT_TRANSLATE_NOOP("tobrik::TProgramDialog", "Odpoveď programu:");
constexpr const char* NoAnswer = QT_TRANSLATE_NOOP("tobrik::TProgramDialog", "(program neposlal nijaký riadok)");
constexpr const char* ErrorsHeading =
    QT_TRANSLATE_NOOP("tobrik::TProgramDialog", "Štandardný chybový výstup programu:");
constexpr const char* RequestHeading = QT_TRANSLATE_NOOP("tobrik::TProgramDialog", "Požiadavka, ktorú program dostal:");

// Looks the text up in the language installed at the moment of the call; the context must match
// the one in the macros above.
QString Text(const char* text) { return QCoreApplication::translate("tobrik::TProgramDialog", text); }
// The size is passed along, so a zero byte in the program's output does not end the text early;
// bytes that are not valid UTF-8 become replacement characters.
QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Most lines of the answer and of standard error that a trial shows: a program that floods its
// output still gets a short report.
constexpr int ShownLines = 200;

// What the method would do with the program's answer, without a window: the explanation and the
// notices are collected, the timers and the run are left alone.
class Collector : public Controls, public Clock, public Host, public RunEvents {
 public:
  // In order of arrival. Report words the first one and takes an empty list to mean that the
  // program answered properly.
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
  // No alarm is set here; a trial's time limit arrives through pipe_.TimeLimit instead.
  void SetReplyAlarm(std::optional<long long>) override {}
  // Host
  void Notify(const Message& message) override { notices.push_back(message); }
  // Errors join the other notices, without the text given as the first argument, so Report finds a
  // fault whichever way it was raised.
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
  // With 250 lines added, shown holds the first 200 and dropped is 50, so Joined ends with "…
  // (+50)".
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
      : explanation_(collector_, format_, WordingOf(InstalledLanguage().toStdString())),
        link_(copy_, pipe_, explanation_, collector_, collector_, collector_) {
    // The bytes are collected before the link sees them, because the link may be satisfied by them
    // and Finish then builds the report at once. An answer can arrive in several pieces, so the
    // link is asked after each whether it still waits.
    pipe_.Output = [this](const std::string& bytes) {
      Collect(bytes);
      link_.Output(bytes);
      if (!link_.Awaiting()) Finish();
    };
    // The link hears of the end first: any notice it gives must be in collector_ before Finish
    // lets the report be made. The time limit below keeps the same order.
    pipe_.Ended = [this] {
      link_.Ended();
      Finish();
    };
    pipe_.TimeLimit = [this] {
      link_.TimeLimitPassed();
      Finish();
    };
    // Standard error goes only into the report; the link does not get it from here.
    pipe_.ErrorLine = [this](const std::string& line) { errors_.Add(Utf8(program::Printable(line))); };
  }
  // Stops the link while all members still exist, as the callbacks of pipe_ use several of them.
  ~ProgramTrial() { link_.Stop(); }

  // Called by Finish once for a trial that ran to its end, and not after Stop. It can come from
  // inside Start, when the trial ends at once.
  std::function<void()> Finished;

  // Ends a former trial and empties everything Report reads, so nothing of it shows in the new
  // report. The work is done on copy_, and request_ is built from it before the link asks.
  void Start(const ProgramChoice& choice, const SharedState& run) {
    link_.Stop();
    copy_ = run;
    collector_.notices.clear();
    answer_ = {};
    errors_ = {};
    partial_.clear();
    request_ = Utf8(program::BuildRequest(copy_, 1, copy_.CycleDetected != 0));
    link_.Choose(choice.CommandLine(), choice.timeLimitMs, choice.Folder());
    // Set before Ask, since a callback may come while Ask is still running, and Finish ignores
    // calls as long as running_ is false.
    running_ = true;
    clock_.start();
    link_.Ask();
    // When nothing is awaited after Ask, for instance because a fault was noticed at once, no
    // callback need follow, so the trial ends here. If a callback has already finished it, this
    // call does nothing.
    if (!link_.Awaiting()) Finish();
  }
  bool Running() const { return running_; }
  // The flag falls first, so a callback set off by stopping finds the trial over and does not call
  // Finished.
  void Stop() {
    running_ = false;
    link_.Stop();
  }

  // The report of the trial, once it has finished.
  QString Report() const {
    // An empty part gives a blank line between the sections once all are joined. The texts are
    // looked up anew at each call, which lets Retranslate show the same trial in another language.
    QStringList parts;
    if (!collector_.notices.empty()) {
      // A fault in the words of the method's notice; a give-up with the program's text.
      const Message& notice = collector_.notices.front();
      const QString words = Utf8(WindowWords(notice, format_));
      parts.append(notice.id == MessageId::ProgramGaveUp ? Text(GaveUp).arg(words) : words);
    } else {
      parts.append(Text(Answered).arg(elapsed_));
    }
    parts.append(QString());
    parts.append(Text(AnswerHeading));
    QString answer = answer_.Joined();
    // A last line that the program did not end with a newline is still part of its answer; the
    // separator is added only when there are lines before it.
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
    // Output that arrives after the trial has ended does not change the report.
    if (!running_) return;
    QString text = partial_ + Utf8(bytes);
    QStringList lines = text.split(QLatin1Char('\n'));
    // The piece after the last newline waits for the rest of its line. With "go" kept and "od\nxy"
    // arriving, "good" is added and "xy" is kept; after bytes that end in a newline nothing is
    // kept.
    partial_ = lines.takeLast();
    for (QString& line : lines) {
      // Programs that end their lines with CR LF would otherwise leave the CR in each line shown.
      if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
      answer_.Add(Utf8(program::Printable(line.toStdString(), 300)));
    }
    // A program may write on without ever ending its line; past the limit the kept text is
    // replaced by its Printable form.
    if (partial_.size() > program::MaxLineBytes) partial_ = Utf8(program::Printable(partial_.toStdString(), 300));
  }

  // Several callbacks and Start can get here for the same trial; the first call counts and the
  // rest return. The flag is cleared before link_.Stop, so an end of the process caused by
  // stopping is not taken for a second finish, and the time is read before it, so stopping is not
  // counted. Finished comes last, when everything Report reads is settled.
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
  // Built from copy_, pipe_, explanation_ and collector_, so it must stay declared after them:
  // members are initialised in the order of declaration, whatever the constructor's list says.
  ProgramLink link_;
  QElapsedTimer clock_;
  qint64 elapsed_ = 0;
  // True from Start until Finish or Stop; it decides whether output and endings still count.
  bool running_ = false;
  Lines answer_;
  Lines errors_;
  QString partial_;
  QString request_;
};

// The trial is made before the body runs because Retranslate, called near the end of it, asks
// whether a trial is running.
TProgramDialog::TProgramDialog(QWidget* parent) : QDialog(parent), trial_(std::make_unique<ProgramTrial>()) {
  setObjectName(QStringLiteral("TProgramDialog"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  layout->addLayout(form);

  ProgramEdit = new QLineEdit(this);
  ProgramEdit->setObjectName(QStringLiteral("ProgramEdit"));
  BrowseButton = new QPushButton(QStringLiteral("…"), this);
  BrowseButton->setObjectName(QStringLiteral("BrowseButton"));
  // Buttons in a dialog are auto-default, so Enter could press this one instead of OK; the same is
  // switched off for TryButton.
  BrowseButton->setAutoDefault(false);
  auto* programRow = new QHBoxLayout;
  programRow->addWidget(ProgramEdit, 1);
  programRow->addWidget(BrowseButton);
  programCaption_ = new QLabel(this);
  programCaption_->setBuddy(ProgramEdit);
  form->addRow(programCaption_, programRow);

  ArgumentsEdit = new QLineEdit(this);
  ArgumentsEdit->setObjectName(QStringLiteral("ArgumentsEdit"));
  argumentsCaption_ = new QLabel(this);
  argumentsCaption_->setBuddy(ArgumentsEdit);
  form->addRow(argumentsCaption_, ArgumentsEdit);

  TimeLimitEdit = new QSpinBox(this);
  TimeLimitEdit->setObjectName(QStringLiteral("TimeLimitEdit"));
  // The range comes before the value, which would be cut to the spin box's initial 0 to 99. The
  // step of 100 applies to the arrows only; any whole value in the range can be typed.
  TimeLimitEdit->setRange(MinProgramTimeLimitMs, MaxProgramTimeLimitMs);
  TimeLimitEdit->setSingleStep(100);
  TimeLimitEdit->setValue(program::DefaultTimeLimitMs);
  auto* limitRow = new QHBoxLayout;
  limitRow->addWidget(TimeLimitEdit);
  limitRow->addStretch(1);
  timeLimitCaption_ = new QLabel(this);
  timeLimitCaption_->setBuddy(TimeLimitEdit);
  form->addRow(timeLimitCaption_, limitRow);

  remark_ = new QLabel(this);
  remark_->setWordWrap(true);
  layout->addWidget(remark_);

  TryButton = new QPushButton(this);
  TryButton->setObjectName(QStringLiteral("TryButton"));
  TryButton->setAutoDefault(false);
  auto* tryRow = new QHBoxLayout;
  tryRow->addWidget(TryButton);
  tryRow->addStretch(1);
  layout->addLayout(tryRow);
  ResultView = new QPlainTextEdit(this);
  ResultView->setObjectName(QStringLiteral("ResultView"));
  ResultView->setReadOnly(true);
  // Each line of the program stays on one row, and long ones scroll sideways.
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
  CancelButton = buttons->button(QDialogButtonBox::Cancel);
  layout->addWidget(buttons);
  resize(640, 480);
  Retranslate();

  connect(buttons, &QDialogButtonBox::accepted, this, &TProgramDialog::OkPressed);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(BrowseButton, &QPushButton::clicked, this, &TProgramDialog::Browse);
  connect(TryButton, &QPushButton::clicked, this, &TProgramDialog::Try);
  // textChanged, unlike textEdited, also comes from setText, so a path set by Browse updates the
  // button too.
  connect(ProgramEdit, &QLineEdit::textChanged, this, &TProgramDialog::UpdateButtons);
  trial_->Finished = [this] { TrialEnded(); };
}

// Defined here because deleting trial_ needs the whole of ProgramTrial, which only this source
// defines.
TProgramDialog::~TProgramDialog() = default;

void TProgramDialog::Retranslate() {
  setWindowTitle(Text(Title));
  programCaption_->setText(Text(ProgramCaption));
  ProgramEdit->setPlaceholderText(Text(ProgramHint));
  BrowseButton->setToolTip(Text(BrowseHint));
  argumentsCaption_->setText(Text(ArgumentsCaption));
  ArgumentsEdit->setPlaceholderText(Text(ArgumentsHint));
  timeLimitCaption_->setText(Text(TimeLimitCaption));
  TimeLimitEdit->setSuffix(Text(TimeLimitSuffix));
  TimeLimitEdit->setToolTip(Text(TimeLimitHint));
  remark_->setText(Text(Remark));
  TryButton->setText(Text(TryCaption));
  TryButton->setToolTip(Text(TryHint));
  OkButton->setText(Text(Ok));
  CancelButton->setText(Text(Cancel));
  // The result of a trial, in the words of the language now.
  if (trial_->Running())
    ResultView->setPlainText(Text(Waiting).arg(TimeLimitEdit->value()));
  else if (reported_)
    ResultView->setPlainText(trial_->Report());
}

void TProgramDialog::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QDialog::changeEvent(event);
}

// The trial is stopped first, so that a late report cannot land in the emptied view. Clearing
// reported_ keeps a language change from bringing the old report back.
void TProgramDialog::Offer(const ProgramChoice& current, const QString& problem) {
  trial_->Stop();
  ProgramEdit->setText(current.program);
  ArgumentsEdit->setText(current.arguments);
  TimeLimitEdit->setValue(current.timeLimitMs);
  ResultView->clear();
  reported_ = false;
  ShowProblem(problem);
  UpdateButtons();
  ProgramEdit->setFocus();
}

// Both Try and OkPressed take the choice from here, so what was tried is what gets accepted as
// long as the fields stay the same.
ProgramChoice TProgramDialog::Chosen() const {
  ProgramChoice choice;
  choice.program = AbsoluteProgram(ProgramEdit->text().trimmed());
  choice.arguments = ArgumentsEdit->text().trimmed();
  choice.timeLimitMs = TimeLimitEdit->value();
  return choice;
}

// Does nothing when no RunState is set, as there is then no run to make a request from, or when no
// program is chosen.
void TProgramDialog::Try() {
  if (!RunState || !Chosen().Chosen()) return;
  // The button and the waiting text are set before Start, because a trial can end inside it. In
  // the other order the waiting text would cover the finished report and the button would stay
  // disabled.
  TryButton->setEnabled(false);
  reported_ = false;
  ResultView->setPlainText(Text(Waiting).arg(TimeLimitEdit->value()));
  trial_->Start(Chosen(), RunState());
}

bool TProgramDialog::Trying() const { return trial_->Running(); }

// The trial already counts as not running when this is called, so UpdateButtons enables the button
// again.
void TProgramDialog::TrialEnded() {
  ResultView->setPlainText(trial_->Report());
  reported_ = true;
  UpdateButtons();
}

void TProgramDialog::Browse() {
  const auto path =
      FileDialogs::Ask(this, FileDialogs::Mode::Open, Text(BrowseTitle), Text(BrowseFilter).toStdString(), QString());
  // A cancelled file dialog gives no path and leaves the field as it was.
  if (path) ProgramEdit->setText(*path);
}

// Only the trial depends on these conditions. OK stays enabled with an empty field, and Apply
// decides about such a choice.
void TProgramDialog::UpdateButtons() {
  const bool chosen = !ProgramEdit->text().trimmed().isEmpty();
  TryButton->setEnabled(chosen && !trial_->Running());
}

// Apply sees the choice while the dialog is still open; an empty answer, or no Apply at all,
// closes it.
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

// Accepting and rejecting both pass through here, so this one place covers every way the dialog is
// closed by its buttons.
void TProgramDialog::done(int result) {
  // A trial still waiting ends with the dialog: nothing of it is left running.
  trial_->Stop();
  // Stop does not call TrialEnded, so the button that Try disabled has to be enabled here.
  UpdateButtons();
  QDialog::done(result);
}

}  // namespace tobrik
