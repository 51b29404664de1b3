#include "data/MusicGenal.h"

#include <array>
#include <utility>

namespace vt {
namespace {
constexpr std::array<std::pair<MusicGenal, std::string_view>, 9> kNames{{
    {MusicGenal::None, "None"},
    {MusicGenal::Rock, "Rock"},
    {MusicGenal::Piano, "Piano"},
    {MusicGenal::EDM, "EDM"},
    {MusicGenal::Pop, "Pop"},
    {MusicGenal::Traditional, "Traditional"},
    {MusicGenal::RnB, "RnB"},
    {MusicGenal::All, "All"},
    {MusicGenal::MyMusic, "MyMusic"},
}};
}  // namespace

std::string_view MusicGenalName(MusicGenal genal) {
  for (const auto& [value, name] : kNames)
    if (value == genal) return name;
  return "None";
}

std::optional<MusicGenal> ParseMusicGenal(std::string_view name) {
  for (const auto& [value, n] : kNames)
    if (n == name) return value;
  return std::nullopt;
}

}  // namespace vt
