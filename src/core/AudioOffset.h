#pragma once
// The player's audio offset (ours): how many milliseconds after the game's
// clock the player hears the music, stored under PrefsKey::AUDIO_OFFSET_MS
// and kept within ±kMaxAudioOffsetMs. The in-game scene hands it to the
// music-analysis component, which applies it to the frame clock.
//
// The visual offset (ours, PrefsKey::VISUAL_OFFSET_MS, same range): how many
// milliseconds later the screen shows a moment than the speakers play it
// (the display's latency beyond the sound's). The play draws its nodes that
// much ahead, so they are seen where the music is heard.
//
// Calibration: the player taps along to a click track; each tap's distance to
// the nearest click (as the clock plays them) is one sample, and the offset
// is their median, so a few early or late taps do not move it. Then taps to a
// silent flash: their median less the audio offset is the visual offset, the
// player's own habit of tapping early or late taken out by the difference.
#include <optional>
#include <vector>

namespace vt {

inline constexpr int kMaxAudioOffsetMs = 500;

int AudioOffsetMs();
// Clamped into range and saved at once.
void SetAudioOffsetMs(int milliseconds);
int VisualOffsetMs();
void SetVisualOffsetMs(int milliseconds);

// Signed distance in milliseconds from `tapSeconds` to the nearest click of
// a track with a click every `beatSeconds` from `firstClickSeconds` on
// (song time). Positive: the tap came after the click.
double TapOffsetMs(double tapSeconds, double firstClickSeconds, double beatSeconds);

// The median of the samples (the mean of the middle two for an even count),
// rounded to whole milliseconds; none for fewer than `minSamples`.
std::optional<int> MedianOffsetMs(std::vector<double> samples, std::size_t minSamples = 4);

// How far the taps stray: the median distance of the samples from their
// median, rounded to whole milliseconds (0 for none). Half the taps lie
// within this of the offset.
int SpreadMs(std::vector<double> samples);

}  // namespace vt
