/*
 * Turns option texts into checked values for the command line. The two Parse functions return
 * nullopt for a bad value and leave the wording to the caller, while WholeNumber throws an
 * OptionError built by RefusedOption. Numbers must use up the whole text, so trailing characters
 * are refused.
 */
#include "console/Options.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringDecoder>
#include <charconv>
#include <limits>

#include "control/Words.h"

namespace tobrik {

std::optional<uint32_t> ParseSeed(std::string_view text) {
  // The batch's own reading of its whole numbers, so that both options of tobrik-cli agree.
  long long value = 0;
  // Read into a wider type so that 4294967296 is seen as too large instead of wrapping to 0.
  // Parsing "1e3" stops at the "e", so the end check refuses it.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < 0 ||
      value > std::numeric_limits<uint32_t>::max())
    return std::nullopt;
  return static_cast<uint32_t>(value);
}

std::optional<char32_t> ParseDecimalSeparator(std::string_view text) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString decoded = utf8(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
  if (utf8.hasError()) return std::nullopt;
  // Counted in code points, not UTF-16 units: a character that needs a surrogate pair still counts
  // as one. An empty text gives 0 and is refused.
  const QList<uint> characters = decoded.toUcs4();
  if (characters.size() != 1) return std::nullopt;
  const char32_t c = characters.front();
  switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return std::nullopt;
    default: return c;
  }
}

OptionError RefusedOption(std::string_view language, OptionFault fault, const std::string& text,
                          const std::string& detail, int number) {
  return OptionError(Words(msg::OptionFault(fault, text, detail, number), language));
}

// Both bounds are allowed. For the range 1..100 and the text "250", the error's detail is
// "1..100", a tab and "250".
long long WholeNumber(const std::string& option, std::string_view text, long long low, long long high,
                      std::string_view language) {
  long long value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high)
    throw RefusedOption(language, OptionFault::WholeNumber, option,
                        std::to_string(low) + ".." + std::to_string(high) + "\t" + std::string(text));
  return value;
}

// The parts are views into text, whose characters must outlive them. "a,,b" gives "a", "" and "b";
// an empty text gives one empty part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

}  // namespace tobrik
