#pragma once
// The game's short sounds: every sound item the game plays by name, made by
// our own synthesiser (no sound files), with its volume and category. All sit
// in the category "Environment", which the settings' volume slider sets.
#include <string>
#include <vector>

#include "platform/audio/SoundToolkit.h"

namespace vt {

inline constexpr const char* kSoundCategoryEnvironment = "Environment";

// Names of the items RegisterGameSoundItems adds.
const std::vector<std::string>& GameSoundItemNames();

// One item's clip, made afresh; null for a name that is not one of ours.
AudioClipPtr MakeGameSound(const std::string& name, int sampleRate = 44100);

// Synthesises every item at `sampleRate` and adds it to `toolkit`.
void RegisterGameSoundItems(SoundToolkit& toolkit, int sampleRate = 44100);

}  // namespace vt
