// Number texts and distance helpers shared by every part of the program.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "world/SharedState.h"

namespace tobrik {

// A real number in the general format: at most 15 significant digits, no trailing zeros, with
// separator between its whole and fractional parts.
// A character in UTF-8 (a value past the code points keeps its lowest 21 bits).
std::string Utf8(char32_t c);
std::string FormatReal(double v, char32_t separator = U'.');
// A distance as it is shown: the single-precision value raised to the next hundredth.
std::string ShownDistance(float d, char32_t separator = U'.');
double Distance(int x1, int y1, int x2, int y2);
double RoundUpToHundredths(float v);
// A strict integer conversion: optional sign and decimal digits only; PlatformError otherwise.
int32_t StrToInt(const std::string& text);
std::string CellText(Cell c);

// The way one program writes its real numbers: the character between the whole and the fractional
// part ('.' until the program sets its own; the window takes that of the user's locale).
class DecimalFormat {
 public:
  void SetSeparator(char32_t separator) { separator_ = separator; }
  char32_t Separator() const { return separator_; }
  std::string FormatReal(double v) const { return tobrik::FormatReal(v, separator_); }
  std::string ShownDistance(float d) const { return tobrik::ShownDistance(d, separator_); }

 private:
  char32_t separator_ = U'.';
};

// The program's one source of random numbers, so that a seed repeats a whole session.
class Randomizer {
 public:
  void Seed(uint32_t seed) { rng_.seed(seed); }
  // A number in 0..n-1; 0 when n is not positive.
  int Random(int n) { return n <= 0 ? 0 : static_cast<int>(rng_() % static_cast<uint32_t>(n)); }
  // The generator's whole state: its last value x (1 .. 2^31 - 2), from which every later number
  // follows. A run file keeps it at the start and at the end of a run.
  uint32_t State() const {
    std::minstd_rand copy = rng_;
    // The engine does not show x itself: a copy draws the next value, 48271 x mod (2^31 - 1), and
    // that is taken one step back.
    return static_cast<uint32_t>((static_cast<uint64_t>(copy()) * InverseOfMultiplier) % Modulus);
  }
  // Sets the state read by State(); a value outside 1 .. 2^31 - 2 is refused (false).
  bool SetState(uint32_t state) {
    if (state == 0 || state >= Modulus) return false;
    rng_.seed(state);
    return true;
  }

 private:
  static constexpr uint64_t Modulus = 2147483647;
  // 48271 * 1899818559 = 1 (mod 2^31 - 1): one step of the generator taken back.
  static constexpr uint64_t InverseOfMultiplier = 1899818559;
  std::minstd_rand rng_{1};
};

}  // namespace tobrik
