// Temporary: replaced by the robot link's own files.
#include "world/Core.h"
namespace tobrik {
void Core::FormCreate() {}
void Core::FormClose() {}
void Core::SendPendingManeuver() {}
void Core::ReleaseTimerTimer() {}
void Core::ComPort1RxChar(int) {}
}  // namespace tobrik
