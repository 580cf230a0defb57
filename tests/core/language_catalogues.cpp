// The catalogues of the languages: every message and every caption of the control table has its
// English words, and no Slovak stays in them; the catalogue is chosen by the language's code.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "Fixture.h"
#include "robotlink/Commands.h"

namespace tobrik::test {
namespace {

// The letters with Slovak diacritics, in UTF-8.
constexpr std::string_view SlovakLetters[] = {"á", "ä", "č", "ď", "é", "í", "ĺ", "ľ", "ň", "ó", "ô", "ŕ",
                                              "š", "ť", "ú", "ý", "ž", "Á", "Ä", "Č", "Ď", "É", "Í", "Ĺ",
                                              "Ľ", "Ň", "Ó", "Ô", "Ŕ", "Š", "Ť", "Ú", "Ý", "Ž"};
// Frequent Slovak words that need no diacritics, as whole words.
constexpr std::string_view SlovakWordsWithoutMarks[] = {" je ",       " sa ",     " nie ", " alebo ", " krok ",
                                                        " bludisko ", " robota ", " po ",  " na "};

// The Slovak left in a text: its first letter with a Slovak diacritic or a Slovak word; empty if none.
std::string SlovakIn(const std::string& text) {
  for (const std::string_view letter : SlovakLetters)
    if (text.find(letter) != std::string::npos) return std::string(letter);
  const std::string spaced = " " + text + " ";
  for (const std::string_view word : SlovakWordsWithoutMarks)
    if (spaced.find(word) != std::string::npos) return std::string(word);
  return {};
}

bool HasLetters(std::string_view text) {
  for (const char c : text)
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (static_cast<unsigned char>(c) & 0x80)) return true;
  return false;
}

// Each identifier with arguments that reach every kind of its words: the first argument runs through
// the small numbers that choose a direction, a kind of file, a stop or a fault; the rest are a cell and
// a distance, or numbers.
std::vector<Message> Representatives(MessageId id) {
  std::vector<Message> messages;
  for (int first = -1; first <= 15; ++first) {
    messages.push_back(Message{id, {first, Cell{3, 4}, DistanceValue{1.5f}}, "x.blu", "line"});
    messages.push_back(Message{id, {first, 1, 8192}, "x.pop", "steps[5]"});
    messages.push_back(Message{id, {first, 2, 0}, "", ""});
  }
  return messages;
}

TEST(Languages, SlovakAndEnglishAreRegisteredAndAnUnknownCodeSpeaksSlovak) {
  const std::vector<std::string> languages = Languages();
  EXPECT_NE(std::find(languages.begin(), languages.end(), "sk"), languages.end());
  EXPECT_NE(std::find(languages.begin(), languages.end(), "en"), languages.end());
  EXPECT_TRUE(KnownLanguage(English));
  EXPECT_FALSE(KnownLanguage("xx"));
  EXPECT_EQ(Words(msg::RobotReachedGoal, "xx"), "Robot dorazil do cieľa.");
  EXPECT_EQ(Words(msg::RobotReachedGoal, English), "The robot has reached the goal.");
  EXPECT_EQ(Words(msg::RobotReachedGoal, Slovak), SlovakWords(msg::RobotReachedGoal));
}

// Every language registered but Slovak: its words for every message and caption. English also must
// hold no Slovak; another language may share letters with Slovak.
std::vector<std::string> OtherLanguages() {
  std::vector<std::string> languages;
  for (const CatalogueRegistry::Entry& entry : Catalogues().Entries())
    if (entry.language != Slovak) languages.push_back(entry.language);
  return languages;
}

TEST(Languages, EveryLanguageHasBothCatalogues) {
  for (const CatalogueRegistry::Entry& entry : Catalogues().Entries()) {
    SCOPED_TRACE(entry.language);
    EXPECT_NE(entry.words, nullptr) << "no Messages file";
    EXPECT_NE(entry.link, nullptr) << "no Messages file";
    EXPECT_NE(entry.help, nullptr) << "no Messages file";
    EXPECT_NE(entry.captions, nullptr) << "no Captions file";
    EXPECT_TRUE(KnownLanguage(entry.language));
  }
}

TEST(Languages, EveryMessageHasWordsInEveryLanguageAndNoSlovakInEnglish) {
  ASSERT_FALSE(OtherLanguages().empty());
  for (const std::string& language : OtherLanguages()) {
    for (int i = 0; i < MessageIdCount; ++i) {
      for (const Message& message : Representatives(static_cast<MessageId>(i))) {
        const std::string slovak = Words(message, Slovak);
        const std::string words = Words(message, language);
        SCOPED_TRACE(language + " " + std::to_string(i) + " " + std::to_string(message.Int(0)) + ": " + slovak);
        // Words where the Slovak has words (a heading outside 1..4 has none in either language).
        EXPECT_EQ(words.empty(), slovak.empty()) << words;
        EXPECT_EQ(words.find('\n'), std::string::npos) << words;
        if (!SlovakIn(slovak).empty()) {
          EXPECT_NE(words, slovak);
        }
        if (language == English) {
          EXPECT_EQ(SlovakIn(words), "") << words;
        }
      }
    }
  }
}

TEST(Languages, EveryCaptionOfTheControlTableHasWordsInEveryLanguageAndNoSlovakInEnglish) {
  for (const std::string& language : OtherLanguages()) {
    const CatalogueRegistry::Entry* entry = Catalogues().Find(language);
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->captions, nullptr);
    for (int i = 0; i < ControlCount; ++i) {
      const Ctl control = static_cast<Ctl>(i);
      const ControlInfo& info = Info(control);
      SCOPED_TRACE(language + " " + std::string(info.name) + ": " + std::string(info.caption));
      const std::string_view caption = entry->captions(control);
      // A caption with words needs words of the language; a number or nothing stays as the table has it.
      if (HasLetters(info.caption)) {
        EXPECT_FALSE(caption.empty());
        if (language == English) {
          EXPECT_EQ(SlovakIn(std::string(caption)), "") << caption;
        }
      } else {
        EXPECT_EQ(CaptionOf(control, language), info.caption);
      }
      EXPECT_EQ(CaptionOf(control, Slovak), info.caption);
    }
  }
}

