#pragma once
// Music theory for the composer: keys and diatonic scales, chords named by
// roman numerals, and voice-leading that moves chord voices as little as possible.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vt::composer {

struct Key {
  int root = 9;  // pitch class, 0 = C
  std::vector<int> scale;  // seven semitone offsets from the root

  // MIDI note of a scale degree (0 = tonic; may be negative or above 6) with
  // the tonic placed at `tonicMidi`.
  int DegreeToMidi(int degree, int tonicMidi) const;
  // Nearest scale degree (relative to `tonicMidi`) whose note is <= midi.
  int MidiToDegree(int midi, int tonicMidi) const;
};

// "A minor", "F# dorian", "Eb major"; modes: major, minor, dorian, mixolydian, phrygian, lydian.
std::optional<Key> ParseKey(std::string_view text);

// A diatonic chord: a root scale degree stacked in thirds.
struct Chord {
  int degree = 0;  // 0..6
  bool seventh = false;
  bool sus4 = false;
  // Chord tones as scale degrees, root first.
  std::vector<int> Degrees() const;
};

// Roman numerals "i", "IV", "vi7", "V", "IIsus4": case is for the reader; the
// quality follows the key's scale. Returns nothing for an unknown numeral.
std::optional<Chord> ParseRoman(std::string_view text);

// Pitch classes of a chord in a key.
std::vector<int> ChordPitchClasses(const Key& key, const Chord& chord);

// Places the chord's pitch classes in [lo, hi] (one note per class), choosing
// the voicing closest to `previous` (sorted MIDI notes, may be empty: then the
// voicing nearest the middle of the range).
std::vector<int> VoiceLead(const std::vector<int>& pitchClasses, const std::vector<int>& previous, int lo, int hi);

}  // namespace vt::composer
