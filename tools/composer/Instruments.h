#pragma once
// The composer's instruments: each renders one note event, additively, into a
// mono track buffer. A note is rendered from its own start (so its state is
// right) but only the samples inside the buffer are written.
#include <cstdint>

#include "Patch.h"
#include "Score.h"

namespace vt::composer {

// A mono window of the song: sample `first` of the song lands in data[0].
struct TrackWindow {
  float* data;
  std::int64_t first;
  std::int64_t length;
};

// Seconds a note sounds after its start, release included.
double NoteTail(Part part, const NoteEvent& note, const Style& style);

void RenderSynthNote(const SynthPatch& patch, const NoteEvent& note, std::uint32_t seed, TrackWindow out);
void RenderDrumNote(Part part, const DrumKit& kit, const NoteEvent& note, std::uint32_t seed, TrackWindow out);

}  // namespace vt::composer
