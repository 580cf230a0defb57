// Fuzzes the console's command reader: each input is a script, one command a line, run by a fresh
// console. A command it cannot carry out (ConsoleError) is skipped; anything else that escapes, and
// any crash or undefined behaviour, is a finding.
//
// Two kinds of line are kept away from the program: file dialog answers other than plain file names
// (files are read and written in a scratch folder, never elsewhere) and virtual time beyond a budget
// (a run that never stops ticks for as long as it is given, which only makes the fuzzer slow).
// Once the script is done, an automatic run in the model that it left going must stop by itself
// within a bound of ticks.
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <streambuf>

#include "FuzzSupport.h"
#include "console/Console.h"

using namespace tobrik;

namespace {
constexpr long long AdvanceBudget = 20000;  // milliseconds of virtual time per script
constexpr int TickBound = 5000;             // ticks an automatic run may take after the script

class NullBuffer : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
};

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

bool PlainFileName(const std::string& name) {
  if (name.empty() || name.size() > 32 || name[0] == '.') return false;
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-')) return false;
  return true;
}

// Whether the line may run; budget is what is left of the script's virtual time.
bool Allowed(const std::string& line, long long& budget) {
  const auto words = Words(line);
  if (words.empty()) return true;
  // A script never chooses a program for the method "Vlastný program": it would run any command.
  if (words[0] == "program") return words.size() == 1;
  if (words[0] == "dialog") return words.size() == 2 && (words[1] == "cancel" || PlainFileName(words[1]));
  if (words[0] == "advance" && words.size() == 2) {
    const long long ms = std::strtoll(words[1].c_str(), nullptr, 10);
    if (ms > budget) return false;
    if (ms > 0) budget -= ms;
  }
  return true;
}
}  // namespace

// Every file a script writes (maze files, exported pictures) lands in a scratch folder of this
// process: the script runs there, and the fuzzer's own folder is back before libFuzzer writes.
class InScratchFolder {
 public:
  InScratchFolder() : previous_(std::filesystem::current_path()) {
    static const auto scratch = [] {
      const auto folder = std::filesystem::temp_directory_path() / ("tobrik-fuzz-console-" + std::to_string(getpid()));
      std::filesystem::create_directories(folder);
      return folder;
    }();
    std::filesystem::current_path(scratch);
  }
  ~InScratchFolder() { std::filesystem::current_path(previous_); }

 private:
  std::filesystem::path previous_;
};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  InScratchFolder scratch;
  NullBuffer nothing;
  std::ostream out(&nothing);
  Console console("Images", 1, out);
  console.form().SetPicturesEnabled(false);
  console.Start();
  std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
  long long budget = AdvanceBudget;
  for (std::string line; std::getline(script, line);) {
    if (!Allowed(line, budget)) continue;
    try {
      if (!console.Execute(line)) break;
    } catch (const ConsoleError&) {
    }
  }
  fuzz::ExpectModelRunEnds(console.form(), TickBound);
  return 0;
}
