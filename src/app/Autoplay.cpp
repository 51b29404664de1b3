#include "app/Autoplay.h"

#include "app/CommandMessage.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <nlohmann/json.hpp>

#include "app/AutoplayBot.h"
#include "app/CommandMessage.h"
#include "app/HumanPlayerBot.h"
#include "app/GameSession.h"
#include "core/GameEventManager.h"
#include "core/StringDictionary.h"
#include "data/DataManager.h"
#include "data/HandleJson.h"
#include "data/Song.h"
#include "ingame/GameManager.h"
#include "ingame/HealthController.h"
#include "ingame/NoteController.h"
#include "ingame/shooting/ShootingControllerV2.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "rewards/EndGameUI.h"
#include "rewards/GetRewardAlertUI.h"
#include "rewards/ReviveUI.h"
#include "rewards/RewardPanelUI.h"
#include "ui/AlertInGame.h"
#include "ui/scene/SceneView.h"

namespace vt {
namespace {

constexpr double kHitchSeconds = 0.1;
// The bots' touch (the mouse's finger 0 does not drag in pointer steering).
constexpr int kReplayFinger = 1;
constexpr Vec2 kScreen{1280, 720};
// The end flow is over once the reward panel has had no offer open for this long.
constexpr double kQuietSeconds = 6.0;

// The end-of-play screens of the scene being played, found once it is built.
struct EndScreens {
  ReviveUI* revive = nullptr;
  EndGameUI* end = nullptr;
  RewardPanelUI* reward = nullptr;
  GetRewardAlertUI* popup = nullptr;
  AlertInGame* alert = nullptr;

