/*
 * Builds the electronic core styles and rock by hand, joins them with the other style families in
 * one list, and looks them up by name. Each builder starts from a value-initialised Style, so a
 * field it leaves out keeps its default from the header, or zero. It then takes whole patches from
 * the patch builders and adjusts single fields on its own copy. The list is built once, on first
 * use, and is read-only afterwards, so pointers into it stay valid for the rest of the run.
 * Recipes reach a style through the lookup, which gives null for an unknown name.
 */
#include "Style.h"

#include "StyleFamilies.h"
#include "StylePatches.h"

namespace vt::composer {

namespace {

using K = SectionKind;

// The bass jumps an octave on steps 4 and 12, the same steps as the snare, so the backbeat is
// marked twice. Steps count from 0 at the start of the bar. The form adds up to 80 bars before
// FitForm fits it to a song.
Style Synthwave() {
  Style s{};
  s.name = "synthwave";
  // stepsPerBar stays at its default of 16 here, so each pattern string needs exactly 16
  // characters.
  s.kick = "x.......x.......";
  s.verseKick = "x.......x.......";
  s.snare = "....x.......x...";
  s.clap = "................";
  s.hat = "x.x.x.x.x.x.x.x.";
  s.openHat = "................";
  s.bass = "R.R.O.R.R.R.O.R.";
  s.swing = 0.0f;
  s.barsPerChord = 1;
  s.verseChords = ChordRhythm::Sustained;
  s.dropChords = ChordRhythm::Sustained;
  s.arp = true;
  s.leadDensity = 0.45f;
  // The lead range overlaps the top of the chord range, 67 to 74, so tune and chords can share
  // notes there.
  s.leadLow = 67; s.leadHigh = 86;
  s.chordLow = 55; s.chordHigh = 74;
  // MIDI 33 is 55 Hz, two octaves below the A at 220 Hz; it picks the octave, while the key comes
  // from the song.
  s.bassTonic = 33;
  s.introKick = false;
  s.halfTimeBreak = false;
  s.humanize = 0.0f;
  s.kit.snareDecay = 0.3f;
  s.kit.snareTone = 170.0f;
  // A patch assignment replaces the whole patch, so field tweaks such as the sub level have to
  // follow it.
  s.bassPatch = SubBass(700.0f);
  s.bassPatch.sub = 0.5f;
  s.chordPatch = Pad(2600.0f);
  s.padPatch = Pad(1800.0f);
  s.leadPatch = Lead(Wave::Saw, 3200.0f);
  s.arpPatch = Pluck(1400.0f);
  s.arpPatch.level = 0.3f;
  s.guitar = false;
  s.duck = 0.35f;
  s.reverb = 0.32f;
  s.delay = 0.2f;
  s.leadDelay = 0.35f;
  s.masterDb = 0.00f;
  // Section lengths are multiples of four bars, the unit in which FitForm stretches and trims.
  s.form = {{K::Intro, 8}, {K::Verse, 16}, {K::Build, 4}, {K::Drop, 16}, {K::Break, 8}, {K::Build, 4}, {K::Drop, 16}, {K::Outro, 8}};
  return s;
}

// Kick on the four beats, open hat on steps 2, 6, 10 and 14 between them. The bass rests under the
// first three kicks and meets the fourth with an octave note on step 12. The clap carries the
// backbeat alone, since the snare row is all rests.
Style House() {
  Style s{};
  s.name = "house";
  s.airDb = 5.0f;
  s.kick = "x...x...x...x...";
  s.verseKick = "x...x...x...x...";
  s.snare = "................";
  s.clap = "....x.......x...";
  s.hat = "x.xxx.xxx.xxx.xx";
  s.openHat = "..x...x...x...x.";
  s.bass = "..R...R...R.O.R.";
  // Only odd steps move. At 120 BPM a 16th lasts 125 ms, so 0.12 delays the hats on steps 3, 7, 11
  // and 15 by 15 ms; kick, clap, open hat and bass sit on even steps and stay straight.
  s.swing = 0.12f;
  s.barsPerChord = 1;
  s.verseChords = ChordRhythm::Offbeat;
  s.dropChords = ChordRhythm::Offbeat;
  s.arp = false;
  s.leadDensity = 0.4f;
  s.leadLow = 69; s.leadHigh = 86;
  s.chordLow = 57; s.chordHigh = 76;
  s.bassTonic = 36;
  s.introKick = true;
  s.halfTimeBreak = false;
  s.humanize = 0.002f;
  s.kit.kickDecay = 0.28f;
  s.bassPatch = SubBass(500.0f);
  s.bassPatch.decay = 0.12f;
  s.bassPatch.sustain = 0.5f;
  s.bassPatch.sub = 0.6f;
  s.chordPatch = ElectricPiano();
  s.chordPatch.fm = 2.4f;
  s.chordPatch.decay = 0.4f;
  // With sustain at zero the chord dies after its 0.4 s decay even while held, which keeps the
  // offbeat stabs short.
  s.chordPatch.sustain = 0.0f;
  s.chordPatch.tremolo = 0.0f;
  s.chordPatch.level = 0.75f;
  s.padPatch = Pad(1500.0f);
  s.leadPatch = Lead(Wave::Square, 2600.0f);
  s.leadPatch.mix2 = 0.3f;
  s.leadPatch.level = 0.7f;
  s.arpPatch = Pluck(1200.0f);
  s.guitar = false;
  s.duck = 0.5f;
  s.reverb = 0.25f;
  s.delay = 0.18f;
  s.leadDelay = 0.3f;
  s.masterDb = -2.40f;
  s.form = {{K::Intro, 16}, {K::Verse, 16}, {K::Build, 8}, {K::Drop, 16}, {K::Break, 8}, {K::Build, 8}, {K::Drop, 16}, {K::Outro, 16}};
  return s;
}

// Kicks fall on steps 0 and 10 against a snare on 4 and 12, with ghost hits on 7, 9 and 15 filling
// the gaps. The bass holds its root through the first half of the bar and moves to the fifth on
// step 10, together with the second kick.
Style DrumAndBass() {
  Style s{};
  s.name = "dnb";
  s.kick = "x.........x.....";
  s.verseKick = "x.........x.....";
  s.snare = "....x..g.g..x..g";
  s.clap = "................";
  s.hat = "x.xxx.x.x.xxx.x.";
  s.openHat = "..............x.";
  s.bass = "R-------.-F-----";
  s.swing = 0.0f;
  // A chord lasts two bars, so a 32-bar drop has room for 16 chord changes.
  s.barsPerChord = 2;
  s.verseChords = ChordRhythm::Sustained;
  s.dropChords = ChordRhythm::Sustained;
  s.arp = false;
  s.leadDensity = 0.45f;
  s.leadLow = 69; s.leadHigh = 88;
  // Each melody step covers two 16ths, leaving 8 grid positions in a bar instead of 16, so the
  // tune moves at half the speed of the drums.
  s.leadStretch = 2;
  s.chordLow = 55; s.chordHigh = 76;
  s.bassTonic = 33;
  s.introKick = false;
  s.halfTimeBreak = true;
  s.humanize = 0.0f;
  s.kit.kickHigh = 190.0f;
  s.kit.kickDecay = 0.22f;
  s.kit.snareTone = 210.0f;
  s.kit.snareDecay = 0.14f;
  s.kit.snareBright = 6500.0f;
  s.kit.hatDecay = 0.03f;
  s.bassPatch = SubBass(420.0f);
  s.bassPatch.unison = 2;
  s.bassPatch.detuneCents = 18.0f;
  s.bassPatch.sub = 1.0f;
  s.bassPatch.envOctaves = 0.6f;
  s.bassPatch.sustain = 0.9f;
  s.chordPatch = Pad(2200.0f);
  // Pad starts with a 0.35 s attack; 0.8 s makes the chords swell in more slowly still.
  s.chordPatch.attack = 0.8f;
  s.padPatch = Pad(1600.0f);
  s.leadPatch = Lead(Wave::Triangle, 4000.0f);
  // The second oscillator replaces Lead's slightly detuned saw, so its wave, mix and interval are
  // changed together.
  s.leadPatch.wave2 = Wave::Sine;
  s.leadPatch.mix2 = 0.6f;
  s.leadPatch.interval2 = 12.0f;
  s.leadPatch.release = 0.4f;
  s.arpPatch = Pluck(1500.0f);
  s.guitar = false;
  s.duck = 0.3f;
  s.reverb = 0.3f;
  s.delay = 0.25f;
  s.leadDelay = 0.45f;
  s.masterDb = -0.50f;
  s.form = {{K::Intro, 16}, {K::Verse, 16}, {K::Build, 8}, {K::Drop, 32}, {K::Break, 16}, {K::Build, 8}, {K::Drop, 32}, {K::Outro, 16}};
  return s;
}

// Electric piano plays chords, pads and lead, told apart by FM depth, decay and level. The form is
// short, 44 bars, and returns to a verse between the drops where other styles would build.
Style LoFi() {
  Style s{};
  s.name = "lofi";
  s.vinyl = true;
  s.airDb = 6.0f;
  s.kick = "x......x..x.....";
  s.verseKick = "x......x..x.....";
  s.snare = "....x.......x...";
  s.clap = "................";
  s.hat = "x.x.xgx.x.x.xgx.";
  s.openHat = "................";
  s.bass = "R-----.-F---R-.-";
  // At 80 BPM a 16th is about 188 ms, so odd steps come about 56 ms late. That includes the kick
  // on step 7, and it is far more than the 8 ms of random jitter set by humanize.
  s.swing = 0.3f;
  s.barsPerChord = 1;
  s.verseChords = ChordRhythm::Strum;
  s.dropChords = ChordRhythm::Strum;
  s.arp = false;
  s.leadDensity = 0.35f;
  s.leadLow = 67; s.leadHigh = 84;
  s.chordLow = 52; s.chordHigh = 72;
  s.bassTonic = 36;
  s.introKick = false;
  s.halfTimeBreak = false;
  s.humanize = 0.008f;
  s.kit.kickHigh = 120.0f;
  s.kit.kickLow = 50.0f;
  s.kit.kickDecay = 0.4f;
  s.kit.kickClick = 0.1f;
  s.kit.snareDecay = 0.12f;
  s.kit.snareBright = 3500.0f;
  s.kit.hatColour = 6000.0f;
  s.kit.hatDecay = 0.035f;
  s.bassPatch = SubBass(300.0f);
  s.bassPatch.wave = Wave::Triangle;
  s.bassPatch.envOctaves = 0.5f;
  s.bassPatch.sub = 0.4f;
  s.chordPatch = ElectricPiano();
  s.chordPatch.fm = 2.2f;
  s.chordPatch.fmDecay = 0.8f;
  s.chordPatch.level = 0.7f;
  s.padPatch = ElectricPiano();
  // A held pad needs to ring longer than a chord stab, so the decay goes from 1.6 s to 2.5 s.
  s.padPatch.decay = 2.5f;
  s.leadPatch = ElectricPiano();
  s.leadPatch.fm = 0.9f;
  s.leadPatch.level = 0.5f;
  s.arpPatch = Pluck(1200.0f);
  s.guitar = false;
  s.duck = 0.15f;
  s.reverb = 0.3f;
  s.delay = 0.12f;
  s.leadDelay = 0.25f;
  s.masterDb = -1.20f;
  s.form = {{K::Intro, 4}, {K::Verse, 8}, {K::Drop, 8}, {K::Verse, 8}, {K::Break, 4}, {K::Drop, 8}, {K::Outro, 4}};
  return s;
}

// The bass plays the three 16ths after each kick and rests on steps 0, 4, 8 and 12, so kick and
// bass notes never start together. Changing the kick row means changing the bass row to match.
Style Trance() {
  Style s{};
  s.name = "trance";
  s.airDb = 5.0f;
  s.kick = "x...x...x...x...";
  s.verseKick = "x...x...x...x...";
  s.snare = "................";
  s.clap = "....x.......x...";
  s.hat = "xxxxxxxxxxxxxxxx";
  s.openHat = "..x...x...x...x.";
  s.bass = ".RRR.RRR.RRR.RRR";
  s.swing = 0.0f;
  s.barsPerChord = 2;
  s.verseChords = ChordRhythm::Sustained;
  // The same chord patch is held in verses and repeated in drops, so a change to its decay is
  // heard in both.
  s.dropChords = ChordRhythm::Pulse8;
  s.arp = true;
  s.leadDensity = 0.55f;
  s.leadLow = 69; s.leadHigh = 88;
  s.chordLow = 57; s.chordHigh = 77;
  s.bassTonic = 33;
  s.introKick = true;
  s.halfTimeBreak = false;
  s.humanize = 0.0f;
  s.kit.kickDecay = 0.25f;
  s.kit.hatDecay = 0.03f;
  s.bassPatch = SubBass(600.0f);
  // A short decay and low sustain keep the running 16ths apart; SubBass alone would hold them at
  // 0.75 of full level.
  s.bassPatch.decay = 0.09f;
  s.bassPatch.sustain = 0.3f;
  s.bassPatch.sub = 0.35f;
  s.chordPatch = Pluck(1800.0f);
  s.chordPatch.unison = 3;
  s.chordPatch.detuneCents = 16.0f;
  s.chordPatch.decay = 0.18f;
  s.chordPatch.level = 0.65f;
  s.padPatch = Pad(2000.0f);
  s.leadPatch = Lead(Wave::Saw, 4200.0f);
  s.leadPatch.unison = 3;
  s.leadPatch.detuneCents = 18.0f;
  s.leadPatch.level = 0.75f;
  s.arpPatch = Pluck(1600.0f);
  s.arpPatch.level = 0.3f;
  s.guitar = false;
  // The deepest duck among the styles built here, on top of the gaps the bass pattern already
  // leaves for the kick.
  s.duck = 0.55f;
  s.reverb = 0.38f;
  s.delay = 0.22f;
  s.leadDelay = 0.35f;
  s.masterDb = -3.40f;
  s.form = {{K::Intro, 16}, {K::Verse, 16}, {K::Build, 8}, {K::Drop, 16}, {K::Break, 16}, {K::Build, 8}, {K::Drop, 16}, {K::Outro, 16}};
  return s;
}

// The bass starts notes on steps 0, 3, 6, 8, 11 and 14, a 3-3-2 grouping played twice. The drop
// kick on 0, 6 and 8 lands on bass notes; the verse kick leaves out step 6. No kit field is set,
// so the drums keep DrumKit's own defaults.
Style ElectroPop() {
  Style s{};
  s.name = "electropop";
  s.kick = "x.....x.x.......";
  s.verseKick = "x.......x.......";
  s.snare = "................";
  s.clap = "....x.......x...";
  s.hat = "x.x.x.x.x.x.x.x.";
  s.openHat = "......x.......x.";
  s.bass = "R..R..R.R..R..O.";
  s.swing = 0.05f;
  s.barsPerChord = 1;
  // Pulsing verses and held drops, the reverse of trance, so the chorus opens out instead of
  // getting busier.
  s.verseChords = ChordRhythm::Pulse8;
  s.dropChords = ChordRhythm::Sustained;
  s.arp = false;
  s.leadDensity = 0.55f;
  s.leadLow = 69; s.leadHigh = 86;
  s.chordLow = 57; s.chordHigh = 76;
  s.bassTonic = 36;
  s.introKick = false;
  s.halfTimeBreak = false;
  s.humanize = 0.0f;
  s.bassPatch = SubBass(800.0f);
  s.bassPatch.wave = Wave::Square;
  s.bassPatch.sub = 0.5f;
  s.chordPatch = Pluck(2200.0f);
  s.padPatch = Pad(2400.0f);
  s.leadPatch = Lead(Wave::Pulse, 3600.0f);
  s.leadPatch.pulseWidth = 0.3f;
  s.leadPatch.mix2 = 0.4f;
  s.arpPatch = Pluck(1400.0f);
  s.guitar = false;
  s.duck = 0.4f;
  s.reverb = 0.28f;
  s.delay = 0.2f;
  s.leadDelay = 0.3f;
  s.masterDb = -2.20f;
  // A second, shorter verse stands where most of the other forms have a break.
  s.form = {{K::Intro, 8}, {K::Verse, 16}, {K::Build, 4}, {K::Drop, 16}, {K::Verse, 8}, {K::Build, 4}, {K::Drop, 16}, {K::Outro, 8}};
  return s;
}

// Bass, chord and lead patches are written field by field on SynthPatch's initial values instead
// of coming from a shared builder, so edits in StylePatches.cpp do not reach this style.
Style Chiptune() {
  Style s{};
  s.name = "chiptune";
  s.kick = "x.....x...x.....";
  s.verseKick = "x.......x.......";
  s.snare = "....x.......x...";
  s.clap = "................";
  s.hat = "x.x.x.x.x.x.x.x.";
  s.openHat = "................";
  s.bass = "R.O.R.O.F.O.R.O.";
  s.swing = 0.0f;
  s.barsPerChord = 1;
  // Arpeggiated chords sound one note after another, which is why the separate arp part stays off.
  s.verseChords = ChordRhythm::Arpeggio;
  s.dropChords = ChordRhythm::Arpeggio;
  s.arp = false;
  s.leadDensity = 0.6f;
  s.leadLow = 69; s.leadHigh = 88;
  s.chordLow = 60; s.chordHigh = 79;
  s.bassTonic = 36;
  s.introKick = false;
  s.halfTimeBreak = false;
  s.humanize = 0.0f;
  s.kit.chip = true;
  s.kit.kickHigh = 200.0f;
  s.kit.kickLow = 55.0f;
  s.kit.kickDecay = 0.16f;
  s.kit.snareDecay = 0.1f;
  s.kit.hatDecay = 0.025f;
  s.bassPatch.wave = Wave::Triangle;
  s.bassPatch.cutoff = 6000.0f;
  s.bassPatch.attack = 0.002f;
  s.bassPatch.decay = 0.1f;
  s.bassPatch.sustain = 0.8f;
  s.bassPatch.release = 0.03f;
  // The levels are set against each other: bass 1.4, lead 0.42, chords 0.28. Raising one alone
  // shifts the balance.
  s.bassPatch.level = 1.4f;
  s.chordPatch.wave = Wave::Pulse;
  s.chordPatch.pulseWidth = 0.25f;
  s.chordPatch.cutoff = 7000.0f;
  s.chordPatch.attack = 0.002f;
  s.chordPatch.decay = 0.08f;
  s.chordPatch.sustain = 0.6f;
  s.chordPatch.release = 0.02f;
  s.chordPatch.level = 0.28f;
  // Copies the finished chord patch, so this must come after the last chordPatch edit; later
  // changes to chordPatch would not carry over to the pad or, below, to the arp.
  s.padPatch = s.chordPatch;
  s.leadPatch.wave = Wave::Square;
  s.leadPatch.cutoff = 8000.0f;
  s.leadPatch.attack = 0.002f;
  s.leadPatch.decay = 0.15f;
  s.leadPatch.sustain = 0.7f;
  s.leadPatch.release = 0.04f;
  s.leadPatch.vibratoCents = 25.0f;
  s.leadPatch.vibratoRate = 6.0f;
  s.leadPatch.level = 0.42f;
  s.arpPatch = s.chordPatch;
  s.guitar = false;
  s.duck = 0.0f;
  s.reverb = 0.12f;
  s.delay = 0.15f;
  s.leadDelay = 0.2f;
  s.masterDb = -2.90f;
  s.form = {{K::Intro, 8}, {K::Verse, 16}, {K::Build, 4}, {K::Drop, 16}, {K::Break, 8}, {K::Build, 4}, {K::Drop, 16}, {K::Outro, 8}};
  return s;
}

// Chords stay between MIDI 40 and 64 and the lead starts at 67, so the guitars never cover the
// tune's range. The bass plays straight eighths under both. The verse kick swaps the push on step
// 6 for one on step 10.
Style Rock() {
  Style s{};
  s.name = "rock";
  s.kick = "x.....x.x.......";
  s.verseKick = "x.......x.x.....";
  s.snare = "....x.......x...";
  s.clap = "................";
  s.hat = "x.x.x.x.x.x.x.x.";
  s.openHat = "................";
  s.bass = "R.R.R.R.R.R.R.R.";
  s.swing = 0.0f;
  s.barsPerChord = 1;
  s.verseChords = ChordRhythm::PowerChords;
  s.dropChords = ChordRhythm::PowerChords;
  s.arp = false;
  s.leadDensity = 0.5f;
  s.leadLow = 67; s.leadHigh = 86;
  s.chordLow = 40; s.chordHigh = 64;
  s.bassTonic = 33;
  s.introKick = false;
  s.halfTimeBreak = true;
  s.humanize = 0.004f;
  s.kit.kickHigh = 140.0f;
  s.kit.kickDecay = 0.26f;
  s.kit.snareDecay = 0.22f;
  s.kit.snareTone = 200.0f;
  s.kit.hatColour = 6500.0f;
  s.kit.hatDecay = 0.07f;
  s.bassPatch = SubBass(900.0f);
  s.bassPatch.sub = 0.3f;
  s.bassPatch.drive = 0.3f;
  s.chordPatch = DistortedGuitar(0.85f);
  s.padPatch = Pad(1500.0f);
  s.leadPatch = Lead(Wave::Saw, 3000.0f);
  // Drive and a vibrato wider than Lead's 14 cents bring the lead closer to the guitars.
  s.leadPatch.drive = 0.6f;
  s.leadPatch.vibratoCents = 20.0f;
  s.arpPatch = Pluck(1400.0f);
  s.guitar = true;
  s.duck = 0.0f;
  s.reverb = 0.22f;
  s.delay = 0.12f;
  s.leadDelay = 0.25f;
  s.masterDb = -1.75f;
  s.form = {{K::Intro, 8}, {K::Verse, 16}, {K::Build, 4}, {K::Drop, 16}, {K::Break, 8}, {K::Build, 4}, {K::Drop, 16}, {K::Outro, 8}};
  return s;
}

}  // namespace

// Returns a reference to the one shared list, in a fixed order: the styles of this file, then the
// traditional, piano and band families.
const std::vector<Style>& AllStyles() {
  // A function-local static is initialised once even when several threads call at the same time,
  // and being const it can't grow later and move its elements.
  static const std::vector<Style> styles = [] {
    std::vector<Style> all = {Synthwave(), House(), DrumAndBass(), LoFi(), Trance(), ElectroPop(), Chiptune(), Rock()};
    // The three names decay to plain function pointers of one type, which lets a braced list hold
    // them. Another family needs the same signature and an entry here.
    for (auto family : {TraditionalStyles, PianoStyles, BandStyles})
      for (Style& s : family()) all.push_back(std::move(s));
    return all;
  }();
  return styles;
}

// A linear search with an exact, case-sensitive match. If two styles shared a name, the one
// earlier in the list would win and the later one could not be reached.
const Style* FindStyle(std::string_view name) {
  for (const Style& s : AllStyles())
    if (s.name == name) return &s;
  // An unknown or empty name ends up here, since no style in this file has an empty name; callers
  // must test for null before using the result.
  return nullptr;
}

}  // namespace vt::composer
