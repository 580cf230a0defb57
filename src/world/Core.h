// The program's logic: SharedState and every operation on it. The operations are grouped by
// subsystem in world/, knowledge/, advisor/, execution/, robotlink/ and views/; each reaches the
// window only through the ports of Ports.h.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <random>
#include <string>

#include "robotlink/LinkStatus.h"
#include "world/Ports.h"
#include "world/SharedState.h"

namespace tobrik {

// A real number in the general format: at most 15 significant digits, no trailing zeros, with
// separator between its whole and fractional parts.
std::string FormatReal(double v, char32_t separator = U'.');
// A distance as it is shown: the single-precision value raised to the next hundredth.
std::string ShownDistance(float d, char32_t separator = U'.');

enum class MouseButton { Left, Right, Middle };

class Core {
 public:
  explicit Core(Ports ports) : ports_(ports) {}
  Core(const Core&) = delete;
  Core& operator=(const Core&) = delete;

  SharedState S;
  LinkStatus Link;  // what the robot line shows the user; the robot link keeps it
  Controls& controls() { return ports_.controls; }
  Canvas& canvas() { return ports_.canvas; }
  Clock& clock() { return ports_.clock; }
  Host& host() { return ports_.host; }
  SerialLine& serial() { return ports_.serial; }

  // The character between the whole and the fractional part of the real numbers the program
  // writes ('.' until the program sets its own, the window that of the user's locale).
  void SetDecimalSeparator(char32_t separator) { decimalSeparator_ = separator; }
  char32_t DecimalSeparator() const { return decimalSeparator_; }
  // A real number, and a distance as it is shown, with this program's decimal separator.
  std::string FormatReal(double v) const { return tobrik::FormatReal(v, decimalSeparator_); }
  std::string ShownDistance(float d) const { return tobrik::ShownDistance(d, decimalSeparator_); }

  // ---- world: start-up, random numbers, reset ------------------------------------------------
  // The main window's construction: seed, default genotype, empty maze, reset of the run.
  void Construct(uint32_t seed);
  void Seed(uint32_t seed) { rng_.seed(seed); }
  int Random(int n);
  void ResetRobotMap();
  void InitializeRun();
  void InitializeButtonClick() { InitializeRun(); }

  // ---- world: maze generation and editing ------------------------------------------------------
  void ReadGoalFields();
  void GenerateMaze(int obstacles);
  void GenerateModelButtonClick();
  void ToggleObstacle(int x, int y);
  void SetGoal(int x, int y);
  void ArrayModelImageMouseDown(MouseButton button, int X, int Y);
  // Key-press handlers set key to 0 to discard the typed character (code point; 13 Enter, 8 Backspace).
  void ObstacleAmmountEditKeyPress(int& key);
  void ObstacleAmmountEditExit();
  void XDestinationEditKeyPress(int& key);
  void XDestinationEditExit();
  void YDestinationEditKeyPress(int& key);
  void YDestinationEditExit();

  // ---- world: maze file and reachability -------------------------------------------------------
  void SaveArrayModelButtonClick();
  void LoadArrayModelButtonClick();
  int RevealFrontierCell();
  int TestReachability();
  void TestArrayModelClick();

  // ---- knowledge -------------------------------------------------------------------------------
  int ComputeSituationCode(int x, int y) const;
  void InitializeGenotype();
  void InitializeGenotypeButtonClick() { InitializeGenotype(); }
  void GenerateRandomGenotype();
  void GenerateGenotypeButtonClick() { GenerateRandomGenotype(); }
  void LoadGenotypeButtonClick();
  void RefreshGenotypeGrid();
  void GenotypeGridSelectCell(int column);

  // ---- advisor ---------------------------------------------------------------------------------
  void SuggestStepClick();
  void RunSelectedStrategy();  // the four-way choice by PrimaryMethod, without the map refresh
  void SuggestNextStepRandomButtonClick();
  void SuggestNextStepGeneticButtonClick();
  void SuggestNextStepGradientButtonClick();
  void SuggestNextStepTemporaryButtonClick();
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

  // ---- execution -------------------------------------------------------------------------------
  int ExecuteInModel();
  void TurnLeft();
  void TurnRight();
  void StepForward();
  void StepBack();
  void ForwardThenLeft();
  void ForwardThenRight();
  void BackThenLeft();
  void BackThenRight();
  void RecordStep();
  void DetectCycle();
  void ClearProgressGraph();
  void UpdateRobotStatus();
  void ExecuteStepButtonClick();
  void ArmAutoStepTimers();
  void StopAutoStepping();
  void AutoStepTimerTimer();
  void AutoStepTimerRealTimer();
  void RealTimerTimer();
  void OnTimer(Timer t);  // the handler of timer t

  // ---- robot link ------------------------------------------------------------------------------
  void FormCreate();
  void FormClose();
  void SendPendingManeuver();
  void ReleaseTimerTimer();
  void ComPort1RxChar(int count);
  // The robot line's status as one line of text, at the form's present time.
  std::string LinkStatusLine() const;

  // ---- views -----------------------------------------------------------------------------------
  void DrawWorldObstacle(int x, int y);
  void DrawMapObstacle(int x, int y);
  void DrawMapVirtualObstacle(int x, int y);
  void DrawMapTemporaryGoal(int x, int y);
  void DrawMapFree(int x, int y);
  void DrawGoalMarker();
  void DrawWorldMap();
  void DrawRobotMap();
  void DrawSituationPicture(int code);

  // ---- window: method selection, human test mode, secondary windows, export -------------------
  // Clicks a control or chooses a menu item as a person would: a button runs its handler, a radio
  // button becomes selected and runs its handler, a check box toggles, a menu item runs its handler.
  void Click(Ctl c);
  // Selecting a radio button from code: a click when it was not selected, nothing otherwise.
  void SelectRadioButton(Ctl c);
  void ReadPrimaryMethod();
  void ReadRecoveryMethod();
  void ReadMetrics();
  void PrimaryMethodClick(int value);   // PrimaryMethod0Click .. PrimaryMethod3Click
  void RecoveryMethodClick(int value);  // RecoveryMethod0Click .. RecoveryMethod3Click
  void MetricsClick(int value);         // Metrics1Click .. Metrics4Click
  void HideModelButtonClick();
  void toggleitemClick() { HideModelButtonClick(); }
  void DirectionButtonClick(int maneuver);  // UpButtonClick (11), RightButtonClick (12), ...
  // In the human test mode, the step that brings the robot onto the goal says so, with the steps
  // made and the shortest path in the true maze.
  void AnnounceGoalInTestMode();
  void Button1Click() { UpdateRobotStatus(); }
  void SaveAsImageButtonClick();
  void ProgressGraphImageClick();
  void Oprograme1Click();
  void Popispolokbludiska1Click();
  void Ovldanie1Click();
  void Koniec1Click();

 private:
  Ports ports_;
  std::minstd_rand rng_{1};
  char32_t decimalSeparator_ = U'.';
};

// ---- helpers shared by several subsystems ------------------------------------------------------
double Distance(int x1, int y1, int x2, int y2);
double RoundUpToHundredths(float v);
// A strict integer conversion: optional sign and decimal digits only; PlatformError otherwise.
int32_t StrToInt(const std::string& text);
std::string CellText(Cell c);

}  // namespace tobrik
