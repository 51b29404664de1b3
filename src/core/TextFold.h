#pragma once
// The form of a text that song search compares, so a query matches however
// the player types it: lower case, accents off ("Beyoncé" and "BEYONCE" are
// one text, and so are a precomposed "é" and "e" + a combining accent),
// full-width Latin as ASCII, and every other script (Cyrillic, Greek,
// Hebrew, Arabic, CJK ...) by the same rules or as itself. Bytes that are not
// UTF-8 are left out.
#include <string>
#include <string_view>

namespace vt {

std::string FoldForSearch(std::string_view utf8);

// Whether the folded `text` holds every blank-separated word of the folded
// `query` (in any order); an empty query matches everything.
bool FoldedMatches(std::string_view foldedText, std::string_view foldedQuery);

}  // namespace vt
