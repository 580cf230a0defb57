// The window as the logic sees it: the few controls it reads and writes, the pictures, the timers,
// message boxes, file dialogs and the robot's serial line. The main window implements it with widgets,
// the console in memory.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "world/Controls.h"

namespace tobrik {

// An error raised by the platform (a picture that cannot be read, a file that cannot be written,
// a field that holds no integer). It aborts the operation that was running; the window shows it in
// its error box, the console prints it as a notice.
class PlatformError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct FileDialogRequest {
  std::string title;
  std::string filter;  // "Description (*.ext)|*.ext|..."
  std::string defaultExtension;
};

// One row of the step log; an absent cell is nullopt.
struct LogRow {
  std::array<std::optional<std::string>, 4> cells;
};

enum class SecondaryWindow { About, Legend };

// The robot's serial line as the platform has it: not open (never opened, failed to open, or closed
// by the program), open, or closed by the platform because the device went away.
enum class SerialState { Closed, Open, DeviceGone };

class Form {
 public:
  virtual ~Form() = default;

  // Caption of a label, button, group box, radio button, check box or menu item; text of an edit field.
  virtual std::string Text(Ctl c) const = 0;
  virtual void SetText(Ctl c, const std::string& text) = 0;
  // Radio buttons and check boxes. Setting a radio button does not touch the others of its group.
  virtual bool Checked(Ctl c) const = 0;
  virtual void SetChecked(Ctl c, bool checked) = 0;
  virtual bool Visible(Ctl c) const = 0;
  virtual void SetVisible(Ctl c, bool visible) = 0;
  virtual int TrackPosition() const = 0;  // AutoStepSpeedTrack

  // ExplanationMemo
  virtual void MemoClear() = 0;
  virtual void MemoAdd(const std::string& line) = 0;

  // LogListView
  virtual void LogClear() = 0;
  virtual void LogAdd(const LogRow& row) = 0;
  virtual void LogScroll(int pixels) = 0;

  // GenotypeGrid and StringGrid1
  virtual void SetCell(Ctl grid, int column, int row, const std::string& text) = 0;

  // Pictures of the images. File names are those of the picture folder; a picture that cannot be
  // read raises PlatformError.
  virtual void LoadPicture(Ctl image, const std::string& file) = 0;                // replaces the whole picture
  virtual void DrawPicture(Ctl image, const std::string& file, int x, int y) = 0;  // drawn on top, natural size
  virtual void Rectangle(Ctl image, int x1, int y1, int x2, int y2) = 0;           // current brush and pen
  virtual void SetPenColor(Ctl image, uint32_t rgb) = 0;
  virtual void MoveTo(Ctl image, int x, int y) = 0;
  virtual void LineTo(Ctl image, int x, int y) = 0;
  virtual void SavePicture(Ctl image, const std::string& path) = 0;  // BMP; PlatformError on failure
  virtual void PlaceControl(Ctl c, int left, int top) = 0;           // RobotImage

  // Timers with the classic semantics: an enabled flag and an interval; enabling a disabled timer or
  // setting its interval (also the one it has) restarts its countdown; an interval of 0 never fires.
  virtual bool TimerEnabled(Timer t) const = 0;
  virtual void SetTimerEnabled(Timer t, bool enabled) = 0;
  virtual int TimerInterval(Timer t) const = 0;
  virtual void SetTimerInterval(Timer t, int milliseconds) = 0;

  // A modal message box with an OK button; returns when the user has closed it.
  virtual void Notify(const std::string& text) = 0;
  // The same with a caption and an error icon.
  virtual void NotifyError(const std::string& caption, const std::string& text) = 0;

  // File dialogs: the chosen path, or nullopt when the user cancels.
  virtual std::optional<std::string> OpenFileDialog(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> SaveFileDialog(const FileDialogRequest& request) = 0;

  // The robot's serial line. SerialOpen raises PlatformError when the port cannot be opened.
  virtual std::string SerialPortName() const = 0;
  virtual void SerialOpen() = 0;
  virtual void SerialSetRTS(bool on) = 0;
  virtual void SerialWrite(const std::string& bytes) = 0;
  virtual std::string SerialRead(int count) = 0;
  virtual void SerialClose() = 0;
  virtual SerialState SerialLineState() const = 0;

  // Milliseconds since a fixed start, never going back: the time of the robot link's status.
  virtual long long ClockMilliseconds() const = 0;

  // Secondary windows, help and the end of the program.
  virtual void ShowWindow(SecondaryWindow w) = 0;
  virtual void ShowHelp(const std::string& helpFile) = 0;
  virtual void CloseMainWindow() = 0;

  // Folder of the data files, the help file and Images/: the executable's own folder in a build
  // folder, ../share/tobrik in an installed tree (see DataFolder).
  virtual std::string ExecutableFolder() const = 0;

  // A file the program has just written (a maze file); the console reports it.
  virtual void FileWritten(const std::string& /*path*/) {}
};

}  // namespace tobrik
