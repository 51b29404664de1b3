#include "services/SoundManager.h"

#include "platform/Log.h"

namespace vt {

SoundManager* SoundManager::instance = nullptr;

SoundManager::SoundManager(SoundToolkit& toolkit) : toolkit_(toolkit) {
  if (instance) {
    duplicate_ = true;
    LogInfo("A second SoundManager stays inert; the first keeps serving");
    return;
  }
  instance = this;
}

SoundManager::~SoundManager() {
  if (instance == this) instance = nullptr;
}

SoundManager* SoundManager::GetInstance() { return instance; }

void SoundManager::OnPlaySound(const std::string& name) {
  if (!duplicate_) toolkit_.Play(name);
}

void SoundManager::OnClick() { OnPlaySound(kClickSound); }

void SoundManager::OnSongEnded() {
  if (!duplicate_) toolkit_.StopAll();
}

void SoundManager::Update(double realDeltaSeconds) {
  if (!duplicate_) toolkit_.Tick(realDeltaSeconds);
}

}  // namespace vt
