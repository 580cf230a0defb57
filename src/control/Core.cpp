// The parts wired to one another, and the start-up of the program's logic.
#include "control/Core.h"

#include "advisor/Strategies.h"
#include "control/Words.h"

namespace tobrik {

Core::Core(Ports ports)
    : settings(ports.controls),
      explanation(ports.controls, format, &SlovakWords),
      views(S, ports.controls, ports.canvas),
      maps(S, settings, views),
      maze(S, settings, ports.canvas, ports.host, random, maps, *this),
      knowledge(S, ports.controls, ports.host, random, *this),
      program(S, ports.program, explanation, ports.host, ports.clock, *this),
      advisor(S, settings, ports.controls, ports.host, random, format, explanation, knowledge, maps, *this, program),
      execution(S, settings, ports.controls, ports.canvas, ports.host, format, explanation, history, knowledge, maps,
                *this, LogsSituation),
      run(S, settings, ports.controls, ports.canvas, ports.clock, ports.host, history, explanation, execution, advisor,
          robot, knowledge, maps, window),
      robot(S, settings, ports.controls, ports.clock, ports.serial, ports.host, explanation, advisor, execution,
            knowledge, maps, *this),
      window(S, settings, ports.controls, ports.canvas, ports.host, views, maze, knowledge, advisor, run, execution),
      ports_(ports) {}

void Core::Construct(uint32_t seed) {
  random.Seed(seed);
  knowledge.InitializeGenotype();
  maze.GenerateMaze(0);
  run.InitializeRun();
}

void Core::ChooseRobotPort(const std::string& port, int replyTimeLimitMs) {
  robot.SetReplyTimeLimit(replyTimeLimitMs);
  robot.ReopenPort(port);
}

}  // namespace tobrik
