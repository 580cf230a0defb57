// The controls and menu items of the main window as the logic addresses them.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace tobrik {

// The kind column of TOBRIK_CONTROLS is pasted after "Kind::", so a row can only use a spelling
// listed here. In the lookups of Controls.cpp, only Radio changes the result; the other values are
// carried along for whoever reads the table.
enum class Kind {
  Image,
  Label,
  ListView,
  Button,
  Memo,
  // RadioGroupOf gives a group for this kind alone and an empty span for any other. Membership
  // comes from the parent: all Radio rows with one parent exclude each other, so two independent
  // groups need two different parents.
  Radio,
  // Stays out of the radio groups even under a shared parent: BlindHolesCheckBox and ZonesCheckBox
  // lie in PrimaryMethodGroup, but RadioGroupOf(PrimaryMethod0) returns the five PrimaryMethod
  // buttons only.
  Check,
  Track,
  // Serves as a parent, and its left and top are the origin for its children.
  Group,
  Grid,
  Edit,
  ListBox,
  // Covers submenus as well as the entries of the menu bar: polozka1 is a Menu whose parent is the
  // Menu Vbermetdy1, so a walk up the parents may take several steps before it reaches None.
  Menu,
  MenuItem
};

// X(name, kind, parent, left, top, width, height, caption, visible, checked)
// Positions inside a group box are relative to it; a width or height of 0 means the control's natural size.
// Menus and menu items use the parent column for their menu and list in display order.
// The rows of PrimaryMethodGroup (a radio button for each method, then the check boxes), the height of
// the groups in its row and what lies under them follow the number of methods (WindowLayout.h); the
// places written here are those of four methods.
// clang-format off
#define TOBRIK_CONTROLS(X)                                                                                       \
  X(ProgressGraphImage, Image, None, 0, 8, 225, 105, "", true, false)                                            \
  X(StepCounterAxisLabel, Label, None, 136, 120, 0, 0, "Krok číslo", true, false)                                 \
  X(StepCounterLabel, Label, None, 200, 120, 0, 0, "0", true, false)                                              \
  X(LogListView, ListView, None, 0, 136, 225, 169, "", true, false)                                               \
  X(SuggestStep, Button, None, 0, 376, 153, 21, "Navrhni ďalší krok", true, false)                                \
  X(ExplanationMemo, Memo, None, 0, 408, 225, 137, "Vysvetľovací modul", true, false)                             \
  X(ExecuteStepButton, Button, None, 0, 552, 153, 21, "Vykonaj navrhovaný krok", true, false)                     \
  X(SimulateRadioButton, Radio, None, 160, 552, 65, 17, "V modele", true, true)                                   \
  X(RealityRadioButton, Radio, None, 160, 568, 65, 17, "V reále", true, false)                                    \
  X(AutoStepCheckBox, Check, None, 8, 592, 113, 17, "Krokuj automaticky", true, false)                            \
  X(AutoStepSpeedTrack, Track, None, 0, 608, 161, 18, "4999", true, false)                                        \
  X(SpeedInfoLabel, Label, None, 56, 624, 0, 0, "Rýchlosť", true, false)                                          \
  X(ArrayImage, Image, None, 232, 8, 362, 362, "", true, false)                                                   \
  X(RobotImage, Image, None, 160, 624, 32, 32, "", false, false)                                                  \
  X(InitializeButton, Button, None, 232, 376, 75, 21, "Inicializácia", true, false)                               \
  X(GroupBox1, Group, None, 232, 400, 289, 57, "Stav robota", true, false)                                        \
  X(DistanceInfoLabel, Label, GroupBox1, 8, 16, 0, 0, "Vzdialenosť do cieľa:", true, false)                       \
  X(DistanceLabel, Label, GroupBox1, 176, 16, 0, 0, "?", true, false)                                             \
  X(MinStepsInfoLabel, Label, GroupBox1, 8, 32, 0, 0, "Minimálny počet krokov do cieľa:", true, false)            \
  X(MinStepsLabel, Label, GroupBox1, 176, 32, 0, 0, "?", true, false)                                             \
  X(SmallSituationImage, Image, None, 534, 404, 52, 52, "", true, false)                                          \
  X(CodeInfoLabel, Label, None, 536, 456, 0, 0, "Kód", true, false)                                               \
  X(CodeLabel, Label, None, 580, 456, 0, 0, "0", true, false)                                                     \
  X(GenotypeGrid, Grid, None, 232, 472, 729, 65, "", true, false)                                                 \
  X(InitializeGenotypeButton, Button, None, 232, 544, 91, 21, "Inicializuj genotyp", true, false)                 \
  X(LoadGenotypeButton, Button, None, 328, 544, 89, 21, "Nahraj genotyp", true, false)                            \
  X(GenerateGenotypeButton, Button, None, 424, 544, 89, 21, "Generuj genotyp", true, false)                       \
  X(GenotypeModifyInfoLabel, Label, None, 800, 544, 0, 0, "Genotyp bol modifikovaný", true, false)                \
  X(ModifyAmmountLabel, Label, None, 928, 544, 0, 0, "0 krát", true, false)                                       \
  X(PrimaryMethodGroup, Group, None, 232, 568, 169, 121, "Základný algoritmus pohybu", true, false)               \
  X(PrimaryMethod0, Radio, PrimaryMethodGroup, 8, 16, 113, 17, "Monte Carlo - opilec", true, false)               \
  X(PrimaryMethod1, Radio, PrimaryMethodGroup, 8, 32, 153, 17, "Znalosti typu \"genotyp\"", true, true)           \
  X(PrimaryMethod2, Radio, PrimaryMethodGroup, 8, 48, 153, 17, "Pohyb v smere gradientu", true, false)            \
  X(PrimaryMethod3, Radio, PrimaryMethodGroup, 8, 64, 153, 17, "Voľba dočasných cieľov", true, false)             \
  X(PrimaryMethod4, Radio, PrimaryMethodGroup, 8, 80, 153, 17, "Vlastný program", true, false)                    \
  X(BlindHolesCheckBox, Check, PrimaryMethodGroup, 8, 80, 153, 17, "Detekcia slepých chodieb", true, true)        \
  X(ZonesCheckBox, Check, PrimaryMethodGroup, 8, 96, 129, 17, "Detekcia slepých zón", true, true)                 \
  X(RecoveryGroup, Group, None, 408, 568, 185, 121, "Zotavenie sa zo zacyklenia", true, false)                    \
  X(RecoveryMethod0, Radio, RecoveryGroup, 8, 16, 113, 17, "Nepoužívať", true, false)                             \
  X(RecoveryMethod1, Radio, RecoveryGroup, 8, 32, 113, 17, "Rotácia génov", true, true)                           \
  X(RecoveryMethod2, Radio, RecoveryGroup, 8, 48, 153, 17, "Náhodná modifikácia génov", true, false)              \
  X(RecoveryMethod3, Radio, RecoveryGroup, 8, 64, 153, 17, "Voľba dočasného cieľa", true, false)                  \
  X(MetricsMethodGroup, Group, None, 600, 568, 185, 121, "Metrika pre dočasný cieľ", false, false)                \
  X(Metrics1, Radio, MetricsMethodGroup, 8, 16, 145, 17, "Čo najbližšie k robotovi", true, true)                  \
  X(Metrics2, Radio, MetricsMethodGroup, 8, 32, 113, 17, "Čo najbližšie k cieľu", true, false)                    \
  X(Metrics3, Radio, MetricsMethodGroup, 8, 48, 169, 17, "Stred medzi robotom a cieľom", true, false)             \
  X(Metrics4, Radio, MetricsMethodGroup, 8, 64, 113, 17, "Náhodne", true, false)                                  \
  X(ArrayModelImage, Image, None, 600, 8, 362, 362, "", true, false)                                              \
  X(GenerateModelButton, Button, None, 600, 376, 121, 21, "Vygeneruj nový model", true, false)                    \
  X(ObstacleAmmountInfoLabel, Label, None, 728, 380, 0, 0, "počet prekážok", true, false)                         \
  X(ObstacleAmmountEdit, Edit, None, 816, 376, 41, 22, "20", true, false)                                         \
  X(XDestinationPosInfoLabel, Label, None, 728, 404, 0, 0, "X pozícia cieľa", true, false)                        \
  X(XDestinationEdit, Edit, None, 816, 400, 41, 22, "11", true, false)                                            \
  X(YDestinationPosInfoLabel, Label, None, 728, 428, 0, 0, "Y pozícia cieľa", true, false)                        \
  X(YDestinationEdit, Edit, None, 816, 424, 41, 22, "11", true, false)                                            \
  X(HideModelButton, Button, None, 600, 424, 121, 21, "Skry model", true, false)                                  \
  X(LoadArrayModelButton, Button, None, 864, 376, 97, 21, "Nahraj bludisko", true, false)                         \
  X(SaveArrayModelButton, Button, None, 864, 400, 97, 21, "Ulož bludisko", true, false)                           \
  X(SaveAsImageButton, Button, None, 864, 424, 97, 21, "Ulož ako obrázok", true, false)                           \
  X(TestArrayModel, Button, None, 864, 448, 97, 21, "Otestuj bludisko", true, false)                              \
  X(UpButton, Button, None, 760, 112, 48, 48, "", false, false)                                                   \
  X(LeftButton, Button, None, 704, 168, 48, 48, "", false, false)                                                 \
  X(RightButton, Button, None, 816, 168, 48, 48, "", false, false)                                                \
  X(DownButton, Button, None, 760, 224, 48, 48, "", false, false)                                                 \
  X(SuggestNextStepRandomButton, Button, None, 848, 592, 113, 21, "Opilec", false, false)                         \
  X(SuggestNextStepGeneticButton, Button, None, 848, 616, 113, 21, "Geneticky", false, false)                     \
  X(SuggestNextStepGradientButton, Button, None, 848, 640, 113, 21, "Gradientne", false, false)                   \
  X(SuggestNextStepTemporaryButton, Button, None, 848, 664, 113, 21, "Dočasné ciele", false, false)               \
  X(SuggestNextStepProgramButton, Button, None, 848, 712, 113, 21, "Vlastný program", false, false)              \
  X(StringGrid1, Grid, None, 120, 624, 33, 33, "", false, false)                                                  \
  X(Button1, Button, None, 848, 688, 75, 25, "xxx", false, false)                                                 \
  X(ListBox1, ListBox, None, 928, 592, 33, 33, "", false, false)                                                  \
  X(Sbor1, Menu, None, 0, 0, 0, 0, "Súbor", true, false)                                                          \
  X(Inicializcia1, MenuItem, Sbor1, 0, 0, 0, 0, "Inicializácia", true, false)                                     \
  X(Ulobeh1, MenuItem, Sbor1, 0, 0, 0, 0, "Ulož beh…", true, false)                                               \
  X(Otvorbeh1, MenuItem, Sbor1, 0, 0, 0, 0, "Otvor beh…", true, false)                                             \
  X(Overbeh1, MenuItem, Sbor1, 0, 0, 0, 0, "Over beh", true, false)                                                \
  X(UlokrokyakoCSV1, MenuItem, Sbor1, 0, 0, 0, 0, "Ulož kroky ako CSV…", true, false)                              \
  X(Portrobota1, MenuItem, Sbor1, 0, 0, 0, 0, "Port robota…", true, false)                                          \
  X(JazykLanguage1, Menu, Sbor1, 0, 0, 0, 0, "Jazyk / Language", true, false)                                     \
  X(Koniec1, MenuItem, Sbor1, 0, 0, 0, 0, "Koniec", true, false)                                                  \
  X(Bludisko1, Menu, None, 0, 0, 0, 0, "Bludisko", true, false)                                                   \
  X(Nahrajbludisko1, MenuItem, Bludisko1, 0, 0, 0, 0, "Nahraj bludisko", true, false)                             \
  X(Ulobludisko1, MenuItem, Bludisko1, 0, 0, 0, 0, "Ulož bludisko", true, false)                                  \
  X(Ulobludiskoakoobrzok1, MenuItem, Bludisko1, 0, 0, 0, 0, "Ulož bludisko ako obrázok", true, false)             \
  X(Otestujbludisko1, MenuItem, Bludisko1, 0, 0, 0, 0, "Otestuj bludisko", true, false)                           \
  X(Genotyp1, Menu, None, 0, 0, 0, 0, "Genotyp", true, false)                                                     \
  X(Nahrajgenotyp1, MenuItem, Genotyp1, 0, 0, 0, 0, "Nahraj genotyp", true, false)                                \
  X(Ulogenotyp1, MenuItem, Genotyp1, 0, 0, 0, 0, "Ulož genotyp", true, false)                                       \
  X(Inicializujgenotyp1, MenuItem, Genotyp1, 0, 0, 0, 0, "Inicializuj genotyp", true, false)                      \
  X(Generujnhodngenotyp1, MenuItem, Genotyp1, 0, 0, 0, 0, "Generuj náhodný genotyp", true, false)                 \
  X(Ueniegenotypu1, MenuItem, Genotyp1, 0, 0, 0, 0, "Učenie genotypu…", true, false)                             \
  X(Vbermetdy1, Menu, None, 0, 0, 0, 0, "Výber metódy", true, false)                                              \
  X(polozka1, Menu, Vbermetdy1, 0, 0, 0, 0, "Metóda pohybu", true, false)                                         \
  X(Nhodnpohybopilec1, MenuItem, polozka1, 0, 0, 0, 0, "Náhodný pohyb (opilec)", true, false)                     \
  X(Znalostitypugenotyp1, MenuItem, polozka1, 0, 0, 0, 0, "Znalosti typu genotyp", true, false)                   \
  X(Pohybvsmeregradientu1, MenuItem, polozka1, 0, 0, 0, 0, "Pohyb v smere gradientu", true, false)                \
  X(Vobadoasnchcieov1, MenuItem, polozka1, 0, 0, 0, 0, "Voľba dočasných cieľov", true, false)                     \
  X(Vlastnprogram1, MenuItem, polozka1, 0, 0, 0, 0, "Vlastný program", true, false)                                \
  X(Nastavenieprogramu1, MenuItem, Vbermetdy1, 0, 0, 0, 0, "Nastavenie programu…", true, false)                   \
  X(Zotaveniesazozacyklenia1, Menu, Vbermetdy1, 0, 0, 0, 0, "Zotavenie sa zo zacyklenia", true, false)            \
  X(Nepouva1, MenuItem, Zotaveniesazozacyklenia1, 0, 0, 0, 0, "Nepoužívať", true, false)                          \
  X(Rotciagnov1, MenuItem, Zotaveniesazozacyklenia1, 0, 0, 0, 0, "Rotácia génov", true, false)                    \
  X(Nhodnmodifikciagnov1, MenuItem, Zotaveniesazozacyklenia1, 0, 0, 0, 0, "Náhodná modifikácia génov", true, false) \
  X(Vobadoasnhociea1, MenuItem, Zotaveniesazozacyklenia1, 0, 0, 0, 0, "Voľba dočasného cieľa", true, false)       \
  X(Metrikapredoasncie1, Menu, Vbermetdy1, 0, 0, 0, 0, "Metrika pre dočasný cieľ", true, false)                   \
  X(Vzdialenoskrobotovi1, MenuItem, Metrikapredoasncie1, 0, 0, 0, 0, "Vzdialenosť k robotovi", true, false)       \
  X(Vzdialenoskcieu1, MenuItem, Metrikapredoasncie1, 0, 0, 0, 0, "Vzdialenosť k cieľu", true, false)              \
  X(Sumavzdialenostkrobotoviakcieu1, MenuItem, Metrikapredoasncie1, 0, 0, 0, 0, "Suma vzdialeností k robotovi a k cieľu", true, false) \
  X(Nhodnebezmetriky1, MenuItem, Metrikapredoasncie1, 0, 0, 0, 0, "Náhodne (bez metriky)", true, false)           \
  X(toggleitem, MenuItem, Vbermetdy1, 0, 0, 0, 0, "Skry model (testovanie človekom)", true, false)                \
  X(Porovnaniemetd1, MenuItem, Vbermetdy1, 0, 0, 0, 0, "Porovnanie metód", true, false)                             \
  X(Npoveda1, Menu, None, 0, 0, 0, 0, "Nápoveda", true, false)                                                    \
  X(Ovldanie1, MenuItem, Npoveda1, 0, 0, 0, 0, "Ovládanie", true, false)                                          \
  X(Popispolokbludiska1, MenuItem, Npoveda1, 0, 0, 0, 0, "Popis políčok bludiska", true, false)                   \
  X(Oprograme1, MenuItem, Npoveda1, 0, 0, 0, 0, "O programe", true, false)

