// The robot's port as the user chose it in "Port robota…", remembered between starts of the window
// in the user's settings (Tobrik/Tobrik.conf in the user's configuration folder on Linux). Only the
// window reads it; the console's line is virtual and never opens a port.
#pragma once

#include <QString>
#include <optional>

namespace tobrik {

// The remembered choice: a device name or a path, empty for "Bez robota"; nullopt when the user
// has chosen nothing yet.
std::optional<QString> RememberedRobotPort();
void RememberRobotPort(const QString& name);

// The port a start of the window opens: the one of --port (for that start only, it is not
// remembered), else the remembered choice, else the machine's first serial port.
QString StartRobotPort(const std::optional<QString>& commandLinePort);

}  // namespace tobrik