// English sentences whose words depend on their numbers.
struct EnglishCase {
  const char* name;
  Message message;
  const char* words;
};

class EnglishWording : public ::testing::TestWithParam<EnglishCase> {};

TEST_P(EnglishWording, NumbersTakeTheirPlacesAndPlurals) {
  DecimalFormat comma;
  comma.SetSeparator(U',');
  EXPECT_EQ(Words(GetParam().message, English, comma), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, EnglishWording,
    ::testing::Values(
        EnglishCase{"after_one_step", msg::GoalReachedInTestMode(1, -1), "Goal reached after 1 step."},
        EnglishCase{"after_many_steps", msg::GoalReachedInTestMode(34, 1),
                    "Goal reached after 34 steps; the shortest path has 1 step."},
        EnglishCase{"one_gene", msg::GenotypeFileShort("a.pop", 1),
                    "The file \"a.pop\" holds only 1 gene of 32: the gene of situation 0 was loaded, the others "
                    "stayed unchanged."},
        EnglishCase{"three_genes", msg::GenotypeFileShort("a.pop", 3),
                    "The file \"a.pop\" holds only 3 genes of 32: the genes of situations 0 to 2 were loaded, the "
                    "others stayed unchanged."},
        EnglishCase{"one_time", msg::ModificationCount(1), "1 time"},
        EnglishCase{"no_times", msg::ModificationCount(0), "0 times"},
        EnglishCase{"distance_with_the_separator",
                    Message{MessageId::BestDirectionToGoal, {1, DistanceValue{13.4536f}}},
                    "It would be best to move north; the distance would then drop to 13,46"},
        EnglishCase{"maneuver_of_the_catalogue", Message{MessageId::UseKnowledge, {107}},
                    "Based on the knowledge base, maneuver no. 107 - turn left, step forward, turn right and step "
                    "forward seems suitable"},
        EnglishCase{"command_awaited", msg::NoReplyFromRobot(CommandRightForward, 2),
                    "The robot did not answer the command h (turn right and step forward) even after 2 s; automatic "
                    "stepping has stopped. Restart the robot, press \"Initialize\" and start the run again."},
        EnglishCase{"long_reply", Message{MessageId::UnexpectedReply, {}, std::string(20, '\x55')},
                    "The robot sent an unexpected reply 55 55 55 55 55 55 55 55 … (20 bytes in all); its real "
                    "position may not match the map."},
        EnglishCase{"caption_of_a_control", msg::ControlCaption(Ctl::toggleitem), "Hide model (testing by a person)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Languages, TheRobotLineSpeaksTheLanguageItIsGiven) {
  LinkStatus status;
  status.Sent('f', 0);
  status.Received("\xEE", true);
  EXPECT_EQ(FormatLinkStatus(status, "ttyS0", SerialState::Open, 0, LinkWordsOf(English)),
            "Robot: port ttyS0 open · sent f (step forward) · reply EE (step forward done)");
  EXPECT_EQ(FormatLinkStatus(status, "ttyS0", SerialState::Open, 0, LinkWordsOf(Slovak)),
            "Robot: port ttyS0 otvorený · odoslané f (krok vpred) · odpoveď EE (krok vpred vykonaný)");
  EXPECT_EQ(FormatLinkStatus(status, "", SerialState::Closed, 0, LinkWordsOf(English)),
            "Robot: no robot, commands are sent nowhere");
}

}  // namespace
}  // namespace tobrik::test
