#pragma once
// A playable level of a song: the onsets of the analysis's candidate pool
// that become nodes at one level, 0 Easy, 1 Normal, 2 Hard, 3 Legend.
//
// The rise: Legend takes what its rules allow from the song, and each level
// below aims at kLevelRise times fewer nodes a second than the one above it
// (Easy at Legend's density / kLevelRise^3), as far as its own rules let it.
//
// The rules, level by level (see LevelRules):
// - a node per second budget that rises from Easy to Legend, scaled by each
//   section's loudness against the song's loud parts: quiet sections get few
//   nodes or none, so the music's quiet stretches are rests;
// - a minimum spacing between nodes, and a floor on an onset's strength;
// - on the low levels only onsets on a beat (Easy; above 140 bpm on every
//   other beat, the half with the kicks) or on a beat or half-beat (Normal)
//   count when the grid is to be trusted, and everywhere on-beat and
//   strong onsets are taken first;
// - a bar that repeats an earlier bar (BarPatterns) takes the nodes of the
//   first bar of its kind, at the same places, each marked with the node it
//   copies, so the lanes can be copied too.
// The beat grid is the analysis's; without one, a steady pulse guessed from
// the onsets (PulseEstimate). Each node reaches
// the player on the analysis frame whose start is nearest its attack time.
// The result depends on nothing but the analysis, the level and the chart.
#include <vector>

#include "music/analysis/BeatGrid.h"
#include "music/analysis/Onset.h"
#include "music/LevelSections.h"

namespace vt {

struct LevelNode {
  Onset onset;       // index: the frame the node reaches the player on; time: the attack
  int copyOf = -1;   // the node of an earlier bar this one repeats, -1 when none
  int bar = -1;      // index into Level::bars
};

struct Level {
  int level = 0;
  double duration = 0.0;  // seconds of the song
  std::vector<LevelNode> nodes;
  std::vector<LevelBar> bars;
  std::vector<LevelSection> sections;
  BeatGrid grid;          // the grid the level was built on
  bool gridEstimated = false;  // guessed from the onsets, not the analysis's
  int poolSize = 0;       // onsets in the analysis's pool, every band
};

// What sets one level apart.
struct LevelRules {
  double nodesPerSecond;   // in the song's loud sections
  double minSpacing;       // seconds between two nodes
  float minScore;          // weaker candidates never become nodes
  float quietSpanDb;       // a section this much quieter than the loud parts gets no nodes
  int offBeatAllowed;      // 0: beats only, 1: beats and half-beats, 2: anywhere
};

LevelRules RulesForLevel(int level);

// Each level's density against the one below it on the same song.
inline constexpr double kLevelRise = 1.65;

// Nodes a second over the whole song.
double LevelDensity(const Level& level);

// Nodes from this frame on; the conductor makes no onset node before it.
inline constexpr int kFirstLevelFrame = 100;
// A guessed pulse whose confidence is below this is not used to pick on-beat onsets.
inline constexpr float kTrustedGrid = 0.5f;

// `chartTimes`: the attack times (seconds) of a catalogue mode's chart nodes,
// which play beside the level's: they count against each bar's budget and no
// level node comes within the level's spacing of one, so a chart and its
// level never double a note.
Level BuildLevel(const SongAnalysis& analysis, int level, std::vector<double> chartTimes = {});

}  // namespace vt
