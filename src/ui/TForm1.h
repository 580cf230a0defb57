// The main window. It holds every control of the control table, the menu, the four timers, the
// robot's serial line and the pictures, and implements the ports through which the logic shows what
// it holds. What the person and the machine do (clicks, keys, the mouse, the timers, the serial line)
// goes to the core's input as it is, through Guard, which shows a platform error in the error box and
// refreshes the pictures.
#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "control/Core.h"
#include "pictures/PictureBoard.h"
#include "ui/ClassicTimer.h"
#include "ui/ProgramProcess.h"
#include "ui/ProgramSetting.h"
#include "ui/RobotPortSetting.h"
#include "ui/SerialLink.h"
#include "world/Ports.h"

class QAction;
class QLabel;
class QMenu;
class QSlider;
class QTimer;

namespace tobrik {

class Accessibility;
class HelpWindow;
class TCompareForm;
class TLearnForm;
class TPortDialog;
class TProgramDialog;
class ProgramOutputWindow;
class StepReplayView;
class StepLogModel;

// The application's title: caption of the message boxes and of the error box.
inline constexpr const char* ApplicationTitle = "Tobrik";

struct WindowOptions {
  std::string pictureFolder;         // the picture files
  QString portName;                  // the robot's serial port; empty: no robot ("Bez robota")
  uint32_t seed = 0;                 // seed of the random generator
  char32_t decimalSeparator = U'.';  // in the real numbers the window writes: that of the user's locale
  int replyTimeLimitSeconds = DefaultReplyTimeLimitSeconds;  // how long a reply of the robot is awaited
  StartProgram program{};  // the program of the method "Vlastný program" (none chosen: an empty command line)
  QString language = QStringLiteral("sk");  // the language the window speaks (see WindowLanguage.h)
};

class TForm1 : public QMainWindow, public Controls, public Clock, public Host, public SerialLine {
  Q_OBJECT

 public:
  // Builds the window and runs the start-up: the core's construction, then its opening (Core::Open). An error
  // raised there leaves the constructor; the program cannot start.
  explicit TForm1(const WindowOptions& options, QWidget* parent = nullptr);
  ~TForm1() override;

  Core& core() { return core_; }
  // The widget of a control (nullptr for menus and menu items), the action of a menu item, the menu of a menu.
  QWidget* Widget(Ctl c) const { return widgets_[Index(c)]; }
  QAction* Action(Ctl c) const { return actions_[Index(c)]; }
  QMenu* Menu(Ctl c) const { return menus_[Index(c)]; }
  ClassicTimer& TimerOf(Timer t) { return *timers_[static_cast<size_t>(t)]; }
  SerialLink& Serial() { return serial_; }
  const PictureBoard& Pictures() const { return board_; }
  HelpWindow* Help() const { return help_; }
  // What a screen reader and the keyboard get: names, descriptions, tab order, mnemonics.
  Accessibility* Access() const { return accessibility_; }
  // The dialog of "Port robota…", once it has been opened.
  TPortDialog* PortDialog() const { return portDialog_; }
  // The dialog of "Nastavenie programu…", once it has been opened.
  TProgramDialog* ProgramDialog() const { return programDialog_; }
  // "Výstup programu": what the method's program writes to its standard error.
  ProgramOutputWindow* ProgramOutput() const { return programOutput_; }
  // The status bar's report of an answer of the method's program awaited for more than a second.
  QLabel* ProgramStatusLabel() const { return programStatus_; }
  // The robot line's status in the status bar under the client area.
  QLabel* LinkStatusLabel() const { return linkStatus_; }
  // The status bar's report of the file last written, empty once it has been shown for a while.
  QLabel* SavedStatusLabel() const { return savedStatus_; }
  // The about box and the legend window, created by the application beside the main window.
  void SetSecondaryWindows(QWidget* aboutBox, QWidget* legend);
  // "Porovnanie metód", once it has been opened (nullptr before).
  TCompareForm* ComparisonWindow() const;
  // What makes "Porovnanie metód" where it is linked into the program; without one, the window is
  // loaded from the module tobrik-compare.so at its first opening (beside the program, or in the
  // library folder of an installed one).
  using ComparisonWindowMaker = QWidget* (*)(TForm1* main);
  static void SetComparisonWindowMaker(ComparisonWindowMaker maker);
  // "Učenie genotypu", once it has been opened (nullptr before), and what makes it where it is linked
  // in; without one, it comes from the same module as "Porovnanie metód".
  TLearnForm* LearningWindow() const;
  static void SetLearningWindowMaker(ComparisonWindowMaker maker);

