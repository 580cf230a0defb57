// The values of tobrik-cli's options that the other programs take as well, read one way everywhere.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "world/Messages.h"

namespace tobrik {

// A seed of the random generator: decimal digits only, 0..4294967295, as the batch (--batch --seed)
// takes it; the window (tobrik --seed) takes the same seeds. Anything else (a plus, a negative number, an
// exponent, a hexadecimal prefix, a number too large) is none.
std::optional<uint32_t> ParseSeed(std::string_view text);

// The character between the whole and the fractional part of a real number: exactly one character,
// in UTF-8, that shows as a sign of its own. None for a control character (a tab, a new line, NUL),
// a blank, an invisible format character, or anything that is not one valid character: the
// console's output is read by lines and tabs, and a number must stay one word.
std::optional<char32_t> ParseDecimalSeparator(std::string_view text);

// ---- the options of --batch and --learn ----
// An option that cannot be taken, with its words in the language of the command.
class OptionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
// The error of an option refused for `fault` (msg::OptionFault), worded in `language`.
OptionError RefusedOption(std::string_view language, OptionFault fault, const std::string& text = {},
                          const std::string& detail = {}, int number = 0);
// The text as a whole number low..high; otherwise an OptionError naming the option and the range.
long long WholeNumber(const std::string& option, std::string_view text, long long low, long long high,
                      std::string_view language);
// Splits at every separator; empty parts are kept.
std::vector<std::string_view> Split(std::string_view text, char separator);

}  // namespace tobrik
