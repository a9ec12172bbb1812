// File names as the player reads and types them. A name on the disk is bytes,
// mostly UTF-8, but old folders hold Latin-1 names and anything else a program
// wrote; the windows show such a name readably and still act on its own bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cashvale {

// The mark after a byte that is not part of valid UTF-8: U+FFFD.
inline constexpr std::string_view strangebytemark = "\xEF\xBF\xBD";

// The length of the valid UTF-8 sequence that starts at text[at] (1 to 4), or
// 0 where none does: a stray continuation byte, a cut-short, overlong or
// surrogate sequence, or a code point past U+10FFFF.
std::size_t utf8sequencelength(std::string_view text, std::size_t at);

// Whether the bytes are valid UTF-8 throughout.
bool isutf8(std::string_view bytes);

// The name as UTF-8 text to show. Valid UTF-8 stays as it is. Each byte that
// is not part of valid UTF-8 shows as the Latin-1 letter it stands for in old
// folders (0xA1 to 0xFF) or, where Latin-1 has no visible letter (0x80 to
// 0xA0, the soft hyphen 0xAD), as its two hex digits; either way followed by
// the mark. So "M\xFCller.sve" shows as "Mü\uFFFDller.sve", "a\x85" as
// "a85\uFFFD", and two names differing only in such bytes never look alike.
std::string shownname(std::string_view bytes);

// The bytes of a shown or typed name: what shownname shows turns back into the
// bytes it came from. A letter or a hex pair of the forms above directly
// followed by the mark is the one byte it shows; everything else, a mark
// standing anywhere else included, is its own UTF-8. A valid name holding a
// real U+FFFD right after such a letter would come back as the marked byte:
// a window that lists the name acts on the listed bytes, not on this.
std::string namebytes(std::string_view shown);

}  // namespace cashvale
