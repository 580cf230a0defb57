// What the window's controls and menu items do: clicks, the method selection, the human test mode,
// the secondary windows, help and picture export.
#include "control/WindowActions.h"

#include <string>

#include "advisor/Advisor.h"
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
void ReadSelection(Controls& form, std::span<const Ctl> group, int firstValue, int32_t& field) {
  for (size_t i = 0; i < group.size(); ++i)
    if (form.Checked(group[i])) field = firstValue + static_cast<int>(i);
}
}  // namespace

void WindowActions::ReadPrimaryMethod() {
  ReadSelection(controls(), RadioGroupOf(Ctl::PrimaryMethod0), 0, S.PrimaryMethod);
}
void WindowActions::ReadRecoveryMethod() {
  ReadSelection(controls(), RadioGroupOf(Ctl::RecoveryMethod0), 0, S.RecoveryMethod);
}
void WindowActions::ReadMetrics() { ReadSelection(controls(), RadioGroupOf(Ctl::Metrics1), 1, S.Metrics); }

void WindowActions::PrimaryMethodClick(int value) {
  ReadPrimaryMethod();
  const Strategy* strategy = StrategyOf(value);
  if (!strategy) return;
  // The method groups that the method uses show; the others hide.
  switch (strategy->recovery) {
    case RecoveryChoice::Hidden:
      controls().SetVisible(Ctl::RecoveryGroup, false);
      controls().SetVisible(Ctl::MetricsMethodGroup, strategy->metrics);
      break;
    case RecoveryChoice::Any:
      controls().SetVisible(Ctl::RecoveryGroup, true);
      controls().SetVisible(Ctl::RecoveryMethod1, true);
      controls().SetVisible(Ctl::RecoveryMethod2, true);
      controls().SetVisible(Ctl::MetricsMethodGroup, strategy->metrics);
      break;
    case RecoveryChoice::TemporaryGoalOnly:
      controls().SetVisible(Ctl::RecoveryGroup, true);
      controls().SetVisible(Ctl::MetricsMethodGroup, strategy->metrics);
      controls().SetVisible(Ctl::RecoveryMethod1, false);
      controls().SetVisible(Ctl::RecoveryMethod2, false);
      SelectRadioButton(Ctl::RecoveryMethod3);
      break;
  }
}

void WindowActions::RecoveryMethodClick(int value) {
  ReadRecoveryMethod();
  controls().SetVisible(Ctl::MetricsMethodGroup, value == 3);
}

void WindowActions::MetricsClick(int) { ReadMetrics(); }

void WindowActions::SelectRadioButton(Ctl c) {
  if (controls().Checked(c)) return;
  Click(c);
}

