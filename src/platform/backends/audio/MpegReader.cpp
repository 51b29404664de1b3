#include "platform/audio/MpegReader.h"

#include <mpg123.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string_view>
#include <vector>

namespace vt {

struct MpegReader::Handle {
  mpg123_handle* mh = nullptr;
  std::FILE* file = nullptr;  // read through stdio's buffer (see Open)
  ~Handle() {
    if (mh) {
      mpg123_close(mh);
      mpg123_delete(mh);
    }
    if (file) std::fclose(file);
  }
};

namespace {

mpg123_ssize_t ReadBuffered(void* handle, void* buffer, size_t bytes) {
  auto* file = static_cast<std::FILE*>(handle);
  const size_t got = std::fread(buffer, 1, bytes, file);
  return got == 0 && std::ferror(file) ? -1 : static_cast<mpg123_ssize_t>(got);
}

off_t SeekBuffered(void* handle, off_t offset, int whence) {
  auto* file = static_cast<std::FILE*>(handle);
  return fseeko(file, offset, whence) == 0 ? ftello(file) : off_t{-1};
}

void InitLibraryOnce() {
  static std::once_flag once;
  std::call_once(once, [] { mpg123_init(); });  // required before 1.27, harmless after
}

std::uint32_t BigEndian32(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

}  // namespace

bool HasMpegLengthHeader(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> head(1 << 16);
  in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(in.gcount()));
  std::size_t at = 0;
  if (head.size() >= 10 && head[0] == 'I' && head[1] == 'D' && head[2] == '3') {
    const std::size_t size = (std::size_t{head[6]} << 21) | (std::size_t{head[7]} << 14) |
                             (std::size_t{head[8]} << 7) | head[9];
    at = 10 + size + ((head[5] & 0x10) ? 10 : 0);
    if (at >= head.size()) {  // a large picture in the tag: read past it
      in.clear();
      in.seekg(static_cast<std::streamoff>(at));
      head.assign(4096, 0);
      in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
      head.resize(static_cast<std::size_t>(in.gcount()));
      at = 0;
    }
  }
  // The first frame header: eleven set sync bits.
  const std::size_t searchEnd = std::min(head.size(), at + 4096);
  while (at + 4 <= searchEnd && !(head[at] == 0xFF && (head[at + 1] & 0xE0) == 0xE0)) ++at;
  if (at + 4 > searchEnd) return false;
  const bool mpeg1 = ((head[at + 1] >> 3) & 3) == 3;
  const bool mono = ((head[at + 3] >> 6) & 3) == 3;
  const std::size_t xing = at + 4 + (mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17));
  if (xing + 8 <= head.size()) {
    const std::string_view tag(reinterpret_cast<const char*>(&head[xing]), 4);
    if ((tag == "Xing" || tag == "Info") && (BigEndian32(&head[xing + 4]) & 1)) return true;
  }
  const std::size_t vbri = at + 4 + 32;
  return vbri + 4 <= head.size() && std::string_view(reinterpret_cast<const char*>(&head[vbri]), 4) == "VBRI";
}

MpegReader::MpegReader() = default;
MpegReader::~MpegReader() = default;

bool MpegReader::Open(const std::filesystem::path& path, std::string& problem, bool trustLengthHeader) {
  InitLibraryOnce();
  const std::string name = path.filename().string();
  auto handle = std::make_unique<Handle>();
  int err = MPG123_OK;
  handle->mh = mpg123_new(nullptr, &err);
  if (!handle->mh) {
    problem = name + " cannot be decoded (" + mpg123_plain_strerror(err) + ")";
    return false;
  }
  mpg123_param(handle->mh, MPG123_ADD_FLAGS, MPG123_FORCE_FLOAT | MPG123_GAPLESS | MPG123_QUIET, 0.0);
  // Junk inside a stream (a bad copy, a broken tag writer) is skipped however
  // long it is: by default the decoder gives up after 1 kB of it and the song
  // would end there, or read as cut short.
  mpg123_param(handle->mh, MPG123_RESYNC_LIMIT, -1, 0.0);
  // The decoder reads a byte at a time while it looks for the next frame:
  // through stdio's buffer, megabytes of junk take milliseconds, not seconds.
  handle->file = std::fopen(path.c_str(), "rb");
  if (!handle->file || mpg123_replace_reader_handle(handle->mh, &ReadBuffered, &SeekBuffered, nullptr) != MPG123_OK ||
      mpg123_open_handle(handle->mh, handle->file) != MPG123_OK) {
    problem = name + " is not an audio file the game can play (wav, flac, ogg, opus or mp3)";
    return false;
  }
  long rate = 0;
  int channels = 0;
  int encoding = 0;
  if (mpg123_getformat(handle->mh, &rate, &channels, &encoding) != MPG123_OK || rate <= 0 || channels <= 0 ||
      encoding != MPG123_ENC_FLOAT_32) {
    problem = name + " contains no sound";
    return false;
  }
  const off_t announced = HasMpegLengthHeader(path) ? mpg123_length(handle->mh) : off_t{-1};
  sampleRate_ = static_cast<int>(rate);
  channels_ = channels;
  if (trustLengthHeader && announced > 0) {
    frames_ = static_cast<std::int64_t>(announced);
    cutShort_ = false;
    handle_ = std::move(handle);
    return true;
  }
  if (mpg123_scan(handle->mh) != MPG123_OK) {
    problem = name + " is damaged or incomplete (" + mpg123_strerror(handle->mh) + "); copy or download it again";
    return false;
  }
  const off_t frames = mpg123_length(handle->mh);
  frames_ = frames > 0 ? static_cast<std::int64_t>(frames) : 0;
  cutShort_ = announced > 0 && announced > frames;
  handle_ = std::move(handle);
  return true;
}

std::int64_t MpegReader::Read(float* out, std::int64_t frames) {
  if (!handle_ || frames <= 0) return 0;
  const std::size_t frameBytes = sizeof(float) * static_cast<std::size_t>(channels_);
  auto* bytes = reinterpret_cast<unsigned char*>(out);
  std::size_t filled = 0;
  const std::size_t wanted = frameBytes * static_cast<std::size_t>(frames);
  while (filled < wanted) {
    std::size_t done = 0;
    const int rc = mpg123_read(handle_->mh, bytes + filled, wanted - filled, &done);
    filled += done;
    if (rc == MPG123_DONE) break;
    if (rc == MPG123_NEW_FORMAT) {
      long rate = 0;
      int channels = 0;
      int encoding = 0;
      mpg123_getformat(handle_->mh, &rate, &channels, &encoding);
      if (rate != sampleRate_ || channels != channels_) return -1;  // a stream that changes format midway
      continue;
    }
    if (rc != MPG123_OK) return filled / frameBytes > 0 ? static_cast<std::int64_t>(filled / frameBytes) : -1;
  }
  return static_cast<std::int64_t>(filled / frameBytes);
}

std::string MpegReader::Error() const {
  return handle_ ? mpg123_strerror(handle_->mh) : "not open";
}

}  // namespace vt
