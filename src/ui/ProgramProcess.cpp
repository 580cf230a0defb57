/*
 * Runs a child process from the event loop: notifiers on its two pipes call ReadOutput and
 * ReadErrors, which pass the data to the owner's callbacks. ProgramStart sets up the watching, and
 * ProgramStop or the end of a stream takes it down. The answer's timer is independent of the
 * pipes: ProgramAwait starts or stops it, and its expiry only calls TimeLimit, without stopping
 * the child.
 */
#include "ui/ProgramProcess.h"

#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>

namespace tobrik {

ProgramProcess::ProgramProcess(QObject* parent) : QObject(parent) {
  limit_.setSingleShot(true);
  connect(&limit_, &QTimer::timeout, this, [this] {
    if (TimeLimit) TimeLimit();
  });
}

ProgramProcess::~ProgramProcess() {
  Unwatch();
  child_.Stop();
}

int ProgramProcess::ProgramStart(const std::vector<std::string>& argv, const std::string& folder) {
  // The notifiers of an earlier run watch its descriptors, so they go before the child is started
  // anew.
  Unwatch();
  errors_.clear();
  if (const int error = child_.Start(argv, folder)) return error;
  outWatch_ = new QSocketNotifier(child_.OutputFd(), QSocketNotifier::Read, this);
  errWatch_ = new QSocketNotifier(child_.ErrorFd(), QSocketNotifier::Read, this);
  connect(outWatch_, &QSocketNotifier::activated, this, [this] { ReadOutput(); });
  connect(errWatch_, &QSocketNotifier::activated, this, [this] { ReadErrors(false); });
  return 0;
}

int ProgramProcess::ProgramWrite(const std::string& bytes) {
  if (!child_.Running()) return EPIPE;
  return child_.Write(bytes);
}

void ProgramProcess::ProgramAwait(std::optional<int> milliseconds) {
  if (milliseconds)
    limit_.start(*milliseconds);
  else
    limit_.stop();
}

std::optional<int> ProgramProcess::AwaitedMilliseconds() const {
  if (!limit_.isActive()) return std::nullopt;
  // With a limit of 5000 and 3200 left this gives 1800; an overdue timer counts as 0 left, so the
  // result never exceeds the limit.
  return limit_.interval() - std::max(0, limit_.remainingTime());
}

void ProgramProcess::ProgramStop() {
  limit_.stop();
  // The last error text is collected before the child is stopped, a line without its LF included.
  if (child_.Running()) ReadErrors(true);
  Unwatch();
  child_.Stop();
  errors_.clear();
}

namespace {
// A notifier is let go while its own signal may be running: it stops watching now and goes later.
void LetGo(QSocketNotifier*& watch) {
  if (!watch) return;
  watch->setEnabled(false);
  watch->deleteLater();
  watch = nullptr;
}
}  // namespace

void ProgramProcess::Unwatch() {
  LetGo(outWatch_);
  LetGo(errWatch_);
}

void ProgramProcess::ReadOutput() {
  if (delivering_ || !outWatch_) return;
  delivering_ = true;
  // While the piece is handed over (a message box may run the event loop), the pipe is not watched.
  outWatch_->setEnabled(false);
  // Its standard error up to now shows before its answer is carried out.
  ReadErrors(false);
  bool ended = false;
  const std::string bytes = child_.ReadOutput(ended);
  if (ended) LetGo(outWatch_);
  if (!bytes.empty() && Output) Output(bytes);
  // The end is reported after the last bytes. Running is asked again here because the Output
  // callback may have stopped the program.
  if (ended && child_.Running() && Ended) Ended();
  // The notifier is null here when the stream has ended or a callback has stopped the program.
  if (outWatch_) outWatch_->setEnabled(true);
  delivering_ = false;
}

void ProgramProcess::ReadErrors(bool all) {
  bool ended = false;
  errors_ += child_.ReadError(ended);
  if (ended) LetGo(errWatch_);
  size_t start = 0;
  // From "a\r\nb" this hands over "a" and leaves "b" in the buffer for the next read to complete.
  for (size_t end; (end = errors_.find('\n', start)) != std::string::npos; start = end + 1) {
    std::string line = errors_.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (ErrorLine) ErrorLine(line);
  }
  errors_.erase(0, start);
  // An unfinished line is handed over when no more will follow, or once it passes 65536 bytes, so
  // that output without any LF cannot grow the buffer without bound.
  if (((all || ended) && !errors_.empty()) || errors_.size() > 65536) {
    if (ErrorLine) ErrorLine(errors_);
    errors_.clear();
  }
}

}  // namespace tobrik
