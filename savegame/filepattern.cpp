// Matching a file name against the file list's patterns.
#include "savegame/filepattern.h"

#include <algorithm>
#include <string>

#include "savegame/nametext.h"

namespace cashvale {
namespace {

// Decides whether a file name fits a list of patterns parted by semicolons. matchespatterns cuts
// the list apart, trims each piece and hands it to matches, stopping at the first that fits.
char folded(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// The classic wildcard walk: on a mismatch, let the last "*" take one more byte.
// A "?" takes one character: a whole UTF-8 sequence, or one byte of none.
bool matches(std::string_view name, std::string_view pattern) {
  std::size_t n = 0, p = 0;
  std::size_t star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '?') {
      n += std::max<std::size_t>(utf8sequencelength(name, n), 1);
      ++p;
    } else if (p < pattern.size() && folded(pattern[p]) == folded(name[n])) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

bool matchespatterns(std::string_view name, std::string_view patterns) {
  const bool nodot = name.find('.') == std::string_view::npos;
  // Lets "readme" be tried as "readme." too, which "*.*" and "*." both take.
  const std::string dotted = std::string(name) + ".";
  while (!patterns.empty()) {
    const auto end = patterns.find(';');
    const std::string_view pattern = trimmed(patterns.substr(0, end));
    // An empty piece, as between the semicolons of "*.a;;*.b", is passed over and matches nothing.
    if (!pattern.empty() && (matches(name, pattern) || (nodot && matches(dotted, pattern)))) return true;
    if (end == std::string_view::npos) break;
    patterns.remove_prefix(end + 1);
  }
  return false;
}

}  // namespace cashvale
