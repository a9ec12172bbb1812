// How the game reads numbers from texts and writes them back for display and saving.
#pragma once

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

// Writes the column form at out, which has room for maxcolumnformlength
// characters, and returns the end of what it wrote. The board's values are
// whole and short, so those are written here, where the compiler can inline them.
inline char* writecolumnform(char* out, double value) {
  if (value > -1000 && value < 1000) {
    const int whole = static_cast<int>(value);
    if (whole == value) {
      unsigned magnitude = static_cast<unsigned>(whole < 0 ? -whole : whole);
      *out++ = whole < 0 ? '-' : ' ';
      if (magnitude >= 100) {
        *out++ = static_cast<char>('0' + magnitude / 100);
        magnitude %= 100;
        *out++ = static_cast<char>('0' + magnitude / 10);
      } else if (magnitude >= 10) {
        *out++ = static_cast<char>('0' + magnitude / 10);
      }
      *out++ = static_cast<char>('0' + magnitude % 10);
      return out;
    }
  }
  return writecolumnformgeneral(out, value);
}

// True when the whole text, apart from blanks around it, is one number the
// leading-number rule reads in full: "5", " 2.7 ", "1E3", "&H1F"; not "5abc",
// "1,000" or "1 000".
bool iswhollynumeric(std::string_view text);

// True when the text is exactly a whole number in plain form, optionally signed
// ("0", "-12"), with nothing around it and no larger than 2^53 in magnitude:
// every whole value the plain form writes as digits. Used to check numbers read from files.
bool iswholenumbertext(std::string_view text);

}  // namespace cashvale
