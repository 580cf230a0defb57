// tobrik-cli's batch comparison and learning experiment in the language chosen: their help and the
// errors of their options, the Slovak words as they have always been; and the file dialogs the core
// opens, titled and filtered in the program's language.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Fixture.h"
#include "advisor/Strategies.h"
#include "console/Batch.h"
#include "console/Learning.h"
#include "knowledge/Genotype.h"
#include "views/StepPicture.h"

namespace tobrik::test {
namespace {

// The first letter with a Slovak diacritic in a text (UTF-8); empty if none.
std::string SlovakLetterIn(const std::string& text) {
  // The letters are tried in the order of this list, so the result is the first listed letter that
  // occurs, not the leftmost one: "voľba dávky" gives "á", though "ľ" stands before it. Comparing
  // bytes is enough, because a UTF-8 letter cannot match in the middle of another.
  for (const char* letter : {"á", "ä", "č", "ď", "é", "í", "ĺ", "ľ", "ň", "ó", "ô", "ŕ", "š", "ť", "ú",
                             "ý", "ž", "Á", "Č", "Ď", "É", "Í", "Ľ", "Ň", "Ó", "Š", "Ť", "Ú", "Ý", "Ž"})
    if (text.find(letter) != std::string::npos) return letter;
  return {};
}

// ---- the errors of the options ------------------------------------------------------------------

enum class Command { Batch, Learn };

// One row is one refused command line, run once in each language. Both texts hold the complete
// message, without the "error: " in front and the newline behind, since the test compares whole
// lines.
struct RefusedOption {
  // Becomes the end of the test's name, so it must be unique in the table and made of letters,
  // digits or underscores.
  const char* name;
  Command command;
  std::vector<std::string> args;  // "DIR/" stands for a folder of genotype files
  const char* slovak;             // the error line's words
  const char* english;
};

// Found by GoogleTest through the argument's namespace, so it has to stay beside the struct; a
// failure then shows the case's name instead of its raw bytes.
void PrintTo(const RefusedOption& option, std::ostream* os) { *os << option.name; }

// The genotype files are written once for the whole suite and are only read by the cases.
class OptionErrors : public ::testing::TestWithParam<RefusedOption> {
 protected:
  static void SetUpTestSuite() {
    // The process id keeps test processes that run side by side apart; with a common folder, the
    // first to finish would delete the files of the others.
    folder_ = std::filesystem::temp_directory_path() / ("tobrik-option-errors-" + std::to_string(getpid()));
    // Has to come before the files: an ofstream does not create a missing folder, and it would
    // fail without a word.
    std::filesystem::create_directories(folder_);
    // Three genes, the number the expected message names. The temporary stream closes at the end
    // of the statement, so the file is complete before a test reads it.
    std::ofstream(folder_ / "short.pop") << "1 5 1\n";
    // A whole genotype with one number too many, so the refusal concerns what follows the 32 genes
    // and not the genes themselves.
    std::ofstream(folder_ / "long.pop") << GenotypeText(learn::DefaultGenes()) << " 4\n";
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(folder_); }

