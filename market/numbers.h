// How the game reads numbers from texts and writes them back for display and saving.
#pragma once

#include <array>
#include <cstring>
#include <string>
#include <string_view>

namespace cashvale {

// The leading-number rule: blanks, tabs and line feeds are ignored wherever they
// stand; then an optional sign, digits, an optional fraction and an optional
// exponent, up to the first character that does not fit. "&H" and "&O" start a
// hexadecimal or octal whole number. Anything else, or a number too large to
// hold, reads as 0.
double readnumber(std::string_view text);

// The shortest decimal text of the value: "1150", "-3", "0", "2.5". Every
// whole value up to 2^53 in magnitude, where a double still holds each whole
// number, is written as plain digits ("9007199254740992"); beyond that, and for
// fractions, it is the shortest text that reads back to the same value.
std::string plainform(double value);

// The same text made by the standard library's general conversion; the game
// uses the faster plainform, and this one checks it.
std::string generalplainform(double value);

// The plain form with one blank in front of a value that is not negative: " 42", "-3".
std::string columnform(double value);

// The longest column form there is, in characters.
inline constexpr std::size_t maxcolumnformlength = 32;

// The column form of any value: what writecolumnform does past its fast path.
char* writecolumnformgeneral(char* out, double value);

namespace numbersdetail {
// The digits of every whole number below 1000, with their count in the last
// byte, so that a short board value is written by one four-byte copy and no
// branch on its length. std::to_chars in its place costs a quarter more on
// each day advance, which then takes over a microsecond.
struct shortdigits {
  char text[4];
};
inline constexpr auto shortdigittable = [] {
  std::array<shortdigits, 1000> table{};
  for (int n = 0; n < 1000; ++n) {
    char* at = table[n].text;
    if (n >= 100) *at++ = static_cast<char>('0' + n / 100);
    if (n >= 10) *at++ = static_cast<char>('0' + n / 10 % 10);
    *at++ = static_cast<char>('0' + n % 10);
    table[n].text[3] = static_cast<char>(at - table[n].text);
  }
  return table;
}();
}  // namespace numbersdetail

// Writes the column form at out, which has room for maxcolumnformlength
// characters, and returns the end of what it wrote. The board's values are
// whole and short, so those are written here, where the compiler can inline them.
inline char* writecolumnform(char* out, double value) {
  if (value > -1000 && value < 1000) {
    const int whole = static_cast<int>(value);
    if (whole == value) {
      const auto& digits = numbersdetail::shortdigittable[static_cast<unsigned>(whole < 0 ? -whole : whole)];
      *out = whole < 0 ? '-' : ' ';
      std::memcpy(out + 1, digits.text, 4);  // the count byte lands past the end and is written over
      return out + 1 + digits.text[3];
    }
  }
  return writecolumnformgeneral(out, value);
}

// True when the whole text, apart from blanks around it, is one number the
// leading-number rule reads in full: "5", " 2.7 ", "1E3", "&H1F"; not "5abc",
// "1,000" or "1 000". What a typed quantity must be; the numbers of a saved
// file are held to the stricter classifywholetext.
bool readsasonenumber(std::string_view text);

// What a text read from or written to a file is as a whole number: digits,
// optionally signed ("0", "-12", "0042"), with nothing around them.
enum class wholetext {
  whole,     // no larger than 2^53 in magnitude, where a double holds every whole number
  toolarge,  // digits past 2^53, which a double could not keep exactly
  notwhole,  // anything else: blanks, a fraction, an exponent, letters, no digits
};
wholetext classifywholetext(std::string_view text);

}  // namespace cashvale
