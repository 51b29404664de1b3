#pragma once
// What every catalogue picture looks like: for each sprite name the catalogue
// uses (item icons, aircraft, glints, cross-hairs, theme backgrounds, song
// covers, login, spin and quest icons) the ArtSpec that draws it, with the
// record's own colours, its place in its list as the design, a cover's genre
// and title. Names shared by several records keep the first.
#include <string>
#include <utility>
#include <vector>

#include "data/GameDataScriptable.h"
#include "ui/art/ArtCache.h"

namespace vt {

std::vector<std::pair<std::string, ArtSpec>> CatalogueArtSpecs(const GameDataScriptable& data);
void RegisterCatalogueArt(const GameDataScriptable& data, ArtCache& cache);

}  // namespace vt
