#pragma once
// Sound settings of the composer's instruments: a subtractive synth voice
// (bass, pads, keys, leads, guitars) and the drum kit.
#include "Dsp.h"

namespace vt::composer {

struct SynthPatch {
  Wave wave = Wave::Saw;
  Wave wave2 = Wave::Saw;
  float mix2 = 0.0f;         // level of the second oscillator
  float interval2 = 0.0f;    // semitones between the oscillators
  int unison = 1;            // detuned copies of oscillator one
  float detuneCents = 0.0f;  // spread of the unison copies
  float pulseWidth = 0.5f;
  float sub = 0.0f;          // sine one octave down
  float fm = 0.0f;           // electric-piano style: sine carrier, modulation index
  float fmDecay = 0.5f;
  float cutoff = 2000.0f;    // Hz at brightness 1, before key tracking
  float envOctaves = 0.0f;   // filter envelope depth
  float filterDecay = 0.3f;
  float resonance = 0.1f;
  float keyTrack = 0.5f;
  float attack = 0.005f, decay = 0.2f, sustain = 0.8f, release = 0.15f;
  float drive = 0.0f;        // pre-filter saturation amount (guitars)
  float vibratoCents = 0.0f, vibratoRate = 5.0f, vibratoDelay = 0.25f;
  float tremolo = 0.0f;      // amplitude wobble depth, 4.5 Hz
  float level = 1.0f;
};

struct DrumKit {
  float kickHigh = 160.0f, kickLow = 48.0f, kickPitchDecay = 0.045f, kickDecay = 0.32f;
  float kickClick = 0.25f, kickDrive = 0.3f;
  float snareTone = 185.0f, snareDecay = 0.16f, snareNoise = 0.8f, snareBright = 5000.0f;
  float hatDecay = 0.045f, openHatDecay = 0.28f, hatColour = 7500.0f;
  float clapDecay = 0.22f;
  bool chip = false;  // stepped, lower-rate noise and triangle kick
};

}  // namespace vt::composer
