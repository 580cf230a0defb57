// Fuzzes the run file's reader: ReadRunFile on any bytes. What it refuses, it refuses with a
// RunFileError and nothing else; what it takes holds only what a run can hold, writes back to a text
// that reads again to the same text, opens in a program ("Otvor beh…") leaving every field of the run
// in range, verifies ("Over beh") in bounded time, and the run goes on from there and stops by itself.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "FuzzSupport.h"
#include "execution/RunFile.h"

using namespace tobrik;

namespace {
std::string ScratchFile() {
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("tobrik-fuzz-run-" + std::to_string(getpid()) + ".tobrik")).string();
  return path;
}

constexpr int TickBound = 3000;  // ticks an automatic run may take before it counts as stalled
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  RunRecord record;
  try {
    record = ReadRunFile(bytes);
  } catch (const RunFileError& e) {
    fuzz::Expect(e.fault >= RunFileFault::CannotRead && e.fault <= RunFileFault::TooMany, "a refusal names its fault");
    return 0;
  }
  // What was taken is within the file's limits and the run's ranges.
  fuzz::Expect(!record.steps.empty() && record.steps.size() <= MaxRunSteps, "steps within the limit");
  fuzz::Expect(record.actions.size() <= MaxRunActions, "actions within the limit");
  fuzz::Expect(record.answers.size() <= MaxProgramAnswers, "answers within the limit");
  for (size_t i = 0; i < record.steps.size(); ++i) {
    const StepView& v = record.steps[i];
    fuzz::Expect(v.fields.StepCount == static_cast<int>(i), "step n is the n-th record");
    fuzz::Expect(v.memo && v.genes, "every step has its explanation and genes");
    fuzz::Expect(v.memo->size() <= MaxRunListItems && v.notices.size() <= MaxRunListItems, "lists within the limit");
  }
  const std::string text = WriteRunFile(record);
  fuzz::Expect(WriteRunFile(ReadRunFile(text)) == text, "a run written reads back to the same text");

  // Opened in a program: the run stands as the file ended it, every field in range.
  std::ofstream(ScratchFile(), std::ios::binary | std::ios::trunc) << bytes;
  fuzz::Program p(static_cast<uint32_t>(size));
  p.form.QueueDialogAnswer(ScratchFile());
  p.core.Click(Ctl::Otvorbeh1);
  fuzz::Expect(p.form.Notices.empty(), "a file the reader takes opens without a notice");
  fuzz::CheckRun(p.core.S, true);
  fuzz::Expect(p.core.S.StepCount == record.end.fields.StepCount, "the opened run stands at its end");

  // Verified: one notice, the verdict.
  p.core.Click(Ctl::Overbeh1);
  fuzz::Expect(p.form.Notices.size() == 1, "a verification ends with one notice");
  const MessageId verdict = p.form.Notices.back().id;
  fuzz::Expect(verdict == MessageId::RunRepeats || verdict == MessageId::RunDiffers, "the notice is the verdict");

  // The run goes on from its end automatically, and stops by itself.
  p.core.settings.SetChecked(Ctl::AutoStepCheckBox, true);
  p.core.advisor.SuggestStep();
  fuzz::ExpectModelRunEnds(p.form, TickBound);
  fuzz::CheckRun(p.core.S, true);
  return 0;
}
