// tobrik-cli: reads commands from the script files, or from standard input, and prints what the
// window would show.
#include <clocale>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "console/Batch.h"
#include "console/Console.h"
#include "console/Learning.h"
#include "console/Options.h"
#include "control/Words.h"
#include "world/DataFolder.h"
#include "world/Version.h"

namespace {

std::string ExecutableFolder() {
  std::error_code ec;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string(".") : self.parent_path().string();
}

// The decimal separator of the user's locale, as the window would use it.
char32_t LocaleDecimalSeparator() {
  std::setlocale(LC_NUMERIC, "");
  const char* point = std::localeconv()->decimal_point;
  const char32_t separator = (point && point[0] && !(point[0] & 0x80)) ? static_cast<unsigned char>(point[0]) : U'.';
  std::setlocale(LC_NUMERIC, "C");
  return separator;
}

// The codes of the languages as the error of --lang lists them.
std::string LanguageCodes() {
  std::string codes;
  for (const std::string& code : tobrik::Languages()) codes += (codes.empty() ? "" : ", ") + code;
  return codes;
}

}  // namespace

int main(int argc, char** argv) {
  using tobrik::ConsoleFault;
  auto fault = [](ConsoleFault f, const std::string& text = {}, const std::string& detail = {}) {
    return tobrik::ConsoleError(tobrik::msg::ConsoleFault(f, text, detail));
  };
  // --lang LANGUAGE anywhere on the command line, for the console, the batch and the learning
  // experiment alike; the rest are the arguments of the one that runs.
  std::string language(tobrik::Slovak);
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg != "--lang") {
      args.push_back(arg);
      continue;
    }
    // Its own error in the language chosen so far: Slovak, unless an earlier --lang chose another.
    std::string error;
    if (i + 1 >= argc)
      error = tobrik::Words(tobrik::msg::ConsoleFault(ConsoleFault::OptionNeedsValue, arg), language);
    else if (!tobrik::KnownLanguage(argv[i + 1]))
      error = tobrik::Words(tobrik::msg::ConsoleFault(ConsoleFault::LanguageNeeded, argv[i + 1], LanguageCodes()),
                            language);
    if (!error.empty()) {
      std::cerr << "error: " << error << "\n";
      return 2;
    }
    language = argv[++i];
  }
  // The words of an error line in the chosen language.
  auto errorLine = [&](const std::exception& e) { return "error: " + tobrik::ErrorWords(e, language) + "\n"; };

  // The batch comparison and the learning experiment take every other argument as their own option.
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg != "--batch" && arg != "--learn") continue;
    std::vector<std::string> options;
    for (size_t j = 0; j < args.size(); ++j)
      if (j != i) options.push_back(args[j]);
    if (arg == "--learn") return tobrik::learn::RunLearning(options, std::cout, std::cerr, language);
    return tobrik::batch::RunBatch(options, std::cout, std::cerr, language);
  }

  uint32_t seed = static_cast<uint32_t>(std::time(nullptr));
  // The pictures and the help: beside the program in a build folder, in ../share/tobrik when installed.
  const std::string dataFolder = tobrik::DataFolder(ExecutableFolder());
  std::string images = dataFolder + "/Images";
  char32_t separator = LocaleDecimalSeparator();
  std::vector<std::string> scripts;
  try {
    for (size_t i = 0; i < args.size(); ++i) {
      const std::string& arg = args[i];
      auto value = [&]() -> std::string {
        if (i + 1 >= args.size()) throw fault(ConsoleFault::OptionNeedsValue, arg);
        return args[++i];
      };
      if (arg == "--help" || arg == "-h") {
        const tobrik::ConsoleHelp& help = tobrik::ConsoleHelpOf(language);
        std::cout << help.head << tobrik::Console::CommandSummary() << help.tail;
        return 0;
      } else if (arg == "--version") {
        std::cout << "tobrik-cli " << tobrik::ProgramVersion << "\n";
        return 0;
      } else if (arg == "--seed") {
        const std::string text = value();
        const auto parsed = tobrik::ParseSeed(text);
        if (!parsed) throw fault(ConsoleFault::SeedNeeded, text);
        seed = *parsed;
      } else if (arg == "--decimal-separator") {
        const std::string text = value();
        const auto parsed = tobrik::ParseDecimalSeparator(text);
        if (!parsed) throw fault(ConsoleFault::SeparatorNeeded, text);
        separator = *parsed;
      } else if (arg == "--images") {
        images = value();
      } else if (arg.size() > 1 && arg[0] == '-') {
        throw fault(ConsoleFault::UnknownOption, arg);
      } else {
        scripts.push_back(arg);
      }
    }
  } catch (const std::exception& e) {
    std::cerr << errorLine(e);
    return 2;
  }
  tobrik::Console console(images, seed, std::cout);
  console.program().SetLanguage(language);
  console.program().SetDecimalSeparator(separator);
  console.form().SetExecutableFolder(dataFolder);  // where the help file lies, whatever --images says
  try {
    console.Start();
  } catch (const std::exception& e) {
    std::cout.flush();
    std::cerr << errorLine(e);
    return 2;
  }

  auto run = [&](std::istream& in) -> int {
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      try {
        if (!console.Execute(line)) return 0;
      } catch (const std::exception& e) {
        std::cout.flush();
        std::cerr << errorLine(e);
        return 2;
      }
    }
    return -1;
  };
  if (scripts.empty()) {
    const int status = run(std::cin);
    return status < 0 ? 0 : status;
  }
  for (const auto& script : scripts) {
    std::ifstream in(script);
    if (!in) {
      std::cerr << errorLine(fault(ConsoleFault::CannotReadScript, script));
      return 2;
    }
    // A folder opens as a stream that reads nothing; neither it nor an empty file is a script.
    std::error_code ec;
    if (std::filesystem::is_directory(script, ec)) {
      std::cerr << errorLine(fault(ConsoleFault::ScriptIsFolder, script));
      return 2;
    }
    if (in.peek() == std::char_traits<char>::eof()) {
      std::cerr << errorLine(fault(ConsoleFault::ScriptEmpty, script));
      return 2;
    }
    const int status = run(in);
    if (status >= 0) return status;
  }
  return 0;
}
