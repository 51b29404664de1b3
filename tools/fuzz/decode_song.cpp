// Song files through the game's decoder: the import check, then the whole
// decode. Either may refuse the file; neither may read out of bounds, leak or
// take memory out of proportion to the file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzFile.h"
#include "platform/Log.h"
#include "platform/audio/AudioDecoder.h"
#include "platform/audio/AudioProbe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (vt::SetLogToStderr(false), true);
  (void)quiet;
  // The decoder picks the reader from the content; the name only appears in messages.
  const auto path = vt::fuzz::WorkFolder() / "song";
  vt::fuzz::WriteInput(path, data, size);
  std::string error;
  vt::CheckAudioFile(path, &error);
  // A short limit keeps a header claiming hours of sound from being decoded in full.
  vt::LoadAudioClipLimited(path, &error, 20.0);
  return 0;
}
