#pragma once
// The build renders the songs of its local bucket and writes, beside the
// bucket's Music folder, files.json: the size and SHA-256 of each file, keyed
// by "<folder>/<fileName>":
//   {"Music/velvet_floor.mp3": {"bytes": 3624012, "sha256": "5f1c..."}, ...}
// A catalogue song the authored catalogue gives no size or digest takes them
// from there, so a download of it is checked against the file the build made.
#include <filesystem>

#include "data/GameDataScriptable.h"

namespace vt {

std::filesystem::path BucketDigestsPath(const std::filesystem::path& bucketDir);

// Fills the size and digest of every downloadable song of `data` that has
// neither, from the file at `manifest`. An absent file changes nothing; a
// damaged one is logged and changes nothing. Returns the songs filled.
int ApplyBucketDigests(GameDataScriptable& data, const std::filesystem::path& manifest);

}  // namespace vt
