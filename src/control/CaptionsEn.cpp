// The English captions of the control table, by control identifier. A control whose caption is no
// text (a picture, a grid, a number) has none here and keeps the table's.
#include <array>
#include <utility>

#include "control/Words.h"

namespace tobrik {

namespace {
// Supplies the English caption of a control on request, from text fixed at compile time. The pairs
// below are the part to edit; a table indexed by the numeric value of the identifier is built from
// them, and the lookup function reads only that table. Registration hands the function to the
// catalogue registry under the English language code, so nothing English is found through the
// registry before it has run. The order of the pairs has no effect on the result. Several captions
// appear twice, once for a button and once for its menu item, such as "Load maze", and a rewording
// has to change both.
constexpr std::pair<Ctl, std::string_view> Captions[] = {
    {Ctl::StepCounterAxisLabel, "Step no."},
    {Ctl::SuggestStep, "Suggest next step"},
    {Ctl::ExplanationMemo, "Explanation module"},
    {Ctl::ExecuteStepButton, "Execute suggested step"},
    {Ctl::SimulateRadioButton, "In the model"},
    {Ctl::RealityRadioButton, "In reality"},
    {Ctl::AutoStepCheckBox, "Step automatically"},
    {Ctl::SpeedInfoLabel, "Speed"},
    {Ctl::InitializeButton, "Initialize"},
    {Ctl::GroupBox1, "Robot state"},
    {Ctl::DistanceInfoLabel, "Distance to goal:"},
    {Ctl::MinStepsInfoLabel, "Minimum steps to goal:"},
    {Ctl::CodeInfoLabel, "Code"},
    {Ctl::InitializeGenotypeButton, "Initialize genotype"},
    {Ctl::LoadGenotypeButton, "Load genotype"},
    {Ctl::GenerateGenotypeButton, "Generate genotype"},
    {Ctl::GenotypeModifyInfoLabel, "Genotype modified"},
    {Ctl::ModifyAmmountLabel, "0 times"},
    {Ctl::PrimaryMethodGroup, "Basic movement algorithm"},
    {Ctl::PrimaryMethod0, "Monte Carlo - drunkard's walk"},
    {Ctl::PrimaryMethod1, "Knowledge of the \"genotype\" type"},
    {Ctl::PrimaryMethod2, "Movement along the gradient"},
    {Ctl::PrimaryMethod3, "Choice of temporary goals"},
    {Ctl::PrimaryMethod4, "Own program"},
    {Ctl::BlindHolesCheckBox, "Dead-end corridor detection"},
    {Ctl::ZonesCheckBox, "Blind zone detection"},
    {Ctl::RecoveryGroup, "Recovery from cycling"},
    {Ctl::RecoveryMethod0, "Do not use"},
    {Ctl::RecoveryMethod1, "Gene rotation"},
    {Ctl::RecoveryMethod2, "Random gene modification"},
    {Ctl::RecoveryMethod3, "Choice of a temporary goal"},
    {Ctl::MetricsMethodGroup, "Metric for the temporary goal"},
    {Ctl::Metrics1, "As close to the robot as possible"},
    {Ctl::Metrics2, "As close to the goal as possible"},
    {Ctl::Metrics3, "Midway between robot and goal"},
    {Ctl::Metrics4, "At random"},
    {Ctl::GenerateModelButton, "Generate new model"},
    {Ctl::ObstacleAmmountInfoLabel, "obstacle count"},
    {Ctl::XDestinationPosInfoLabel, "Goal X position"},
    {Ctl::YDestinationPosInfoLabel, "Goal Y position"},
    {Ctl::HideModelButton, "Hide model"},
    {Ctl::LoadArrayModelButton, "Load maze"},
    {Ctl::SaveArrayModelButton, "Save maze"},
    {Ctl::SaveAsImageButton, "Save as picture"},
    {Ctl::TestArrayModel, "Test maze"},
    {Ctl::SuggestNextStepRandomButton, "Drunkard"},
    {Ctl::SuggestNextStepGeneticButton, "Genetic"},
    {Ctl::SuggestNextStepGradientButton, "Gradient"},
    {Ctl::SuggestNextStepTemporaryButton, "Temporary goals"},
    {Ctl::SuggestNextStepProgramButton, "Own program"},
    {Ctl::Button1, "xxx"},
    {Ctl::Sbor1, "File"},
    {Ctl::Inicializcia1, "Initialize"},
    {Ctl::Ulobeh1, "Save run…"},
    {Ctl::Otvorbeh1, "Open run…"},
    {Ctl::Overbeh1, "Verify run"},
    {Ctl::UlokrokyakoCSV1, "Save steps as CSV…"},
    {Ctl::Portrobota1, "Robot port…"},
    {Ctl::JazykLanguage1, "Jazyk / Language"},
    {Ctl::Koniec1, "Exit"},
    {Ctl::Bludisko1, "Maze"},
    {Ctl::Nahrajbludisko1, "Load maze"},
    {Ctl::Ulobludisko1, "Save maze"},
    {Ctl::Ulobludiskoakoobrzok1, "Save maze as picture"},
    {Ctl::Otestujbludisko1, "Test maze"},
    {Ctl::Genotyp1, "Genotype"},
    {Ctl::Nahrajgenotyp1, "Load genotype"},
    {Ctl::Ulogenotyp1, "Save genotype"},
    {Ctl::Inicializujgenotyp1, "Initialize genotype"},
    {Ctl::Generujnhodngenotyp1, "Generate random genotype"},
    {Ctl::Ueniegenotypu1, "Genotype learning…"},
    {Ctl::Vbermetdy1, "Method"},
    {Ctl::polozka1, "Movement method"},
    {Ctl::Nhodnpohybopilec1, "Random movement (drunkard)"},
    {Ctl::Znalostitypugenotyp1, "Knowledge of the genotype type"},
    {Ctl::Pohybvsmeregradientu1, "Movement along the gradient"},
    {Ctl::Vobadoasnchcieov1, "Choice of temporary goals"},
    {Ctl::Vlastnprogram1, "Own program"},
    {Ctl::Nastavenieprogramu1, "Program settings…"},
    {Ctl::Zotaveniesazozacyklenia1, "Recovery from cycling"},
    {Ctl::Nepouva1, "Do not use"},
    {Ctl::Rotciagnov1, "Gene rotation"},
    {Ctl::Nhodnmodifikciagnov1, "Random gene modification"},
    {Ctl::Vobadoasnhociea1, "Choice of a temporary goal"},
    {Ctl::Metrikapredoasncie1, "Metric for the temporary goal"},
    {Ctl::Vzdialenoskrobotovi1, "Distance to the robot"},
    {Ctl::Vzdialenoskcieu1, "Distance to the goal"},
    {Ctl::Sumavzdialenostkrobotoviakcieu1, "Sum of the distances to the robot and to the goal"},
    {Ctl::Nhodnebezmetriky1, "At random (no metric)"},
    {Ctl::toggleitem, "Hide model (testing by a person)"},
    {Ctl::Porovnaniemetd1, "Method comparison"},
    {Ctl::Npoveda1, "Help"},
    {Ctl::Ovldanie1, "Help"},
    {Ctl::Popispolokbludiska1, "Maze cell legend"},
    {Ctl::Oprograme1, "About"},
};

// By identifier, built once from the list above.
constexpr std::array<std::string_view, ControlCount> ByControl = [] {
  // The braces value-initialize the array, so every slot starts as an empty view. A control with
  // no pair above keeps that empty view, which is how a missing caption is represented.
  std::array<std::string_view, ControlCount> table{};
  // Each pair goes to the slot numbered by its identifier, so Ctl::GroupBox1 puts "Robot state" at
  // its own enumerator value. If an identifier were listed twice, the later pair would silently
  // replace the earlier one. The loop runs during compilation, where an index of ControlCount or
  // more is not a constant expression, so such an identifier stops the build instead of writing
  // past the array.
  for (const auto& [control, caption] : Captions) table[static_cast<size_t>(control)] = caption;
  return table;
}();

// Takes one array access, with no search through the pairs. The returned view points into a string
// literal, which lives as long as the program, so a caller may keep it without copying.
std::string_view EnglishCaption(Ctl control) {
  // The cast to an unsigned type would turn a negative value into a very large one, so the single
  // upper bound check below covers both ends of the range.
  const auto i = static_cast<size_t>(control);
  // An identifier outside the table gives the same empty view as a control without a pair, so a
  // caller cannot tell the two cases apart.
  return i < ByControl.size() ? ByControl[i] : std::string_view();
}
}  // namespace

// EnglishCaption is local to its unnamed namespace, so other source files can reach it only
// through the pointer passed here.
void RegisterCaptionsEn(CatalogueRegistry& registry) { registry.AddCaptions(English, &EnglishCaption); }

}  // namespace tobrik
