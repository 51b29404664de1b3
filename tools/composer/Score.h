#pragma once
// The composed song before any sound: note events per part and the sections
// they fall in. Compose() is pure: the same recipe always gives the same score.
#include <array>
#include <vector>

#include "Recipe.h"
#include "Style.h"

namespace vt::composer {

enum class Part { Kick, Snare, Clap, Hat, OpenHat, Crash, Riser, Bass, Chords, Pad, Arp, Lead, Count };
inline constexpr std::size_t kPartCount = static_cast<std::size_t>(Part::Count);

struct NoteEvent {
  double start = 0.0;   // seconds
  double length = 0.0;  // seconds the note is held (release follows)
  float pitch = 60.0f;  // MIDI note (drums ignore it)
  float velocity = 1.0f;
  float bright = 1.0f;  // 0..1 filter opening, follows the arrangement
};

struct Section {
  SectionKind kind;
  int firstBar;
  int bars;
  double start, end;  // seconds
};

struct Score {
  std::array<std::vector<NoteEvent>, kPartCount> parts;
  std::vector<Section> sections;
  double seconds = 0.0;     // length of the rendered file
  double barSeconds = 0.0;
  double introEnd = 0.0;    // seconds where the first non-intro section starts
  double stepSeconds = 0.0;

  std::vector<NoteEvent>& Of(Part p) { return parts[static_cast<std::size_t>(p)]; }
  const std::vector<NoteEvent>& Of(Part p) const { return parts[static_cast<std::size_t>(p)]; }
};

// Stretches or trims a style's form to exactly `totalBars` bars, four bars at a
// time so phrases stay whole, every section at least 4 bars; the last section
// (the outro) takes any remainder of 1 to 3 bars.
std::vector<SectionPlan> FitForm(const std::vector<SectionPlan>& form, int totalBars);

// The recipe must have passed ValidateRecipe.
Score Compose(const SongRecipe& recipe, const Style& style);

}  // namespace vt::composer