// clang-format on

enum class Ctl {
// Takes the name from a row and drops the other columns through the "...". Each row thus becomes
// one enumerator whose value is the row's position: ProgressGraphImage is 0, StepCounterAxisLabel
// 1, StepCounterLabel 2. Controls.cpp expands the same rows in the same order into its array, and
// Info relies on that match to index it. Inserting or moving a row renumbers those after it, so
// the numeric values hold only for one state of the table.
#define TOBRIK_ENUM(name, ...) name,
  // Each expansion ends in a comma, so Count can follow directly and gets the number of rows as
  // its value. Count has to stay behind this line, and no enumerator may come before it, or the
  // values would no longer be row positions.
  TOBRIK_CONTROLS(TOBRIK_ENUM)
#undef TOBRIK_ENUM
      Count,
  // Stands for the window itself in the parent column and is not a control: it has no row, so Info
  // must not be called with it. Its value is one past the last row, which is why RadioGroups keeps
  // ControlCount + 1 slots; the run switches are collected in that extra slot. As it equals Count,
  // a switch cannot have a case for both.
  None = Count,
};

// Sizes the array in Controls.cpp, so a new row in TOBRIK_CONTROLS enlarges the enum and the array
// together. Valid indices run from 0 to ControlCount - 1.
constexpr int ControlCount = static_cast<int>(Ctl::Count);

