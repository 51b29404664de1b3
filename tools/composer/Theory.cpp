/*
 * Turns key names and roman numerals into scale degrees, and degrees into notes. ParseKey fills
 * the seven-step scale that the Key conversions index, so a default Key with its empty scale must
 * not reach them. A parsed Chord goes through Degrees and ChordPitchClasses, whose result
 * VoiceLead places in a range. Nothing is remembered between calls: the caller passes the previous
 * voicing in.
 */
#include "Theory.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>

namespace vt::composer {

namespace {

// Rounds towards minus infinity, where plain division truncates towards zero: FloorDiv(-1, 7) is
// -((1 + 6) / 7) = -1, not 0. The divisor must be positive.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

int Key::DegreeToMidi(int degree, int tonicMidi) const {
  int octave = FloorDiv(degree, 7);
  // The floored octave keeps this in 0..6 for negative degrees too: degree -1 gives octave -1 and
  // index 6, the seventh below the tonic.
  int index = degree - octave * 7;
  return tonicMidi + 12 * octave + scale[static_cast<std::size_t>(index)];
}

int Key::MidiToDegree(int midi, int tonicMidi) const {
  // Starts an octave below the nearest tonic at or under midi, then climbs while the next degree
  // still fits. In A minor with the tonic at 57, midi 61 climbs from -7 to degree 2 (note 60), as
  // degree 3 is 62.
  int degree = FloorDiv(midi - tonicMidi, 12) * 7 - 7;
  while (DegreeToMidi(degree + 1, tonicMidi) <= midi) ++degree;
  return degree;
}

std::optional<Key> ParseKey(std::string_view text) {
  std::string s = Lower(text);
  if (s.empty()) return std::nullopt;
  static const int kLetters[7] = {9, 11, 0, 2, 4, 5, 7};  // a..g
  if (s[0] < 'a' || s[0] > 'g') return std::nullopt;
  Key key;
  key.root = kLetters[s[0] - 'a'];
  std::size_t pos = 1;
  if (pos < s.size() && (s[pos] == '#' || s[pos] == 'b')) {
    // Adding 11 modulo 12 lowers by a semitone without going negative: Eb is (4 + 11) % 12 = 3.
    key.root = (key.root + (s[pos] == '#' ? 1 : 11)) % 12;
    ++pos;
  }
  while (pos < s.size() && s[pos] == ' ') ++pos;
  std::string mode = s.substr(pos);
  if (mode == "major" || mode == "ionian") key.scale = {0, 2, 4, 5, 7, 9, 11};
  else if (mode == "minor" || mode == "aeolian") key.scale = {0, 2, 3, 5, 7, 8, 10};
  else if (mode == "dorian") key.scale = {0, 2, 3, 5, 7, 9, 10};
  else if (mode == "mixolydian") key.scale = {0, 2, 4, 5, 7, 9, 10};
  else if (mode == "phrygian") key.scale = {0, 1, 3, 5, 7, 8, 10};
  else if (mode == "lydian") key.scale = {0, 2, 4, 6, 7, 9, 11};
  else return std::nullopt;
  return key;
}

std::vector<int> Chord::Degrees() const {
  std::vector<int> d = {degree, degree + (sus4 ? 3 : 2), degree + 4};
  if (seventh) d.push_back(degree + 6);
  return d;
}

std::optional<Chord> ParseRoman(std::string_view text) {
  std::string s = Lower(text);
  // A numeral must come before its own prefixes: if "i" were tried before "iv", the leftover "v"
  // would be rejected as an unknown suffix.
  static const char* kNumerals[7] = {"vii", "vi", "iv", "v", "iii", "ii", "i"};
  static const int kDegrees[7] = {6, 5, 3, 4, 2, 1, 0};
  for (int i = 0; i < 7; ++i) {
    std::string_view numeral = kNumerals[i];
    if (s.compare(0, numeral.size(), numeral) != 0) continue;
    std::string rest = s.substr(numeral.size());
    Chord chord;
    chord.degree = kDegrees[i];
    if (rest == "7") chord.seventh = true;
    else if (rest == "sus4") chord.sus4 = true;
    else if (!rest.empty()) return std::nullopt;
    return chord;
  }
  return std::nullopt;
}

std::vector<int> ChordPitchClasses(const Key& key, const Chord& chord) {
  std::vector<int> pcs;
  for (int d : chord.Degrees()) pcs.push_back(((key.DegreeToMidi(d, key.root)) % 12 + 12) % 12);
  return pcs;
}

// Tries every combination of candidate notes and keeps the cheapest that has no repeated note and
// spans at most 14 semitones.
std::vector<int> VoiceLead(const std::vector<int>& pitchClasses, const std::vector<int>& previous, int lo, int hi) {
  std::vector<std::vector<int>> options;
  for (int pc : pitchClasses) {
    std::vector<int> notes;
    for (int m = lo; m <= hi; ++m)
      if (m % 12 == pc) notes.push_back(m);
    // A range under an octave can miss a class; this takes its first note from lo upwards, even
    // above hi: lo 60, hi 64 and class 7 give 67.
    if (notes.empty()) notes.push_back(lo + ((pc - lo) % 12 + 12) % 12);
    options.push_back(notes);
  }
  std::vector<int> best;
  int bestCost = INT_MAX;
  std::vector<std::size_t> pick(options.size(), 0);
  const int middle = (lo + hi) / 2;
  while (true) {
    std::vector<int> v;
    for (std::size_t i = 0; i < options.size(); ++i) v.push_back(options[i][pick[i]]);
    std::sort(v.begin(), v.end());
    bool distinct = std::adjacent_find(v.begin(), v.end()) == v.end();
    int spread = v.back() - v.front();
    if (distinct && spread <= 14) {
      int cost = 0;
      // Movement weighs four times as much as distance from the middle. From 57, 60, 64 to 57, 60,
      // 65 costs 4, plus 1 for centre 60 against middle 59 in the range 50..69. When the voice
      // counts differ, the outer voices are compared.
      if (previous.size() == v.size()) {
        for (std::size_t i = 0; i < v.size(); ++i) cost += 4 * std::abs(v[i] - previous[i]);
      } else if (!previous.empty()) {
        cost += 4 * std::abs(v.front() - previous.front()) + 4 * std::abs(v.back() - previous.back());
      }
      int centre = 0;
      for (int n : v) centre += n;
      cost += std::abs(centre / static_cast<int>(v.size()) - middle);
      if (cost < bestCost) {
        bestCost = cost;
        best = v;
      }
    }
    // Counts through the picks like an odometer, first voice fastest; a carry past the last voice
    // means all combinations were tried.
    std::size_t i = 0;
    while (i < pick.size() && ++pick[i] == options[i].size()) pick[i++] = 0;
    if (i == pick.size()) break;
  }
  if (best.empty()) {  // range too narrow for a close voicing: stack upwards from lo
    for (std::size_t i = 0; i < options.size(); ++i) best.push_back(options[i][0]);
    std::sort(best.begin(), best.end());
  }
  return best;
}

}  // namespace vt::composer
