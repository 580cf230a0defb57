#include "ui/RobotPortSetting.h"

#include <QSettings>

#include "ui/SerialLink.h"

namespace tobrik {
namespace {
// The names are given here rather than taken from the application, so that every start, and the
// window tests, find the same file.
constexpr const char* Organization = "Tobrik";
constexpr const char* Application = "Tobrik";
// "Bez robota" is kept as an empty name, which tells it apart from a choice never made.
constexpr const char* PortKey = "Robot/Port";
}  // namespace

std::optional<QString> RememberedRobotPort() {
  const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, Organization, Application);
  if (!settings.contains(PortKey)) return std::nullopt;
  return settings.value(PortKey).toString();
}

void RememberRobotPort(const QString& name) {
  QSettings settings(QSettings::NativeFormat, QSettings::UserScope, Organization, Application);
  settings.setValue(PortKey, name);
}

QString StartRobotPort(const std::optional<QString>& commandLinePort) {
  if (commandLinePort) return *commandLinePort;
  return RememberedRobotPort().value_or(SerialLink::DefaultPortName());
}

}  // namespace tobrik