  // ---- Controls --------------------------------------------------------------------------------
  void SetText(Ctl c, const std::string& text) override;
  void SetChecked(Ctl c, bool checked) override;
  void SetVisible(Ctl c, bool visible) override;
  // What the controls show (the tests look at them).
  std::string Text(Ctl c) const;
  bool Checked(Ctl c) const;
  bool Visible(Ctl c) const;
  int TrackPosition() const;
  void MemoClear() override;
  void MemoAdd(const std::string& line) override;
  void LogClear() override;
  void LogAdd(const LogRow& row) override;
  void LogScroll(int pixels) override;
  void SetCell(Ctl grid, int column, int row, const std::string& text) override;
  void SetScoreTable(const ScoreTable& scores, char32_t decimalSeparator) override;
  // ---- Clock -----------------------------------------------------------------------------------
  bool TimerEnabled(Timer t) const override;
  void SetTimerEnabled(Timer t, bool enabled) override;
  int TimerInterval(Timer t) const override;
  void SetTimerInterval(Timer t, int milliseconds) override;
  long long ClockMilliseconds() const override;
  void SetReplyAlarm(std::optional<long long> at) override;
  // ---- Host ------------------------------------------------------------------------------------
  void Notify(const Message& message) override;
  void NotifyError(const std::string& caption, const Message& message) override;
  std::optional<std::string> OpenFileDialog(const FileDialogRequest& request) override;
  std::optional<std::string> SaveFileDialog(const FileDialogRequest& request) override;
  void ShowWindow(SecondaryWindow w) override;
  void ShowHelp(const std::string& helpFile) override;
  void CloseMainWindow() override;
  std::string ExecutableFolder() const override;
  // Says in the status bar, for a while, which file was written (its full path).
  void FileWritten(const std::string& path) override;
  // ---- SerialLine ------------------------------------------------------------------------------
  std::string SerialPortName() const override;
  void SerialSetPortName(const std::string& name) override;
  void SerialOpen() override;
  void SerialSetRTS(bool on) override;
  void SerialWrite(const std::string& bytes) override;
  std::string SerialRead(int count) override;
  void SerialClose() override;
  SerialState SerialLineState() const override;

  // ---- input: what the person and the machine do, passed to the core ------------------------
  // A control clicked or a menu item chosen, as a person does it.
  void Click(Ctl c) {
    Act([&] { core_.Click(c); });
  }
  // The port chosen in "Port robota…" (empty: no robot) and the time limit for a reply: taken at once
  // and at the next start. Returns why they could not be remembered (empty when they were).
  QString PortDialogAccepted(const QString& port, int replyTimeLimitSeconds) {
    Guard([&] { core_.ChooseRobotPort(port.toStdString(), replyTimeLimitSeconds * 1000); });
    return RememberRobotPort(port, replyTimeLimitSeconds);
  }
  // The program chosen in "Nastavenie programu…": taken at once and at the next start. Returns why it
  // could not be remembered (empty when it was).
  QString ProgramDialogAccepted(const ProgramChoice& choice);

  // Runs a handler; an error it raises aborts it and is shown in the error box. Afterwards the
  // pictures show what the handler drew. False when the handler was aborted.
  template <class Handler>
  bool Guard(Handler&& handler) {
    bool completed = false;
    try {
      handler();
      completed = true;
    } catch (const PlatformError& e) {
      // An error the program words itself is shown in the window's language.
      ShowError(e.message() ? core_.Words(*e.message()) : std::string(e.what()));
    } catch (const std::exception& e) {
      ShowError(e.what());
    } catch (...) {
      ShowError(tr("Neznáma chyba").toStdString());
    }
    RefreshDisplay();
    RefreshLinkStatus();
    RefreshProgramStatus();
    SyncReplay();
    return completed;
  }
  // A person's action (a click, a key, the mouse on the maze) concerns the live run: a step looked
  // at gives way to it first.
  template <class Handler>
  bool Act(Handler&& handler) {
    ShowLive();
    return Guard(std::forward<Handler>(handler));
  }

  // Writes into the widgets what the logic has written to the labels, the explanation and the step
  // log since the last time (every handler ends with it, and it runs before a message box or a dialog
  // shows the window behind it). A step writes some of these several times, and the next step of an
  // automatic run is timed from the middle of the handler, so the widgets are written once, after it.
  void FlushDisplay();
  // FlushDisplay and the pictures, after a handler. While the model runs faster than the screen
  // shows frames, this waits for the next frame (at most 16 ms): the widgets are painted no more
  // often, and a run at one step a millisecond would spend most of its time rewriting them.
  void RefreshDisplay();

