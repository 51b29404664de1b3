#pragma once
// File helpers of the SD-card song list.
//   SearchPath(dir)     every "*.mp3" file (any case of the extension) in dir
//                       and all its folders, in the order the platform lists
//                       them, as full paths; logs "SearchPath ....". A folder
//                       that cannot be listed gives what could be listed
//                       (nothing when dir itself cannot).
//   SecondDrive(text)   the SD card among the device's drives, a text of paths
//                       separated by ':': the second path, or empty text when
//                       the text is empty or holds one path.
#include <string>
#include <vector>

namespace vt {

class FileIOUtil {
 public:
  static std::vector<std::string> SearchPath(const std::string& dir);
  static std::string SecondDrive(const std::string& drives);
};

}  // namespace vt
