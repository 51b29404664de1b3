#pragma once
// The instrument patches the styles start from; a style tweaks their fields.
#include "Patch.h"

namespace vt::composer {

SynthPatch SubBass(float cutoff);
SynthPatch Pad(float cutoff);
SynthPatch Lead(Wave wave, float cutoff);
SynthPatch Pluck(float cutoff);
SynthPatch ElectricPiano();
// A struck string: bright at the hammer, dying away while held.
SynthPatch AcousticPiano();
// A bowed string: a slow bite, a singing body and late vibrato.
SynthPatch Fiddle();
// Reeds in a box: two detuned pulse voices, the musette's beating.
SynthPatch Accordion();
// A plucked silk or nylon string: a sharp pluck with a short, round ring.
SynthPatch PluckedString(float cutoff);
// Power chords through an amplifier: `drive` from a crunch (0.5) to a fuzz (1).
SynthPatch DistortedGuitar(float drive);
// A breathy wooden flute: near-sine with a soft onset and vibrato.
SynthPatch Flute();

}  // namespace vt::composer
