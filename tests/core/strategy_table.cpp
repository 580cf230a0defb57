// A method is its strategy file and its rows: the strategy table's row and the control table's radio
// button, menu item and hidden button. What lists the methods elsewhere follows the table, and the
// documents that name them by hand are checked against it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Fixture.h"
#include "advisor/Strategies.h"
#include "console/Batch.h"
#include "world/WindowLayout.h"

namespace tobrik::test {
namespace {

std::vector<std::string> BatchNames() {
  std::vector<std::string> names;
  for (const Strategy& s : Strategies()) names.emplace_back(s.batchName);
  return names;
}

std::string Range() { return "0.." + std::to_string(Strategies().size() - 1); }

TEST(StrategyTable, EveryMethodHasItsRowsInTheControlTable) {
  // The radio buttons of the method group, in the order of the methods' numbers: the window reads
  // the method as the position of the selected one.
  const auto radios = RadioGroupOf(Ctl::PrimaryMethod0);
  ASSERT_EQ(radios.size(), Strategies().size());
  EXPECT_EQ(WindowLayout().Methods(), static_cast<int>(Strategies().size()));
  for (size_t i = 0; i < Strategies().size(); ++i) {
    const Strategy& s = Strategies()[i];
    EXPECT_EQ(s.method, static_cast<int>(i)) << s.batchName;
    EXPECT_EQ(StrategyOf(s.method), &s) << s.batchName;
    EXPECT_EQ(s.radioButton, radios[i]) << s.batchName;
    EXPECT_EQ(Info(s.radioButton).parent, Ctl::PrimaryMethodGroup) << s.batchName;
    EXPECT_EQ(Info(s.menuItem).kind, Kind::MenuItem) << s.batchName;
    EXPECT_EQ(Info(s.menuItem).parent, Ctl::polozka1) << s.batchName;
    EXPECT_EQ(Info(s.hiddenButton).kind, Kind::Button) << s.batchName;
    EXPECT_FALSE(Info(s.hiddenButton).visible) << s.batchName;
    for (size_t j = 0; j < i; ++j) EXPECT_STRNE(s.batchName, Strategies()[j].batchName);
  }
}

TEST(StrategyTable, TheBatchUsageNamesEveryMethod) {
  std::istringstream usage(batch::UsageText());
  std::string line;
  while (std::getline(usage, line) && line.find("METÓDA ") == std::string::npos) {
  }
  ASSERT_FALSE(line.empty()) << "no line of methods";
  std::istringstream words(line.substr(line.find("METÓDA ") + std::string("METÓDA ").size()));
  std::vector<std::string> names;
  for (std::string word; words >> word && word != "(alebo";)
    if (word != "|") names.push_back(word);
  EXPECT_EQ(names, BatchNames()) << line;
  EXPECT_NE(line.find("(alebo " + Range() + ")"), std::string::npos) << line;
  for (const std::string& name : names) EXPECT_TRUE(batch::ParseConfig(name + "/none/robot/on")) << name;
}

// The manual pages of tobrik-cli, English and Slovak, list the methods of --config by hand: as the
// table names them.
TEST(StrategyTable, TheManualPagesNameEveryMethod) {
  struct Page {
    const char* path;
    std::string head, orWords;
  };
  for (const Page& manual : {Page{TOBRIK_MANUAL, "Method", "(or "}, Page{TOBRIK_MANUAL_SK, "Metóda", "(alebo "}}) {
    SCOPED_TRACE(manual.path);
    std::istringstream page(Slurp(manual.path));
    std::string line;
    while (std::getline(page, line) && line.rfind(".BI \\-\\-config ", 0) != 0) {
    }
    while (std::getline(page, line) && line != manual.head) {
    }
    ASSERT_EQ(line, manual.head) << "no list of methods under --config in " << manual.path;
    std::vector<std::string> names;
    while (std::getline(page, line) && line.rfind(".B", 0) == 0) {
      std::istringstream words(line);
      std::string macro, name;
      words >> macro >> name;
      names.push_back(name);
    }
    EXPECT_EQ(names, BatchNames());
    EXPECT_EQ(line.rfind(manual.orWords + Range() + ")", 0), 0u) << line;
  }
}

}  // namespace
}  // namespace tobrik::test
