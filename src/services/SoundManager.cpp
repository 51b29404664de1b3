#include "services/SoundManager.h"

#include "core/GameEventManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace vt {

SoundManager::SoundManager(SoundToolkit& toolkit) : toolkit_(toolkit) {}

SoundManager::~SoundManager() {
  if (listening_) GameEventManager::SongEndedEvent.RemoveListener(this, &SoundManager::OnSongEnded);
  instance.Release(*this);
}

SoundManager* SoundManager::GetInstance() { return instance.Get(); }

void SoundManager::Awake() { instance.ClaimPersistent(*this); }

void SoundManager::OnEnable() {
  if (instance != this || listening_) return;
  GameEventManager::SongEndedEvent.AddListener(this, &SoundManager::OnSongEnded);
  listening_ = true;
}

void SoundManager::OnDisable() {
  if (!listening_) return;
  GameEventManager::SongEndedEvent.RemoveListener(this, &SoundManager::OnSongEnded);
  listening_ = false;
}

void SoundManager::Update() {
  if (instance == this) toolkit_.Tick(Time::unscaledDeltaTime());
}

void SoundManager::OnDestroy() { instance.Release(*this); }

void SoundManager::OnPlaySound(const std::string& name) { toolkit_.Play(name); }

void SoundManager::OnClick() { OnPlaySound(kClickSound); }

void SoundManager::OnSongEnded() { toolkit_.StopAll(); }

}  // namespace vt
