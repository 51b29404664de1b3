#pragma once
// Starting a catalogue song from the home screen: clears every listener of
// OnNormalLoadFileFinish and registers `onReady` there (owned by `owner`, so
// it is skipped once the owner's object is gone); sets Normal mode; raises
// UpdateSongStarEvent(0) and PlaySongEvent(song id); then the song download
// manager turns the built-in or cached file into the next clip, decoding off
// the main thread, and raises OnNormalLoadFileFinish when it is ready.
// Returns false (logged, the player alerted) when there is no download
// manager to load the clip. GameManager.idMode is the caller's to set.
#include <functional>
#include <string>

namespace vt {

class Component;
class SongItemInfo;

// Loads the in-game scene; what the home screen does when no hook is given.
void LoadInGameScene();

bool StartSongPlay(const SongItemInfo& song, Component* owner, std::function<void()> onReady);

// The home screen's alert: the alert box when one is live, else the log.
void ShowHomeAlert(const std::string& message);

}  // namespace vt
