#pragma once
// A composer style: everything that makes a genre sound like itself — drum
// patterns, bass and chord rhythms, instrument patches, swing, arrangement,
// and mix settings. Songs pick a style by name in their recipe.
#include <string_view>
#include <vector>

#include "Patch.h"

namespace vt::composer {

enum class SectionKind { Intro, Verse, Build, Drop, Break, Outro };

struct SectionPlan {
  SectionKind kind;
  int bars;
};

enum class ChordRhythm { Sustained, Offbeat, Pulse8, Strum, Arpeggio, PowerChords, Waltz, Stride, Shuffle };

// Patterns have one character per 16th of the bar (16 in 4/4, 12 in 3/4). Drums: 'x' hit, 'g' ghost, '.' rest. Bass: 'R' root,
// 'O' octave up, 'F' fifth, 'L' octave down... '-' tie the previous note, '.' rest.
struct Style {
  std::string_view name;
  const char* kick;
  const char* snare;
  const char* clap;
  const char* hat;
  const char* openHat;
  const char* bass;
  const char* verseKick;  // sparser verse groove, may equal kick
  float swing;            // fraction of a 16th the off-16ths are late (early when negative: a shuffle)
  int barsPerChord;
  ChordRhythm verseChords;
  ChordRhythm dropChords;
  bool arp;               // a 16th arpeggio in drops
  float leadDensity;      // 0..1 how busy the hook is
  int leadLow, leadHigh;  // MIDI range of the melody
  int leadStretch = 1;    // 16ths per melody grid step (2: half-time hooks)
  int chordLow, chordHigh;
  int bassTonic;          // MIDI note the bass tonic sits on (octave choice)
  bool introKick;         // four-to-the-floor intros
  bool halfTimeBreak;
  float humanize;         // seconds of timing jitter
  DrumKit kit;
  SynthPatch bassPatch, chordPatch, padPatch, leadPatch, arpPatch;
  bool guitar;            // chords played by distorted guitars
  bool vinyl = false;     // record hiss and crackle under the song
  float duck;             // sidechain depth on music under the kick, 0..1
  float reverb, delay;    // send levels
  float leadDelay;
  float masterDb;
  float lowMidDb = -3.0f;  // master tone, see MasterEq
  float airDb = 3.0f;
  int stepsPerBar = 16;     // 12 for a waltz
  bool pentatonic = false;  // the melody leaves out the scale's fourth and seventh
  bool riser = true;        // a noise sweep up into each drop; acoustic styles go without
  std::vector<SectionPlan> form;
};

// The style with this name, or null.
const Style* FindStyle(std::string_view name);
const std::vector<Style>& AllStyles();

}  // namespace vt::composer
