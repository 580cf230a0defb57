// What the window's controls and menu items do: clicks, the method selection, the human test mode,
// the secondary windows, help and picture export.
#include "control/WindowActions.h"

#include <string>

#include "advisor/Advisor.h"
#include "advisor/ProgramLink.h"
#include "advisor/Strategies.h"
#include "execution/Execution.h"
#include "control/RunControl.h"
#include "knowledge/Knowledge.h"
#include "world/Maze.h"
#include "world/Reachability.h"

namespace tobrik {
namespace {
// Controls that the human test mode hides, in the order it hides them.
// clang-format off
constexpr Ctl TestModeHidden[] = {
    Ctl::GenotypeGrid,       Ctl::LogListView,           Ctl::SuggestStep,          Ctl::ExplanationMemo,
    Ctl::ExecuteStepButton,  Ctl::AutoStepCheckBox,      Ctl::AutoStepSpeedTrack,   Ctl::SpeedInfoLabel,
    Ctl::InitializeGenotypeButton, Ctl::LoadGenotypeButton, Ctl::GenerateGenotypeButton, Ctl::PrimaryMethodGroup,
    Ctl::RecoveryGroup,      Ctl::MetricsMethodGroup,    Ctl::GenotypeModifyInfoLabel, Ctl::ModifyAmmountLabel,
};
// clang-format on
constexpr Ctl DirectionButtons[] = {Ctl::UpButton, Ctl::LeftButton, Ctl::RightButton, Ctl::DownButton};

// Sets field to the value of the first selected radio button of the group, in the order of values.
void ReadSelection(const Settings& form, std::span<const Ctl> group, int firstValue, int32_t& field) {
  // With no button checked, the field keeps its old value. The index in the group plus firstValue
  // gives the result: the third button of a group that starts at 1 yields 1 + 2 = 3.
  for (size_t i = 0; i < group.size(); ++i)
    if (form.Checked(group[i])) field = firstValue + static_cast<int>(i);
}
}  // namespace

void WindowActions::ReadPrimaryMethod() {
  ReadSelection(settings_, RadioGroupOf(Ctl::PrimaryMethod0), 0, S.PrimaryMethod);
}
void WindowActions::ReadRecoveryMethod() {
  ReadSelection(settings_, RadioGroupOf(Ctl::RecoveryMethod0), 0, S.RecoveryMethod);
}
// Metrics are numbered from 1, unlike the methods and recoveries, which start at 0, so firstValue
// is 1 here.
void WindowActions::ReadMetrics() { ReadSelection(settings_, RadioGroupOf(Ctl::Metrics1), 1, S.Metrics); }

// The run state is taken from the radio buttons, while value only looks up the strategy that
// decides which groups show. The button must therefore be checked before this is called, as Click
// does.
void WindowActions::SelectPrimaryMethod(int value) {
  // Kept from before the read, because ReadPrimaryMethod overwrites it. Choosing the same method
  // again leaves a waiting request alone.
  const int before = S.PrimaryMethod;
  ReadPrimaryMethod();
  // Another method: a request of the program still waiting is given up.
  if (S.PrimaryMethod != before) advisor_.program().Cancel();
  const Strategy* strategy = StrategyOf(value);
  // For a value without a strategy, the groups keep their present visibility, though the run state
  // has already been updated above.
  if (!strategy) return;
  // The method groups that the method uses show; the others hide.
  switch (strategy->recovery) {
    // Hiding the group does not touch S.RecoveryMethod, which keeps its last value.
    case RecoveryChoice::Hidden:
      settings_.SetVisible(Ctl::RecoveryGroup, false);
      settings_.SetVisible(Ctl::MetricsMethodGroup, strategy->metrics);
      break;
    case RecoveryChoice::Any:
      settings_.SetVisible(Ctl::RecoveryGroup, true);
      // Shown one by one because the TemporaryGoalOnly case hides these two inside the group.
      settings_.SetVisible(Ctl::RecoveryMethod1, true);
      settings_.SetVisible(Ctl::RecoveryMethod2, true);
      settings_.SetVisible(Ctl::MetricsMethodGroup, strategy->metrics);
      break;
    case RecoveryChoice::TemporaryGoalOnly:
      settings_.SetVisible(Ctl::RecoveryGroup, true);
      settings_.SetVisible(Ctl::MetricsMethodGroup, strategy->metrics);
      settings_.SetVisible(Ctl::RecoveryMethod1, false);
      settings_.SetVisible(Ctl::RecoveryMethod2, false);
      // If this button was not checked yet, the call goes through Click to
      // SelectRecoveryMethod(3), which updates S.RecoveryMethod and shows the metrics group. If it
      // was checked, nothing more runs.
      SelectRadioButton(Ctl::RecoveryMethod3);
      break;
  }
}

// The metrics group shows for recovery 3 and hides for the others. As with the primary method, the
// stored value comes from the buttons, so they must be set first.
void WindowActions::SelectRecoveryMethod(int value) {
  ReadRecoveryMethod();
  settings_.SetVisible(Ctl::MetricsMethodGroup, value == 3);
}

void WindowActions::SelectMetrics(int) { ReadMetrics(); }

void WindowActions::SelectRadioButton(Ctl c) {
  // Without this check, choosing the current button from code would run its operation again.
  if (settings_.Checked(c)) return;
  Click(c);
}

void WindowActions::Click(Ctl c) {
  const ControlInfo& info = Info(c);
  if (info.kind == Kind::Radio) {
    // The whole group is set before any handler runs, since the Select methods read the choice
    // back from these buttons. Exactly the clicked one ends up checked.
    for (Ctl other : RadioGroupOf(c)) settings_.SetChecked(other, other == c);
  } else if (info.kind == Kind::Check) {
    settings_.SetChecked(c, !settings_.Checked(c));
    return;  // the check boxes have no click handler
  }
  // A method's radio button, its menu item (which clicks the radio button) and its hidden button.
  for (const Strategy& strategy : Strategies()) {
    // These matches return before the switch is reached. A menu item calls Click once more with
    // the radio button, so the button's state and S.PrimaryMethod change together; the second call
    // then ends in SelectPrimaryMethod.
    if (c == strategy.radioButton) return SelectPrimaryMethod(strategy.method);
    if (c == strategy.menuItem) return Click(strategy.radioButton);
    // The hidden button runs the strategy's suggestion directly, without passing through
    // SelectPrimaryMethod.
    if (c == strategy.hiddenButton) return strategy.suggest(advisor_);
  }
  // clang-format off
  switch (c) {
    // Buttons
    case Ctl::SuggestStep: advisor_.SuggestStep(); break;
    case Ctl::ExecuteStepButton: ExecuteStepByHand(); break;
    case Ctl::InitializeButton: case Ctl::Inicializcia1: run_.InitializeRun(); break;
    case Ctl::InitializeGenotypeButton: case Ctl::Inicializujgenotyp1: knowledge_.InitializeGenotype(); break;
    case Ctl::LoadGenotypeButton: case Ctl::Nahrajgenotyp1: knowledge_.LoadGenotypeFromFile(); break;
    case Ctl::Ulogenotyp1: knowledge_.SaveGenotypeToFile(); break;
    case Ctl::GenerateGenotypeButton: case Ctl::Generujnhodngenotyp1: knowledge_.GenerateRandomGenotype(); break;
    case Ctl::GenerateModelButton: maze_.GenerateNewModel(); break;
    case Ctl::HideModelButton: case Ctl::toggleitem: ToggleTestMode(); break;
    case Ctl::LoadArrayModelButton: case Ctl::Nahrajbludisko1: maze_.LoadMazeFromFile(); break;
    case Ctl::SaveArrayModelButton: case Ctl::Ulobludisko1: maze_.SaveMazeToFile(); break;
    case Ctl::SaveAsImageButton: case Ctl::Ulobludiskoakoobrzok1: SaveMazePicture(); break;
    case Ctl::TestArrayModel: case Ctl::Otestujbludisko1: maze_.TestMaze(); break;
    case Ctl::UpButton: StepByHand(MoveNorth); break;
    case Ctl::RightButton: StepByHand(MoveEast); break;
    case Ctl::DownButton: StepByHand(MoveSouth); break;
    case Ctl::LeftButton: StepByHand(MoveWest); break;
    case Ctl::Button1: execution_.UpdateRobotStatus(); break;
    case Ctl::ProgressGraphImage: SaveProgressGraph(); break;
    // Radio buttons
    case Ctl::RecoveryMethod0: SelectRecoveryMethod(0); break;
    case Ctl::RecoveryMethod1: SelectRecoveryMethod(1); break;
    case Ctl::RecoveryMethod2: SelectRecoveryMethod(2); break;
    case Ctl::RecoveryMethod3: SelectRecoveryMethod(3); break;
    case Ctl::Metrics1: SelectMetrics(1); break;
    case Ctl::Metrics2: SelectMetrics(2); break;
    case Ctl::Metrics3: SelectMetrics(3); break;
    case Ctl::Metrics4: SelectMetrics(4); break;
    // Menu items that stand for a radio button: choosing one clicks its button.
    case Ctl::Nepouva1: Click(Ctl::RecoveryMethod0); break;
    case Ctl::Rotciagnov1: Click(Ctl::RecoveryMethod1); break;
    case Ctl::Nhodnmodifikciagnov1: Click(Ctl::RecoveryMethod2); break;
    case Ctl::Vobadoasnhociea1: Click(Ctl::RecoveryMethod3); break;
    case Ctl::Vzdialenoskrobotovi1: Click(Ctl::Metrics1); break;
    case Ctl::Vzdialenoskcieu1: Click(Ctl::Metrics2); break;
    case Ctl::Sumavzdialenostkrobotoviakcieu1: Click(Ctl::Metrics3); break;
    case Ctl::Nhodnebezmetriky1: Click(Ctl::Metrics4); break;
    // Help menu and the end
    case Ctl::Ovldanie1: host().ShowHelp(host().ExecutableFolder() + "/tobrik.hlp"); break;
    case Ctl::Popispolokbludiska1: host().ShowWindow(SecondaryWindow::Legend); break;
    case Ctl::Oprograme1: host().ShowWindow(SecondaryWindow::About); break;
    case Ctl::Koniec1: host().CloseMainWindow(); break;
    case Ctl::Porovnaniemetd1: host().ShowWindow(SecondaryWindow::Comparison); break;
    case Ctl::Portrobota1: host().ShowWindow(SecondaryWindow::RobotPort); break;
    case Ctl::Nastavenieprogramu1: host().ShowWindow(SecondaryWindow::ProgramSettings); break;
    case Ctl::Ueniegenotypu1: host().ShowWindow(SecondaryWindow::Learning); break;
    // The run switches have no click handler.
    default: break;
  }
  // clang-format on
}

void WindowActions::ToggleTestMode() {
  // Read before anything changes, so that all the steps below agree on the direction of the
  // switch.
  const bool toTest = !settings_.MazeHidden();
  settings_.SetVisible(Ctl::ArrayModelImage, !toTest);
  const Explanation& words = advisor_.explanation();
  // In test mode the button and the menu item share the same words; on the way back each gets its
  // own caption.
  controls().SetText(Ctl::HideModelButton,
                     words.Words(toTest ? msg::ShowModel : msg::ControlCaption(Ctl::HideModelButton)));
  controls().SetText(Ctl::toggleitem, words.Words(toTest ? msg::ShowModel : msg::ControlCaption(Ctl::toggleitem)));
  for (Ctl c : TestModeHidden) settings_.SetVisible(c, !toTest);
  // Set outright instead of clicked, because Click would toggle them. Leaving test mode checks
  // both, whatever they were before it.
  settings_.SetChecked(Ctl::BlindHolesCheckBox, !toTest);
  settings_.SetChecked(Ctl::ZonesCheckBox, !toTest);
  for (Ctl c : DirectionButtons) settings_.SetVisible(c, toTest);
}

void WindowActions::ExecuteStepByHand() {
  // Cancelled first, so that the request is already given up when the step runs.
  advisor_.program().Cancel();
  run_.ExecuteStep();
}

void WindowActions::StepByHand(int maneuver) {
  advisor_.program().Cancel();
  // On the goal the person is told and no step is made, but a waiting request has been cancelled
  // by then.
  if (S.Robot == S.Goal) {
    host().Notify(msg::RobotOnGoal);
    return;
  }
  // Maneuver codes lie 10 above the direction numbers that Neighbour takes, so code 12 asks for
  // direction 2.
  const Cell next = Neighbour(S.Robot, maneuver - 10);
  // InGrid must come first because it guards the array access. The test uses the robot's own map,
  // not the true maze: an obstacle missing from that map does not stop the step here, and neither
  // does a neighbour outside the grid.
  if (InGrid(next.x, next.y) && S.RobotMap[next.x][next.y] == Obstacle) return;
  // Must be stored before ExecuteStep, which gets no maneuver as an argument.
  S.PendingManeuver = maneuver;
  run_.ExecuteStep();
}

void WindowActions::AnnounceGoalInTestMode() {
  if (!settings_.MazeHidden()) return;  // only a person steering with the maze hidden
  // The path is measured in the true maze from cell (1, 1), not from the robot's present cell.
  // When there is no path, the message carries -1.
  host().Notify(msg::GoalReachedInTestMode(S.StepCount, ShortestPath(S.WorldGrid, Cell{1, 1}, S.Goal).value_or(-1)));
}

void WindowActions::ShowSituationOfColumn(int column) {
  // Grid columns 1 to 32 stand for situations 0 to 31: column 1 draws picture 0 and column 32
  // draws 31. Other columns are ignored.
  if (column >= 1 && column <= 32) painter_.DrawSituationPicture(column - 1);
}

void WindowActions::KeyInField(Ctl field, int& key) {
  switch (field) {
    // The key goes on by reference, so a handler that sets it to 0 discards it for the caller too.
    case Ctl::ObstacleAmmountEdit: maze_.ObstacleCountKey(key); break;
    case Ctl::XDestinationEdit: maze_.GoalXKey(key); break;
    case Ctl::YDestinationEdit: maze_.GoalYKey(key); break;
    default: break;
  }
}

void WindowActions::LeaveField(Ctl field) {
  switch (field) {
    case Ctl::ObstacleAmmountEdit: maze_.ObstacleCountLeft(); break;
    case Ctl::XDestinationEdit: maze_.GoalXLeft(); break;
    case Ctl::YDestinationEdit: maze_.GoalYLeft(); break;
    default: break;
  }
}

void WindowActions::SaveMazePicture() {
  // The name is fixed, so a later export uses the same file name again.
  canvas().SavePicture(Ctl::ArrayModelImage, "bludisko.bmp");
  host().FileWritten("bludisko.bmp");
}

void WindowActions::SaveProgressGraph() {
  canvas().SavePicture(Ctl::ProgressGraphImage, "graf.bmp");
  host().FileWritten("graf.bmp");
}

}  // namespace tobrik
