#pragma once
// The title the own-music list shows for a file, read the way the importer
// names songs:
//   no file at the path            -> empty text
//   an ID3v1 tag in the last 128 B -> the tag's 30-byte title field, cut at
//                                     its first NUL, trailing blanks dropped,
//                                     Latin-1 bytes turned into UTF-8
//   a readable file without a tag  -> the file name with its extension
//   a file that cannot be read as a whole 128-byte tail (shorter than 128
//   bytes, unreadable)             -> the full path as given
// The file is opened only for the read and closed again.
#include <string>
#include <string_view>

namespace vt {

std::string GetTitleNArtist(const std::string& path);

// The 30-byte (or shorter) title field of an ID3v1 tag as UTF-8: cut at the
// first NUL, control bytes blanked, trailing blanks removed; every other byte
// is a Latin-1 character (0xE9 is "é").
std::string DecodeId3v1Field(std::string_view field);

// The last piece of `path` split at '/', or at '\' when '/' gives one piece.
std::string FileNameOfPath(const std::string& path);

}  // namespace vt
