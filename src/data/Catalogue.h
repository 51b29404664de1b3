#pragma once
// Where the game's catalogue lives and how it is read at start: the authored
// folder assets/catalogue with the built-in songs the build renders into
// generated/songs. A broken catalogue is a fatal content error: LoadGameCatalogue
// returns null after printing one clear message per problem.
#include <filesystem>
#include <memory>

#include "data/GameDataScriptable.h"

namespace vt {

std::filesystem::path CatalogueDir();
std::filesystem::path BuiltInSongsDir();
// The local song bucket the build renders (its Music/ folder holds the
// download songs); the default bucket address of the song download.
std::filesystem::path LocalBucketDir();

std::shared_ptr<GameDataScriptable> LoadGameCatalogue();

}  // namespace vt
