#pragma once
// MPEG audio (mp3) read with libmpg123, for the engine's audio code only.
// libsndfile opens mp3 too, but for a file without a length header (Xing, Info
// or VBRI) it takes the frame count from an estimate and stops reading there,
// so such songs came out cut off or were called incomplete. Open() scans the
// whole stream instead: what decodes is the song's length. A file is cut short
// only when its length header announces more than the stream holds.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace vt {

class MpegReader {
 public:
  // An mp3 without gapless information decodes with the encoder's delay and
  // padding: up to this many frames more than the sound that was encoded
  // (length limits allow for it).
  static constexpr std::int64_t kCodingSlackFrames = 3 * 1152;

  MpegReader();
  ~MpegReader();
  MpegReader(const MpegReader&) = delete;
  MpegReader& operator=(const MpegReader&) = delete;

  // Opens and scans the file; false with `problem` set (not logged) when it
  // holds no MPEG audio stream. With `trustLengthHeader`, a file that has a
  // length header is not scanned (a quick look): Frames() is what the header
  // announces and CutShort() stays false.
  bool Open(const std::filesystem::path& path, std::string& problem, bool trustLengthHeader = false);

  int SampleRate() const { return sampleRate_; }
  int Channels() const { return channels_; }
  // Frames the whole stream decodes to.
  std::int64_t Frames() const { return frames_; }
  // The length header announces more frames than the stream holds.
  bool CutShort() const { return cutShort_; }

  // Decodes up to `frames` interleaved frames into `out`: the frames read, 0
  // at the end of the stream, -1 when the stream is damaged (see Error()).
  std::int64_t Read(float* out, std::int64_t frames);
  std::string Error() const;

 private:
  struct Handle;
  std::unique_ptr<Handle> handle_;
  int sampleRate_ = 0;
  int channels_ = 0;
  std::int64_t frames_ = 0;
  bool cutShort_ = false;
};

// True when the file's first MPEG frame is a length header (Xing or Info with
// a frame count, or VBRI), after any ID3v2 tag.
bool HasMpegLengthHeader(const std::filesystem::path& path);

}  // namespace vt
