// The step advisor: the four methods' requests, the choice of temporary goals and the dead-end
// detectors. A method's request is a function of the advisor (see Strategies.h), so everything a
// request uses is public here: the run state, the ports it writes to and the parts it asks.
#pragma once

#include "world/Explanation.h"
#include "world/Numbers.h"
#include "world/Ports.h"
#include "world/SharedState.h"

namespace tobrik {

class Knowledge;
class MapViews;
class RunControl;
class WindowActions;

class Advisor {
 public:
  Advisor(SharedState& state, Controls& controls, Host& host, Randomizer& random, const DecimalFormat& format,
          Explanation& explanation, Knowledge& knowledge, MapViews& views, RunControl& run, WindowActions& window)
      : S(state),
        controls_(controls),
        host_(host),
        random_(random),
        format_(format),
        explanation_(explanation),
        knowledge_(knowledge),
        views_(views),
        run_(run),
        window_(window) {}

  // "Navrhni krok": the robot map refreshed, then the selected method's request.
  void SuggestStepClick();
  // The request of the method that PrimaryMethod names, without the map refresh.
  void RunSelectedStrategy();
  void SuggestNextStepRandomButtonClick();
  void SuggestNextStepGeneticButtonClick();
  void SuggestNextStepGradientButtonClick();
  void SuggestNextStepTemporaryButtonClick();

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
  MapViews& views() { return views_; }
  RunControl& run() { return run_; }
  WindowActions& window() { return window_; }

 private:
  Controls& controls_;
  Host& host_;
  Randomizer& random_;
  const DecimalFormat& format_;
  Explanation& explanation_;
  Knowledge& knowledge_;
  MapViews& views_;
  RunControl& run_;
  WindowActions& window_;
};

}  // namespace tobrik
