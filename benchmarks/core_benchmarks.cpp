// Benchmarks of the core: one request plus its execution under each method (the method "Vlastný
// program" answered by the C++ example, tobrik-flood-fill, through the pipes), the two dead-end
// detectors, a full redraw of the robot's map from the picture files, and the maze file.
// Run by hand: build/bin/tobrik_benchmarks (see the README, "Measured").
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "advisor/Strategies.h"
#include "console/MemoryForm.h"
#include "console/Program.h"
#include "control/Core.h"
#include "world/MazeFile.h"

namespace tobrik {
namespace {

constexpr uint32_t MazeSeed = 3;
constexpr int MazeObstacles = 20;

// A started program on a generated maze, printing nowhere.
struct Program : HeadlessProgram {
  explicit Program(bool pictures) : HeadlessProgram(TOBRIK_PICTURES) {
    form.Print = [](const std::string&) {};
    form.SetPicturesEnabled(pictures);
    Start(MazeSeed, false);
    core.EditField(Ctl::ObstacleAmmountEdit, std::to_string(MazeObstacles));
    core.Click(Ctl::GenerateModelButton);
  }
  void Select(int method, bool detectors) {
    core.Click(StrategyOf(method)->radioButton);
    if (form.Checked(Ctl::BlindHolesCheckBox) != detectors) core.Click(Ctl::BlindHolesCheckBox);
    if (form.Checked(Ctl::ZonesCheckBox) != detectors) core.Click(Ctl::ZonesCheckBox);
    if (StrategyOf(method)->radioButton == Ctl::PrimaryMethod4) {
      // The program is started by a first request before the timing, as a run of the batch finds it.
      core.ChooseProgram(TOBRIK_FLOOD_FILL, 2000);
      Request();
    }
    core.run.InitializeRun();
  }
  // A request of the selected method; the method's program is waited for until it has answered.
  void Request() {
    core.advisor.RunSelectedStrategy();
    form.Program().Settle();
  }
};

// The robot's map after a run of the temporary-goal method, which explores most of the maze, with
// both detectors already applied: what the detectors see at an ordinary request late in a run. The
// robot is put back on its start cell, off the goal, so that the corridor detector visits the goal.
Program& ExploredProgram(bool pictures) {
  static Program* programs[2] = {};
  Program*& p = programs[pictures ? 1 : 0];
  if (!p) {
    p = new Program(pictures);
    p->form.SetPicturesEnabled(false);
    p->Select(3, true);
    for (int i = 0; i < 150 && !(p->core.S.Robot == p->core.S.Goal); ++i) {
      p->core.advisor.RunSelectedStrategy();
      p->core.run.ExecuteStep();
    }
    p->core.S.Robot = {1, 1};
    p->core.advisor.MarkBlindCorridors();
    p->core.advisor.MarkBlindZones();
    p->form.SetPicturesEnabled(pictures);
  }
  return *p;
}

// One request of the selected method and the execution of its suggestion, in the model, without
// pictures: the logic of one automatic step. A run that has ended starts again (not timed).
void StepInModel(benchmark::State& state, bool pictures) {
  Program p(pictures);
  p.Select(static_cast<int>(state.range(0)), state.range(1) != 0);
  for (auto _ : state) {
    if (p.core.S.Robot == p.core.S.Goal || p.core.S.StepCount >= 400) {
      state.PauseTiming();
      p.core.run.InitializeRun();
      state.ResumeTiming();
    }
    p.Request();
    p.core.run.ExecuteStep();
  }
}

// Every method of the strategy table.
std::vector<int64_t> Methods() {
  std::vector<int64_t> methods;
  for (const Strategy& s : Strategies()) methods.push_back(s.method);
  return methods;
}

void BM_StepInModel(benchmark::State& state) { StepInModel(state, false); }
BENCHMARK(BM_StepInModel)->ArgNames({"method", "detectors"})->ArgsProduct({Methods(), {0, 1}});

// The same with the pictures composed as the window composes them.
void BM_StepInModelWithPictures(benchmark::State& state) { StepInModel(state, true); }
BENCHMARK(BM_StepInModelWithPictures)->ArgNames({"method", "detectors"})->Args({1, 1});

void BM_MarkBlindZones(benchmark::State& state) {
  Core& core = ExploredProgram(false).core;
  for (auto _ : state) {
    core.advisor.MarkBlindZones();
    benchmark::DoNotOptimize(core.S.RobotMap);
  }
}
BENCHMARK(BM_MarkBlindZones);

void BM_MarkBlindCorridors(benchmark::State& state) {
  Core& core = ExploredProgram(state.range(0) != 0).core;
  for (auto _ : state) {
    core.advisor.MarkBlindCorridors();
    benchmark::DoNotOptimize(core.S.RobotMap);
  }
}
BENCHMARK(BM_MarkBlindCorridors)->ArgName("pictures")->Arg(0)->Arg(1);

// The full redraw at the start of a run: the background and every mapped cell from the picture files.
void BM_DrawRobotMap(benchmark::State& state) {
  Program& p = ExploredProgram(true);
  const int steps = p.core.S.StepCount;
  p.core.S.StepCount = 0;
  for (auto _ : state) p.core.maps.DrawRobotMap();
  p.core.S.StepCount = steps;
}
BENCHMARK(BM_DrawRobotMap)->Unit(benchmark::kMicrosecond);

std::string MazeText() {
  const Program& p = ExploredProgram(false);
  std::ostringstream out;
  WriteMaze(out, p.core.S.Goal, p.core.S.WorldGrid);
  return out.str();
}

void BM_ReadMaze(benchmark::State& state) {
  const std::string text = MazeText();
  Cell goal{};
  Grid world{};
  for (auto _ : state) {
    std::istringstream in(text);
    benchmark::DoNotOptimize(ReadMaze(in, goal, world));
  }
}
BENCHMARK(BM_ReadMaze);

void BM_WriteMaze(benchmark::State& state) {
  const Program& p = ExploredProgram(false);
  for (auto _ : state) {
    std::ostringstream out;
    WriteMaze(out, p.core.S.Goal, p.core.S.WorldGrid);
    benchmark::DoNotOptimize(out.str());
  }
}
BENCHMARK(BM_WriteMaze);

}  // namespace
}  // namespace tobrik

