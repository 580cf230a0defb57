// The parts wired to one another, and the start-up of the program's logic.
#include "control/Core.h"

#include "control/Words.h"

namespace tobrik {

Core::Core(Ports ports)
    : explanation(ports.controls, format, &SlovakWords),
      views(S, ports.controls, ports.canvas, maze),
      maze(S, ports.controls, ports.canvas, ports.host, random, views, run),
      knowledge(S, ports.controls, ports.host, random, views, run),
      advisor(S, ports.controls, ports.host, random, format, explanation, knowledge, views, run, window),
      execution(S, ports.controls, ports.canvas, ports.host, format, explanation, history, knowledge, views, run,
                window),
      run(S, ports.controls, ports.canvas, ports.clock, ports.host, history, explanation, execution, advisor, robot,
          knowledge, views, window),
      robot(S, ports.controls, ports.clock, ports.serial, ports.host, explanation, advisor, execution, knowledge, views,
            run, window),
      window(S, ports.controls, ports.canvas, ports.host, maze, knowledge, advisor, run, execution),
      ports_(ports) {}

void Core::Construct(uint32_t seed) {
  random.Seed(seed);
  knowledge.InitializeGenotype();
  maze.GenerateMaze(0);
  run.InitializeRun();
}

}  // namespace tobrik