  // ---- looking at a step of the run again --------------------------------------------------------
  // Shows step n of the run (nothing when there is no such step), or the live run.
  void ShowStep(int step);
  void ShowLive();
  StepReplayView* Replay() const { return replay_; }
  // The timeline under the distance graph: a slider over the steps of the run, from step 0 at its left
  // end to the live run at its right end. Moved, it shows its step as a click on the step's log row does.
  QSlider* Timeline() const { return timeline_; }

  // ---- the window's language ---------------------------------------------------------------------
  // Switches every text of the window, its secondary windows and the explanation to a language
  // ("sk", "en") at once; the run stays exactly as it was. A code without a catalogue speaks Slovak.
  void SetLanguage(const QString& language);
  // "Jazyk / Language": SetLanguage, and the language remembered for the next start.
  void ChooseLanguage(const QString& language);
  QString Language() const;

  // ---- a file named on the command line ------------------------------------------------------------
  // Opens a run, maze or genotype file, of the type its contents show (its suffix where they show
  // none), as "Otvor beh…", "Nahraj bludisko" or "Nahraj genotyp" does with the file as the dialog's
  // answer: the same checks, the same refusals. A file that is not there, or is none of the three, is
  // named in a message box and nothing else happens.
  void OpenFile(const QString& path);
  // The widgets themselves, whatever a step looked at keeps aside.
  std::string WidgetText(Ctl c) const;
  void WriteText(Ctl c, const std::string& text);
  // The live run's explanation (the memo's lines, or what they are at the next FlushDisplay).
  std::vector<std::string> WidgetMemo() const { return liveMemo_; }
  // The memo's lines as it reads now (the step looked at while a step is replayed).
  std::vector<std::string> MemoLines() const;
  // Shows lines in the memo, leaving the live run's explanation as it is.
  void WriteMemo(const std::vector<std::string>& lines);
  // The live run's explanation becomes the lines, and the memo shows them.
  void RestoreMemo(const std::vector<std::string>& lines);
  void WriteCell(Ctl grid, int column, int row, const std::string& text);
  // A cell of the live run: kept aside while a step is looked at, written otherwise.
  void WriteLiveCell(Ctl grid, int column, int row, const std::string& text);
  void ShowPicture(Ctl image, const QImage& picture, QPoint robotPosition);
  void ShowLivePictures();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  static size_t Index(Ctl c) { return static_cast<size_t>(c); }
  void BuildControls();
  void BuildMenu();
  void ConnectHandlers();
  void ShowError(const std::string& text);
  void RefreshPictures();
  // RefreshPictures for a frame drawn in pieces: the views show copies of the pictures.
  void RefreshFramePictures();
  void FillScoreGrid();
  void AdjustLabel(Ctl c);
  // Gives each caption of the window's language the room it needs (see the definition).
  void FitCaptions();
  void BuildStatusBar();
  void RefreshLinkStatus();
  void ShowPortDialog();
  void ShowProgramDialog();
  void RefreshProgramStatus();
  // A window of the module tobrik-compare.so: the maker linked in, or the module's entry point.
  QWidget* MakeModuleWindow(ComparisonWindowMaker linked, const char* entry, const char* title);
  void SyncReplay();
  void FlushMemo();
  // The log's rows among the first `rows` written, and its scroll to the newest.
  void FlushLog(int rows = std::numeric_limits<int>::max());
  // What FlushDisplay writes but the log: the labels, the explanation and the genotype table.
  void FlushWidgets();

  // A frame of a run at the fastest speed is drawn in pieces, each at the end of a step, where the
  // countdown to the next step hides it: drawn whole it took about 2 ms, twice the countdown, and
  // held up the next step. The first piece writes into the widgets what the steps wrote since the
  // last frame (except the log) and the pictures; the second paints them; the third publishes the
  // log's rows of the same step and paints the log. Nothing else paints during such a run (what asks
  // to be painted between frames is painted with the next one), and the steps in between keep what
  // they write (labels, explanation, log rows, genotype table) for the next frame, so that every
  // piece shows the same step. Anything that needs the widgets up to date (FlushDisplay) ends the
  // pieces at once.
  enum class FramePiece { None, Paint, Log };
  void StartFramePieces();
  void NextFramePiece();
  void EndFramePieces();
  void PaintPiece();
  void WritePendingCells();
  void BuildTimeline();
  // The window's own texts (its title, the log's headings, the timeline, the status bar) in the
  // installed language.
  void RetranslateWindow();
  // The timeline's range and handle as the run and the step looked at are now.
  void UpdateTimeline();
  // The person moved the timeline to step `value`.
  void TimelineMoved(int value);
  // The log row of a step chosen and in sight (none for step 0).
  void ChooseLogRow(int step);

