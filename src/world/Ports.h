// The window as the logic sees it, in six narrow ports: the controls it writes (never reads), the
// pictures (a canvas that knows where a cell lies), the timers and the clock, the host around the
// window (message boxes, file dialogs, other windows, help, the end of the program), the robot's
// serial line, and the pipes of the program that the method "Vlastný program" asks. The main window implements them
// with widgets, the console in memory; both draw on the same PictureBoard.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "world/Controls.h"
#include "world/Messages.h"
#include "world/SharedState.h"

namespace tobrik {

// An error raised by the platform (a picture that cannot be read, a file that cannot be written,
// a field that holds no integer). It aborts the operation that was running; the window shows it in
// its error box, the console prints it as a notice.
class PlatformError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  // An error the program words itself: the Slovak words are its text, the message gives the words of
  // another language.
  PlatformError(const std::string& slovakWords, Message message)
      : std::runtime_error(slovakWords), message_(std::move(message)) {}
  const std::optional<Message>& message() const { return message_; }

 private:
  std::optional<Message> message_;
};

// The errors of the platform that the program words itself.
inline PlatformError FieldNotAnIntegerError(const std::string& text) {
  return {msg::NotAnInteger(text), Message{MessageId::FieldNotAnInteger, {}, text}};
}
inline PlatformError FileNotWrittenError(const std::string& path) {
  return {msg::FileNotWritten(path), Message{MessageId::FileNotWritten, {}, path}};
}
inline PlatformError PictureNotLoadedError(const std::string& path) {
  return {msg::PictureNotLoaded(path), Message{MessageId::PictureNotLoaded, {}, path}};
}

// A file dialog the program opens: which one, and the extension a name typed without one gets. Its
// title and filter are words of the program's language: the core fills them in from the dialog's
// identifier before the platform shows it.
struct FileDialogRequest {
  FileDialogRequest(FileDialog which, std::string extension) : dialog(which), defaultExtension(std::move(extension)) {}
  FileDialog dialog;
  std::string defaultExtension;
  std::string title;
  std::string filter;  // "Description (*.ext)|*.ext|..."
};

// The temporary-goal scores of every cell, [x][y].
using ScoreTable = std::array<std::array<float, GridSize>, GridSize>;

// One row of the step log; an absent cell is nullopt.
struct LogRow {
  std::array<std::optional<std::string>, 4> cells;
};

enum class SecondaryWindow { About, Legend, Comparison, RobotPort, ProgramSettings, Learning };

// The robot's serial line as the platform has it: not open (never opened, failed to open, or closed
// by the program), open, or closed by the platform because the device went away.
enum class SerialState { Closed, Open, DeviceGone };

// What a map view shows on a cell, with the letter the console's tiles query prints for it.
enum class Tile : char { Obstacle = 'o', Free = 'f', VirtualObstacle = 'v', TemporaryGoal = 't', Goal = 'd' };

// The controls as the logic shows what it holds: the window's widgets, the console's form in memory.
// The logic only writes them; what the user changes in them reaches the logic as input (Core), and
// the run's settings are kept in the logic (Settings), never read back from a control.
class Controls {
 public:
  virtual ~Controls() = default;
  // Caption of a label, button, group box, radio button, check box or menu item; text of an edit
  // field; the position of AutoStepSpeedTrack.
  virtual void SetText(Ctl c, const std::string& text) = 0;
  // Radio buttons and check boxes. Setting a radio button does not touch the others of its group.
  virtual void SetChecked(Ctl c, bool checked) = 0;
  virtual void SetVisible(Ctl c, bool visible) = 0;
  // ExplanationMemo: written only, from the core's explanation (world/Explanation.h), never read back
  virtual void MemoClear() = 0;
  virtual void MemoAdd(const std::string& line) = 0;
  // LogListView
  virtual void LogClear() = 0;
  virtual void LogAdd(const LogRow& row) = 0;
  virtual void LogScroll(int pixels) = 0;
  // GenotypeGrid
  virtual void SetCell(Ctl grid, int column, int row, const std::string& text) = 0;
  // StringGrid1, the hidden table of the temporary-goal scores: cell (x, y) in column x and row
  // 12 - y, each as a distance is shown (raised to hundredths, with the decimal separator). It is
  // written as text only when something shows or reads it.
  virtual void SetScoreTable(const ScoreTable& scores, char32_t decimalSeparator) = 0;
};

// The pictures of the images, composed from the picture files. It alone knows where a cell lies in
// pixels. A picture file that cannot be read raises PlatformError.
class Canvas {
 public:
  virtual ~Canvas() = default;
  // A map view (ArrayImage, ArrayModelImage) with its background only.
  virtual void ClearMap(Ctl mapView) = 0;
  // A tile over cell (x, y) of a map view.
  virtual void DrawTile(Ctl mapView, Tile tile, int x, int y) = 0;
  // The cell of the true maze's view under pixel (X, Y): 0 and 12 for its left and top margins.
  virtual Cell CellAt(int X, int Y) const = 0;
  // The situation picture: the empty one, or the one of a heading 1..4 with its five cells, left to
  // right, blocked or not.
  virtual void ClearSituation() = 0;
  virtual void DrawSituation(int heading, const std::array<bool, 5>& blocked) = 0;
  // The robot's picture over cell (x, y) of the robot's map, facing heading 1..4 (any other heading
  // keeps the picture it has).
  virtual void ShowRobot(int x, int y, int heading) = 0;
  // The progress graph, in its own pixels: a rectangle filled white and outlined with the pen
  // (right and bottom edges excluded), the pen's colour, and lines.
  virtual void Rectangle(Ctl image, int x1, int y1, int x2, int y2) = 0;
  virtual void SetPenColor(Ctl image, uint32_t rgb) = 0;
  virtual void MoveTo(Ctl image, int x, int y) = 0;
  virtual void LineTo(Ctl image, int x, int y) = 0;
  // Writes the picture as a Windows bitmap; PlatformError on failure.
  virtual void SavePicture(Ctl image, const std::string& path) = 0;
};

