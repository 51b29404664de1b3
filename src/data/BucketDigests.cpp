/*
 * Copies sizes and digests from the bucket's file list into catalogue songs that lack them. The
 * list is parsed whole, then each song is looked up by its folder and file name.
 */
#include "data/BucketDigests.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/Log.h"

namespace vt {

std::filesystem::path BucketDigestsPath(const std::filesystem::path& bucketDir) { return bucketDir / "files.json"; }

int ApplyBucketDigests(GameDataScriptable& data, const std::filesystem::path& manifest) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(manifest, ec)) return 0;
  std::ifstream in(manifest, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // With exceptions off, text that does not parse gives a discarded value, which fails
  // is_object().
  const nlohmann::json files = nlohmann::json::parse(text, nullptr, false);
  if (!files.is_object()) {
    LogWarning("the song bucket's file list " + manifest.string() + " is not a JSON object; downloads are not checked against it");
    return 0;
  }
  int filled = 0;
  for (SongItemInfo& song : data.ListSong) {
    // Either value given by the catalogue keeps the song out, so the two sources are not mixed.
    if (song.HasBuiltInClip() || song.fileBytes > 0 || !song.fileSha256.empty()) continue;
    const auto found = files.find(song.folder + "/" + song.fileName);
    if (found == files.end() || !found->is_object()) continue;
    const auto bytes = found->find("bytes");
    const auto sha256 = found->find("sha256");
    // Both fields are checked before either is stored, so a damaged entry leaves its song
    // unchanged.
    if (bytes == found->end() || !bytes->is_number_unsigned() || sha256 == found->end() || !sha256->is_string()) {
      LogWarning("the song bucket's file list " + manifest.string() + " has a damaged entry for " + song.fileName);
      continue;
    }
    song.fileBytes = bytes->get<std::int64_t>();
    song.fileSha256 = sha256->get<std::string>();
    ++filled;
  }
  return filled;
}

}  // namespace vt
