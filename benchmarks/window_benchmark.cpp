// How fast the main window runs on its own timers: an automatic run in the model at the fastest
// end of "Rýchlosť" (one step a millisecond), with everything the window shows after every step
// (pictures, step log, labels, explanation, genotype table, graph). Each configuration starts the
// real window with a fixed seed, generates a maze, chooses the method, ticks "Krokuj automaticky",
// presses "Navrhni ďalší krok" and lets the timers run until the run has made the steps asked for.
// A step of the automatic run is a tick of the model's timer: the suggested maneuver executed, then
// the next one suggested. A turn in place is a step that adds no row to the step log, a two-cell
// maneuver one that adds two. It prints the steps made per second of wall time, the rows the log
// gained per second, and the CPU time per step (getrusage, the whole process), the figure that
// matters on a machine shared with other work. And what a step's period is made of beyond the
// model's interval of 1 ms, averaged over the steps: "late", from the time the step was due to the
// start of its handler (the event loop's wake-up, and whatever the window was doing then: drawing a
// frame, mostly), and "restart", from the start of the handler to the point where the logic restarts
// the timer (the step's execution and the request for the next one). The period is their sum with
// the interval: 1e6 / (steps / s) µs.
//
// Run by hand, never by ctest (see the README, "Measured"):
//   QT_QPA_PLATFORM=offscreen build/bin/tobrik_window_benchmark
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/tobrik_window_benchmark
// Options: --steps N (400), --rounds N (3; the best round of each configuration is printed, and
// every round with --verbose), --method NAME (one configuration only: "random walk", "genotype",
// "gradient").
#include <sys/resource.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "ui/MessageBoxes.h"
#include "ui/TForm1.h"

namespace {

using namespace tobrik;

// A maze of 30 obstacles from seed 4, on which these methods make more than 400 steps in one run.
constexpr uint32_t Seed = 4;
constexpr int Obstacles = 30;

struct Configuration {
  const char* name;
  Ctl method;
};
constexpr Configuration Configurations[] = {
    {"random walk", Ctl::PrimaryMethod0},
    {"genotype", Ctl::PrimaryMethod1},
    {"gradient", Ctl::PrimaryMethod2},
};

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

struct Result {
  int steps = 0, rows = 0;
  double wall = 0, cpu = 0;
  // The two parts of a step's period beyond the interval, averaged over the steps: from the due time
  // to the handler (waking up), and from the handler to the restart of the countdown in it. With the
  // interval they add up to the period: 1e6 / (steps / s) µs.
  double lateUs = 0, toRestartUs = 0;
  double StepsPerSecond() const { return wall > 0 ? steps / wall : 0; }
  double RowsPerSecond() const { return wall > 0 ? rows / wall : 0; }
  double CpuMicrosecondsPerStep() const { return steps > 0 ? cpu * 1e6 / steps : 0; }
};

Result Run(const Configuration& configuration, int steps) {
  WindowOptions options;
  options.pictureFolder = TOBRIK_PICTURES;
  options.seed = Seed;  // no port: "Bez robota"
  TForm1 form(options);
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) std::fprintf(stderr, "the window was not shown\n");
  QTest::qWait(50);

  static_cast<QLineEdit*>(form.Widget(Ctl::ObstacleAmmountEdit))->setText(QString::number(Obstacles));
  form.Click(Ctl::GenerateModelButton);
  form.core().Click(configuration.method);
  static_cast<QSlider*>(form.Widget(Ctl::AutoStepSpeedTrack))->setValue(5000);
  // Ticked as a click does it: the run's settings are the core's, told by the click.
  static_cast<QCheckBox*>(form.Widget(Ctl::AutoStepCheckBox))->click();
  QCoreApplication::processEvents();

  const Core& core = form.core();
  const auto* autoStep = static_cast<QCheckBox*>(form.Widget(Ctl::AutoStepCheckBox));
  int ticks = 0;
  ClassicTimer& timer = form.TimerOf(Timer::AutoStepTimer);
  const std::function<void()> step = timer.OnTimer;
  std::vector<double> late, toRestart;
  late.reserve(static_cast<size_t>(steps));
  toRestart.reserve(static_cast<size_t>(steps));
  ClassicTimer::Clock::time_point due{};  // what the last step's restart made due
  timer.OnTimer = [&] {
    using namespace std::chrono;
    const auto start = ClassicTimer::Clock::now();
    if (ticks > 0) late.push_back(duration<double, std::micro>(start - due).count());
    ++ticks;
    step();
    due = timer.Due();
    toRestart.push_back(duration<double, std::micro>(due - milliseconds(timer.Interval()) - start).count());
  };
  QElapsedTimer wall;
  const double cpu = CpuSeconds();
  wall.start();
  form.Click(Ctl::SuggestStep);
  while (ticks < steps && autoStep->isChecked()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  Result result;
  result.wall = static_cast<double>(wall.nsecsElapsed()) / 1e9;
  result.cpu = CpuSeconds() - cpu;
  result.steps = ticks;
  result.rows = core.S.StepCount;
  const auto mean = [](const std::vector<double>& values) {
    return values.empty() ? 0.0
                          : std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
  };
  result.lateUs = mean(late);
  result.toRestartUs = mean(toRestart);
  if (result.steps < steps)
    std::fprintf(stderr, "%s: the run stopped after %d steps\n", configuration.name, result.steps);
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  int steps = 400, rounds = 3;
  bool verbose = false;
  std::string only;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--steps") && i + 1 < argc)
      steps = std::max(1, std::atoi(argv[++i]));
    else if (!std::strcmp(argv[i], "--rounds") && i + 1 < argc)
      rounds = std::max(1, std::atoi(argv[++i]));
    else if (!std::strcmp(argv[i], "--verbose"))
      verbose = true;
    else if (!std::strcmp(argv[i], "--method") && i + 1 < argc)
      only = argv[++i];
    else {
      std::fprintf(stderr, "usage: %s [--steps N] [--rounds N] [--method NAME] [--verbose]\n", argv[0]);
      return 2;
    }
  }
  MessageBoxes::SetAutoOk(true);  // the notice at the end of a run is answered at once

  std::printf("platform %s, %d steps at the fastest speed, best of %d rounds\n",
              qPrintable(QGuiApplication::platformName()), steps, rounds);
  std::printf("%-12s %12s %12s %14s %12s %12s\n", "method", "steps / s", "log rows / s", "CPU µs / step", "late µs",
              "restart µs");
  for (const Configuration& configuration : Configurations) {
    if (!only.empty() && only != configuration.name) continue;
    Result best;
    for (int round = 0; round < rounds; ++round) {
      const Result result = Run(configuration, steps);
      if (verbose)
        std::printf("  %-10s %12.0f %12.0f %14.0f %12.0f %12.0f\n", configuration.name, result.StepsPerSecond(),
                    result.RowsPerSecond(), result.CpuMicrosecondsPerStep(), result.lateUs, result.toRestartUs);
      if (round == 0 || result.StepsPerSecond() > best.StepsPerSecond()) best = result;
    }
    std::printf("%-12s %12.0f %12.0f %14.0f %12.0f %12.0f\n", configuration.name, best.StepsPerSecond(),
                best.RowsPerSecond(), best.CpuMicrosecondsPerStep(), best.lateUs, best.toRestartUs);
  }
  return 0;
}
