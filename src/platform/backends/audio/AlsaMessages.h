#pragma once
// libasound writes its own complaints (no sound card, an unknown PCM) straight
// to stderr. RouteAlsaMessagesToLog sends them to the game's log instead; it
// does nothing where libasound is not installed. Call it before the audio
// subsystem starts; calling it again is harmless.
namespace vt {

void RouteAlsaMessagesToLog();

}  // namespace vt
