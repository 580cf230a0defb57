// Number texts and distance helpers shared by every part of the program.
#include "world/Numbers.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "world/Ports.h"

namespace tobrik {
// Turns numbers and cells into text, parses integers strictly and measures distances, with no
// state kept between calls. A shown distance passes through RoundUpToHundredths and then
// FormatReal, which calls Utf8 for the separator. StrToInt throws on bad text instead of returning
// a default.
std::string Utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    // For example, U+00E1 becomes the bytes C3 A1.
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | ((c >> 18) & 0x07));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

double Distance(int x1, int y1, int x2, int y2) {
  const int dx = x2 - x1;
  const int dy = y2 - y1;
  return std::sqrt(static_cast<double>(dx * dx + dy * dy));
}

// The float is widened before scaling, so its binary excess counts: 0.1f lies just above 0.1 and
// gives 0.11.
double RoundUpToHundredths(float v) { return std::ceil(static_cast<double>(v) * 100.0) * 0.01; }

std::string FormatReal(double v, char32_t separator) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15G", v);
  std::string text(buffer);
  // The exponent is written without a plus sign and without leading zeros, as 1E-5.
  if (auto e = text.find('E'); e != std::string::npos) {
    std::string mantissa = text.substr(0, e);
    std::string exponent = text.substr(e + 1);
    bool negative = !exponent.empty() && exponent[0] == '-';
    if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) exponent.erase(0, 1);
    // For all zeros the search returns npos and the erase empties the string, hence the "0" put
    // back next.
    exponent.erase(0, exponent.find_first_not_of('0'));
    if (exponent.empty()) exponent = "0";
    text = mantissa + "E" + (negative ? "-" : "") + exponent;
  }
  // The separator can take several bytes, so the dot is replaced as a string.
  if (auto dot = text.find('.'); dot != std::string::npos) text.replace(dot, 1, Utf8(separator));
  return text;
}

int32_t StrToInt(const std::string& text) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Rejects empty text and a lone sign.
  if (i == text.size()) throw FieldNotAnIntegerError(text);
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') throw FieldNotAnIntegerError(text);
    value = value * 10 + (text[i] - '0');
    // The bound is one above INT32_MAX so that -2147483648 still parses; checking at each digit
    // also keeps value from overflowing on long input.
    if (value > 2147483648LL) throw FieldNotAnIntegerError(text);
  }
  if (negative) value = -value;
  // Only an unnegated 2147483648 is caught here.
  if (value > INT32_MAX) throw FieldNotAnIntegerError(text);
  return static_cast<int32_t>(value);
}

std::string ShownDistance(float d, char32_t separator) { return FormatReal(RoundUpToHundredths(d), separator); }

std::string CellText(Cell c) { return std::to_string(c.x) + "," + std::to_string(c.y); }

}  // namespace tobrik
