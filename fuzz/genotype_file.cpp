// Fuzzes the genotype file: ReadGenotype on any bytes, then the genotype strategy running on whatever
// genes were loaded ("Nahraj genotyp"), in a maze with obstacles.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "FuzzSupport.h"
#include "knowledge/Genotype.h"

using namespace tobrik;

namespace {
std::string ScratchFile() {
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("tobrik-fuzz-genotype-" + std::to_string(getpid()) + ".pop")).string();
  return path;
}

constexpr int Steps = 40;        // of the run on the loaded genes
constexpr int TickBound = 3000;  // ticks an automatic run may take before it counts as stalled
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);

  // The reader alone: it reads at most 32 genes and touches no other.
  std::array<int, 32> genes;
  genes.fill(-7);
  {
    std::istringstream in(bytes);
    const int read = ReadGenotype(in, genes);
    fuzz::Expect(read >= 0 && read <= 32, "ReadGenotype reads 0..32 genes");
    for (int s = read; s < 32; ++s) fuzz::Expect(genes[s] == -7, "genes past the last read stay");
  }

  // The loaded genes steer a run in the model; a gene may be any integer.
  std::ofstream(ScratchFile(), std::ios::binary | std::ios::trunc) << bytes;
  fuzz::Program p(static_cast<uint32_t>(size));
  p.core.EditField(Ctl::ObstacleAmmountEdit, "25");
  p.core.Click(Ctl::GenerateModelButton);
  p.form.QueueDialogAnswer(ScratchFile());
  p.core.Click(Ctl::LoadGenotypeButton);
  p.core.Click(size % 2 ? Ctl::RecoveryMethod2 : Ctl::RecoveryMethod1);
  for (int i = 0; i < Steps; ++i) {
    p.core.advisor.SuggestStep();
    fuzz::CheckRun(p.core.S, true);
    p.core.run.ExecuteStep();
    fuzz::CheckRun(p.core.S, true);
  }

  // Then automatically from where it stands: whatever the genes, the run stops by itself.
  p.core.settings.SetChecked(Ctl::AutoStepCheckBox, true);
  p.core.advisor.SuggestStep();
  fuzz::ExpectModelRunEnds(p.form, TickBound);
  fuzz::CheckRun(p.core.S, true);
  return 0;
}
