#pragma once
// The bytes of one cached song analysis. Layout (native little-endian):
//   "VTAN", u32 format version, u32 analysis version, u64 content hash,
//   i32 sample rate, i32 channels, i32 total frames,
//   per band (Low, Mid, High, All): u32 n, n x (i32 index, f32 strength, i32 rank, f64 time, i32 lane),
//   per band: u32 n, n x f32 level,
//   beat grid: f64 tempo, f32 confidence, i32 beats per bar,
//              u32 n, n x f64 beat time, u32 m, m x i32 downbeat (index into the beats),
//   u64 XXH3 of every byte before it.
// Format 2, which older versions wrote, has no lanes and closes with the
// hand-written hash (LegacyContentHash.h); it is read, never written.
// Reading checks all of it (magic, versions, the expected content hash,
// counts against the size, onsets and beats ascending inside the song,
// downbeats ascending among the beats, finite values, the closing hash, no
// trailing bytes) and refuses anything else.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "music/analysis/Onset.h"

namespace vt {

std::string WriteAnalysisBytes(const SongAnalysis& analysis, std::uint64_t contentHash, int analysisVersion);

// `why`, when given, receives the reason for a refusal.
std::optional<SongAnalysis> ReadAnalysisBytes(std::string_view bytes, std::uint64_t contentHash,
                                              int analysisVersion, std::string* why = nullptr);

}  // namespace vt
