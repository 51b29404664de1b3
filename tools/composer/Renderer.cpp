/*
 * Composes the whole score, then renders the parts one after another into a shared mono buffer,
 * which is filtered, ducked by the kicks and summed into the left and right mixes and two mono
 * effect sends. The delay runs before the reverb because its echoes feed the reverb send, and the
 * master stage comes last. The buffers cover a window of song time starting at sample `first`; it
 * includes up to three seconds of pre-roll, mixed like the rest and cut off at the end.
 */
#include "Renderer.h"

#include <algorithm>
#include <cmath>

#include "Effects.h"
#include "Instruments.h"
#include "Master.h"
#include "Rng.h"
#include "Style.h"

namespace vt::composer {

namespace {

struct PartMix {
  float gainDb;
  float pan;
  float reverb;  // send, relative to the style's reverb level
  float delay;
  float duck;    // share of the style's duck depth
  // Corner frequency in Hz; zero skips the filter.
  float highPass;
  // Spreads the part by doubling or chorus, in which case `pan` is not used.
  bool wide;
};

PartMix MixOf(Part p) {
  switch (p) {
    case Part::Kick: return {0.0f, 0.0f, 0.05f, 0.0f, 0.0f, 0.0f, false};
    case Part::Snare: return {-4.0f, 0.0f, 0.8f, 0.0f, 0.0f, 120.0f, false};
    case Part::Clap: return {-4.0f, 0.05f, 0.7f, 0.0f, 0.0f, 200.0f, false};
    case Part::Hat: return {-10.0f, 0.3f, 0.2f, 0.0f, 0.0f, 0.0f, false};
    case Part::OpenHat: return {-13.5f, -0.35f, 0.3f, 0.0f, 0.3f, 0.0f, false};
    case Part::Crash: return {-17.0f, -0.15f, 0.5f, 0.0f, 0.0f, 0.0f, false};
    case Part::Riser: return {-19.0f, 0.0f, 0.8f, 0.3f, 0.0f, 200.0f, true};
    case Part::Bass: return {-5.0f, 0.0f, 0.0f, 0.0f, 1.0f, 25.0f, false};
    case Part::Chords: return {-8.0f, 0.0f, 0.6f, 0.2f, 0.9f, 240.0f, true};
    case Part::Pad: return {-10.0f, 0.0f, 0.8f, 0.0f, 0.9f, 220.0f, true};
    case Part::Arp: return {-12.0f, -0.45f, 0.5f, 0.6f, 0.8f, 250.0f, false};
    case Part::Lead: return {-5.0f, 0.0f, 0.6f, 1.0f, 0.4f, 220.0f, false};
    case Part::Count: break;
  }
  return {};
}

// Relies on the declaration order of Part: the drum parts must come first, with Riser as the last
// of them.
bool IsDrum(Part p) { return p <= Part::Riser; }

constexpr std::uint32_t kDrumVariants = 4;

// Drum parts would fall through to the lead patch, so callers test IsDrum first.
const SynthPatch& PatchOf(Part p, const Style& st) {
  switch (p) {
    case Part::Bass: return st.bassPatch;
    case Part::Chords: return st.chordPatch;
    case Part::Pad: return st.padPatch;
    case Part::Arp: return st.arpPatch;
    default: return st.leadPatch;
  }
}

// Gain curve of the sidechain: a quick dip at each kick, recovering over half a beat.
std::vector<float> DuckCurve(const Score& score, std::int64_t first, std::size_t n, double bpm) {
  std::vector<float> duck(n, 1.0f);
  const double recover = 30.0 / bpm;
  for (const NoteEvent& k : score.Of(Part::Kick)) {
    std::int64_t s0 = static_cast<std::int64_t>(std::llround(k.start * kSampleRate));
    std::int64_t len = static_cast<std::int64_t>(recover * kSampleRate);
    // A kick before the window joins partway through its recovery. At 120 bpm the recovery lasts
    // 0.25 s, or 11025 samples.
    for (std::int64_t i = std::max<std::int64_t>(0, first - s0); i < len; ++i) {
      std::int64_t idx = s0 + i - first;
      if (idx >= static_cast<std::int64_t>(n)) break;
      float t = static_cast<float>(i) / static_cast<float>(len);
      float attack = std::min(1.0f, static_cast<float>(i) / (0.004f * static_cast<float>(kSampleRate)));
      // The dip fades in over 4 ms to avoid a click, then recovers along a square: halfway
      // through, a full dip of 1 has shrunk to 0.25. Velocity 0.5 gives a depth of 0.6, and
      // anything from about 0.83 up gives the full depth. Overlapping kicks keep the lower gain
      // instead of multiplying.
      float dip = attack * (1.0f - t) * (1.0f - t) * std::min(1.0f, k.velocity * 1.2f);
      duck[static_cast<std::size_t>(idx)] = std::min(duck[static_cast<std::size_t>(idx)], 1.0f - dip);
    }
  }
  return duck;
}

// Soft record hiss and sparse crackles; the noise is keyed to song time so an
// excerpt hears the same crackles as the whole song.
void AddVinyl(std::vector<float>& left, std::vector<float>& right, std::int64_t first, std::uint32_t seed) {
  const float hiss = DbToGain(-50.0f);
  OnePoleLow toneL, toneR;  // an old record's hiss is soft, not white
  toneL.Set(5000.0f);
  toneR.Set(5000.0f);
  for (std::size_t i = 0; i < left.size(); ++i) {
    // A fresh generator per sample makes the draws depend on song position and seed alone, not on
    // where the window starts.
    Rng at(static_cast<std::uint64_t>(first + static_cast<std::int64_t>(i)) * 0x9E3779B97F4A7C15ull + seed);
    left[i] += hiss * toneL.Tick(static_cast<float>(at.Range(-2.0, 2.0)));
    right[i] += hiss * toneR.Tick(static_cast<float>(at.Range(-2.0, 2.0)));
    if (at.Unit() < 0.00008) {  // about three crackles a second
      float size = DbToGain(static_cast<float>(at.Range(-40.0, -28.0)));
      float pan = static_cast<float>(at.Unit());
      for (std::size_t k = 0; k < 40 && i + k < left.size(); ++k) {
        float v = size * std::exp(-static_cast<float>(k) / 6.0f) * (k % 2 ? -1.0f : 1.0f);
        left[i + k] += v * (1.0f - pan);
        right[i + k] += v * pan;
      }
    }
  }
}

}  // namespace

RenderedSong RenderSong(const SongRecipe& recipe, double startSeconds, double lengthSeconds) {
  const Style& style = *FindStyle(recipe.style);
  const Score score = Compose(recipe, style);
  const double songEnd = score.seconds;
  startSeconds = std::clamp(startSeconds, 0.0, songEnd);
  double end = lengthSeconds > 0.0 ? std::min(songEnd, startSeconds + lengthSeconds) : songEnd;
  // Starting at 10 s puts `first` at 7 s; starting at 1 s leaves room for just one second of
  // pre-roll, so `first` stays at zero.
  const double preRoll = std::min(startSeconds, 3.0);
  const std::int64_t first = static_cast<std::int64_t>(std::llround((startSeconds - preRoll) * kSampleRate));
  const std::size_t n = static_cast<std::size_t>(std::llround((end - startSeconds + preRoll) * kSampleRate));

  std::vector<float> left(n, 0.0f), right(n, 0.0f), reverbSend(n, 0.0f), delaySend(n, 0.0f), track(n), twin;
  const std::vector<float> duck = DuckCurve(score, first, n, recipe.bpm);

  for (std::size_t pi = 0; pi < kPartCount; ++pi) {
    Part part = static_cast<Part>(pi);
    const auto& notes = score.parts[pi];
    if (notes.empty()) continue;
    std::fill(track.begin(), track.end(), 0.0f);
    TrackWindow window{track.data(), first, static_cast<std::int64_t>(n)};
    const double windowStart = static_cast<double>(first) / kSampleRate;
    const double windowEnd = windowStart + static_cast<double>(n) / kSampleRate;
    std::uint32_t seed = static_cast<std::uint32_t>(recipe.seed * 2654435761u) ^ static_cast<std::uint32_t>(pi * 40503u);
    // Drum hits of fixed length are rendered once as a few round-robin
    // variants and then placed by velocity; crashes and risers vary in length.
    const bool oneShots = IsDrum(part) && part != Part::Crash && part != Part::Riser;
    std::vector<std::vector<float>> variants;
    if (oneShots) {
      // Rendered at full velocity because the mix loop scales each copy by its note's velocity.
      // The extra sample in `len` makes up for the truncation.
      NoteEvent proto{0.0, score.stepSeconds, 60.0f, 1.0f, 1.0f};
      const std::size_t len = static_cast<std::size_t>(NoteTail(part, proto, style) * kSampleRate) + 1;
      for (std::uint32_t v = 0; v < kDrumVariants; ++v) {
        std::vector<float> hit(len, 0.0f);
        RenderDrumNote(part, style.kit, proto, seed + v * 2891336453u + 1u, TrackWindow{hit.data(), 0, static_cast<std::int64_t>(len)});
        variants.push_back(std::move(hit));
      }
    }
    // Wide unison parts are played twice with their own oscillator phases, one
    // take per side, as a producer would double a pad; others get a chorus.
    const PartMix mix = MixOf(part);
    // PatchOf has no drum patches, so the drum test must come before it. A riser is wide but a
    // drum, so it gets the chorus.
    const bool doubled = mix.wide && !IsDrum(part) && PatchOf(part, style).unison >= 2;
    if (doubled) twin.assign(n, 0.0f);
    for (std::size_t i = 0; i < notes.size(); ++i) {
      const NoteEvent& note = notes[i];
      // The index counts through the whole part, including notes skipped below, so an excerpt
      // picks the same seeds and drum variants as the full song.
      std::uint32_t noteSeed = seed + static_cast<std::uint32_t>(i) * 747796405u + 1u;
      if (note.start >= windowEnd || note.start + NoteTail(part, note, style) <= windowStart) continue;
      if (doubled) RenderSynthNote(PatchOf(part, style), note, noteSeed ^ 0x9E3779B9u, TrackWindow{twin.data(), first, static_cast<std::int64_t>(n)});
      if (oneShots) {
        const std::vector<float>& hit = variants[i % kDrumVariants];
        const std::int64_t at = static_cast<std::int64_t>(std::llround(note.start * kSampleRate)) - first;
        // `at` is negative for a hit that began before the window. With at = -100 and a 500-sample
        // hit, samples 100 to 499 land at track positions 0 to 399.
        const std::int64_t from = std::max<std::int64_t>(0, -at);
        const std::int64_t to = std::min<std::int64_t>(static_cast<std::int64_t>(hit.size()), static_cast<std::int64_t>(n) - at);
        for (std::int64_t k = from; k < to; ++k) track[static_cast<std::size_t>(at + k)] += hit[static_cast<std::size_t>(k)] * note.velocity;
      } else if (IsDrum(part)) {
        RenderDrumNote(part, style.kit, note, noteSeed, window);
      } else {
        RenderSynthNote(PatchOf(part, style), note, noteSeed, window);
      }
    }
    const float duckDepth = style.duck * mix.duck;
    // Both takes need the same filtering and ducking, or the two sides would differ in tone and
    // level. The twin is skipped when this part did not fill it.
    for (std::vector<float>* take : {&track, &twin}) {
      if (take == &twin && !doubled) break;
      if (mix.highPass > 0.0f) {
        // Two one-pole stages in series cut more steeply than one; they are created per take so no
        // filter state leaks between takes.
        OnePoleHigh a, b;
        a.Set(mix.highPass);
        b.Set(mix.highPass);
        for (float& v : *take) v = b.Tick(a.Tick(v));
      }
      // Scales the dip by depth: at depth 0.5, a duck value of 0.2 gives a gain of 0.6.
      if (duckDepth > 0.0f)
        for (std::size_t i = 0; i < n; ++i) (*take)[i] *= 1.0f - duckDepth * (1.0f - duck[i]);
    }
    float gain = DbToGain(mix.gainDb);
    if (part == Part::Chords && style.guitar) gain *= 1.2f;
    if (doubled) {
      for (std::size_t i = 0; i < n; ++i) {
        float a = track[i], b = twin[i];
        left[i] += gain * (0.85f * a + 0.15f * b);
        right[i] += gain * (0.85f * b + 0.15f * a);
        // The sends are mono, so they take the average of both takes. This overwrites `track`,
        // which is why `a` and `b` are read first.
        track[i] = 0.5f * (a + b);
      }
    } else if (mix.wide) {
      ChorusWiden(track.data(), left.data(), right.data(), n, gain, style.guitar ? 0.6f : 0.9f);
    } else {
      PanInto(track.data(), left.data(), right.data(), n, gain, mix.pan);
    }
    float rv = mix.reverb * style.reverb * gain;
    // Sends include the part's gain, so a level change keeps the dry and wet balance. The lead
    // takes its delay level straight from the style, not from MixOf.
    float dl = part == Part::Lead ? style.leadDelay * gain : mix.delay * style.delay * gain;
    for (std::size_t i = 0; i < n; ++i) {
      reverbSend[i] += track[i] * rv;
      delaySend[i] += track[i] * dl;
    }
  }

  // Dotted-eighth ping-pong into the reverb as well, so echoes sit in the room.
  PingPongDelay delay(0.75 * 60.0 / recipe.bpm, 0.42f);
  std::vector<float> delayL(n, 0.0f), delayR(n, 0.0f);
  delay.Process(delaySend.data(), delayL.data(), delayR.data(), n, 1.0f);
  {
    OnePoleHigh h;
    h.Set(280.0f);
    // Echoes join the dry mix unfiltered, while the reverb input is high-passed to keep low notes
    // from muddying the room.
    for (std::size_t i = 0; i < n; ++i) {
      left[i] += delayL[i];
      right[i] += delayR[i];
      reverbSend[i] = h.Tick(reverbSend[i] + 0.3f * (delayL[i] + delayR[i]));
    }
  }
  Reverb reverb(0.82f, 0.35f);
  reverb.Process(reverbSend.data(), left.data(), right.data(), n, 2.2f);
  // Added after the reverb so the noise stays dry, but before the master gain so it fades out with
  // the song.
  if (style.vinyl) AddVinyl(left, right, first, static_cast<std::uint32_t>(recipe.seed));

  const float master = DbToGain(style.masterDb);
  // Both fades follow song time, not the excerpt: an excerpt from the middle gets neither. In a 60
  // s song the gain factor at 58.75 s is 0.5.
  const double fadeStart = songEnd - 2.5;
  OnePoleHigh dcL, dcR;  // keeps the limiter's headroom for music, not offset
  dcL.Set(18.0f);
  dcR.Set(18.0f);
  for (std::size_t i = 0; i < n; ++i) {
    left[i] = dcL.Tick(left[i]);
    right[i] = dcR.Tick(right[i]);
    double t = static_cast<double>(first + static_cast<std::int64_t>(i)) / kSampleRate;
    float g = master;
    if (t > fadeStart) g *= static_cast<float>(std::max(0.0, (songEnd - t) / 2.5));
    if (t < 0.01) g *= static_cast<float>(t / 0.01);
    left[i] *= g;
    right[i] *= g;
  }
  MasterEq(left, right, style.lowMidDb, style.airDb);
  LimitMaster(left, right);

  RenderedSong out;
  out.startSeconds = startSeconds;
  out.introEnd = score.introEnd;
  // The pre-roll is dropped after the limiter, so filters and limiter have already run over it
  // when the first kept frame arrives.
  const std::size_t skip = static_cast<std::size_t>(std::llround(preRoll * kSampleRate));
  out.interleaved.resize((n - skip) * 2);
  for (std::size_t i = skip; i < n; ++i) {
    out.interleaved[2 * (i - skip)] = left[i];
    out.interleaved[2 * (i - skip) + 1] = right[i];
  }
  return out;
}

}  // namespace vt::composer
