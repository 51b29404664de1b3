#include "data/Catalogue.h"

#include "data/BucketDigests.h"
#include "data/CatalogueLoader.h"
#include "platform/DataDir.h"
#include "platform/Log.h"

namespace vt {

std::filesystem::path CatalogueDir() { return AssetsDir() / "catalogue"; }
std::filesystem::path BuiltInSongsDir() { return GeneratedDir() / "songs"; }
std::filesystem::path LocalBucketDir() { return GeneratedDir() / "bucket"; }

std::shared_ptr<GameDataScriptable> LoadGameCatalogue() {
  CatalogueLoadResult result = LoadCatalogue(CatalogueDir(), BuiltInSongsDir());
  if (!result.data) {
    // Nothing can be played without it, so the player sees why, not only the log.
    LogForPlayer(LogLevel::Error, "the catalogue in " + CatalogueDir().string() + " is broken:");
    for (const auto& p : result.problems) LogForPlayer(LogLevel::Error, "  " + p.ToString());
    return nullptr;
  }
  ApplyBucketDigests(*result.data, BucketDigestsPath(LocalBucketDir()));
  return std::shared_ptr<GameDataScriptable>(std::move(result.data));
}

}  // namespace vt
