// The values of tobrik-cli's options: a seed read as the batch reads its own, a decimal separator
// that is one visible character.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "console/Batch.h"
#include "console/Options.h"

namespace tobrik::test {
namespace {

// tobrik-cli --seed takes exactly the seeds tobrik-cli --batch --seed takes, each as the same number
// (the value the console gave it before: std::stoul's for every text both accept).
TEST(ConsoleOptions, SeedIsReadAsTheBatchReadsIt) {
  struct Case {
    const char* text;
    std::optional<uint32_t> seed;
  };
  for (const Case& c :
       {Case{"0", 0u}, Case{"1", 1u}, Case{"007", 7u}, Case{"4294967295", 4294967295u}, Case{"-1", std::nullopt},
        Case{"1e3", std::nullopt}, Case{"0x10", std::nullopt}, Case{"4294967296", std::nullopt},
        Case{"18446744073709551615", std::nullopt}, Case{"7abc", std::nullopt}, Case{" 7", std::nullopt},
        Case{"", std::nullopt}, Case{"１", std::nullopt}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseSeed(c.text), c.seed);
    std::ostringstream out, err;
    EXPECT_EQ(batch::RunBatch({"--seed", c.text, "--help"}, out, err) == 0, c.seed.has_value()) << err.str();
    if (c.seed) {
      EXPECT_EQ(*c.seed, static_cast<uint32_t>(std::stoul(c.text)));
    }
  }
}

TEST(ConsoleOptions, DecimalSeparatorIsOneVisibleCharacter) {
  struct Case {
    std::string text;
    std::optional<char32_t> separator;
  };
  for (const Case& c : {Case{".", U'.'}, Case{",", U','}, Case{"·", U'·'}, Case{"٫", U'٫'}, Case{"𝄞", U'𝄞'},
                        Case{"\t", std::nullopt}, Case{"\n", std::nullopt}, Case{std::string(1, '\0'), std::nullopt},
                        Case{" ", std::nullopt}, Case{"\xC2\xA0", std::nullopt},  // no-break space
                        Case{"\xE2\x80\x8B", std::nullopt},                       // zero-width space
                        Case{"", std::nullopt}, Case{",.", std::nullopt}, Case{"\xF0\x9D\x84", std::nullopt},
                        Case{"\xC3", std::nullopt}, Case{"\xFF", std::nullopt}}) {
    SCOPED_TRACE(::testing::PrintToString(c.text));
    EXPECT_EQ(ParseDecimalSeparator(c.text), c.separator);
  }
}

}  // namespace
}  // namespace tobrik::test
