#include "ui/SerialLink.h"

#include "world/Form.h"

namespace tobrik {

SerialLink::SerialLink(QString name, QObject* parent) : QObject(parent), name_(std::move(name)) {
  connect(&port_, &QSerialPort::readyRead, this, [this] {
    if (OnReceived && port_.bytesAvailable() > 0) OnReceived(static_cast<int>(port_.bytesAvailable()));
  });
  connect(&port_, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
    // A device that went away would otherwise keep reporting the same error.
    if (error == QSerialPort::ResourceError && port_.isOpen()) {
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

void SerialLink::Open() {
  if (port_.isOpen()) port_.close();
  deviceGone_ = false;
  port_.setPortName(name_);
  port_.setBaudRate(QSerialPort::Baud2400);
  port_.setDataBits(QSerialPort::Data8);
  port_.setParity(QSerialPort::NoParity);
  port_.setStopBits(QSerialPort::OneStop);
  port_.setFlowControl(QSerialPort::NoFlowControl);
  if (!port_.open(QIODevice::ReadWrite))
    throw PlatformError("Port " + name_.toStdString() + ": " + port_.errorString().toStdString());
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
  return std::string(data.constData(), static_cast<size_t>(data.size()));
}

void SerialLink::Close() {
  if (port_.isOpen()) port_.close();
}

}  // namespace tobrik
