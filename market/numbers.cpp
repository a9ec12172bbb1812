// The leading-number rule, the plain form and the column form.
#include "market/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace cashvale {
namespace {

bool isignored(char c) { return c == ' ' || c == '\t' || c == '\n'; }

std::string withoutblanks(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  for (char c : text)
    if (!isignored(c)) kept.push_back(c);
  return kept;
}

bool isdigit(char c) { return c >= '0' && c <= '9'; }

int digitvalue(char c) {
  if (isdigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

// 16 for a text that starts "&H", 8 for "&O", 0 for any other.
int radixbase(std::string_view s) {
  if (s.size() < 2 || s[0] != '&') return 0;
  if (s[1] == 'H' || s[1] == 'h') return 16;
  if (s[1] == 'O' || s[1] == 'o') return 8;
  return 0;
}

// How many digits of the base the text starts with.
std::size_t radixdigits(std::string_view digits, int base) {
  std::size_t count = 0;
  while (count < digits.size() && digitvalue(digits[count]) < base) ++count;
  return count;
}

// "&H1F" and "&O17": as many digits of the base as follow the prefix.
double readradix(std::string_view digits, int base) {
  double value = 0;
  for (char c : digits.substr(0, radixdigits(digits, base))) value = value * base + digitvalue(c);
  return std::isfinite(value) ? value : 0;
}

// Length of the longest prefix of the form [sign] digits [. digits] [E [sign] digits].
std::size_t decimalprefix(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  for (; i < s.size() && isdigit(s[i]); ++i) ++digits;
  if (i < s.size() && s[i] == '.')
    for (++i; i < s.size() && isdigit(s[i]); ++i) ++digits;
  if (digits == 0) return 0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    const std::size_t exponentstart = j;
    while (j < s.size() && isdigit(s[j])) ++j;
    if (j > exponentstart) i = j;
  }
  return i;
}

}  // namespace

double readnumber(std::string_view text) {
  const std::string s = withoutblanks(text);
  if (!s.empty() && s[0] == '&') {
    const int base = radixbase(s);
    return base ? readradix(std::string_view(s).substr(2), base) : 0;
  }
  const std::size_t length = decimalprefix(s);
  if (length == 0) return 0;
  std::size_t start = 0;
  bool negative = false;
  if (s[0] == '+' || s[0] == '-') {
    negative = s[0] == '-';
    start = 1;
  }
  double value = 0;
  const auto [end, error] = std::from_chars(s.data() + start, s.data() + length, value);
  if (error != std::errc() || end != s.data() + length || !std::isfinite(value)) return 0;
  return negative ? -value : value;
}

namespace {

// Writes the digits of a whole number below 10^15 at out; returns the end.
char* writewholedigits(char* out, std::uint64_t value) {
  char reversed[16];
  int count = 0;
  do {
    reversed[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  while (count > 0) *out++ = reversed[--count];
  return out;
}

// Writes the plain form at out, which has room for 31 characters.
char* writeplainform(char* out, double value) {
  // Whole values, which are all the game shows, print as plain digits.
  const double magnitude = std::fabs(value);
  if (magnitude < 1e15) {
    const auto whole = static_cast<std::uint64_t>(magnitude);  // a plain conversion, cheaper than trunc()
    if (static_cast<double>(whole) == magnitude) {
      if (value < 0) *out++ = '-';
      return writewholedigits(out, whole);
    }
  }
  // Anything else takes the shortest text that reads back exactly.
  return std::to_chars(out, out + 31, value).ptr;
}

}  // namespace

std::string plainform(double value) {
  char buffer[31];
  return std::string(buffer, writeplainform(buffer, value));
}

char* writecolumnform(char* out, double value) {
  if (!std::signbit(value) || value == 0) *out++ = ' ';
  return writeplainform(out, value);
}

std::string columnform(double value) {
  char buffer[maxcolumnformlength];
  return std::string(buffer, writecolumnform(buffer, value));
}

bool iswhollynumeric(std::string_view text) {
  const auto isblank = [](char c) { return isignored(c) || c == '\r'; };
  while (!text.empty() && isblank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isblank(text.back())) text.remove_suffix(1);
  if (const int base = radixbase(text)) {
    const std::string_view digits = text.substr(2);
    return !digits.empty() && radixdigits(digits, base) == digits.size();
  }
  return !text.empty() && decimalprefix(text) == text.size();
}

bool iswholenumbertext(std::string_view text) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  if (text.empty() || text.size() > 15) return false;  // 15 digits stay exact in a double
  for (char c : text)
    if (!isdigit(c)) return false;
  return true;
}

}  // namespace cashvale
