// tobrik-cli: the program without its window. It starts as the main window does, then reads
// commands and prints what the window would show.
#pragma once

#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/MemoryForm.h"
#include "world/Core.h"

namespace tobrik {

class VirtualRobot;

// A command the console cannot carry out; it ends the console with status 2.
class ConsoleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Console {
 public:
  Console(const std::string& pictureFolder, uint32_t seed, std::ostream& out);
  ~Console();

  // Start-up: construction of the main window and opening of the serial line.
  void Start();
  // Runs one line. Returns false once the program has ended (Koniec1).
  bool Execute(const std::string& line);

  MemoryForm& form() { return form_; }
  Core& core() { return core_; }

 private:
  void Action(const std::vector<std::string>& words, const std::string& line);
  void Query(const std::vector<std::string>& words);
  void Poke(const std::vector<std::string>& words);
  void PrintLine(const std::string& line);
  void RobotOn();

  std::ostream& out_;
  MemoryForm form_;
  Core core_;
  uint32_t seed_;
  std::unique_ptr<VirtualRobot> robot_;
};

}  // namespace tobrik
