// The words of a message: a catalogue per language turns a message's identifier and arguments into
// the text the window, the console and the explanation show, with the program's number format. The
// catalogue lives on the top floor of the core because some of its words come from the floors below
// it (the maneuvers' names, the robot's commands).
#pragma once

#include <string>

#include "world/Messages.h"
#include "world/Numbers.h"

namespace tobrik {

// The Slovak words of a message, character for character as the program has always shown them.
std::string SlovakWords(const Message& message, const DecimalFormat& format = {});

}  // namespace tobrik
