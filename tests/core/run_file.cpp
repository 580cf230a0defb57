// The run file: a run saved and opened in a fresh console answers every query as the console that
// saved it and goes on exactly as it would have; files that are no valid run are refused and leave
// the run untouched; the generator's state can be taken and set again.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
// GCC 12 warns, wrongly, of an uninitialized std::function inside std::regex when it optimizes with
// the sanitizers; the regular expressions below only spoil files for the refusals.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <regex>
#include <sstream>

#include "Fixture.h"
#include "console/Console.h"
#include "execution/RunFile.h"

namespace tobrik::test {
namespace {

namespace fs = std::filesystem;

TEST(RandomGeneratorState, SetAgainTheDrawsRepeat) {
  Randomizer r;
  r.Seed(12345);
  for (int i = 0; i < 7; ++i) r.Random(100);
  const uint32_t state = r.State();
  std::vector<int> first, again;
  for (int i = 0; i < 20; ++i) first.push_back(r.Random(1000));
  ASSERT_TRUE(r.SetState(state));
  for (int i = 0; i < 20; ++i) again.push_back(r.Random(1000));
  EXPECT_EQ(first, again);
  // A state the generator can never hold is refused, and the generator keeps its own.
  const uint32_t now = r.State();
  EXPECT_FALSE(r.SetState(0));
  EXPECT_FALSE(r.SetState(2147483647u));
  EXPECT_EQ(r.State(), now);
}

// A console whose printed lines a test reads.
class Cli {
 public:
  explicit Cli(uint32_t seed) : console_(TOBRIK_PICTURES, seed, out_) {
    console_.core().format.SetSeparator(U'.');
    console_.Start();
  }
  // Runs the lines and answers what they printed.
  std::string Run(const std::string& lines) {
    out_.str({});
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);) console_.Execute(line);
    return out_.str();
  }
  Console& console() { return console_; }

 private:
  std::ostringstream out_;
  Console console_;
};

// Everything a saved run must answer as it did.
std::string Queries(int lastStep) {
  std::string q = "state\nmemo\nlog\nmap robot\nmap world\ngenotype\n";
  for (int step : {0, 1, lastStep / 2, lastStep})
    q += "view " + std::to_string(step) + "\nstate\nmemo\nlog\nmap robot\ngenotype\n";
  return q + "view live\n";
}

