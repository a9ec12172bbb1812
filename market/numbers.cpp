// The leading-number rule, the plain form and the column form.
#include "market/numbers.h"

#include <algorithm>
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

// 2^53: up to this magnitude a double holds every whole number.
constexpr double exactwholelimit = 9007199254740992.0;

// Writes the plain form at out, which has room for 31 characters.
char* writeplainform(char* out, double value) {
  // Whole values a double holds exactly, which are all the game shows, print as plain digits.
  const double magnitude = std::fabs(value);
  if (magnitude <= exactwholelimit) {
    const auto whole = static_cast<std::uint64_t>(magnitude);  // a plain conversion, cheaper than trunc()
    if (static_cast<double>(whole) == magnitude) {
      if (value < 0) *out++ = '-';
      return std::to_chars(out, out + 30, whole).ptr;
    }
  }
  // Anything else takes the shortest text that reads back exactly.
  return std::to_chars(out, out + 31, value).ptr;
}

}  // namespace

std::string generalplainform(double value) {
  char buffer[31];
  const double magnitude = std::fabs(value);
  const bool exactwhole = magnitude <= exactwholelimit && std::trunc(magnitude) == magnitude;
  // Fixed notation keeps every digit of a whole value; the shortest text might use an exponent.
  const auto written =
      exactwhole ? std::to_chars(buffer, buffer + sizeof buffer, value == 0 ? 0.0 : value, std::chars_format::fixed)
                 : std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, written.ptr);
}

std::string plainform(double value) {
  char buffer[31];
  return std::string(buffer, writeplainform(buffer, value));
}

char* writecolumnformgeneral(char* out, double value) {
  if (!std::signbit(value) || value == 0) *out++ = ' ';
  return writeplainform(out, value);
}

std::string columnform(double value) {
  char buffer[maxcolumnformlength];
  return std::string(buffer, writecolumnform(buffer, value));
}

bool readsasonenumber(std::string_view text) {
  const auto isblank = [](char c) { return isignored(c) || c == '\r'; };
  while (!text.empty() && isblank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isblank(text.back())) text.remove_suffix(1);
  if (const int base = radixbase(text)) {
    const std::string_view digits = text.substr(2);
    return !digits.empty() && radixdigits(digits, base) == digits.size();
  }
  return !text.empty() && decimalprefix(text) == text.size();
}

wholetext classifywholetext(std::string_view text) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  if (text.empty()) return wholetext::notwhole;
  for (char c : text)
    if (!isdigit(c)) return wholetext::notwhole;
  // Leading zeros add nothing; sixteen digits reach 2^53.
  const std::size_t first = std::min(text.find_first_not_of('0'), text.size());
  const std::string_view significant = text.substr(first);
  if (significant.size() > 16) return wholetext::toolarge;
  std::uint64_t value = 0;
  for (char c : significant) value = value * 10 + static_cast<std::uint64_t>(c - '0');
  return value <= std::uint64_t{1} << 53 ? wholetext::whole : wholetext::toolarge;
}

}  // namespace cashvale