  bool Find(Engine& engine) {
    engine.ForEachObject([this](GameObject& obj) {
      if (auto* c = obj.GetComponent<ReviveUI>()) revive = c;
      if (auto* c = obj.GetComponent<EndGameUI>()) end = c;
      if (auto* c = obj.GetComponent<RewardPanelUI>()) reward = c;
      if (auto* c = obj.GetComponent<GetRewardAlertUI>()) popup = c;
      if (auto* c = obj.GetComponent<AlertInGame>(); c && !alert) alert = c;
    });
    return revive && end;
  }
};

bool Shown(const Component* c) { return c && c->gameObject()->activeInHierarchy(); }
bool Shown(const GameObject* o) { return o && o->activeInHierarchy(); }

// The bot's answer to an open revive panel, once per death.
void AnswerRevive(EndScreens& s, AutoplayRevive revive) {
  switch (revive) {
    case AutoplayRevive::None:
      return;  // the decision time runs out
    case AutoplayRevive::Gold:
      s.revive->OnclickCashRevive();
      if (Shown(s.alert)) s.alert->OnClickCancel();  // not enough gold: the play ends
      return;
    case AutoplayRevive::Video:
      s.revive->OnClickVideoRevive();
      if (Shown(s.alert)) s.alert->OnClickOk();  // no video: the time runs out
      return;
  }
}

// Answers the open offers; true while one is open.
bool AnswerOffers(EndScreens& s, AutoplayOffers offers) {
  if (!Shown(s.popup)) return false;
  GetRewardAlertUI& p = *s.popup;
  const bool take = offers == AutoplayOffers::Take;
  if (Shown(p.goAlertAirCraft) && p.actionAirCraft) {
    if (take) p.ClickGetAirCraft();
    else if (Shown(p.goLoseAirCraft)) p.ClickLoseAirCraft();
  }
  if (Shown(p.goAlertNode) && p.actionNode) {
    if (take) p.ClickGetNode();
    else if (Shown(p.goLoseNode)) p.ClickLoseNode();
  }
  return true;
}

void ReadStored(AutoplayResult& result) {
  GameManager* gm = GameManager::GetInstance();
  if (gm->gameType == ModePlay::LocalFile) {
    result.storedStars = 0;  // own songs keep no stars
    result.storedPoints = HandleJson::GetScoreByPath(gm->pathCurrMyMusicSong);
    return;
  }
  if (gm->songInfo && gm->idMode >= 0 && gm->idMode < static_cast<int>(gm->songInfo->mode.size())) {
    Song& mode = gm->songInfo->mode[gm->idMode];
    result.storedStars = mode.Star();
    result.storedPoints = mode.Point();
  }
}

// The cross-hair's x in its own units, once the aim exists.
std::optional<float> AimNow() {
  ShootingControllerV2* shooter = ShootingControllerV2::GetInstance();
  if (!shooter || !shooter->imgCrossHair) return std::nullopt;
  return shooter->imgCrossHair->transform().localPosition().x;
}

// A recorded hand's move: drags finger 0 so the cross-hair comes to `aim`.
void SteerTowards(float aim, float& fingerX, float fingerY) {
  ShootingControllerV2* shooter = ShootingControllerV2::GetInstance();
  const std::optional<float> now = AimNow();
  if (!shooter || !now) return;
  const float pixels = (aim - *now) / std::max(shooter->currSpeed, 1e-3f);
  if (pixels == 0) return;
  fingerX += pixels;
  Input::InjectFingerMove(kReplayFinger, {fingerX, fingerY});
}

}  // namespace

const char* AutoplayStopName(AutoplayStop stop) {
  switch (stop) {
    case AutoplayStop::Passes: return "passes";
    case AutoplayStop::Died: return "died";
    case AutoplayStop::SongSeconds: return "seconds";
    case AutoplayStop::TimeCap: return "maxSeconds";
    case AutoplayStop::MatchOver: return "matchOver";
  }
  return "maxSeconds";
}

std::string AutoplayResult::ToJson() const {
  nlohmann::ordered_json j;
  j["points"] = points;
  j["stars"] = stars;
  j["maxCombo"] = maxCombo;
  j["misses"] = misses;
  j["hits"] = hits;
  j["nodes"] = nodes;
  j["hitShare"] = nodes > 0 ? std::round(1000.0 * hits / nodes) / 1000 : 0.0;
  j["passes"] = passes;
  j["hearts"] = hearts;
  j["died"] = died;
  j["stopped"] = AutoplayStopName(stopped);
  j["seconds"] = std::round(seconds * 100) / 100;
  j["secondsAlive"] = std::round(secondsAlive * 100) / 100;
  j["goldBefore"] = goldBefore;
  j["goldAfter"] = goldAfter;
  j["revives"] = revives;
  j["goldPicked"] = goldPicked;
  j["stored"] = {{"stars", storedStars}, {"points", storedPoints}};
  return j.dump();
}

bool RunAutoplay(const AutoplayOptions& options, AutoplayResult& result, std::string* error) {
  GameSessionOptions sessionOptions;
  sessionOptions.headlessAudio = true;
  sessionOptions.seed = options.seed;
  auto session = GameSession::Start(sessionOptions);
  if (!session) {
    *error = "the game's catalogue could not be loaded (" + SeeTheLog() + ")";
    return false;
  }
  Engine& engine = session->engine();
  Input::InjectWindowEvent({WindowEventKind::Resized, static_cast<int>(kScreen.x), static_cast<int>(kScreen.y)});
  engine.Tick(0);

  GameManager* gm = GameManager::GetInstance();
  result.goldBefore = gm->GetCurrGold();
  if (options.request) {
    auto request = options.request(*session, error);
    if (!request || !session->Play(*request, ClipLoad::Now, error)) return false;
    if (request->gameType == ModePlay::PvP && (!gm->Play() || gm->Play()->Bet != request->stake)) {
      // Spent meanwhile by another process, or the stake could not be stored.
      const int gold = gm->GetCurrGold();
      *error = gold >= request->stake ? StringDictionary::Get("VT_PROGRESS_NOT_SAVED")
                                      : "not enough gold for a stake of " + std::to_string(request->stake) +
                                            " (you have " + std::to_string(gold) + ")";
      return false;
    }
  } else if (!options.choice.Start(*session, error)) {
    return false;
  }
  const bool match = gm->gameType == ModePlay::PvP || gm->gameType == ModePlay::Champion;

  bool finished = false;
  int revives = 0;
  const ListenerKey finishKey = GameEventManager::FinishSong.AddListener([&finished] { finished = true; });
  const ListenerKey reviveKey = GameEventManager::OnPlayerRevive.AddListener([&revives](bool) { ++revives; });

  SceneView view;
  std::unique_ptr<PlayerBot> bot;
  if (options.player == AutoplayPlayer::Human)
    bot = std::make_unique<HumanPlayerBot>(options.hand, options.seed, kScreen);
  else
    bot = std::make_unique<AutoplayBot>(options.skill, options.seed, kScreen);
  EndScreens screens;
  double seconds = 0;
  double lastBusy = 0;
  double playStart = -1;
  std::optional<double> diedAt;
  HealthController* health = nullptr;
  // The hand keeps time with the music: trace times count from the song's start.
  std::optional<double> songStartedAt;
  double nextHitch = options.hitchEverySeconds;
  const double frameSeconds = 1.0 / std::max(options.framesPerSecond, 1.0);
  float fingerX = kScreen.x / 2;  // where the bot touches the prompt
  const float fingerY = kScreen.y * 0.8f;
  bool touched = false;
  bool answered = false;  // the open revive panel has had the bot's answer
  // Wait for the scene, then touch the start prompt once the clip is ready.
  // Every way out of the loop but the time cap says why it stopped.
  result.stopped = AutoplayStop::TimeCap;
  for (int frame = 0; seconds < options.maxSeconds; ++frame) {
    if (!touched && NoteController::GetInstance() && frame > 2) {
      bot->Touch();
      touched = true;
      screens.Find(engine);
      engine.ForEachObject([&health](GameObject& obj) {
        if (!health) health = obj.GetComponent<HealthController>();
      });
    }
    if (touched && !finished) {
      if (options.replay)
        SteerTowards(options.replay->At(songStartedAt ? seconds - *songStartedAt : -1), fingerX, fingerY);
      else
        bot->Step(engine);
    }
    double dt = frameSeconds;
    if (options.hitchEverySeconds > 0 && songStartedAt && seconds - *songStartedAt >= nextHitch) {
      dt = kHitchSeconds;
      nextHitch += options.hitchEverySeconds;
    }
    if (options.songSeconds > 0 && songStartedAt) {
      const double left = *songStartedAt + options.songSeconds - seconds;
      if (left <= 1e-9) {
        result.stopped = AutoplayStop::SongSeconds;
        break;
      }
      dt = std::min(dt, left);
    }
    engine.Tick(dt);
    view.UpdateVisibility(engine, kScreen);
    // Where the finger stood through this frame, from the frame's start.
    if (options.record && songStartedAt && !finished)
      if (const std::optional<float> aim = AimNow()) options.record->Add(seconds - *songStartedAt, *aim);
    seconds += dt;
    if (!songStartedAt && NoteController::GetInstance() && NoteController::GetInstance()->isPlaying)
      songStartedAt = seconds;
    if (playStart < 0 && gm->IsPlaying()) playStart = seconds;
    if (!diedAt && playStart >= 0 && health && health->currHearth() <= 0) diedAt = seconds - playStart;

    const bool reviving = Shown(screens.revive);
    if (reviving && !answered && !finished) {
      AnswerRevive(screens, options.revive);
      answered = true;
    }
    if (!reviving) answered = false;
    // A match is over at the song's end or the player's last heart.
    if (match && !gm->IsPlaying() && !reviving) {
      result.stopped = AutoplayStop::MatchOver;
      break;
    }
    if (!finished) {
      lastBusy = seconds;
      if (!reviving && gm->EndlessLevel() >= options.passes) {
        result.stopped = AutoplayStop::Passes;
        break;
      }
      continue;
    }
    const bool offerOpen = AnswerOffers(screens, options.offers);
    const bool panelUp = screens.reward && screens.reward->isOpened();
    const bool buttonsUp = screens.end && screens.end->buttonsShown();
    if (offerOpen || !panelUp || !buttonsUp) lastBusy = seconds;
    if (seconds - lastBusy >= kQuietSeconds) {
      result.stopped = AutoplayStop::Died;
      break;
    }
  }
  GameEventManager::FinishSong.RemoveListener(finishKey);
  GameEventManager::OnPlayerRevive.RemoveListener(reviveKey);
  const PlaySession* play = gm->Play();
  const PlayStats stats = play ? play->stats : PlayStats{};
  result.goldPicked = play && play->Result() ? play->Result()->gold : stats.numberGoldRewardSlice;

  result.points = stats.Points();
  result.stars = play ? play->Stars() : 0;
  result.maxCombo = stats.MaxCombo();
  result.misses = stats.countMiss;
  result.hits = stats.countHit + stats.countGreat;  // plain nodes and trail beads, as `nodes` counts them
  result.nodes = stats.totalNode;
  result.passes = gm->EndlessLevel();
  if (!health)
    engine.ForEachObject([&health](GameObject& obj) {
      if (!health) health = obj.GetComponent<HealthController>();
    });
  result.hearts = health ? health->currHearth() : 0;
  result.died = finished;
  result.seconds = seconds;
  result.secondsAlive = diedAt ? *diedAt : (playStart >= 0 ? seconds - playStart : 0.0);
  result.goldAfter = gm->GetCurrGold();
  result.revives = revives;
  ReadStored(result);
  result.played = play ? play->Result() : std::nullopt;
  if (play) result.leagueRound = play->LeagueRound();
  if (play && play->Result() && !play->ResultStored()) {
    *error = StringDictionary::Get("VT_PROGRESS_NOT_SAVED");
    return false;
  }
  return true;
}

}  // namespace vt
