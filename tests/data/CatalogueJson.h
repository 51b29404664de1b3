#pragma once
// A valid catalogue document, as an authored catalogue.json holds it: one song
// of four modes whose charts are "charts/a.txt", an aircraft, a node skin, a
// theme and two avatars, seven login days, two spin slices and one quest.
// Tests break one field at a time.
#include <string>

#include <nlohmann/json.hpp>

namespace vt {

inline nlohmann::json ValidCatalogue() {
  using nlohmann::json;
  json modes = json::array();
  const char* levels[] = {"Easy", "Normal", "Hard", "Legend"};
  for (int m = 0; m < 4; ++m)
    modes.push_back({{"id", 101 + m}, {"difficulty", levels[m]}, {"scaleSpeed", 1.5 + 0.2 * m},
                     {"unlock", {{"type", "gold"}, {"price", 0}}}, {"chart", "charts/a.txt"}});
  json items = json::array();
  auto item = [&](int id, const char* kind, const char* title, const char* key) {
    items.push_back({{"kind", kind}, {"id", id}, {"title", title}, {"key", key},
                     {"unlock", {{"type", "gold"}, {"price", 100}}}});
  };
  item(1, "aircraft", "Falcon", "equipaircraft");
  item(11, "nodeSkin", "Orb", "equipnodeskin");
  item(21, "theme", "City", "equiptheme");
  item(31, "avatar", "Kim", "equipavataritem");
  item(32, "avatar", "Ray", "equipavataritem");
  json login = json::array();
  for (int d = 1; d <= 7; ++d) login.push_back({{"id", d}, {"day", "Day" + std::to_string(d)}, {"gold", 100 * d}});
  return {{"songs", json::array({{{"id", 1}, {"title", "A"}, {"singer", "B"}, {"genre", "EDM"},
                                  {"fileName", "a.mp3"}, {"seconds", 10.0}, {"modes", modes}}})},
          {"items", items},
          {"loginRewards", login},
          {"spinPrizes", json::array({{{"name", "50 Gold"}, {"gold", 50}, {"startRate", 0}, {"endRate", 49}},
                                      {{"name", "Aircraft"}, {"startRate", 50}, {"endRate", 99},
                                       {"itemKind", "equipaircraft"}}})},
          {"quests", json::array({{{"id", 1}, {"title", "Finish"}, {"type", "FinishEasySong"}, {"target", 3}}})}};
}

}  // namespace vt
