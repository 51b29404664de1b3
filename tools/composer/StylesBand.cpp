// Band styles beyond the rock core: fast punk, a shuffling blues rock and a
// disco pop with an octave bass and strings.
#include "StyleFamilies.h"
#include "StylePatches.h"

namespace vt::composer {

namespace {

using K = SectionKind;

// Straight eighths in bass and hats push the song along, while the open hat doubles the kick on
// steps 0 and 8. The form has a second verse and no break, 72 bars in all, with intro and outro
// cut to four bars.
Style Punk() {
  Style s{};
  s.name = "punk";
  s.kick = "x.......x.x.....";
  s.verseKick = "x.......x.......";
  s.snare = "....x.......x...";
  s.clap = "................";
  s.hat = "x.x.x.x.x.x.x.x.";
  s.openHat = "x.......x.......";  // the crash-ride wash of a chorus
  s.bass = "R.R.R.R.R.R.R.R.";
  s.swing = 0.0f;
  s.barsPerChord = 1;
  s.verseChords = ChordRhythm::PowerChords;
  s.dropChords = ChordRhythm::PowerChords;
  s.arp = false;
  s.leadDensity = 0.3f;  // a shouted, simple tune
  // The melody starts at MIDI 64, exactly where the chord range ends, so the two meet on one note
  // at most.
  s.leadLow = 64; s.leadHigh = 81;
  s.chordLow = 40; s.chordHigh = 64;
  s.bassTonic = 33;
  s.introKick = false;
  s.halfTimeBreak = false;
  s.humanize = 0.003f;
  s.kit.kickHigh = 150.0f;
  s.kit.kickDecay = 0.2f;
  s.kit.snareDecay = 0.18f;
  s.kit.snareTone = 210.0f;
  s.kit.snareBright = 6000.0f;
  s.kit.hatColour = 6500.0f;
  s.kit.hatDecay = 0.05f;
  s.kit.openHatDecay = 0.35f;
  s.bassPatch = SubBass(1100.0f);
  s.bassPatch.sub = 0.3f;
  s.bassPatch.drive = 0.5f;
  // Full drive, the fuzz end of DistortedGuitar's scale; rock uses 0.85 and the blues shuffle 0.6.
  s.chordPatch = DistortedGuitar(1.0f);
  s.padPatch = Pad(1500.0f);
  s.leadPatch = Lead(Wave::Square, 2800.0f);
  s.leadPatch.drive = 0.4f;
  // Narrower than Lead's 14 cents, so held notes stay nearly flat.
  s.leadPatch.vibratoCents = 8.0f;
  s.arpPatch = Pluck(1400.0f);
  s.guitar = true;
  s.duck = 0.0f;
  s.reverb = 0.15f;
  s.delay = 0.05f;
  s.leadDelay = 0.1f;
  s.masterDb = -2.00f;
  s.form = {{K::Intro, 4}, {K::Verse, 16}, {K::Build, 4}, {K::Drop, 16}, {K::Verse, 8}, {K::Build, 4}, {K::Drop, 16}, {K::Outro, 4}};
  return s;
}

// Hats and bass share one rhythm: each beat and the 16th just before the next one. The bass walks
// root, fifth, octave, fifth, one pair of notes per beat. Both depend on the negative swing to
// turn that rhythm into a shuffle.
Style BluesRock() {
  Style s{};
  s.name = "bluesrock";
  // A shuffle: the fourth 16th of each beat comes a third early, on the triplet.
  s.swing = -0.33f;
  // The kick on step 11 is an odd step, so it moves early with the hats and bass and stays locked
  // to them.
  s.kick = "x.......x..x....";
  s.verseKick = "x.......x.......";
  s.snare = "....x.......x...";
  s.clap = "................";
  // Step 3 moves to 3 - 0.33 = 2.67 sixteenths, two thirds of a beat, where the last triplet
  // falls. Even steps are not moved, so a hit on step 2 would sound straight against the shuffle.
  s.hat = "x..xx..xx..xx..x";
  s.openHat = "................";
  s.bass = "R..RF..FO..OF..F";
  s.barsPerChord = 1;
  s.verseChords = ChordRhythm::Shuffle;
  s.dropChords = ChordRhythm::Shuffle;
  s.arp = false;
  s.leadDensity = 0.35f;
  s.leadLow = 64; s.leadHigh = 84;
  // A ceiling of 60 keeps the chords below the lead, which starts at 64.
  s.chordLow = 40; s.chordHigh = 60;
  s.bassTonic = 33;
  s.introKick = false;
  s.halfTimeBreak = true;
  s.humanize = 0.005f;
  s.kit.kickHigh = 130.0f;
  s.kit.kickDecay = 0.28f;
  s.kit.snareDecay = 0.2f;
  s.kit.snareTone = 190.0f;
  s.kit.hatColour = 6000.0f;
  s.kit.hatDecay = 0.06f;
  s.bassPatch = SubBass(800.0f);
  s.bassPatch.sub = 0.4f;
  s.bassPatch.drive = 0.2f;
  s.chordPatch = DistortedGuitar(0.6f);
  // Lower than the guitar's usual 3200, for a darker rhythm sound under the lead.
  s.chordPatch.cutoff = 2600.0f;
  s.padPatch = Pad(1300.0f);
  s.padPatch.level = 0.35f;
  s.leadPatch = Lead(Wave::Saw, 2600.0f);
  s.leadPatch.drive = 0.7f;
  s.leadPatch.vibratoCents = 30.0f;  // a bent, wide guitar vibrato
  s.leadPatch.vibratoRate = 5.5f;
  s.arpPatch = Pluck(1400.0f);
  s.guitar = true;
  s.duck = 0.0f;
  s.reverb = 0.25f;
  s.delay = 0.1f;
  s.leadDelay = 0.2f;
  s.masterDb = -0.65f;
  s.form = {{K::Intro, 4}, {K::Verse, 16}, {K::Build, 4}, {K::Drop, 16}, {K::Break, 8}, {K::Build, 4}, {K::Drop, 16}, {K::Outro, 4}};
  return s;
}

// Kick and bass root fall together on the beats, and the octave note meets the open hat halfway
// between them. Snare and clap are layered on steps 4 and 12. Changing one of these rows breaks
// the pairing with its partner.
Style Disco() {
  Style s{};
  s.name = "disco";
  s.kick = "x...x...x...x...";
  s.verseKick = "x...x...x...x...";
  s.snare = "....x.......x...";
  s.clap = "....x.......x...";
  s.hat = "x.xxx.xxx.xxx.xx";
  s.openHat = "..x...x...x...x.";
  s.bass = "R.O.R.O.R.O.R.O.";  // the octave bass
  // Of these patterns only the closed hat has odd steps, so the swing is heard there and leaves
  // the bass octaves even.
  s.swing = 0.08f;
  s.barsPerChord = 1;
  s.verseChords = ChordRhythm::Offbeat;
  s.dropChords = ChordRhythm::Sustained;  // the string section holds the chorus
  s.arp = false;
  s.leadDensity = 0.55f;
  s.leadLow = 69; s.leadHigh = 86;
  s.chordLow = 57; s.chordHigh = 76;
  s.bassTonic = 36;
  s.introKick = true;
  s.halfTimeBreak = true;
  s.humanize = 0.002f;
  s.kit.kickDecay = 0.26f;
  s.kit.snareDecay = 0.14f;
  s.bassPatch = SubBass(900.0f);
  s.bassPatch.decay = 0.1f;
  s.bassPatch.sustain = 0.45f;
  s.bassPatch.sub = 0.4f;
  s.chordPatch = Pluck(3000.0f);  // the chicken-scratch guitar
  // A decay about half of Pluck's 0.25 s, with sustain still zero, makes the verse offbeats a
  // short scratch.
  s.chordPatch.decay = 0.12f;
  s.chordPatch.level = 0.55f;
  s.padPatch = Pad(3200.0f);
  // Faster than Pad's 0.35 s, so the strings speak in time with a dance beat.
  s.padPatch.attack = 0.12f;
  s.padPatch.unison = 4;
  s.padPatch.detuneCents = 10.0f;
  s.leadPatch = Lead(Wave::Saw, 2200.0f);  // brass: a slow filter bloom
  s.leadPatch.attack = 0.025f;
  // Opens the filter further than Lead's one octave; together with the slower attack this gives
  // each note its swell.
  s.leadPatch.envOctaves = 1.6f;
  s.leadPatch.filterDecay = 0.12f;
  s.leadPatch.vibratoCents = 10.0f;
  s.arpPatch = Pluck(1400.0f);
  s.guitar = false;
  s.duck = 0.25f;
  s.reverb = 0.3f;
  s.delay = 0.15f;
  s.leadDelay = 0.25f;
  s.masterDb = -2.90f;
  s.form = {{K::Intro, 8}, {K::Verse, 16}, {K::Build, 4}, {K::Drop, 16}, {K::Break, 8}, {K::Build, 4}, {K::Drop, 16}, {K::Outro, 8}};
  return s;
}

}  // namespace

// The order here is the order in the full style list. A new band style has to be added to this
// list, under a name no other style uses, before a recipe can find it.
std::vector<Style> BandStyles() { return {Punk(), BluesRock(), Disco()}; }

}  // namespace vt::composer
