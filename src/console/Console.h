// tobrik-cli: the program without its window. It starts as the main window does, then reads
// commands and prints what the window would show.
#pragma once

#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "console/MemoryForm.h"
#include "console/Program.h"
#include "control/Core.h"
#include "control/Words.h"

namespace tobrik {

class VirtualRobot;

// A command the console cannot carry out; it ends the console with status 2. Its text is Slovak, its
// message gives the words of the console's language.
class ConsoleError : public std::runtime_error {
 public:
  explicit ConsoleError(const Message& message) : std::runtime_error(SlovakWords(message)), message_(message) {}
  const Message& message() const { return message_; }

 private:
  Message message_;
};

// The words of an error line in a language: a fault the console or the program words itself in that
// language, anything else as it stands.
std::string ErrorWords(const std::exception& error, std::string_view language, const DecimalFormat& format = {});

class Console {
 public:
  Console(const std::string& pictureFolder, uint32_t seed, std::ostream& out);
  ~Console();

  // Start-up: construction of the main window and opening of the serial line.
  void Start();
  // Runs one line. Returns false once the program has ended (Koniec1).
  bool Execute(const std::string& line);
  // The commands as their help lines give them, the actions first, then the queries, in indented
  // lines for a help text.
  static std::string CommandSummary();

  MemoryForm& form() { return form_; }
  Core& core() { return core_; }
  HeadlessProgram& program() { return program_; }

 private:
  struct Command;
  static const std::vector<Command>& Commands();
  using Words = std::vector<std::string>;
  // actions
  void Click(const Words& words, const std::string& line);
  void Key(const Words& words, const std::string& line);
  void Text(const Words& words, const std::string& line);
  void Leave(const Words& words, const std::string& line);
  void Track(const Words& words, const std::string& line);
  void Mouse(const Words& words, const std::string& line);
  void Dialog(const Words& words, const std::string& line);
  void Advance(const Words& words, const std::string& line);
  void ChooseProgram(const Words& words, const std::string& line);
  void Rx(const Words& words, const std::string& line);
  void Robot(const Words& words, const std::string& line);
  void SeedAgain(const Words& words, const std::string& line);
  void View(const Words& words, const std::string& line);
  void Poke(const Words& words, const std::string& line);
  // queries
  void State(const Words& words, const std::string& line);
  void MemoLines(const Words& words, const std::string& line);
  void LogRows(const Words& words, const std::string& line);
  void Map(const Words& words, const std::string& line);
  void Genotype(const Words& words, const std::string& line);
  void Show(const Words& words, const std::string& line);
  void Timers(const Words& words, const std::string& line);
  void Tiles(const Words& words, const std::string& line);
  void LinkLine(const Words& words, const std::string& line);

  void PrintLine(const std::string& line);

  std::ostream& out_;
  HeadlessProgram program_;
  MemoryForm& form_;
  Core& core_;
  uint32_t seed_;
  std::unique_ptr<VirtualRobot> robot_;
};

}  // namespace tobrik
