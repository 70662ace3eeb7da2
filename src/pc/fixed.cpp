// Exact decimal expansion of a double: x = m * 2^e with a 53-bit m is the
// integer m * 2^e, or m * 5^k / 10^k for e = -k; those digits are rounded.
#include "pc/fixed.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace pc {
namespace {

using Digits = std::vector<uint8_t>;  // decimal, the least significant first

void MultiplyBy(Digits& d, uint32_t factor) {
  uint64_t carry = 0;
  for (uint8_t& digit : d) {
    carry += uint64_t(digit) * factor;
    digit = uint8_t(carry % 10);
    carry /= 10;
  }
  for (; carry; carry /= 10) d.push_back(uint8_t(carry % 10));
}

// Adds one at the lowest digit.
void Increment(Digits& d) {
  for (uint8_t& digit : d) {
    if (digit < 9) {
      ++digit;
      return;
    }
    digit = 0;
  }
  d.push_back(1);
}

// Drops the lowest `drop` digits, rounding to nearest, ties to even.
void RoundOff(Digits& d, size_t drop) {
  if (drop > d.size()) d.resize(drop, 0);
  const uint8_t first = d[drop - 1];
  bool rest = false;
  for (size_t i = 0; i + 1 < drop && !rest; ++i) rest = d[i] != 0;
  const bool odd = drop < d.size() && d[drop] % 2 == 1;
  const bool up = first > 5 || (first == 5 && (rest || odd));
  d.erase(d.begin(), d.begin() + std::ptrdiff_t(drop));
  if (up) Increment(d);
}

}  // namespace

std::string FixedOf(double x, int decimals) {
  const std::string sign = std::signbit(x) ? "-" : "";
  if (std::isnan(x)) return sign + "nan";
  if (std::isinf(x)) return sign + "inf";
  const size_t places = decimals < 0 ? 6 : size_t(decimals);
  int e = 0;
  const double f = std::frexp(std::fabs(x), &e);
  uint64_t m = uint64_t(std::ldexp(f, 53));
  e -= 53;
  Digits d;
  for (; m; m /= 10) d.push_back(uint8_t(m % 10));
  size_t frac = 0;  // digits after the point
  while (e > 0) {
    const int k = e < 31 ? e : 31;
    MultiplyBy(d, uint32_t(1) << k);
    e -= k;
  }
  while (e < 0) {
    const int k = -e < 13 ? -e : 13;
    uint32_t five = 1;
    for (int i = 0; i < k; ++i) five *= 5;
    MultiplyBy(d, five);
    frac += size_t(k);
    e += k;
  }
  if (frac > places) RoundOff(d, frac - places);
  else d.insert(d.begin(), places - frac, 0);
  if (d.size() <= places) d.resize(places + 1, 0);
  std::string out = sign;
  for (size_t i = d.size(); i-- > 0;) {
    out += char('0' + d[i]);
    if (i == places && places > 0) out += '.';
  }
  return out;
}

}  // namespace pc
