// Piano styles: every pitched part is the one acoustic piano. A ballad of
// broken chords and a ragtime with a striding left hand.
#include "StyleFamilies.h"
#include "StylePatches.h"

namespace vt::composer {

namespace {

using K = SectionKind;

// The kit is turned down to a few soft taps so the piano leads: the verse kick plays once a bar,
// and the kick has no drive and little click. The form is 48 bars, and its second drop follows a
// verse directly, with no build before it.
Style Ballad() {
  Style s{};
  s.name = "ballad";
  s.riser = false;
  s.kick = "x.......x.......";
  s.verseKick = "x...............";
  s.snare = "....x.......x...";  // a rim click, not a crack
  s.clap = "................";
  s.hat = "x...x...x...x...";
  s.openHat = "................";
  // The root is held for half the bar, then root and fifth take a quarter of the bar each.
  s.bass = "R-------R---F---";
  s.swing = 0.0f;
  s.barsPerChord = 1;
  s.verseChords = ChordRhythm::Arpeggio;
  s.dropChords = ChordRhythm::Pulse8;
  s.arp = false;
  s.leadDensity = 0.4f;
  s.leadLow = 67; s.leadHigh = 86;
  s.chordLow = 53; s.chordHigh = 72;
  s.bassTonic = 33;
  s.introKick = false;
  s.halfTimeBreak = true;
  s.humanize = 0.006f;
  s.kit.kickHigh = 100.0f;
  s.kit.kickLow = 45.0f;
  s.kit.kickDecay = 0.3f;
  s.kit.kickClick = 0.05f;
  s.kit.kickDrive = 0.0f;
  // More than twice the pitch of the ragtime snare, with a 0.03 s decay, which is what turns the
  // snare into a click.
  s.kit.snareTone = 420.0f;
  s.kit.snareDecay = 0.03f;
  s.kit.snareNoise = 0.3f;
  s.kit.snareBright = 4000.0f;
  s.kit.hatColour = 8000.0f;
  s.kit.hatDecay = 0.08f;  // a soft ride
  s.bassPatch = AcousticPiano();
  s.bassPatch.level = 1.0f;
  s.chordPatch = AcousticPiano();
  s.chordPatch.level = 0.5f;
  s.padPatch = AcousticPiano();
  // The piano patch has no sustain level, so decay alone decides how long a held pad lasts; 3 s
  // lets it outlive the 1.6 s of the other parts.
  s.padPatch.decay = 3.0f;
  s.padPatch.level = 0.5f;
  s.leadPatch = AcousticPiano();
  s.leadPatch.level = 0.75f;
  s.arpPatch = AcousticPiano();
  s.guitar = false;
  s.duck = 0.0f;
  s.reverb = 0.42f;
  s.delay = 0.06f;
  s.leadDelay = 0.1f;
  // A boost where the other core and band styles sit at zero or below; 3.9 dB is an amplitude
  // ratio of about 1.57.
  s.masterDb = 3.90f;
  s.airDb = 2.0f;
  s.form = {{K::Intro, 4}, {K::Verse, 8}, {K::Build, 4}, {K::Drop, 8}, {K::Break, 4}, {K::Verse, 8}, {K::Drop, 8}, {K::Outro, 4}};
  return s;
}

// Low bass notes on steps 0 and 8 leave room for the stride chords, while the hats mark the
// offbeats on 2, 6, 10 and 14.
Style Ragtime() {
  Style s{};
  s.name = "ragtime";
  s.riser = false;
  s.kick = "x.......x.......";
  s.verseKick = "x.......x.......";
  s.snare = "....x.......x...";  // brushes behind the piano
  s.clap = "................";
  s.hat = "..x...x...x...x.";
  s.openHat = "................";
  s.bass = "L.......F.......";  // the left hand's low octave and fifth
  s.swing = 0.06f;
  s.barsPerChord = 1;
  s.verseChords = ChordRhythm::Stride;
  s.dropChords = ChordRhythm::Stride;
  s.arp = false;
  s.leadDensity = 0.75f;  // a busy, syncopated right hand
  s.leadLow = 70; s.leadHigh = 91;
  s.chordLow = 55; s.chordHigh = 72;
  // Higher than in the other styles because the bass plays an octave down: 40 becomes 28. A tonic
  // of 33 would land on 21, the lowest key of a piano.
  s.bassTonic = 40;
  s.introKick = false;
  s.halfTimeBreak = false;
  s.humanize = 0.004f;
  s.kit.kickHigh = 90.0f;
  s.kit.kickLow = 50.0f;
  s.kit.kickDecay = 0.18f;
  s.kit.kickClick = 0.05f;
  s.kit.kickDrive = 0.0f;
  s.kit.snareTone = 200.0f;
  s.kit.snareDecay = 0.1f;
  s.kit.snareNoise = 0.6f;
  s.kit.snareBright = 3000.0f;
  s.kit.hatColour = 6000.0f;
  s.kit.hatDecay = 0.04f;
  s.bassPatch = AcousticPiano();
  s.bassPatch.decay = 0.8f;
  s.bassPatch.level = 0.9f;
  s.chordPatch = AcousticPiano();
  // Much shorter than the piano's 1.6 s, so the stride chords clear before the next bass note.
  s.chordPatch.decay = 0.5f;
  s.chordPatch.level = 0.5f;
  s.padPatch = AcousticPiano();
  s.padPatch.level = 0.45f;
  s.leadPatch = AcousticPiano();
  s.leadPatch.decay = 0.9f;
  s.leadPatch.level = 0.7f;
  s.arpPatch = AcousticPiano();
  s.guitar = false;
  s.duck = 0.0f;
  s.reverb = 0.2f;
  s.delay = 0.0f;
  s.leadDelay = 0.0f;
  s.masterDb = 3.00f;
  s.form = {{K::Intro, 4}, {K::Verse, 16}, {K::Build, 4}, {K::Drop, 16}, {K::Break, 8}, {K::Verse, 8}, {K::Drop, 16}, {K::Outro, 4}};
  return s;
}

}  // namespace

// Returned by value, so the caller may move the styles out into its own list.
std::vector<Style> PianoStyles() { return {Ballad(), Ragtime()}; }

}  // namespace vt::composer
