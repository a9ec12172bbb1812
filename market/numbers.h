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

// The shortest decimal text of the value: "1150", "-3", "0", "2.5".
std::string plainform(double value);

// The plain form with one blank in front of a value that is not negative: " 42", "-3".
std::string columnform(double value);

// The longest column form there is, in characters.
inline constexpr std::size_t maxcolumnformlength = 32;

// Writes the column form at out, which has room for maxcolumnformlength
// characters, and returns the end of what it wrote.
char* writecolumnform(char* out, double value);

// True when the whole text, apart from blanks around it, is one number the
// leading-number rule reads in full: "5", " 2.7 ", "1E3", "&H1F"; not "5abc",
// "1,000" or "1 000".
bool iswhollynumeric(std::string_view text);

// True when the text is exactly a whole number in plain form, optionally signed
// ("0", "-12"), with nothing around it. Used to check numbers read from files.
bool iswholenumbertext(std::string_view text);

}  // namespace cashvale
