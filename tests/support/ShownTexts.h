#pragma once
// The texts a screen shows that still read English: with the game set to a
// language written without Latin letters (Thai), every shown label with a
// run of three or more Latin letters is English that bypassed the
// dictionary, unless the run is a name (a song, a singer, a player, a key
// cap) the caller allows.
#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "ui/UiWidgets.h"

namespace vt::test {

// Names that read the same in every language: the keys' caps the help texts
// name, the genre names EDM and POP, file types and units.
inline std::vector<std::string> NamesShownAsTheyAre() {
  return {"Vantorel", "VANTOREL", "Space", "Enter", "Escape", "Esc", "EDM", "POP", "mp3", "wav", "ms"};
}

// The shown texts with a Latin run left after the allowed names are taken
// out, each with its object's name.
inline std::vector<std::string> LatinTextsShown(Engine& engine, std::vector<std::string> allowed) {
  for (std::string& name : NamesShownAsTheyAre()) allowed.push_back(std::move(name));
  // Longest first, so a name inside a longer one does not split it.
  std::sort(allowed.begin(), allowed.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  static const std::regex kTag("<[^>]*>");
  static const std::regex kLatinRun("[A-Za-z]{3,}");
  std::set<std::string> found;
  engine.ForEachObject([&](GameObject& obj) {
    if (!obj.activeInHierarchy()) return;
    auto* label = obj.GetComponent<UiText>();
    if (!label || !label->enabled() || label->text.empty() || label->alpha <= 0.01f) return;
    std::string text = std::regex_replace(label->text, kTag, "");
    for (const std::string& name : allowed) {
      if (name.empty()) continue;
      for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at))
        text.replace(at, name.size(), " ");
    }
    if (std::regex_search(text, kLatinRun)) found.insert(obj.name + ": \"" + label->text + "\"");
  });
  return {found.begin(), found.end()};
}

}  // namespace vt::test
