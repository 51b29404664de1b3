#include "data/SongItemInfo.h"

#include "platform/DataDir.h"

namespace vt {

bool SongItemInfo::IsDownloaded() const {
  // The song cache is <data dir>/GameMusic/<fileName>; the download manager
  // only ever renames complete files into place.
  std::error_code ec;
  return std::filesystem::is_regular_file(DataDir() / "GameMusic" / fileName, ec);
}

}  // namespace vt
