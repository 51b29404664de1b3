#include "ingame/NoteController.h"

#include "platform/engine/Time.h"

#include "core/GameEventManager.h"
#include "data/Song.h"
#include "data/SongItemInfo.h"
#include "ingame/GameManager.h"
#include "ingame/NodeCreator.h"
#include "platform/Log.h"
#include "services/SoundManager.h"

namespace vt {

NoteController::~NoteController() {
  Unsubscribe();
  instance.Release(*this);
}

void NoteController::Awake() { instance.Claim(*this); }

void NoteController::OnEnable() { GameEventManager::StartRhythm.AddListener(this, &NoteController::StartGame); }

void NoteController::OnDisable() {
  GameEventManager::StartRhythm.RemoveListener(this, &NoteController::StartGame);
}

void NoteController::Start() { Subscribe(); }

void NoteController::OnDestroy() {
  Unsubscribe();
  instance.Release(*this);
}

void NoteController::Subscribe() {
  if (!musicAnalyzer) {
    LogError("Note conductor without a music-analysis component");
    return;
  }
  if (subscribed_ == musicAnalyzer) return;
  Unsubscribe();
  subscribed_ = musicAnalyzer;
  endedId_ = musicAnalyzer->onSongEnded.Subscribe([this] { OnSongEnded(); });
  loadedId_ = musicAnalyzer->onSongLoaded.Subscribe([this] { OnSongLoaded(); });
  timingId_ = musicAnalyzer->onTimingUpdate.Subscribe([this](int i, float t) { OnTimingTick(i, t); });
  onsetId_ = musicAnalyzer->onOnset.Subscribe([this](OnsetType b, const Onset& o) { OnOnset(b, o); });
}

void NoteController::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_->onSongEnded.Unsubscribe(endedId_);
  subscribed_->onSongLoaded.Unsubscribe(loadedId_);
  subscribed_->onTimingUpdate.Unsubscribe(timingId_);
  subscribed_->onOnset.Unsubscribe(onsetId_);
  subscribed_ = nullptr;
}

void NoteController::StartGame() {
  GameManager* gm = RequireInstance<GameManager>("StartRhythm needs the game manager");
  if (!gm) return;
  if (!musicAnalyzer) {
    LogError("StartRhythm without a music-analysis component");
    return;
  }
  Subscribe();
  if (gm->gameType == ModePlay::LocalFile) {
    musicAnalyzer->SetVolume(1);
    SetTimeBeating(0.04f);
    AssignClip(localClip, "No own-music clip to play");
    return;
  }
  SongItemInfo* info = playingSong;
  if (!info) {
    LogError("StartRhythm without a playing song");
    return;
  }
  musicAnalyzer->SetVolume(info->volume);
  SetTimeBeating(info->beatTimming);
  const bool hasMode = gm->idMode >= 0 && gm->idMode < static_cast<int>(info->mode.size());
  PlayNormalSong(hasMode ? &info->mode[gm->idMode] : nullptr);
}

void NoteController::PlayLocalSong(AudioClipPtr clip) {
  if (!clip) {
    LogError("No own-music clip to play");
    return;
  }
  musicAnalyzer->SetAudioClip(std::move(clip));
}

void NoteController::PlayNormalSong(Song* mode) {
  if (!mode) {
    LogError("No song mode to play");
    return;
  }
  song = mode;
  song->Init();
  AssignClip(songClip, "No song clip to play");
}

void NoteController::AssignClip(const std::function<AudioClipPtr()>& source, const char* missing) {
  if (clipPending && clipPending()) {
    StartCoroutine(AssignWhenDecoded(source, missing));
    return;
  }
  AudioClipPtr clip = source ? source() : nullptr;
  if (!clip) {
    LogError(missing);
    return;
  }
  musicAnalyzer->SetAudioClip(std::move(clip));
}

Task NoteController::AssignWhenDecoded(std::function<AudioClipPtr()> source, std::string missing) {
  co_await WaitUntil([this] { return !clipPending(); });
  AudioClipPtr clip = source ? source() : nullptr;
  if (!clip) {
    LogError(missing);
    co_return;
  }
  musicAnalyzer->SetAudioClip(std::move(clip));
}

void NoteController::OnSongLoaded() {
  isPlaying = true;
  UpdateSpeedNode();
  musicAnalyzer->Play();
  Time::AlignFixedSteps();  // nodes fly and the aim looks on steps that keep time with the song
}

float NoteController::CalculateScaleSpeed(float scale) const {
  if (scale > 1) return (scale - 1) * 1.185f + 1;
  return (1 - scale) * -1.185f + 1;
}

float NoteController::GetScaleFrequency() const {
  const int rate = musicAnalyzer ? musicAnalyzer->SampleRate() : 44100;
  return static_cast<float>(rate) / 44100.0f;
}

void NoteController::UpdateSpeedNode() {
  GameManager* gm = RequireInstance<GameManager>("the node speed needs the game manager");
  const float scale = gm ? gm->ScaleGameSpeed : 1.0f;
  currSpeedNode = originSpeedNode * CalculateScaleSpeed(scale) * GetScaleFrequency();
}

void NoteController::OnTimingTick(int index, float /*interpolation*/) {
  GameManager* gm = RequireInstance<GameManager>("the chart's timing needs the game manager");
  if (gm && gm->gameType == ModePlay::LocalFile) return;
  index += musicAnalyzer ? musicAnalyzer->targetOffset() : 0;
  if (index == lastIndex) return;
  lastIndex = index;
  if (!song) return;
  if (nodeRequests)
    song->CreateNewNode(index, currSpeedNode, *nodeRequests);
  else
    song->CreateNewNode(listPosLane, index, currSpeedNode);
}

void NoteController::OnOnset(OnsetType /*type*/, const Onset& onset) {
  if (onset.index > indexLastNode + 2 && onset.index >= kFirstOnsetFrame) {
    indexLastNode = onset.index;
    NodeRequests* spawner = nodeRequests ? nodeRequests : NodeCreator::GetInstance();
    if (spawner)
      spawner->CreateOnsetNode(onset.index, currSpeedNode, onset.lane);
    else
      LogWarning("No node spawner for the onset at " + std::to_string(onset.index));
  }
}

void NoteController::OnSongEnded() {
  indexLastNode = 0;
  if (!isPlaying) return;
  isPlaying = false;
  StartCoroutine(DelayAction([] { GameEventManager::SongEndedEvent.Invoke(); }, kEndDelaySeconds));
}

Task NoteController::DelayAction(std::function<void()> action, float time) {
  co_await WaitForSeconds(time);
  if (action) action();
}

void NoteController::SetTimeBeating(float time) {
  beatTiming = time;
  if (SoundManager* sound = SoundManager::GetInstance()) sound->SetMinInterval("LongShoot", time);
}

void NoteController::PauseSong() {
  if (musicAnalyzer) musicAnalyzer->Pause();
}

void NoteController::UnPauseSong() {
  if (musicAnalyzer) musicAnalyzer->UnPause();
}

}  // namespace vt