class Folder : public ::testing::Test {
 protected:
  void SetUp() override {
    // A parameterized test's name holds a '/'.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    dir_ = (fs::temp_directory_path() / ("tobrik-run-" + name)).string();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  std::string dir_;
};

struct RunCase {
  const char* name;
  std::string run;   // the run up to its save (after a maze of 20 obstacles generated with seed 7)
  std::string more;  // how it goes on after the save
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class SavedRun : public Folder, public ::testing::WithParamInterface<RunCase> {};

// Saved in one console, opened in a fresh one started with another seed: every query answers the
// same, and the run goes on in both alike, the random draws included.
TEST_P(SavedRun, OpensInAFreshConsoleAndGoesOnAlike) {
  const RunCase& c = GetParam();
  const std::string file = Path("run.tobrik");
  Cli saver(7);
  saver.Run("click GenerateModelButton\n" + c.run);
  const int steps = saver.console().core().S.StepCount;
  ASSERT_GT(steps, 1);
  const std::string before = saver.Run(Queries(steps));
  ASSERT_EQ(saver.Run("dialog " + file + "\nclick Ulobeh1\n"), "saved: " + file + "\n");

  Cli opener(99);
  opener.Run("click GenerateModelButton\nclick PrimaryMethod0\nclick SuggestStep\nclick ExecuteStepButton\n");
  ASSERT_EQ(opener.Run("dialog " + file + "\nclick Otvorbeh1\n"), "opened: run\n");
  EXPECT_EQ(opener.Run(Queries(steps)), before);

  const std::string goesOn = saver.Run(c.more + Queries(steps));
  EXPECT_EQ(opener.Run(c.more + Queries(steps)), goesOn);
  // The run with what followed its opening is one run: it verifies.
  EXPECT_EQ(opener.Run("click Overbeh1\n").rfind("notice: Beh sa zopakoval zhodne", 0), 0u);
}

const std::string Auto = "click AutoStepCheckBox\nclick SuggestStep\nadvance 30\nclick AutoStepCheckBox\n";
const std::string GoOn = "click AutoStepCheckBox\nclick SuggestStep\nadvance 100000\n";

INSTANTIATE_TEST_SUITE_P(
    Runs, SavedRun,
    ::testing::Values(RunCase{"RandomWalk", "click PrimaryMethod0\n" + Auto, GoOn},
                      RunCase{"GenotypeWithRandomGenes", "click PrimaryMethod1\nclick RecoveryMethod2\n" + Auto, GoOn},
                      RunCase{"Gradient", "click PrimaryMethod2\n" + Auto, GoOn},
                      RunCase{"TemporaryGoals", "click PrimaryMethod3\nclick Metrics4\n" + Auto, GoOn},
                      // By hand: the steps, a wall drawn into the maze and a detector changed between them.
                      RunCase{"ByHandWithEdits",
                              "click PrimaryMethod2\nclick SuggestStep\nclick ExecuteStepButton\nmouse left 190 100\n"
                              "click ZonesCheckBox\nclick SuggestStep\nclick ExecuteStepButton\nclick SuggestStep\n",
                              "click ExecuteStepButton\nclick SuggestStep\nclick ExecuteStepButton\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- refused files ----------------------------------------------------------------------------------

struct BadFile {
  const char* name;
  std::function<std::string(const std::string& good)> spoil;
  RunFileFault fault;
};

void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

// The text with the first match of pattern replaced.
std::string Replaced(const std::string& text, const std::string& pattern, const std::string& by) {
  return std::regex_replace(text, std::regex(pattern), by, std::regex_constants::format_first_only);
}

class RefusedFile : public Folder, public ::testing::WithParamInterface<BadFile> {};

// A bad file opened in the middle of a run: refused with a notice naming the file and its fault, and
// the run goes on exactly as a twin run where nothing was tried, to an end that verifies.
TEST_P(RefusedFile, LeavesTheRunAsItWas) {
  const BadFile& c = GetParam();
  const std::string good = Path("good.tobrik"), bad = Path("bad.tobrik");
  const std::string run = "click GenerateModelButton\nclick PrimaryMethod1\n" + Auto;
  Cli saver(7);
  saver.Run(run + "dialog " + good + "\nclick Ulobeh1\n");
  std::ofstream(bad, std::ios::binary) << c.spoil(Slurp(good));

  Cli tried(7), twin(7);
  twin.Run(run);
  tried.Run(run);
  const std::string q = Queries(twin.console().core().S.StepCount);
  const std::string before = twin.Run(q);
  const std::string refusal = tried.Run("dialog " + bad + "\nclick Otvorbeh1\n");
  const auto& notices = tried.console().form().Notices;
  ASSERT_FALSE(notices.empty());
  EXPECT_EQ(notices.back().id, MessageId::RunFileRefused);
  EXPECT_EQ(notices.back().text, bad);
  EXPECT_EQ(static_cast<RunFileFault>(notices.back().Int(0)), c.fault) << refusal;
  EXPECT_NE(refusal.find("\"" + bad + "\""), std::string::npos);
  EXPECT_EQ(tried.Run(q), before);
  EXPECT_EQ(tried.Run(GoOn + "log\nstate\n"), twin.Run(GoOn + "log\nstate\n"));
  EXPECT_EQ(tried.Run("click Overbeh1\n"), twin.Run("click Overbeh1\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFile,
    ::testing::Values(
        BadFile{"Truncated", [](const std::string& g) { return g.substr(0, g.size() * 2 / 3); }, RunFileFault::NotJson},
        BadFile{"NotJson", [](const std::string&) { return std::string("Tobrik beh\n"); }, RunFileFault::NotJson},
        BadFile{"NumberBeyondDouble",
                [](const std::string& g) { return Replaced(g, "\"random\":\\d+", "\"random\":6.4e4279785"); },
                RunFileFault::NotJson},
        BadFile{"AnotherJson", [](const std::string&) { return std::string("{\"format\": \"tobrik-maze\"}"); },
                RunFileFault::NotARunFile},
        BadFile{"NewerFormat",
                [](const std::string& g) { return Replaced(g, "\"formatVersion\": 1", "\"formatVersion\": 2"); },
                RunFileFault::NewerFormat},
        BadFile{"StepsBeyondTheLimit",
                [](const std::string& g) {
                  std::string steps;
                  for (size_t i = 0; i < MaxRunSteps + 1; ++i) steps += i ? ",{}" : "{}";
                  return Replaced(g, "\"steps\": \\[", "\"steps\": [" + steps + ",");
                },
                RunFileFault::TooMany},
        BadFile{"HeadingOutOfRange",
                [](const std::string& g) { return Replaced(g, "(\\{\"fields\":\\[\\[\\d+,\\d+\\],)\\d", "$017"); },
                RunFileFault::OutOfRange},
        BadFile{"UnknownMessage", [](const std::string& g) { return Replaced(g, "\"HeadingSentence\"", "\"Hello\""); },
                RunFileFault::OutOfRange},
        BadFile{"GeneratorStateZero",
                [](const std::string& g) { return Replaced(g, "\"random\":\\d+", "\"random\":0"); },
                RunFileFault::OutOfRange},
        BadFile{"MissingEnd", [](const std::string& g) { return Replaced(g, "\"end\":", "\"ending\":"); },
                RunFileFault::Missing},
        BadFile{
            "TooDeep",
            [](const std::string& g) { return Replaced(g, "\"answers\": \\[", "\"answers\": [[[[[[[[[[[]]]]]]]]]],"); },
            RunFileFault::NotARunFile}),
    [](const auto& info) { return std::string(info.param.name); });

// "Ulož kroky ako CSV…": a heading, then one row per step from step 0, each with the step, its cell,
// heading, situation as the log shows it, maneuver, distance, genes rewritten and explanation.
TEST_F(Folder, StepsAsCsvOneRowPerStep) {
  const std::string csv = Path("steps.csv");
  Cli cli(7);
  cli.Run("click GenerateModelButton\nclick PrimaryMethod1\nclick RecoveryMethod2\n" + Auto);
  const Core& core = cli.console().core();
  ASSERT_EQ(cli.Run("dialog " + csv + "\nclick UlokrokyakoCSV1\n"), "saved: " + csv + "\n");
  std::istringstream in(Slurp(csv));
  std::vector<std::string> rows;
  for (std::string row; std::getline(in, row);) rows.push_back(row);
  ASSERT_EQ(rows.size(), static_cast<size_t>(core.S.StepCount) + 2);
  EXPECT_EQ(rows[0], "krok,pozícia,smer,situácia,manéver,vzdialenosť,prepísané gény,vysvetlenie\r");
  const StepView& last = core.history.Steps().back();
  const std::string cells = std::to_string(last.fields.StepCount) + ",\"" + CellText(last.fields.Robot) + "\"," +
                            std::to_string(last.fields.Heading) + "," +
                            LogRowText(last.fields.StepCount, last.row, core.format).cells[2].value_or("") + "," +
                            std::to_string(last.fields.PendingManeuver) + "," +
                            DistanceText(last.fields.Robot, last.fields.Goal, core.format) + "," +
                            std::to_string(last.fields.GeneModificationCount) + ",";
  EXPECT_EQ(rows.back().substr(0, cells.size()), cells);
  EXPECT_NE(rows.back().find(SlovakWords(last.memo->back())), std::string::npos);
}

// Written, read and written again: the same text, so a file opened and saved again stays as it was.
TEST(RunFileText, ReadsBackToTheSameText) {
  Cli cli(7);
  cli.Run("click GenerateModelButton\nclick PrimaryMethod3\n" + Auto);
  const std::string text = WriteRunFile(cli.console().core().CurrentRun());
  EXPECT_EQ(WriteRunFile(ReadRunFile(text)), text);
}

// A suggestion after the last step carried out counts its situation (and may rewrite a gene) without
// writing the genotype table: the file keeps the table as it was shown, and the run opens showing it.
TEST_F(Folder, GenotypeTableBehindTheGenotypeOpensAsItWasShown) {
  Cli saver(7);
  saver.Run(
      "click GenerateModelButton\nclick PrimaryMethod1\nclick SuggestStep\nclick ExecuteStepButton\n"
      "click SuggestStep\n");
  const Knowledge& knowledge = saver.console().core().knowledge;
  ASSERT_NE(knowledge.TableStats(), saver.console().core().S.GeneStats);
  const std::string shown = saver.Run("genotype\n");
  const std::string file = Path("run.tobrik");
  saver.Run("dialog " + file + "\nclick Ulobeh1\n");
  std::ifstream in(file);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_NE(text.find("\"table\""), std::string::npos);

  Cli opener(99);
  ASSERT_EQ(opener.Run("dialog " + file + "\nclick Otvorbeh1\n"), "opened: run\n");
  EXPECT_EQ(opener.Run("genotype\n"), shown);
  EXPECT_EQ(opener.Run("click Overbeh1\n").rfind("notice: Beh sa zopakoval zhodne", 0), 0u);
  // A table that does not match the run does not verify.
  RunRecord tampered = ReadRunFile(text);
  tampered.end.table->stats[0] += 1;
  EXPECT_EQ(opener.console().core().Verify(tampered), msg::RunDiffers(-1, "table"));

  // A file without the table (written before it was kept) opens with the table showing the genotype.
  RunRecord old = ReadRunFile(text);
  old.end.table.reset();
  const std::string oldFile = Path("old.tobrik");
  std::ofstream(oldFile) << WriteRunFile(old);
  ASSERT_EQ(opener.Run("dialog " + oldFile + "\nclick Otvorbeh1\n"), "opened: run\n");
  EXPECT_EQ(opener.console().core().knowledge.TableStats(), old.end.stats);
}

// A start whose goal field holds no integer (the program never writes one; a hand can): the reset
// fails as it does in the program, and the verification still ends with its verdict.
TEST_F(Folder, StartWithAGoalFieldWithoutAnIntegerVerifies) {
  Cli saver(7);
  saver.Run("click GenerateModelButton\nclick SuggestStep\nclick ExecuteStepButton\n");
  const std::string file = Path("run.tobrik");
  saver.Run("dialog " + file + "\nclick Ulobeh1\n");
  RunRecord record = ReadRunFile(Slurp(file));
  record.start.settings.fields[1] = "11$";
  Cli opener(7);
  EXPECT_EQ(opener.console().core().Verify(record).id, MessageId::RunDiffers);
}

// Whether a text says that it is a run file: the marker at the top level, wherever it stands and
// whatever follows it.
struct Claim {
  const char* name;
  std::string text;
  bool claims;
};

void PrintTo(const Claim& c, std::ostream* os) { *os << c.name; }

class RunFileClaim : public ::testing::TestWithParam<Claim> {};

TEST_P(RunFileClaim, OnlyTheTopLevelMarkerCounts) { EXPECT_EQ(ClaimsToBeRunFile(GetParam().text), GetParam().claims); }

INSTANTIATE_TEST_SUITE_P(
    Texts, RunFileClaim,
    ::testing::Values(Claim{"Written", R"({"format": "tobrik-run", "formatVersion": 1})", true},
                      Claim{"MarkerLast", R"( {"steps": [[{"format": 1}]], "x": {"a": null}, "format": "tobrik-run"})",
                            true},
                      Claim{"CutAfterTheMarker", R"({"format":"tobrik-run","formatVersion": 1, "start": {"wor)", true},
                      Claim{"CutBeforeTheMarker", R"({"formatVersion": 1, "start": {"wor)", false},
                      Claim{"AnotherFormat", R"({"format": "tobrik-maze", "x": "tobrik-run"})", false},
                      Claim{"MarkerNested", R"({"start": {"format": "tobrik-run"}})", false},
                      Claim{"MarkerAsAKey", R"({"tobrik-run": "format"})", false},
                      Claim{"Array", R"([{"format": "tobrik-run"}])", false},
                      Claim{"DeeperThanARunFile", R"({"a": [[[[[[[[[["x"]]]]]]]]]], "format": "tobrik-run"})", false},
                      Claim{"MazeFile", "bludisk 1\r\nXCiel 11 YCiel 11 ", false}, Claim{"Empty", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tobrik::test
