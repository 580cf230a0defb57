// One program without its window: the in-memory form and the logic behind it. The console, the batch
// comparison, the fuzz targets, the benchmarks and the tests all start from it.
#pragma once

#include <string>

#include "console/MemoryForm.h"
#include "control/Core.h"

namespace tobrik {

class HeadlessProgram {
 public:
  // pictureFolder: the picture files; program: the runner of the method's program when it serves other
  // runs too (see MemoryForm). The program is built but not started yet.
  explicit HeadlessProgram(const std::string& pictureFolder, ProgramRunner* program = nullptr)
      : form(pictureFolder, program), core(form.ports()) {
    form.Attach(&core);
  }
  HeadlessProgram(const HeadlessProgram&) = delete;
  HeadlessProgram& operator=(const HeadlessProgram&) = delete;

  // The main window's construction (seed, default genotype, empty maze, reset of the run), then, with
  // openLine, its creation event, which opens the serial line.
  void Start(uint32_t seed, bool openLine = true) {
    core.Construct(seed);
    if (openLine) core.Open();
  }
  // The language of the captions, the notices and the explanation; before Start.
  void SetLanguage(std::string_view language) {
    core.SetLanguage(language);
    form.SetCaptions(core.language());
  }
  // The character between the whole and the fractional part of the real numbers this program writes.
  void SetDecimalSeparator(char32_t separator) { core.format.SetSeparator(separator); }

  MemoryForm form;
  Core core;
};

}  // namespace tobrik