// One row of the table, as the control is when the program starts. TOBRIK_INFO fills the fields by
// position, so their order here must match its braces; exchanging two fields of the same type,
// such as visible and checked, would still compile and swap their values in every row. The table
// is constant: later changes of text, visibility or check state go through the Form.
struct ControlInfo {
  // Equals the row's own position, and lets code that walks the table, such as ControlByName, get
  // back from a row to its Ctl.
  Ctl id;
  // The enumerator's spelling made into a string literal, so the view stays valid for the whole
  // run. Renaming a row changes the text that ControlByName accepts.
  std::string_view name;
  Kind kind;
  // None for a control placed directly in the window. For a Radio it also decides the group, so
  // moving a button into another group box changes which buttons it excludes.
  Ctl parent;
  // DistanceLabel has left 176 and top 16 inside GroupBox1, which is at 232, 400, so in the window
  // it lies at 408, 416. Menus and menu items have 0 in all four.
  int left, top, width, height;
  // Numbers are kept as text too, such as "4999" for AutoStepSpeedTrack or "20" for
  // ObstacleAmmountEdit, so a reader that needs the value has to convert it.
  std::string_view caption;  // caption, text, or the track bar's position
  // The control's own flag, not combined with its parent's: Metrics1 to Metrics4 are true although
  // MetricsMethodGroup, which holds them, is false.
  bool visible;
  // Has a meaning for Radio and Check only and is false in all other rows. Each radio group has
  // exactly one true row, for example RecoveryMethod1 among the recovery buttons. Nothing checks
  // this at compile time, so a change of the default must clear the old row as well as set the new
  // one.
  bool checked;
};

