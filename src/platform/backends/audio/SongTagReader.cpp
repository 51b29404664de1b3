#include <taglib/audioproperties.h>
#include <taglib/fileref.h>
#include <taglib/id3v1tag.h>
#include <taglib/infotag.h>
#include <taglib/tfile.h>
#include <taglib/tstring.h>
#include <taglib/wavfile.h>

#include <system_error>

#include "platform/audio/SongTags.h"

namespace vt {
namespace {

constexpr long kId3v1Bytes = 128;

std::string Utf8(const TagLib::String& text) { return text.to8Bit(true); }

void FillEmpty(SongTags& tags, TagLib::Tag& from) {
  if (tags.title.empty()) tags.title = Utf8(from.title());
  if (tags.artist.empty()) tags.artist = Utf8(from.artist());
  if (tags.album.empty()) tags.album = Utf8(from.album());
}

// An ID3v1 block at the very end of a file whose own format's reader does not
// look there (wav): its fields fill what the file's own tags left empty.
void FillFromTrailingId3v1(SongTags& tags, TagLib::File& file) {
  const long length = static_cast<long>(file.length());
  if (length < kId3v1Bytes) return;
  file.seek(length - kId3v1Bytes);
  if (file.readBlock(3) != TagLib::ByteVector("TAG", 3)) return;
  TagLib::ID3v1::Tag id3v1(&file, length - kId3v1Bytes);
  FillEmpty(tags, id3v1);
}

}  // namespace

std::optional<SongTags> ReadSongTags(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  TagLib::FileRef ref(path.c_str(), true, TagLib::AudioProperties::Average);
  if (ref.isNull() || !ref.file() || !ref.file()->isValid()) return std::nullopt;
  SongTags tags;
  if (TagLib::Tag* tag = ref.tag()) FillEmpty(tags, *tag);
  // A wav's tag() is its id3 chunk alone; RIFF INFO fills the rest.
  if (auto* wav = dynamic_cast<TagLib::RIFF::WAV::File*>(ref.file()); wav && wav->hasInfoTag())
    FillEmpty(tags, *wav->InfoTag());
  if (tags.title.empty() || tags.artist.empty()) FillFromTrailingId3v1(tags, *ref.file());
  if (const TagLib::AudioProperties* properties = ref.audioProperties())
    tags.lengthMs = properties->lengthInMilliseconds();
  return tags;
}

}  // namespace vt
