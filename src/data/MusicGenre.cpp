#include "data/MusicGenre.h"

#include <array>
#include <utility>

namespace vt {
namespace {
constexpr std::array<std::pair<MusicGenre, std::string_view>, 9> kNames{{
    {MusicGenre::None, "None"},
    {MusicGenre::Rock, "Rock"},
    {MusicGenre::Piano, "Piano"},
    {MusicGenre::EDM, "EDM"},
    {MusicGenre::Pop, "Pop"},
    {MusicGenre::Traditional, "Traditional"},
    {MusicGenre::RnB, "RnB"},
    {MusicGenre::All, "All"},
    {MusicGenre::MyMusic, "MyMusic"},
}};
}  // namespace

std::string_view MusicGenreName(MusicGenre genre) {
  for (const auto& [value, name] : kNames)
    if (value == genre) return name;
  return "None";
}

std::optional<MusicGenre> ParseMusicGenre(std::string_view name) {
  for (const auto& [value, n] : kNames)
    if (n == name) return value;
  return std::nullopt;
}

}  // namespace vt