void WindowActions::Click(Ctl c) {
  const ControlInfo& info = Info(c);
  if (info.kind == Kind::Radio) {
    for (Ctl other : RadioGroupOf(c)) controls().SetChecked(other, other == c);
  } else if (info.kind == Kind::Check) {
    controls().SetChecked(c, !controls().Checked(c));
    return;  // the check boxes have no click handler
  }
  // A method's radio button, its menu item (which clicks the radio button) and its hidden button.
  for (const Strategy& strategy : Strategies()) {
    if (c == strategy.radioButton) return PrimaryMethodClick(strategy.method);
    if (c == strategy.menuItem) return Click(strategy.radioButton);
    if (c == strategy.hiddenButton) return strategy.suggest(advisor_);
  }
  // clang-format off
  switch (c) {
    // Buttons
    case Ctl::SuggestStep: advisor_.SuggestStepClick(); break;
    case Ctl::ExecuteStepButton: run_.ExecuteStepButtonClick(); break;
    case Ctl::InitializeButton: case Ctl::Inicializcia1: run_.InitializeButtonClick(); break;
    case Ctl::InitializeGenotypeButton: case Ctl::Inicializujgenotyp1: knowledge_.InitializeGenotypeButtonClick(); break;
    case Ctl::LoadGenotypeButton: case Ctl::Nahrajgenotyp1: knowledge_.LoadGenotypeButtonClick(); break;
    case Ctl::Ulogenotyp1: knowledge_.SaveGenotypeButtonClick(); break;
    case Ctl::GenerateGenotypeButton: case Ctl::Generujnhodngenotyp1: knowledge_.GenerateGenotypeButtonClick(); break;
    case Ctl::GenerateModelButton: maze_.GenerateModelButtonClick(); break;
    case Ctl::HideModelButton: HideModelButtonClick(); break;
    case Ctl::toggleitem: toggleitemClick(); break;
    case Ctl::LoadArrayModelButton: case Ctl::Nahrajbludisko1: maze_.LoadArrayModelButtonClick(); break;
    case Ctl::SaveArrayModelButton: case Ctl::Ulobludisko1: maze_.SaveArrayModelButtonClick(); break;
    case Ctl::SaveAsImageButton: case Ctl::Ulobludiskoakoobrzok1: SaveAsImageButtonClick(); break;
    case Ctl::TestArrayModel: case Ctl::Otestujbludisko1: maze_.TestArrayModelClick(); break;
    case Ctl::UpButton: DirectionButtonClick(MoveNorth); break;
    case Ctl::RightButton: DirectionButtonClick(MoveEast); break;
    case Ctl::DownButton: DirectionButtonClick(MoveSouth); break;
    case Ctl::LeftButton: DirectionButtonClick(MoveWest); break;
    case Ctl::Button1: Button1Click(); break;
    case Ctl::ProgressGraphImage: ProgressGraphImageClick(); break;
    // Radio buttons
    case Ctl::RecoveryMethod0: RecoveryMethodClick(0); break;
    case Ctl::RecoveryMethod1: RecoveryMethodClick(1); break;
    case Ctl::RecoveryMethod2: RecoveryMethodClick(2); break;
    case Ctl::RecoveryMethod3: RecoveryMethodClick(3); break;
    case Ctl::Metrics1: MetricsClick(1); break;
    case Ctl::Metrics2: MetricsClick(2); break;
    case Ctl::Metrics3: MetricsClick(3); break;
    case Ctl::Metrics4: MetricsClick(4); break;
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
    case Ctl::Ovldanie1: Ovldanie1Click(); break;
    case Ctl::Popispolokbludiska1: Popispolokbludiska1Click(); break;
    case Ctl::Oprograme1: Oprograme1Click(); break;
    case Ctl::Koniec1: Koniec1Click(); break;
    case Ctl::Porovnaniemetd1: host().ShowWindow(SecondaryWindow::Comparison); break;
    case Ctl::Portrobota1: host().ShowWindow(SecondaryWindow::RobotPort); break;
    // The run switches have no click handler.
    default: break;
  }
  // clang-format on
}

void WindowActions::HideModelButtonClick() {
  const bool toTest = controls().Visible(Ctl::ArrayModelImage);
  controls().SetVisible(Ctl::ArrayModelImage, !toTest);
  controls().SetText(Ctl::HideModelButton, toTest ? "Zobraz model" : "Skry model");
  controls().SetText(Ctl::toggleitem, toTest ? "Zobraz model" : "Skry model (testovanie človekom)");
  for (Ctl c : TestModeHidden) controls().SetVisible(c, !toTest);
  controls().SetChecked(Ctl::BlindHolesCheckBox, !toTest);
  controls().SetChecked(Ctl::ZonesCheckBox, !toTest);
  for (Ctl c : DirectionButtons) controls().SetVisible(c, toTest);
}

void WindowActions::DirectionButtonClick(int maneuver) {
  if (S.Robot == S.Goal) {
    host().Notify(msg::RobotOnGoal);
    return;
  }
  const Cell next = Neighbour(S.Robot, maneuver - 10);
  if (InGrid(next.x, next.y) && S.RobotMap[next.x][next.y] == Obstacle) return;
  S.PendingManeuver = maneuver;
  run_.ExecuteStepButtonClick();
}

void WindowActions::AnnounceGoalInTestMode() {
  if (controls().Visible(Ctl::ArrayModelImage)) return;  // only a person steering with the maze hidden
  host().Notify(msg::GoalReachedInTestMode(S.StepCount, ShortestPath(S.WorldGrid, Cell{1, 1}, S.Goal).value_or(-1)));
}

void WindowActions::Button1Click() { execution_.UpdateRobotStatus(); }

void WindowActions::SaveAsImageButtonClick() {
  canvas().SavePicture(Ctl::ArrayModelImage, "bludisko.bmp");
  host().FileWritten("bludisko.bmp");
}
void WindowActions::ProgressGraphImageClick() {
  canvas().SavePicture(Ctl::ProgressGraphImage, "graf.bmp");
  host().FileWritten("graf.bmp");
}
void WindowActions::Oprograme1Click() { host().ShowWindow(SecondaryWindow::About); }
void WindowActions::Popispolokbludiska1Click() { host().ShowWindow(SecondaryWindow::Legend); }
void WindowActions::Ovldanie1Click() { host().ShowHelp(host().ExecutableFolder() + "/tobrik.hlp"); }
void WindowActions::Koniec1Click() { host().CloseMainWindow(); }

}  // namespace tobrik
