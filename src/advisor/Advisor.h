// The step advisor: the methods' requests, the choice of temporary goals and the dead-end
// detectors. A method's request is a function of the advisor (see Strategies.h), so everything a
// request uses is public here: the run state, the ports it writes to and the parts it asks.
#pragma once

#include "world/Explanation.h"
#include "world/Maps.h"
#include "world/Numbers.h"
#include "world/Ports.h"
#include "world/RunEvents.h"
#include "world/Settings.h"
#include "world/SharedState.h"

namespace tobrik {

class Knowledge;
class ProgramLink;

class Advisor {
 public:
  Advisor(SharedState& state, const Settings& settings, Controls& controls, Host& host, Randomizer& random,
          const DecimalFormat& format, Explanation& explanation, Knowledge& knowledge, Maps& maps, RunEvents& events,
          ProgramLink& program)
      : S(state),
        settings_(settings),
        controls_(controls),
        host_(host),
        random_(random),
        format_(format),
        explanation_(explanation),
        knowledge_(knowledge),
        maps_(maps),
        events_(events),
        program_(program) {}

  // "Navrhni krok": the robot map refreshed, then the selected method's request.
  void SuggestStep();
  // The request of the method that PrimaryMethod names, without the map refresh.
  void RunSelectedStrategy();
  void SuggestRandomWalkStep();
  void SuggestGenotypeStep();
  void SuggestGradientStep();
  void SuggestTemporaryGoalStep();
  void SuggestProgramStep();

  // Steps and choices the methods share.
  void StepIntoAdjacentTarget(int tx, int ty);
  int BestDirection(int tx, int ty) const;
  int RotateGene(int code);
  int RandomGene();
  int GradientDirection(int x, int y) const;
  bool IsFrontierCell(int x, int y) const;
  void ChooseTemporaryGoal();
  void ChooseRandomKnownFreeCell();
  void MarkBlindCorridors();
  void MarkBlindZones();
  int MarkBlindZoneOfSize(int W, int H);

  // What a request reads and writes.
  SharedState& S;
  Controls& controls() { return controls_; }
  Host& host() { return host_; }
  int Random(int n) { return random_.Random(n); }
  const DecimalFormat& format() const { return format_; }
  Explanation& explanation() { return explanation_; }
  Knowledge& knowledge() { return knowledge_; }
  const Knowledge& knowledge() const { return knowledge_; }
  const Settings& settings() const { return settings_; }
  Maps& maps() { return maps_; }
  MapPainter& painter() { return maps_.painter(); }
  RunEvents& events() { return events_; }
  ProgramLink& program() { return program_; }

 private:
  const Settings& settings_;
  Controls& controls_;
  Host& host_;
  Randomizer& random_;
  const DecimalFormat& format_;
  Explanation& explanation_;
  Knowledge& knowledge_;
  Maps& maps_;
  RunEvents& events_;
  ProgramLink& program_;
};

}  // namespace tobrik