// Indexes the table directly with the value of c and does not check the range, so c must be a real
// control, neither Count nor None. The reference points into the constant table and stays valid
// for the whole run.
const ControlInfo& Info(Ctl c);
// Compares the names one after another, exactly and with case: "Metrics1" is found, "metrics1" is
// not. An unknown or empty name gives nullopt, and so do "None" and "Count", which have no row.
std::optional<Ctl> ControlByName(std::string_view name);

// Hints of the four direction buttons of the human test mode.
std::string_view HintOf(Ctl c);

// Radio buttons that form one group with c (c included), in the order of their values.
// The run switches SimulateRadioButton and RealityRadioButton form a group of their own.
std::span<const Ctl> RadioGroupOf(Ctl c);

// Unlike the controls, the timers have no table behind them. A new one goes before Count, so that
// TimerCount includes it, and also needs its own case in TimerName.
enum class Timer { AutoStepTimer, AutoStepTimerReal, RealTimer, ReleaseTimer, Count };
// 4 with the present timers, whose values run from 0 to 3.
constexpr int TimerCount = static_cast<int>(Timer::Count);
// Gives the enumerator's spelling from a hand-written switch. Count, or a timer without a case
// there, gives an empty view instead of an error.
std::string_view TimerName(Timer t);

}  // namespace tobrik
