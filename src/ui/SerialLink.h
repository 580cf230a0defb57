// The robot's serial line on QSerialPort: 2400 baud, 8 data bits, no parity, 1 stop bit, no flow
// control, DTR low. Only moves bytes; what they mean is the robot link's business in the core.
#pragma once

#include <QObject>
#include <QSerialPort>
#include <QString>
#include <functional>
#include <string>

namespace tobrik {

class SerialLink : public QObject {
  Q_OBJECT

 public:
  // name: a device name ("ttyS0", "COM1") or a path ("/dev/pts/3").
  explicit SerialLink(QString name, QObject* parent = nullptr);

  // "COM1" on Windows, "ttyS0" elsewhere: the first serial port of the machine.
  static QString DefaultPortName();

  // Empty: no robot ("Bez robota").
  const QString& PortName() const { return name_; }
  // Closes the port and names the one that Open opens from now on.
  void SetPortName(const QString& name);
  bool IsOpen() const { return port_.isOpen(); }
  // The port was closed because its device went away (until it is opened again).
  bool DeviceGone() const { return deviceGone_; }

  // Opens the port with the line settings; PlatformError when it cannot be opened.
  void Open();
  // Raises or lowers RTS. A line without modem control (a pseudo-terminal) ignores it.
  void SetRTS(bool on);
  // Writes the bytes; on a port that is not open nothing happens.
  void Write(const std::string& bytes);
  // Reads up to count waiting bytes. At most MaxWaitingBytes wait: of more, the oldest are dropped.
  std::string Read(int count);
  void Close();

  // Called on the user-interface thread when bytes arrive, with the number of bytes waiting (at most
  // MaxWaitingBytes).
  std::function<void(int)> OnReceived;

  // The most the port gathers by itself between two events.
  static constexpr qint64 GatheredBytes = 16 * 4096;

 private:
  void Deliver();
  void DropOldBytes();

  QString name_;
  QSerialPort port_;
  bool deviceGone_ = false;
  unsigned long long bytesRead_ = 0;  // by the receive handler, to tell whether it took any
};

}  // namespace tobrik
