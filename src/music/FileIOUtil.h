#pragma once
// File helpers of the SD-card song list.
//   SearchPath(dir)     every song file the game plays (.mp3, .wav, .flac,
//                       .ogg, .opus, any case of the extension) in dir
//                       and all its folders, in the order the platform lists
//                       them, as full paths; logs "SearchPath ....". A folder
//                       that cannot be listed gives what could be listed
//                       (nothing when dir itself cannot).
//   SortForListing(paths)  sorts paths as a person reads them: letters
//                       without regard to ASCII case, runs of digits by
//                       their value ("Track 2" before "Track 10"), ties by
//                       the bytes, so the order is the same on every disk.
//   SecondDrive(text)   the SD card among the device's drives, a text of paths
//                       separated by ':': the second path, or empty text when
//                       the text is empty or holds one path.
#include <string>
#include <vector>

namespace vt {

class FileIOUtil {
 public:
  static std::vector<std::string> SearchPath(const std::string& dir);
  static void SortForListing(std::vector<std::string>& paths);
  // The order SortForListing sorts by.
  static bool ListsBefore(const std::string& a, const std::string& b);
  static std::string SecondDrive(const std::string& drives);
};

}  // namespace vt
