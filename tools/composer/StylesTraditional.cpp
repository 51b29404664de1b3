// Folk styles: a fiddle reel over a bodhran, a pentatonic koto piece over
// taiko, and a country waltz in three with an accordion's oom-pah-pah.
#include "StyleFamilies.h"
#include "StylePatches.h"

namespace vt::composer {

namespace {

using K = SectionKind;

// Starts from a value-initialised Style, so a field left out here keeps its default. Each pattern
// string has 16 characters, one per step of the bar: the kick's marks fall on steps 0, 4, 8 and
// 12, the snare's and the hat's on 2, 6, 10 and 14.
Style Reel() {
  Style s{};
  s.name = "reel";
  s.riser = false;
  // The bodhran: the stick's low end on the beats, its tipper between.
  s.kick = "x...x...x...x...";
  // Half the strokes of the main pattern: steps 0 and 8 remain.
  s.verseKick = "x.......x.......";
  s.snare = "..g...g...g...g.";
  s.clap = "................";
  s.hat = "..x...x...x...x.";  // a tambourine's jingle on the off-beats
  s.openHat = "................";
  // Four entries on the kick's steps and a fifth on step 14, which leads into the next bar.
  s.bass = "R...F...R...F.O.";
  s.swing = 0.1f;
  s.barsPerChord = 1;
  s.verseChords = ChordRhythm::Strum;
  s.dropChords = ChordRhythm::Pulse8;
  s.arp = false;
  s.leadDensity = 0.9f;  // a reel's tune runs in unbroken quavers
  s.leadLow = 62; s.leadHigh = 86;
  s.chordLow = 50; s.chordHigh = 69;
  s.bassTonic = 36;
  s.introKick = false;
  s.halfTimeBreak = false;
  s.humanize = 0.004f;
  s.kit.kickHigh = 125.0f;
  s.kit.kickLow = 72.0f;
  s.kit.kickPitchDecay = 0.02f;
  s.kit.kickDecay = 0.11f;
  s.kit.kickClick = 0.4f;
  s.kit.kickDrive = 0.1f;
  s.kit.snareTone = 240.0f;
  s.kit.snareDecay = 0.05f;
  s.kit.snareNoise = 0.35f;
  s.kit.snareBright = 2500.0f;
  s.kit.hatColour = 6000.0f;
  s.kit.hatDecay = 0.06f;
  // Assigning a patch overwrites the whole member, so adjustments such as level and decay have to
  // come after it; placed before, they would be lost.
  s.bassPatch = PluckedString(700.0f);
  s.bassPatch.level = 1.0f;
  s.chordPatch = PluckedString(2200.0f);  // a bouzouki's strummed courses
  s.chordPatch.decay = 0.3f;
  s.chordPatch.level = 0.45f;
  s.padPatch = Accordion();
  s.padPatch.level = 0.35f;
  s.leadPatch = Fiddle();
  s.arpPatch = PluckedString(1800.0f);
  s.guitar = false;
  s.duck = 0.0f;
  s.reverb = 0.26f;
  s.delay = 0.05f;
  s.leadDelay = 0.08f;
  s.masterDb = 1.80f;
  // The lengths add up to 76, against 80 in the other two styles, because the intro is 4 instead
  // of 8.
  s.form = {{K::Intro, 4}, {K::Verse, 16}, {K::Build, 4}, {K::Drop, 16}, {K::Break, 8}, {K::Build, 4}, {K::Drop, 16}, {K::Outro, 8}};
  return s;
}

Style Koto() {
  Style s{};
  s.name = "koto";
  s.riser = false;
  s.pentatonic = true;
  // Taiko: the big drum on the downbeat, answers late in the bar; a woodblock.
  s.kick = "x.......x...x.x.";
  // Steps 0 and 12 stay; the strokes on 8 and 14 are left to the full pattern.
  s.verseKick = "x...........x...";
  s.snare = "....x.......x...";
  s.clap = "................";
  s.hat = "x...x...x...x...";
  s.openHat = "................";
  // R and F are each followed by seven dashes, so two eight-step spans fill the bar with no dots
  // between them, unlike the reel's bass.
  s.bass = "R-------F-------";
  s.swing = 0.0f;
  s.barsPerChord = 1;
  s.verseChords = ChordRhythm::Arpeggio;
  s.dropChords = ChordRhythm::Strum;
  s.arp = true;
  s.leadDensity = 0.45f;
  s.leadLow = 67; s.leadHigh = 88;
  s.leadStretch = 2;  // the flute sings long, slow phrases over the strings
  s.chordLow = 55; s.chordHigh = 76;
  s.bassTonic = 33;
  s.introKick = false;
  s.halfTimeBreak = true;
  s.humanize = 0.003f;
  s.kit.kickHigh = 95.0f;
  s.kit.kickLow = 46.0f;
  s.kit.kickPitchDecay = 0.07f;
  // Nearly four times the reel's 0.11; with the lower 95 and 46 above, this sets the big drum
  // apart from the bodhran.
  s.kit.kickDecay = 0.42f;
  s.kit.kickClick = 0.15f;
  s.kit.snareTone = 820.0f;  // wood, not wires
  s.kit.snareDecay = 0.015f;
  s.kit.snareNoise = 0.15f;
  s.kit.snareBright = 3000.0f;
  s.kit.hatColour = 5000.0f;
  s.kit.hatDecay = 0.025f;
  s.bassPatch = PluckedString(420.0f);
  s.bassPatch.decay = 0.9f;
  s.bassPatch.level = 1.1f;
  s.chordPatch = PluckedString(2600.0f);
  s.chordPatch.level = 0.5f;
  s.padPatch = Pad(1100.0f);
  s.padPatch.level = 0.35f;
  s.leadPatch = Flute();
  s.arpPatch = PluckedString(3000.0f);
  s.arpPatch.level = 0.3f;
  s.guitar = false;
  s.duck = 0.0f;
  s.reverb = 0.4f;
  s.delay = 0.15f;
  s.leadDelay = 0.25f;
  s.masterDb = -0.40f;
  s.form = {{K::Intro, 8}, {K::Verse, 16}, {K::Build, 4}, {K::Drop, 16}, {K::Break, 8}, {K::Build, 4}, {K::Drop, 16}, {K::Outro, 8}};
  return s;
}

Style Waltz() {
  Style s{};
  s.name = "waltz";
  s.riser = false;
  // Three beats of four steps, starting on steps 0, 4 and 8. The patterns below are 12 characters
  // long to match, so changing this number means rewriting them too.
  s.stepsPerBar = 12;
  s.kick = "x...........";
  s.verseKick = "x...........";
  s.snare = "....g...g...";  // brushes on two and three
  s.clap = "............";
  s.hat = "x...x...x...";
  s.openHat = "............";
  s.bass = "R-----......";
  s.swing = 0.0f;
  s.barsPerChord = 1;
  s.verseChords = ChordRhythm::Waltz;
  // Same rhythm as the verse, so the figure carries on when the drop arrives; the other two styles
  // switch.
  s.dropChords = ChordRhythm::Waltz;
  s.arp = false;
  s.leadDensity = 0.5f;
  s.leadLow = 64; s.leadHigh = 86;
  s.chordLow = 55; s.chordHigh = 74;
  s.bassTonic = 36;
  s.introKick = false;
  s.halfTimeBreak = false;
  s.humanize = 0.005f;
  s.kit.kickHigh = 110.0f;
  s.kit.kickLow = 55.0f;
  // This style sets neither kickPitchDecay nor kickDrive, so both keep their defaults.
  s.kit.kickDecay = 0.2f;
  s.kit.kickClick = 0.1f;
  s.kit.snareTone = 190.0f;
  s.kit.snareDecay = 0.12f;
  s.kit.snareNoise = 0.9f;
  s.kit.snareBright = 3500.0f;
  s.kit.hatColour = 7000.0f;
  s.kit.hatDecay = 0.05f;
  s.bassPatch = PluckedString(500.0f);
  s.bassPatch.decay = 0.5f;
  s.bassPatch.level = 1.1f;
  s.chordPatch = Accordion();
  // Chords and pad both start from Accordion(), but these two changes touch the chord copy alone
  // and leave the pad's envelope as it was supplied.
  s.chordPatch.decay = 0.15f;
  s.chordPatch.sustain = 0.5f;
  s.padPatch = Accordion();
  s.padPatch.level = 0.3f;
  s.leadPatch = Fiddle();
  s.leadPatch.attack = 0.06f;
  s.arpPatch = PluckedString(1800.0f);
  s.guitar = false;
  s.duck = 0.0f;
  s.reverb = 0.3f;
  s.delay = 0.06f;
  s.leadDelay = 0.12f;
  s.masterDb = 1.90f;
  s.form = {{K::Intro, 8}, {K::Verse, 16}, {K::Build, 4}, {K::Drop, 16}, {K::Break, 8}, {K::Build, 4}, {K::Drop, 16}, {K::Outro, 8}};
  return s;
}

}  // namespace

// Builds the styles afresh on each call and returns them by value, so a caller may alter its
// copies. A new style needs its own function and an entry in this list.
std::vector<Style> TraditionalStyles() { return {Reel(), Koto(), Waltz()}; }

}  // namespace vt::composer