  // The error line of the command with the option, in a language; the exit status must be 2.
  static std::string ErrorLine(const RefusedOption& option, std::string_view language) {
    std::vector<std::string> args;
    // Taken by value, because the parameter's own strings are const and the placeholder is
    // replaced in the copy.
    for (std::string arg : option.args) {
      // Three characters are replaced, not four, so the slash stays: "DIR/short.pop" becomes the
      // folder, a slash and "short.pop", and a bare "DIR/" becomes the folder with a slash at its
      // end.
      if (const size_t at = arg.find("DIR/"); at != std::string::npos) arg.replace(at, 3, folder_.string());
      args.push_back(arg);
    }
    std::ostringstream out, err;
    const int status = option.command == Command::Batch ? batch::RunBatch(args, out, err, language)
                                                        : learn::RunLearning(args, out, err, language);
    // A wrong status is recorded but does not stop the helper, so the caller still compares the
    // line and a failure shows both.
    EXPECT_EQ(status, 2) << err.str();
    // A refused command must leave its normal output empty; the message belongs to the error
    // stream alone.
    EXPECT_EQ(out.str(), "");
    std::string line = err.str();
    const std::string folder = folder_.string() + "/";
    // Turns the real folder back into the placeholder, so the table needs no path of this machine.
    // The slash is part of the searched text because the replacement brings its own. The loop ends
    // because "DIR/" does not contain the folder's path, so each turn leaves one occurrence fewer.
    for (size_t at; (at = line.find(folder)) != std::string::npos;) line.replace(at, folder.size(), "DIR/");
    return line;
  }
  static std::filesystem::path folder_;
};
// Static, as the suite's set-up and the static helper use it without a test object; it is an empty
// path until SetUpTestSuite fills it.
std::filesystem::path OptionErrors::folder_;

TEST_P(OptionErrors, AreWordedInTheLanguageChosen) {
  const RefusedOption& option = GetParam();
  // Equality with the whole text also refuses a second line, such as a usage hint, or a missing
  // newline.
  EXPECT_EQ(ErrorLine(option, Slovak), "error: " + std::string(option.slovak) + "\n");
  const std::string english = ErrorLine(option, English);
  EXPECT_EQ(english, "error: " + std::string(option.english) + "\n");
  // Guards the table as well: a Slovak word left in both the program's English text and the
  // expected one would pass the comparison above, but its diacritic is found here.
  EXPECT_EQ(SlovakLetterIn(english), "") << english;
}

// The values sit at the edges of what is accepted. 4294967296 is one more than the largest
// unsigned 32-bit number, and in "10,120" the 10 is fine, so the message must name only the 120. A
// configuration ending in "on" is reported by its full name, with "detectors-on".
INSTANTIATE_TEST_SUITE_P(
    BatchAndLearning, OptionErrors,
    ::testing::Values(
        RefusedOption{
            "BatchValueMissing", Command::Batch, {"--mazes"}, "--mazes potrebuje hodnotu", "--mazes needs a value"},
        RefusedOption{"BatchNotAWholeNumber",
                      Command::Batch,
                      {"--mazes", "x"},
                      "--mazes potrebuje celé číslo 1..100000, nie 'x'",
                      "--mazes needs an integer 1..100000, not 'x'"},
        RefusedOption{"BatchObstaclesOutOfRange",
                      Command::Batch,
                      {"--obstacles", "10,120"},
                      "--obstacles potrebuje celé číslo 0..119, nie '120'",
                      "--obstacles needs an integer 0..119, not '120'"},
        RefusedOption{"BatchSeedOutOfRange",
                      Command::Batch,
                      {"--seed", "4294967296"},
                      "--seed potrebuje celé číslo 0..4294967295, nie '4294967296'",
                      "--seed needs an integer 0..4294967295, not '4294967296'"},
        RefusedOption{"BatchConfig",
                      Command::Batch,
                      {"--config", "genotype"},
                      "--config potrebuje METÓDA/ZOTAVENIE/METRIKA/DETEKTORY, nie 'genotype'",
                      "--config needs METHOD/RECOVERY/METRIC/DETECTORS, not 'genotype'"},
        RefusedOption{"BatchGoalNotAPair",
                      Command::Batch,
                      {"--goal", "3"},
                      "--goal potrebuje X,Y, nie '3'",
                      "--goal needs X,Y, not '3'"},
        RefusedOption{"BatchGoalOnStart",
                      Command::Batch,
                      {"--goal", "1,1"},
                      "--goal nemôže byť štartové políčko robota 1,1",
                      "--goal cannot be the robot's starting cell 1,1"},
        RefusedOption{"BatchUnknownOption",
                      Command::Batch,
                      {"--frobnicate"},
                      "neznáma voľba dávky --frobnicate",
                      "unknown batch option --frobnicate"},
        RefusedOption{"BatchProgramMissing",
                      Command::Batch,
                      {"--config", "program/none/robot/on"},
                      "konfigurácia program/none/robot/detectors-on potrebuje program: --program 'PRÍKAZOVÝ RIADOK'",
                      "the configuration program/none/robot/detectors-on needs a program: --program 'COMMAND LINE'"},
        RefusedOption{"BatchProgramUnclosedQuote",
                      Command::Batch,
                      {"--config", "program/none/robot/on", "--program", "'x"},
                      "konfigurácia program/none/robot/detectors-on potrebuje program: --program 'PRÍKAZOVÝ RIADOK' "
                      "(nie ''x')",
                      "the configuration program/none/robot/detectors-on needs a program: --program 'COMMAND LINE' "
                      "(not ''x')"},
        RefusedOption{
            "LearnValueMissing", Command::Learn, {"--seed"}, "--seed potrebuje hodnotu", "--seed needs a value"},
        RefusedOption{"LearnNotAWholeNumber",
                      Command::Learn,
                      {"--passes", "0"},
                      "--passes potrebuje celé číslo 1..1000, nie '0'",
                      "--passes needs an integer 1..1000, not '0'"},
        RefusedOption{"LearnNoObstacles",
                      Command::Learn,
                      {"--obstacles", "10,0"},
                      "--obstacles: bez prekážok je len jedno bludisko, nemôže byť tréningové aj testovacie",
                      "--obstacles: without obstacles there is only one maze, it cannot be both a training and a test "
                      "maze"},
        RefusedOption{"LearnRecovery",
                      Command::Learn,
                      {"--recovery", "temporary"},
                      "--recovery potrebuje rotation | random, nie 'temporary'",
                      "--recovery needs rotation | random, not 'temporary'"},
        RefusedOption{"LearnGoalOnStart",
                      Command::Learn,
                      {"--goal", "1,1"},
                      "--goal nemôže byť štartové políčko robota 1,1",
                      "--goal cannot be the robot's starting cell 1,1"},
        RefusedOption{"LearnUnknownOption",
                      Command::Learn,
                      {"--frobnicate"},
                      "neznáma voľba učenia --frobnicate",
                      "unknown learning option --frobnicate"},
        RefusedOption{"LearnGenotypeShort",
                      Command::Learn,
                      {"--start-genotype", "DIR/short.pop"},
                      "--start-genotype: súbor \"DIR/short.pop\" obsahuje len 3 gény z 32",
                      "--start-genotype: the file \"DIR/short.pop\" holds only 3 genes of 32"},
        RefusedOption{"LearnGenotypeLong",
                      Command::Learn,
                      {"--start-genotype", "DIR/long.pop"},
                      "--start-genotype: súbor \"DIR/long.pop\" obsahuje po 32 génoch ešte niečo ďalšie",
                      "--start-genotype: the file \"DIR/long.pop\" holds something more after its 32 genes"},
        // A file that "Nahraj genotyp" refuses: the refusal in the program's own words.
        RefusedOption{"LearnGenotypeFolder",
                      Command::Learn,
                      {"--start-genotype", "DIR/"},
                      "--start-genotype: \"DIR/\" je priečinok, nie súbor, genotyp nebol nahraný.",
                      "--start-genotype: \"DIR/\" is a folder, not a file; the genotype was not loaded."}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the help -----------------------------------------------------------------------------------

TEST(CommandHelp, TheBatchAndTheLearningExplainThemselvesInEnglish) {
  const std::string batchHelp = batch::UsageText(English);
  const std::string learnHelp = learn::UsageText(English);
  for (const std::string& help : {batchHelp, learnHelp}) {
    EXPECT_EQ(SlovakLetterIn(help), "") << help;
    EXPECT_NE(help.find("Options:\n"), std::string::npos) << help;
  }
  // Searching backwards from position 0 can match only at the very start, so this is a test for a
  // prefix: 0 if the help begins with the line, npos otherwise.
  EXPECT_EQ(batchHelp.rfind("Usage: tobrik-cli --batch [OPTIONS]\n", 0), 0u) << batchHelp;
  EXPECT_EQ(learnHelp.rfind("Usage: tobrik-cli --learn [OPTIONS]\n", 0), 0u) << learnHelp;
  // The lines of a configuration's parts: the same choices and numbers as in Slovak, under English labels.
  std::string methods;
  // Joined from the strategies themselves, so a newly added one must appear in the help without a
  // change here. The separator is left out before the first name only.
  for (const Strategy& s : Strategies()) methods += (methods.empty() ? "" : " | ") + std::string(s.batchName);
  // The spaces are part of the expectation: two before the label, and padding that brings the
  // choices into one column with those of DETECTORS.
  EXPECT_NE(batchHelp.find("  METHOD     " + methods), std::string::npos) << batchHelp;
  EXPECT_NE(batchHelp.find("  DETECTORS  detectors-on | detectors-off\n"), std::string::npos) << batchHelp;
  EXPECT_NE(batchHelp.find("(or 0..3)\n"), std::string::npos) << batchHelp;
  EXPECT_NE(batchHelp.find("default: random/none/robot/detectors-on,\n"), std::string::npos) << batchHelp;
  // Slovak stays the language of the help without a choice, and of a language without catalogues.
  EXPECT_EQ(batch::UsageText().rfind("Použitie: tobrik-cli --batch [VOĽBY]\n", 0), 0u);
  // "xx" stands for a language the program does not have; the whole help must equal the Slovak
  // one, not just its first line.
  EXPECT_EQ(batch::UsageText("xx"), batch::UsageText(Slovak));
  EXPECT_EQ(learn::UsageText().rfind("Použitie: tobrik-cli --learn [VOĽBY]\n", 0), 0u);
  std::ostringstream out, err;
  // Asking for help is a success: status 0 and the text on the normal output, where a refused
  // option gives 2 and leaves that output empty.
  EXPECT_EQ(learn::RunLearning({"--help"}, out, err, English), 0);
  EXPECT_EQ(out.str(), learnHelp);
}

// ---- a step looked at again ----------------------------------------------------------------------

TEST(StepTexts, TheModificationCountIsWordedInTheLanguageItIsShownIn) {
  Program p;
  p.core.Click(Ctl::SuggestStep);
  // Set by hand between suggesting and executing, so the executed step enters the history with the
  // count 3 and no maze has to be found that really causes three modifications.
  p.S().GeneModificationCount = 3;
  p.core.Click(Ctl::ExecuteStepButton);
  // Stops the test here, since back() of an empty history is undefined.
  ASSERT_FALSE(p.core.history.Steps().empty());
  // Made once and then worded twice: the language is chosen when the words are asked for, so a
  // step already in the history follows a later change of language.
  const StepTexts texts = TextsOf(p.core.history.Steps().back(), p.core.format);
  EXPECT_EQ(Words(texts.modifications, Slovak), "3 krát");
  EXPECT_EQ(Words(texts.modifications, English), "3 times");
}

// ---- the file dialogs of the core ---------------------------------------------------------------

struct DialogCase {
  // The control whose click opens the dialog; its name also names the test case.
  Ctl item;
  const char* slovakTitle;
  const char* slovakFilter;
  const char* englishTitle;
  const char* englishFilter;
  // Written without a dot, and one for both languages, because only the words of a dialog are
  // translated.
  const char* extension;
};

void PrintTo(const DialogCase& c, std::ostream* os) { *os << Info(c.item).name; }

// Holds nothing: each case builds its own Program, so neither the language nor the recorded
// requests carry over to the next.
class CoreFileDialogs : public ::testing::TestWithParam<DialogCase> {};

TEST_P(CoreFileDialogs, AreTitledAndFilteredInTheProgramsLanguage) {
  const DialogCase& c = GetParam();
  Program p;
  p.core.Click(c.item);  // no answer queued: the dialog is cancelled
  // Switched between two clicks in the same Program, so a title fixed at the start or at the first
  // opening would still be Slovak in the second request.
  p.core.SetLanguage(English);
  p.core.Click(c.item);
  // Must hold before the two requests are indexed. It also shows that cancelling the first dialog
  // does not keep the second from opening.
  ASSERT_EQ(p.form.DialogRequests.size(), 2u);
  const FileDialogRequest& slovak = p.form.DialogRequests[0];
  const FileDialogRequest& english = p.form.DialogRequests[1];
  EXPECT_EQ(slovak.title, c.slovakTitle);
  EXPECT_EQ(slovak.filter, c.slovakFilter);
  EXPECT_EQ(english.title, c.englishTitle);
  EXPECT_EQ(english.filter, c.englishFilter);
  EXPECT_EQ(slovak.defaultExtension, c.extension);
  EXPECT_EQ(english.defaultExtension, c.extension);
}

// A filter is pairs of label and pattern, all parted by "|". The labels change with the language
// while the patterns stay the same. Saving and loading share these constants, so both dialogs of a
// kind must offer the same filter.
constexpr const char* MazeSk = "Súbory bludiska (*.blu)|*.blu|Všetky súbory (*.*)|*.*";
constexpr const char* MazeEn = "Maze files (*.blu)|*.blu|All files (*.*)|*.*";
constexpr const char* GenotypeSk = "Súbory populácie (*.pop)|*.pop|Všetky súbory (*.*)|*.*";
constexpr const char* GenotypeEn = "Population files (*.pop)|*.pop|All files (*.*)|*.*";
constexpr const char* RunSk = "Beh Tobrika (*.tobrik)|*.tobrik|Všetky súbory (*.*)|*.*";
constexpr const char* RunEn = "Tobrik runs (*.tobrik)|*.tobrik|All files (*.*)|*.*";

// The name of the control serves as the name of the case, so a control can stand in the table only
// once.
INSTANTIATE_TEST_SUITE_P(
    EveryDialog, CoreFileDialogs,
    ::testing::Values(DialogCase{Ctl::SaveArrayModelButton, "Uložiť bludisko", MazeSk, "Save maze", MazeEn, "blu"},
                      DialogCase{Ctl::LoadArrayModelButton, "Nahrať bludisko", MazeSk, "Load maze", MazeEn, "blu"},
                      DialogCase{Ctl::Nahrajgenotyp1, "Nahrať genotyp", GenotypeSk, "Load genotype", GenotypeEn, "pop"},
                      DialogCase{Ctl::Ulogenotyp1, "Uložiť genotyp", GenotypeSk, "Save genotype", GenotypeEn, "pop"},
                      DialogCase{Ctl::Ulobeh1, "Uložiť beh", RunSk, "Save run", RunEn, "tobrik"},
                      DialogCase{Ctl::Otvorbeh1, "Otvoriť beh", RunSk, "Open run", RunEn, "tobrik"},
                      DialogCase{Ctl::UlokrokyakoCSV1, "Uložiť kroky ako CSV",
                                 "Súbory CSV (*.csv)|*.csv|Všetky súbory (*.*)|*.*", "Save steps as CSV",
                                 "CSV files (*.csv)|*.csv|All files (*.*)|*.*", "csv"}),
    [](const auto& info) { return std::string(Info(info.param.item).name); });

}  // namespace
}  // namespace tobrik::test
