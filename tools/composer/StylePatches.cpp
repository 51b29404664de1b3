/*
 * Supplies the starting sounds for the styles. Each builder takes a fresh SynthPatch, sets the
 * fields that shape its instrument and leaves the rest at their defaults, then returns it by
 * value. A style can therefore change its copy without touching another style, but an edit here
 * alters every style that starts from that builder, apart from the fields it overrides.
 */
#include "StylePatches.h"

namespace vt::composer {

// A fast attack and release keep repeated bass notes separate, and the high sustain lets tied
// notes hold.
SynthPatch SubBass(float cutoff) {
  SynthPatch p;
  p.wave = Wave::Saw;
  p.sub = 0.8f;
  p.cutoff = cutoff;
  p.envOctaves = 1.5f;
  p.filterDecay = 0.12f;
  p.resonance = 0.25f;
  p.keyTrack = 0.3f;
  p.attack = 0.003f;
  p.decay = 0.25f;
  p.sustain = 0.75f;
  p.release = 0.06f;
  return p;
}

// Three voices spread by 14 cents, under one percent in pitch, thicken the sound. The 0.9 s
// release lets one chord overlap the next.
SynthPatch Pad(float cutoff) {
  SynthPatch p;
  p.wave = Wave::Saw;
  p.unison = 3;
  p.detuneCents = 14.0f;
  p.cutoff = cutoff;
  p.resonance = 0.1f;
  p.keyTrack = 0.2f;
  p.attack = 0.35f;
  p.decay = 0.8f;
  p.sustain = 0.8f;
  p.release = 0.9f;
  p.level = 0.5f;
  return p;
}

// The caller picks only the first oscillator; the second is a saw at a tiny interval, so the two
// beat slowly.
SynthPatch Lead(Wave wave, float cutoff) {
  SynthPatch p;
  p.wave = wave;
  p.wave2 = Wave::Saw;
  p.mix2 = 0.5f;
  p.interval2 = 0.08f;
  p.cutoff = cutoff;
  p.envOctaves = 1.0f;
  p.filterDecay = 0.25f;
  p.resonance = 0.15f;
  p.attack = 0.01f;
  p.decay = 0.3f;
  p.sustain = 0.7f;
  p.release = 0.18f;
  p.vibratoCents = 14.0f;
  p.vibratoRate = 5.2f;
  p.level = 0.55f;
  return p;
}

// Sustain is zero, so a note is gone about 0.25 s after it starts, however long it is held.
SynthPatch Pluck(float cutoff) {
  SynthPatch p;
  p.wave = Wave::Saw;
  p.unison = 2;
  p.detuneCents = 10.0f;
  p.cutoff = cutoff;
  p.envOctaves = 3.0f;
  p.filterDecay = 0.12f;
  p.resonance = 0.2f;
  p.attack = 0.002f;
  p.decay = 0.25f;
  p.sustain = 0.0f;
  p.release = 0.12f;
  p.level = 0.5f;
  return p;
}

// A sine with FM that fades in 0.5 s, sooner than the note itself, so the tone mellows as it
// rings.
SynthPatch ElectricPiano() {
  SynthPatch p;
  p.wave = Wave::Sine;
  p.fm = 1.6f;
  p.fmDecay = 0.5f;
  p.cutoff = 5000.0f;
  p.attack = 0.002f;
  p.decay = 1.6f;
  p.sustain = 0.25f;
  p.release = 0.35f;
  p.tremolo = 0.15f;
  p.level = 0.55f;
  return p;
}

// The low cutoff relies on the filter envelope for its brightness; lowering envOctaves dulls the
// attack first.
SynthPatch AcousticPiano() {
  SynthPatch p;
  p.wave = Wave::Saw;
  p.unison = 2;
  p.detuneCents = 3.0f;
  p.wave2 = Wave::Triangle;
  p.mix2 = 0.6f;
  p.interval2 = 12.0f;
  p.cutoff = 900.0f;
  p.envOctaves = 2.6f;
  p.filterDecay = 0.22f;
  p.resonance = 0.05f;
  p.keyTrack = 0.8f;
  p.attack = 0.002f;
  p.decay = 1.6f;
  p.sustain = 0.0f;
  p.release = 0.35f;
  p.level = 0.6f;
  return p;
}

// Vibrato waits 0.12 s, so quick notes stay plain and only longer ones sing.
SynthPatch Fiddle() {
  SynthPatch p;
  p.wave = Wave::Saw;
  p.unison = 2;
  p.detuneCents = 5.0f;
  p.cutoff = 2600.0f;
  p.envOctaves = 0.6f;
  p.filterDecay = 0.08f;
  p.resonance = 0.35f;
  p.keyTrack = 0.4f;
  p.attack = 0.035f;
  p.decay = 0.25f;
  p.sustain = 0.85f;
  p.release = 0.1f;
  p.vibratoCents = 20.0f;
  p.vibratoRate = 5.8f;
  p.vibratoDelay = 0.12f;
  p.level = 0.5f;
  return p;
}

// Sustain stays high and release short, so chords hold evenly and stop cleanly.
SynthPatch Accordion() {
  SynthPatch p;
  p.wave = Wave::Pulse;
  p.pulseWidth = 0.35f;
  p.unison = 2;
  p.detuneCents = 12.0f;
  p.cutoff = 2400.0f;
  p.resonance = 0.1f;
  p.keyTrack = 0.3f;
  p.attack = 0.025f;
  p.decay = 0.3f;
  p.sustain = 0.75f;
  p.release = 0.07f;
  p.level = 0.45f;
  return p;
}

// The filter closes in 0.07 s, well before the 0.45 s decay ends, leaving a darker ring.
SynthPatch PluckedString(float cutoff) {
  SynthPatch p;
  p.wave = Wave::Saw;
  p.wave2 = Wave::Triangle;
  p.mix2 = 0.5f;
  p.interval2 = 12.0f;
  p.cutoff = cutoff;
  p.envOctaves = 2.5f;
  p.filterDecay = 0.07f;
  p.resonance = 0.25f;
  p.keyTrack = 0.6f;
  p.attack = 0.001f;
  p.decay = 0.45f;
  p.sustain = 0.0f;
  p.release = 0.2f;
  p.level = 0.55f;
  return p;
}

// Unlike the other builders with a second oscillator, it sets no filter envelope, so brightness
// stays at the default behaviour.
SynthPatch Flute() {
  SynthPatch p;
  p.wave = Wave::Sine;
  p.wave2 = Wave::Triangle;
  p.mix2 = 0.25f;
  p.interval2 = 12.0f;
  p.cutoff = 3500.0f;
  p.keyTrack = 0.3f;
  p.attack = 0.07f;
  p.decay = 0.4f;
  p.sustain = 0.8f;
  p.release = 0.2f;
  p.vibratoCents = 24.0f;
  p.vibratoRate = 4.8f;
  p.vibratoDelay = 0.2f;
  p.level = 0.7f;
  return p;
}

// Key tracking is zero, so the cutoff stays put like a speaker cabinet's and does not rise with
// the notes.
SynthPatch DistortedGuitar(float drive) {
  SynthPatch p;
  p.wave = Wave::Saw;
  p.unison = 2;
  p.detuneCents = 9.0f;
  p.drive = drive;
  p.cutoff = 3200.0f;
  p.resonance = 0.2f;
  p.keyTrack = 0.0f;
  p.attack = 0.003f;
  p.decay = 0.3f;
  p.sustain = 0.7f;
  p.release = 0.08f;
  p.level = 0.45f;
  return p;
}

}  // namespace vt::composer
