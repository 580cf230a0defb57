// The explanation and the notices as messages: the catalogue gives every identifier its words, on one
// line, with its arguments in place; the core holds the explanation itself, so the step record keeps
// what the core explained, whatever else the memo shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Fixture.h"
#include "robotlink/Commands.h"

namespace tobrik::test {
namespace {

TEST(Catalogue, EveryMessageHasSlovakWordsOnOneLine) {
  // Each identifier with arguments of every kind at once: a direction or number, a cell, a distance.
  for (int i = 0; i < MessageIdCount; ++i) {
    const Message message{static_cast<MessageId>(i), {2, Cell{3, 4}, DistanceValue{1.5f}}, "x"};
    const std::string words = SlovakWords(message);
    SCOPED_TRACE(i);
    EXPECT_FALSE(words.empty());
    // The memo shows one line per message; the replay joins them with line breaks.
    EXPECT_EQ(words.find('\n'), std::string::npos) << words;
  }
}

// Messages whose words are composed from their arguments.
struct Worded {
  const char* name;
  Message message;
  const char* words;
};

class CatalogueWords : public ::testing::TestWithParam<Worded> {};

TEST_P(CatalogueWords, ArgumentsStandWhereTheWordsNeedThem) {
  EXPECT_EQ(SlovakWords(GetParam().message, DecimalFormat{}), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, CatalogueWords,
    ::testing::Values(
        Worded{"maneuver_of_the_catalogue", Message{MessageId::UseKnowledge, {107}},
               "Na základe bázy znalostí sa ukazuje vhodné použiť manéver č.107 - otočenie doľava, krok vpred, "
               "otočenie doprava a krok vpred"},
        Worded{"maneuver_beyond_the_catalogue", Message{MessageId::UseKnowledge, {100}},
               "Na základe bázy znalostí sa ukazuje vhodné použiť manéver č.100 - _out of code_ no such a movement"},
        Worded{"distance_to_a_temporary_goal",
               Message{MessageId::BestDirectionToTemporaryGoal, {4, Cell{2, 9}, DistanceValue{3.1623f}}},
               "Najlepšie by bolo dostať sa na západ, vzdialenosť (do dočasného cieľa 2,9) by tak klesla na 3.17"},
        Worded{"heading_out_of_range", Message{MessageId::HeadingSentence, {5}}, ""},
        Worded{"one_step_without_a_path", msg::GoalReachedInTestMode(1, -1), "Cieľ dosiahnutý po 1 kroku."},
        Worded{"reply_not_awaited", msg::NoReplyFromRobot(CommandRightForward, 2),
               "Robot neodpovedal na príkaz h (otočenie vpravo a krok vpred) ani po 2 s, automatické krokovanie sa "
               "zastavilo. Reštartujte robota, stlačte \"Inicializácia\" a začnite beh znova."},
        Worded{"long_reply", Message{MessageId::UnexpectedReply, {}, std::string(20, '\x55')},
               "Robot poslal neočakávanú odpoveď 55 55 55 55 55 55 55 55 … (spolu 20 bajtov), jeho skutočná poloha "
               "nemusí zodpovedať mape."},
        Worded{"maze_cut_in_its_header", msg::MazeFileIncomplete("a.blu", -1, ReadStop::Cut, 8192),
               "Súbor \"a.blu\" nie je úplné bludisko: čítanie sa zastavilo po 8192 bajtoch v hlavičke, bludisko "
               "nebolo nahrané."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Explanation, TheStepRecordKeepsWhatTheCoreExplainedNotWhatTheMemoShows) {
  Program p(1);
  p.core.Click(Ctl::SuggestStep);
  const std::vector<std::string> explained = p.form.Memo();
  ASSERT_EQ(WordsOf(p.core.explanation.Lines()), explained);
  // A line the core never wrote, in the memo only: the step record does not see it.
  p.form.MemoAdd("riadok mimo vysvetlenia");
  p.core.Click(Ctl::ExecuteStepButton);
  ASSERT_EQ(p.S().StepCount, 1);
  EXPECT_EQ(WordsOf(*p.core.history.Find(1)->memo), explained);
  // Nor does the reset of the run, which keeps the explanation as it stands.
  p.form.MemoAdd("riadok mimo vysvetlenia");
  p.core.Click(Ctl::InitializeButton);
  EXPECT_EQ(WordsOf(*p.core.history.Find(0)->memo), WordsOf(p.core.explanation.Lines()));
  EXPECT_EQ(WordsOf(p.core.explanation.Lines()), std::vector<std::string>{"Navrhovaný krok bol vykonaný"});
}

}  // namespace
}  // namespace tobrik::test