namespace tobrik {
namespace {

// The run file: "Ulož beh…" and "Otvor beh…" of a run of 500 steps (the random walk up to its step
// limit), each through its menu item, the file written and read included. The counters say the run's
// steps and the file's size.
Program& LongRun() {
  static Program* p = nullptr;
  // The first of the random walks on the benchmark's maze, drawn from seeds 1, 2, ..., that walks to
  // its step limit of 500.
  for (uint32_t seed = 1; !p || p->core.S.StepCount < 500; ++seed) {
    delete p;
    p = new Program(false);
    p->core.random.Seed(seed);
    p->Select(0, true);
    p->core.Click(Ctl::AutoStepCheckBox);
    p->core.Click(Ctl::SuggestStep);
    for (int tick = 0; tick < 5000 && p->form.TimerEnabled(Timer::AutoStepTimer); ++tick) p->form.Advance(1);
  }
  return *p;
}

std::string RunFilePath() { return (std::filesystem::temp_directory_path() / "tobrik-benchmark.tobrik").string(); }

void BM_SaveRun(benchmark::State& state) {
  Program& p = LongRun();
  for (auto _ : state) {
    p.form.QueueDialogAnswer(RunFilePath());
    p.core.Click(Ctl::Ulobeh1);
  }
  state.counters["steps"] = p.core.S.StepCount;
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(RunFilePath()));
}
BENCHMARK(BM_SaveRun)->Unit(benchmark::kMillisecond);

void BM_OpenRun(benchmark::State& state) {
  Program& saved = LongRun();
  saved.form.QueueDialogAnswer(RunFilePath());
  saved.core.Click(Ctl::Ulobeh1);
  Program p(false);
  for (auto _ : state) {
    p.form.QueueDialogAnswer(RunFilePath());
    p.core.Click(Ctl::Otvorbeh1);
  }
  if (p.core.S.StepCount != saved.core.S.StepCount) state.SkipWithError("the run did not open");
  state.counters["steps"] = p.core.S.StepCount;
}
BENCHMARK(BM_OpenRun)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tobrik

BENCHMARK_MAIN();