// The four timers and the time.
class Clock {
 public:
  virtual ~Clock() = default;
  // Timers with the classic semantics: an enabled flag and an interval; enabling a disabled timer or
  // setting its interval (also the one it has) restarts its countdown; an interval of 0 never fires.
  virtual bool TimerEnabled(Timer t) const = 0;
  virtual void SetTimerEnabled(Timer t, bool enabled) = 0;
  virtual int TimerInterval(Timer t) const = 0;
  virtual void SetTimerInterval(Timer t, int milliseconds) = 0;
  // Milliseconds since a fixed start, never going back: the time of the robot link's status.
  virtual long long ClockMilliseconds() const = 0;
  // The robot link's alarm, beside the four timers: at clock time `at` the core's OnReplyAlarm runs
  // once (at equal times after the timers); nullopt disarms it. Arming it again replaces the time.
  virtual void SetReplyAlarm(std::optional<long long> at) = 0;
};

// What surrounds the main window: message boxes, file dialogs, the other windows, help, files.
class Host {
 public:
  virtual ~Host() = default;
  // A modal message box with an OK button; returns when the user has closed it.
  virtual void Notify(const Message& message) = 0;
  // The same with a caption and an error icon.
  virtual void NotifyError(const std::string& caption, const Message& message) = 0;
  // File dialogs: the chosen path, or nullopt when the user cancels.
  virtual std::optional<std::string> OpenFileDialog(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> SaveFileDialog(const FileDialogRequest& request) = 0;
  // Secondary windows, help and the end of the program.
  virtual void ShowWindow(SecondaryWindow w) = 0;
  virtual void ShowHelp(const std::string& helpFile) = 0;
  virtual void CloseMainWindow() = 0;
  // Folder of the data files, the help file and Images/: the executable's own folder in a build
  // folder, ../share/tobrik in an installed tree (see DataFolder).
  virtual std::string ExecutableFolder() const = 0;
  // A file the program has just written (a maze file, an exported picture); the console reports it.
  virtual void FileWritten(const std::string& /*path*/) {}
  // A run file was opened: the program now stands as that run ended (the console reports it).
  virtual void RunOpened() {}
};

// At most this many bytes from the robot wait on the line, and a receive event hands over at most this
// many: a flood of bytes (a robot gone wrong, line noise, bytes left while a message box was open)
// keeps only its newest bytes, and nothing grows without bound.
inline constexpr int MaxWaitingBytes = 4096;

// The robot's serial line. SerialOpen raises PlatformError when the port cannot be opened. A line
// without a port name has no robot on it ("Bez robota"): the robot link opens nothing there.
class SerialLine {
 public:
  virtual ~SerialLine() = default;
  virtual std::string SerialPortName() const = 0;
  // The port that the next SerialOpen opens; the line is closed when it is called.
  virtual void SerialSetPortName(const std::string& name) = 0;
  virtual void SerialOpen() = 0;
  virtual void SerialSetRTS(bool on) = 0;
  virtual void SerialWrite(const std::string& bytes) = 0;
  virtual std::string SerialRead(int count) = 0;
  virtual void SerialClose() = 0;
  virtual SerialState SerialLineState() const = 0;
};

// What the logic keeps about one life of the method's program (from its start to its end). It lives
// with the program, not with a run: one program can serve the runs of several cores one after another
// (a worker of the batch comparison).
struct ProgramLife {
  int run = 0;            // the run number of the program's requests: 1 at its start, one more at every reset
  int answersToDrop = 0;  // answers still to come to requests that were cancelled: read and dropped
  std::string partial;    // the start of a line whose end has not come yet
  int says = 0;           // say lines of the answer being read
  // The command line and folder it was started with: a core that chooses the same program again (the
  // next run of a batch worker) keeps it running.
  std::string commandLine;
  std::string folder;
};

// The program of the method "Vlastný program" as the platform runs it: a child process whose standard
// input the logic writes. What it writes to its standard output reaches the logic as input
// (Core::ProgramOutput, ProgramEnded, ProgramTimeLimit); what it writes to its standard error is the
// platform's to show, never the logic's.
class ProgramPipe {
 public:
  virtual ~ProgramPipe() = default;
  // Starts argv (argv[0] is looked up in PATH as a shell would when it holds no '/'), in folder (empty:
  // the working folder). Answers 0, or the system's error number of why it could not be started.
  virtual int ProgramStart(const std::vector<std::string>& argv, const std::string& folder) = 0;
  virtual bool ProgramRunning() const = 0;
  // Writes to the program's standard input without waiting. Answers 0 when all of it was written,
  // EAGAIN when the program has not read what it was sent before (its pipe is full), or another
  // error number (EPIPE: it no longer reads at all).
  virtual int ProgramWrite(const std::string& bytes) = 0;
  // The time limit of the answer awaited: when `milliseconds` pass before it is disarmed (nullopt) or
  // armed again, the core's ProgramTimeLimit runs once.
  virtual void ProgramAwait(std::optional<int> milliseconds) = 0;
  // Ends the program and everything it started, and reaps it; nothing more arrives from it.
  virtual void ProgramStop() = 0;

  ProgramLife life;
};

// The ports one program's logic works through.
struct Ports {
  Controls& controls;
  Canvas& canvas;
  Clock& clock;
  Host& host;
  SerialLine& serial;
  ProgramPipe& program;
};

}  // namespace tobrik
