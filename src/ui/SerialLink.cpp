#include "ui/SerialLink.h"

#include <QTimer>
#include <algorithm>

#include "world/Ports.h"

#ifdef Q_OS_UNIX
#include <poll.h>
#endif

namespace tobrik {
namespace {

// Whether the other end of the line is gone: a device unplugged, or a pseudo-terminal whose robot
// has ended. Such a line reads as an endless end of file, which QSerialPort reports as a read error
// at every pass of the event loop.
bool HungUp(const QSerialPort& port) {
#ifdef Q_OS_UNIX
  pollfd line{static_cast<int>(port.handle()), POLLIN, 0};
  return ::poll(&line, 1, 0) > 0 && (line.revents & POLLHUP);
#else
  Q_UNUSED(port);
  return false;
#endif
}

}  // namespace

SerialLink::SerialLink(QString name, QObject* parent) : QObject(parent), name_(std::move(name)) {
  // What the port may gather on its own while no event is handed over (a message box open inside the
  // receive handler); beyond it the bytes wait in the device until this side reads again.
  port_.setReadBufferSize(GatheredBytes);
  connect(&port_, &QSerialPort::readyRead, this, &SerialLink::Deliver);
  connect(&port_, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
    // A device that went away would otherwise keep reporting the same error.
    if (!port_.isOpen()) return;
    if (error == QSerialPort::ResourceError || (error == QSerialPort::ReadError && HungUp(port_))) {
      port_.close();
      deviceGone_ = true;
    }
  });
}

QString SerialLink::DefaultPortName() {
#ifdef Q_OS_WIN
  return QStringLiteral("COM1");
#else
  return QStringLiteral("ttyS0");
#endif
}

void SerialLink::DropOldBytes() {
  const qint64 excess = port_.bytesAvailable() - MaxWaitingBytes;
  if (excess > 0) port_.read(excess);
}

void SerialLink::Deliver() {
  if (!port_.isOpen()) return;
  DropOldBytes();
  const qint64 waiting = port_.bytesAvailable();
  const unsigned long long readBefore = bytesRead_;
  if (OnReceived && waiting > 0) OnReceived(static_cast<int>(std::min<qint64>(waiting, MaxWaitingBytes)));
  if (!port_.isOpen()) return;
  // Bytes that came while the handler ran (a message box open inside it) raised no event of their own:
  // hand them over once the event loop is free. Bytes left unread on purpose ("V modele") wait for the
  // next byte, as ever.
  DropOldBytes();
  if (bytesRead_ != readBefore && port_.bytesAvailable() > 0) QTimer::singleShot(0, this, &SerialLink::Deliver);
}

void SerialLink::SetPortName(const QString& name) {
  Close();
  name_ = name;
  deviceGone_ = false;  // that was the old port's device
}

void SerialLink::Open() {
  if (port_.isOpen()) port_.close();
  port_.setPortName(name_);
  port_.setBaudRate(QSerialPort::Baud2400);
  port_.setDataBits(QSerialPort::Data8);
  port_.setParity(QSerialPort::NoParity);
  port_.setStopBits(QSerialPort::OneStop);
  port_.setFlowControl(QSerialPort::NoFlowControl);
  if (!port_.open(QIODevice::ReadWrite))
    throw PlatformError("Port " + name_.toStdString() + ": " + port_.errorString().toStdString());
  // A device that went away stays gone until its port opens again.
  deviceGone_ = false;
  // DTR is never raised; a line without modem control cannot lower it either, which is harmless.
  port_.setDataTerminalReady(false);
  port_.clearError();
}

void SerialLink::SetRTS(bool on) {
  if (!port_.isOpen()) return;
  port_.setRequestToSend(on);
  port_.clearError();
}

void SerialLink::Write(const std::string& bytes) {
  if (!port_.isOpen() || bytes.empty()) return;
  port_.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

std::string SerialLink::Read(int count) {
  if (!port_.isOpen() || count <= 0) return {};
  const QByteArray data = port_.read(count);
  bytesRead_ += static_cast<unsigned long long>(data.size());
  return std::string(data.constData(), static_cast<size_t>(data.size()));
}

void SerialLink::Close() {
  if (port_.isOpen()) port_.close();
}

}  // namespace tobrik
