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
#include "world/DataFolder.h"
#include "world/Version.h"

namespace {

constexpr const char* Usage = R"(Použitie: tobrik-cli [VOĽBY] [SKRIPT...]

Tobrik bez okna: spustí sa ako hlavné okno programu, potom číta príkazy zo
skriptov (alebo zo štandardného vstupu) a vypisuje, čo by ukázalo okno.

Voľby:
  --seed N                 semienko generátora náhodných čísel, celé číslo 0..4294967295
                           (inak aktuálny čas); 0 a 1 dávajú tie isté čísla, rovnako semienka
                           vzdialené o 2147483647
  --decimal-separator C    jeden viditeľný znak medzi celou a desatinnou časťou čísla
                           (inak podľa jazyka systému)
  --images DIR             priečinok obrázkov (inak Images vedľa programu, v nainštalovanom
                           programe ../share/tobrik/Images)
  --batch [VOĽBY]          porovnanie metód na mnohých náhodných bludiskách (tobrik-cli --batch --help)
  --learn [VOĽBY]          učenie genotypu na rade bludísk a test na nových (tobrik-cli --learn --help)
  --help, --version

Príkazy (jeden na riadok, # začína komentár):
)";

constexpr const char* UsageEnd = R"(
Koniec: po poslednom príkaze (0), pri click Koniec1 (0), pri chybnom príkaze (2).
)";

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

}  // namespace

int main(int argc, char** argv) {
  // The batch comparison and the learning experiment take every other argument as their own option.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg != "--batch" && arg != "--learn") continue;
    std::vector<std::string> options;
    for (int j = 1; j < argc; ++j)
      if (j != i) options.emplace_back(argv[j]);
    if (arg == "--learn") return tobrik::learn::RunLearning(options, std::cout, std::cerr);
    return tobrik::batch::RunBatch(options, std::cout, std::cerr);
  }

  uint32_t seed = static_cast<uint32_t>(std::time(nullptr));
  // The pictures and the help: beside the program in a build folder, in ../share/tobrik when installed.
  const std::string dataFolder = tobrik::DataFolder(ExecutableFolder());
  std::string images = dataFolder + "/Images";
  char32_t separator = LocaleDecimalSeparator();
  std::vector<std::string> scripts;
  try {
    for (int i = 1; i < argc; ++i) {
      const std::string arg = argv[i];
      auto value = [&]() -> std::string {
        if (i + 1 >= argc) throw std::invalid_argument(arg + " potrebuje hodnotu");
        return argv[++i];
      };
      if (arg == "--help" || arg == "-h") {
        std::cout << Usage << tobrik::Console::CommandSummary() << UsageEnd;
        return 0;
      } else if (arg == "--version") {
        std::cout << "tobrik-cli " << tobrik::ProgramVersion << "\n";
        return 0;
      } else if (arg == "--seed") {
        const std::string text = value();
        const auto parsed = tobrik::ParseSeed(text);
        if (!parsed) throw std::invalid_argument("--seed potrebuje celé číslo 0..4294967295, nie '" + text + "'");
        seed = *parsed;
      } else if (arg == "--decimal-separator") {
        const std::string text = value();
        const auto parsed = tobrik::ParseDecimalSeparator(text);
        if (!parsed)
          throw std::invalid_argument("--decimal-separator potrebuje jeden viditeľný znak, nie '" + text + "'");
        separator = *parsed;
      } else if (arg == "--images") {
        images = value();
      } else if (arg.size() > 1 && arg[0] == '-') {
        throw std::invalid_argument("neznáma voľba " + arg);
      } else {
        scripts.push_back(arg);
      }
    }
  } catch (const std::exception& e) {
    std::cerr << "error: " << e.what() << "\n";
    return 2;
  }
  tobrik::Console console(images, seed, std::cout);
  console.program().SetDecimalSeparator(separator);
  console.form().SetExecutableFolder(dataFolder);  // where the help file lies, whatever --images says
  try {
    console.Start();
  } catch (const std::exception& e) {
    std::cout.flush();
    std::cerr << "error: " << e.what() << "\n";
    return 2;
  }

  auto run = [&](std::istream& in) -> int {
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      try {
        if (!console.Execute(line)) return 0;
      } catch (const std::exception& e) {
        std::cout.flush();
        std::cerr << "error: " << e.what() << "\n";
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
      std::cerr << "error: nemožno čítať " << script << "\n";
      return 2;
    }
    // A folder opens as a stream that reads nothing; neither it nor an empty file is a script.
    std::error_code ec;
    if (std::filesystem::is_directory(script, ec)) {
      std::cerr << "error: " << script << " je priečinok, nie skript\n";
      return 2;
    }
    if (in.peek() == std::char_traits<char>::eof()) {
      std::cerr << "error: skript " << script << " je prázdny\n";
      return 2;
    }
    const int status = run(in);
    if (status >= 0) return status;
  }
  return 0;
}
