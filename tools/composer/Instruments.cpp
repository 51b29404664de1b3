#include "Instruments.h"

#include <algorithm>
#include <cmath>

namespace vt::composer {

namespace {

constexpr float kFs = static_cast<float>(kSampleRate);

// Visits the song samples of a note that fall inside the window.
struct NoteSpan {
  std::int64_t begin, count, skip;  // first sample, samples to run, samples before the window
};

NoteSpan Span(const NoteEvent& note, double tail, const TrackWindow& out) {
  std::int64_t begin = static_cast<std::int64_t>(std::llround(note.start * kSampleRate));
  std::int64_t count = static_cast<std::int64_t>(tail * kSampleRate);
  std::int64_t end = std::min(begin + count, out.first + out.length);
  NoteSpan s{begin, std::max<std::int64_t>(0, end - begin), std::max<std::int64_t>(0, out.first - begin)};
  return s;
}

void Write(TrackWindow& out, std::int64_t songSample, float v) {
  std::int64_t i = songSample - out.first;
  if (i >= 0 && i < out.length) out.data[i] += v;
}

// 808-style metallic source: six detuned square waves.
struct Metal {
  Oscillator osc[6];
  float Tick(float scale) {
    static const float kHz[6] = {205.3f, 304.4f, 369.6f, 522.7f, 540.0f, 800.0f};
    float s = 0.0f;
    for (int i = 0; i < 6; ++i) s += osc[i].Tick(Wave::Square, kHz[i] * scale);
    return s * (1.0f / 6.0f);
  }
};

// Sample-and-hold noise for the chip kit's lo-fi drums.
struct SteppedNoise {
  Noise noise;
  float held = 0.0f, acc = 0.0f;
  explicit SteppedNoise(std::uint32_t seed) : noise(seed) {}
  float Tick(float rateHz) {
    acc += rateHz / kFs;
    if (acc >= 1.0f) {
      acc -= 1.0f;
      held = noise.Tick();
    }
    return held;
  }
};

}  // namespace

double NoteTail(Part part, const NoteEvent& note, const Style& style) {
  const DrumKit& k = style.kit;
  switch (part) {
    case Part::Kick: return k.kickDecay * 6.0 + 0.02;
    case Part::Snare: return k.snareDecay * 6.0;
    case Part::Clap: return k.clapDecay * 5.0 + 0.03;
    case Part::Hat: return k.hatDecay * 6.0;
    case Part::OpenHat: return k.openHatDecay * 6.0;
    case Part::Crash: return note.length + 0.2;
    case Part::Riser: return note.length + 0.05;
    case Part::Bass: return note.length + style.bassPatch.release * 1.2;
    case Part::Chords: return note.length + style.chordPatch.release * 1.2;
    case Part::Pad: return note.length + style.padPatch.release * 1.2;
    case Part::Arp: return note.length + style.arpPatch.release * 1.2;
    case Part::Lead: return note.length + style.leadPatch.release * 1.2;
    case Part::Count: break;
  }
  return note.length;
}

void RenderSynthNote(const SynthPatch& p, const NoteEvent& note, std::uint32_t seed, TrackWindow out) {
  const double tail = note.length + p.release * 1.2;
  NoteSpan span = Span(note, tail, out);
  if (span.count <= span.skip) return;
  Noise rnd(seed);
  constexpr int kMaxUnison = 4;
  Oscillator osc[kMaxUnison], osc2, sub, mod;
  int unison = std::clamp(p.unison, 1, kMaxUnison);
  float detune[kMaxUnison];
  for (int u = 0; u < unison; ++u) {
    osc[u].phase = 0.5f + 0.5f * rnd.Tick();
    detune[u] = unison == 1 ? 0.0f : p.detuneCents * (2.0f * static_cast<float>(u) / static_cast<float>(unison - 1) - 1.0f);
  }
  osc2.phase = 0.5f + 0.5f * rnd.Tick();
  const float baseHz = MidiToHz(note.pitch);
  const float unisonNorm = 1.0f / std::sqrt(static_cast<float>(unison));
  const float keyScale = std::pow(baseHz / 261.6f, p.keyTrack);
  const float brightScale = std::exp2(-3.0f * (1.0f - note.bright));
  const float gateEnd = static_cast<float>(note.length);
  const float level = p.level * note.velocity;
  const float driveGain = 1.0f + p.drive * 10.0f;
  const float driveNorm = p.drive > 0.0f ? 1.0f / SoftClip(driveGain * 0.7f) : 1.0f;
  Svf filter, filter2;
  float releaseFrom = -1.0f;
  float envNow = 0.0f;
  float ratio[kMaxUnison];
  for (int u = 0; u < unison; ++u) ratio[u] = std::exp2(detune[u] / 1200.0f);
  const float ratio2 = std::exp2(p.interval2 / 12.0f);
  // Exponential segments advance by a per-sample factor.
  const float decayStep = std::exp(-4.0f / (std::max(p.decay, 0.001f) * kFs));
  const float releaseStep = std::exp(-5.0f / (std::max(p.release, 0.001f) * kFs));
  float decayLeft = 1.0f, releaseLeft = 1.0f;
  const float fmStep = std::exp(-1.0f / (std::max(p.fmDecay, 0.001f) * kFs));
  float fmLeft = 1.0f;

  for (std::int64_t i = 0; i < span.count; ++i) {
    float t = static_cast<float>(i) / kFs;
    // Amplitude envelope.
    float env;
    if (t < gateEnd) {
      if (t < p.attack) {
        env = t / p.attack;
      } else {
        env = p.sustain + (1.0f - p.sustain) * decayLeft;
        decayLeft *= decayStep;
      }
      envNow = env;
    } else {
      if (releaseFrom < 0.0f) releaseFrom = envNow;
      env = releaseFrom * releaseLeft;
      releaseLeft *= releaseStep;
    }
    // Pitch with delayed vibrato.
    float hz = baseHz;
    if (p.vibratoCents > 0.0f && t > p.vibratoDelay) {
      float depth = std::min(1.0f, (t - p.vibratoDelay) * 3.0f) * p.vibratoCents;
      hz *= std::exp2(depth * std::sin(2.0f * kPi * p.vibratoRate * t) / 1200.0f);
    }
    float x = 0.0f;
    if (p.fm > 0.0f) {
      float index = p.fm * fmLeft * (0.6f + 0.4f * note.velocity);
      fmLeft *= fmStep;
      float m = mod.Tick(Wave::Sine, hz);
      osc[0].phase += index * m * 0.02f;
      osc[0].phase -= std::floor(osc[0].phase);
      x = osc[0].Tick(Wave::Sine, hz);
    } else {
      for (int u = 0; u < unison; ++u) x += osc[u].Tick(p.wave, hz * ratio[u], p.pulseWidth);
      x *= unisonNorm;
      if (p.mix2 > 0.0f) x += p.mix2 * osc2.Tick(p.wave2, hz * ratio2, p.pulseWidth);
    }
    if (p.drive > 0.0f) x = SoftClip(x * driveGain) * driveNorm;
    if ((i & 15) == 0) {
      float fenv = std::exp(-t / std::max(p.filterDecay, 0.001f));
      float cutoff = p.cutoff * keyScale * brightScale * std::exp2(p.envOctaves * fenv * note.velocity);
      filter.Set(cutoff, p.resonance);
      filter2.Set(cutoff * 1.4f, 0.0f);
    }
    filter.Tick(x);
    float y = filter.low;
    if (p.drive > 0.0f) {  // a second pole tames the fizz of driven saws
      filter2.Tick(y);
      y = filter2.low;
    }
    if (p.sub > 0.0f) y += p.sub * sub.Tick(Wave::Sine, hz * 0.5f);
    if (p.tremolo > 0.0f) y *= 1.0f - p.tremolo * (0.5f + 0.5f * std::sin(2.0f * kPi * 4.5f * t));
    if (i >= span.skip) Write(out, span.begin + i, y * env * level);
  }
}

void RenderDrumNote(Part part, const DrumKit& k, const NoteEvent& note, std::uint32_t seed, TrackWindow out) {
  double tail = 0.0;
  switch (part) {
    case Part::Kick: tail = k.kickDecay * 6.0 + 0.02; break;
    case Part::Snare: tail = k.snareDecay * 6.0; break;
    case Part::Clap: tail = k.clapDecay * 5.0 + 0.03; break;
    case Part::Hat: tail = k.hatDecay * 6.0; break;
    case Part::OpenHat: tail = k.openHatDecay * 6.0; break;
    case Part::Crash: tail = note.length + 0.2; break;
    case Part::Riser: tail = note.length + 0.05; break;
    default: return;
  }
  NoteSpan span = Span(note, tail, out);
  if (span.count <= span.skip) return;
  Noise noise(seed);
  SteppedNoise stepped(seed ^ 0x5bd1e995u);
  Oscillator body, tone;
  Metal metal;
  Svf f1, f2;
  OnePoleHigh hp;
  const float v = note.velocity;
  const float length = static_cast<float>(note.length);

  switch (part) {
    case Part::Snare:
      f1.Set(k.snareBright, 0.1f);
      hp.Set(900.0f);
      break;
    case Part::Clap: f1.Set(1150.0f, 0.5f); break;
    case Part::Hat:
    case Part::OpenHat:
      f1.Set(k.hatColour * 1.3f, 0.3f);
      hp.Set(k.hatColour);
      break;
    case Part::Crash:
      hp.Set(4500.0f);
      f1.Set(9000.0f, 0.1f);
      break;
    default: break;
  }

  for (std::int64_t i = 0; i < span.count; ++i) {
    float t = static_cast<float>(i) / kFs;
    float y = 0.0f;
    switch (part) {
      case Part::Kick: {
        float hz = k.kickLow + (k.kickHigh - k.kickLow) * std::exp(-t / k.kickPitchDecay);
        float amp = t < 0.008f ? 1.0f : std::exp(-(t - 0.008f) / k.kickDecay);
        float b = body.Tick(k.chip ? Wave::Triangle : Wave::Sine, hz) * (k.chip ? 4.0f : 1.0f);
        if (k.chip) b = std::clamp(b, -1.0f, 1.0f);
        float click = noise.Tick() * std::exp(-t / 0.002f) * k.kickClick;
        y = SoftClip((b * amp + click) * (1.0f + 2.0f * k.kickDrive)) * std::min(1.0f, t / 0.0008f);
        break;
      }
      case Part::Snare: {
        float n = k.chip ? stepped.Tick(9000.0f) : noise.Tick();
        f1.Tick(hp.Tick(n));
        float body2 = tone.Tick(Wave::Sine, k.snareTone * (1.0f + 0.4f * std::exp(-t / 0.01f)));
        y = body2 * std::exp(-t / 0.05f) * 0.7f + f1.low * std::exp(-t / k.snareDecay) * k.snareNoise * 1.6f;
        break;
      }
      case Part::Clap: {
        float n = noise.Tick();
        f1.Tick(n);
        float env = 0.0f;
        for (float burst : {0.0f, 0.011f, 0.022f})
          if (t >= burst && t < burst + 0.011f) env = std::max(env, std::exp(-(t - burst) / 0.004f));
        if (t >= 0.033f) env = std::max(env, 0.8f * std::exp(-(t - 0.033f) / (k.clapDecay * 0.5f)));
        y = f1.band * env * 2.5f;
        break;
      }
      case Part::Hat:
      case Part::OpenHat: {
        float decay = part == Part::Hat ? k.hatDecay : k.openHatDecay;
        float n = k.chip ? stepped.Tick(16000.0f) : noise.Tick();
        float src = 0.55f * n + 0.45f * metal.Tick(1.0f) * (k.chip ? 0.0f : 1.0f);
        f1.Tick(hp.Tick(src));
        y = (f1.low * 0.7f + f1.band * 0.5f) * std::exp(-t / decay);
        break;
      }
      case Part::Crash: {
        float src = 0.6f * noise.Tick() + 0.4f * metal.Tick(1.7f);
        f1.Tick(hp.Tick(src));
        y = f1.low * std::exp(-t / (length * 0.45f)) * std::min(1.0f, t / 0.002f);
        break;
      }
      case Part::Riser: {
        float u = std::min(1.0f, t / length);
        if ((i & 15) == 0) f1.Set(300.0f * std::exp2(5.0f * u), 0.55f);
        f1.Tick(noise.Tick());
        float fadeOut = t > length ? std::max(0.0f, 1.0f - (t - length) / 0.05f) : 1.0f;
        y = f1.band * u * u * fadeOut * 1.5f;
        break;
      }
      default: break;
    }
    if (i >= span.skip) Write(out, span.begin + i, y * v);
  }
}

}  // namespace vt::composer