  PictureBoard board_;
  ProgramProcess program_;  // the program of the method "Vlastný program"
  Core core_;
  SerialLink serial_;
  std::array<ClassicTimer*, TimerCount> timers_{};
  std::array<QWidget*, ControlCount> widgets_{};
  std::array<QRect, ControlCount> builtPlaces_{};  // where BuildControls put each control
  std::array<QAction*, ControlCount> actions_{};
  std::array<QMenu*, ControlCount> menus_{};
  std::array<bool, ControlCount> visible_{};
  ScoreTable scores_{};  // StringGrid1's numbers, written into it only while it is shown
  char32_t scoreSeparator_ = U'.';
  bool scoresPending_ = false;
  int codeLabelRight_ = 0;  // CodeLabel is right-aligned: its right edge stays put
  QPointer<QWidget> aboutBox_;
  QPointer<QWidget> legend_;
  QPointer<QWidget> comparison_;
  QPointer<QWidget> learning_;
  HelpWindow* help_ = nullptr;
  Accessibility* accessibility_ = nullptr;
  TPortDialog* portDialog_ = nullptr;
  TProgramDialog* programDialog_ = nullptr;
  ProgramOutputWindow* programOutput_ = nullptr;
  ProgramChoice programChoice_;  // what "Nastavenie programu…" offers
  QLabel* programStatus_ = nullptr;
  QTimer* programWait_ = nullptr;  // the next second of the wait for the program's answer
  StepReplayView* replay_ = nullptr;
  QSlider* timeline_ = nullptr;
  bool timelineWritten_ = false;  // the window is setting the timeline: not the person's move
  bool timelineMoving_ = false;   // the person's move is being shown: the timeline stays where it was put
  int timelineStep_ = -1;         // the step its tooltip and accessible name say
  // The answer of the next open dialog: the file named on the command line.
  std::optional<std::string> givenFile_;
  QLabel* linkStatus_ = nullptr;
  QLabel* savedStatus_ = nullptr;
  QTimer* savedTimeout_ = nullptr;
  QString savedPath_;    // the file the status bar names as written last
  QElapsedTimer clock_;  // the time of the robot line's status
  QTimer* replyAlarm_ = nullptr;

  // What waits for FlushDisplay: label texts in the order of their last writing, the explanation
  // (cleared, and the lines from memoShown_ on still to be added), new rows of the log and its scroll.
  std::array<std::optional<std::string>, ControlCount> pendingTexts_{};
  std::vector<Ctl> pendingOrder_;
  std::vector<std::string> liveMemo_;
  size_t memoShown_ = 0;
  bool memoCleared_ = false;
  StepLogModel* logModel_ = nullptr;  // the step log's rows, those not yet published included
  bool logScrollPending_ = false;
  bool logScrollHeld_ = false;  // the log did not follow its newest rows while a step was looked at
  bool choosingStep_ = false;   // a row of the log is being chosen: it does not follow its newest rows
  // The genotype table's texts as shown (none: no item yet): a step rewrites all 132 cells, few of
  // which change.
  std::array<std::array<std::optional<std::string>, 33>, 4> genotypeCells_{};
  // The genotype table's texts written during a run at the fastest speed, kept for the next frame
  // like the labels' texts: written at once, each change would have the window painted apart from
  // the frames.
  std::array<std::array<std::optional<std::string>, 33>, 4> pendingCells_{};
  bool cellsPending_ = false;
  // The window is painted at most once a frame: a run at the fastest speed makes a step a
  // millisecond, and painting each would take longer than the step.
  QElapsedTimer lastPaint_;
  QTimer* paintTimer_ = nullptr;
  QTimer* frameTimer_ = nullptr;  // RefreshDisplay's wait for the next frame
  bool frameDue_ = false;         // the frame's time has come: it is drawn at the end of the next step
  bool pacing_ = false;           // a run at the fastest speed: its steps keep what they write for the frame
  FramePiece framePiece_ = FramePiece::None;  // the frame's next piece, at the end of the next step
  int frameLogRows_ = 0;                      // the log's rows written up to the frame's step
  bool paintHeld_ = false;                    // a painting was asked for while the pieces were drawn
  bool paintingPiece_ = false;                // a piece of the frame is being painted
  // The pictures as the frame drawn in pieces shows them, and which views show them.
  std::array<QImage, 5> frameCopies_{};
  std::array<bool, 5> frameCopyShown_{};
};

}  // namespace tobrik
