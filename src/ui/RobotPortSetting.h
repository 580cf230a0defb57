// The robot's port as the user chose it in "Port robota…", and the time limit for the robot's reply,
// remembered between starts of the window in the user's settings (Tobrik/Tobrik.conf in the user's
// configuration folder on Linux). Only the window reads them; the console's line is virtual and never
// opens a port, and it waits for a reply the default time.
#pragma once

#include <QString>
#include <optional>

#include "robotlink/RobotLink.h"

namespace tobrik {

// Why the settings cannot be used, in Slovak; empty when they can. A settings file that is not a
// regular file (a FIFO, a device, a folder) would block the program or worse as soon as it is read:
// it is refused, and the settings are then neither read nor written.
QString SettingsProblem();

// The remembered choice: a device name or a path, empty for "Bez robota"; nullopt when the user
// has chosen nothing yet, or the settings cannot be used.
std::optional<QString> RememberedRobotPort();
// The remembered time limit for a reply, in seconds; the default when none is remembered.
int RememberedReplyTimeLimit();
// Remembers both; returns why they could not be written (empty when they were).
QString RememberRobotPort(const QString& name, int replyTimeLimitSeconds);

// The time limit for a reply when none is chosen, and the range the dialog offers.
inline constexpr int DefaultReplyTimeLimitSeconds = RobotLink::DefaultReplyTimeLimit / 1000;
inline constexpr int MinReplyTimeLimitSeconds = 1;
inline constexpr int MaxReplyTimeLimitSeconds = 3600;

// The port a start of the window opens: the one of --port (for that start only, it is not
// remembered), else the remembered choice, else the machine's first serial port.
QString StartRobotPort(const std::optional<QString>& commandLinePort);

}  // namespace tobrik
