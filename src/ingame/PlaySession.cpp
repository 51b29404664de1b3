#include "ingame/PlaySession.h"

#include <algorithm>

#include "core/GameEventManager.h"
#include "core/PrefsKey.h"
#include "core/RandomSource.h"
#include "core/Wallet.h"
#include "data/DataManager.h"
#include "data/GameDataScriptable.h"
#include "data/PlayRecords.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "services/SoundManager.h"

namespace vt {
PlaySession::PlaySession(const PlayRequest& request, Context context)
    : stats(request.gameType, context.chartNodes,
            [](int points) { GameEventManager::OnUpdatePoint.Invoke(points); }),
      request_(request),
      context_(std::move(context)) {
  request_.clip.reset();  // the session keeps what the play is, not its music
  teachingPlay = request.teaching && !request.IsOwnFile();
  practicePlay = request.practice && !request.IsMatch();
  opponent = request.opponent;
}

void PlaySession::OnHit(bool isNormalNode) { stats.OnHit(isNormalNode); }

void PlaySession::OnMiss() {
  stats.CountMiss();
  BreakCombo();
  stats.AnnounceMiss();
}

void PlaySession::BreakCombo() {
  // The broken run is announced before it ends.
  GameEventManager::NewComboEvent.Invoke(stats.comboStreak);
  if (stats.comboStreak >= kMissComboRun) {
    if (SoundManager* sound = SoundManager::GetInstance())
      sound->OnPlaySound("missCombo");
    else
      LogWarning("No sound service for missCombo");
  }
  stats.BreakCombo();
}

void PlaySession::OnPlayerDie() {
  if (!result_) dying_ = true;
}

void PlaySession::OnPlayerRevive(bool isSuccess) {
  if (isSuccess) dying_ = false;
}

bool PlaySession::OnPassEnded() {
  if (!IsMatch() || result_) return false;
  End();
  return true;
}

void PlaySession::ReviveDeclined() {
  if (!dying_ || result_) return;
  End();
}

StarPlayState PlaySession::Progress() const {
  StarPlayState state = context_.progress ? context_.progress() : StarPlayState{};
  state.normalMode = GameType() == ModePlay::Normal;
  state.endlessLevel = EndlessLevel;
  return state;
}

PlayFacts PlaySession::Facts() const {
  PlayFacts facts;
  facts.gameType = GameType();
  if (request_.IsOwnFile()) {
    facts.mode = std::clamp(request_.mode, 0, 3);
    facts.location = request_.location;
    facts.title = request_.title;
  } else {
    facts.mode = request_.mode;
    if (context_.song) {
      facts.songId = context_.song->id;
      facts.title = context_.song->title;
    }
  }
  facts.previousBest = context_.previousBest ? context_.previousBest() : 0;
  facts.stake = Bet;
  if (opponentSide) facts.opponent = opponentSide();
  facts.progress = Progress();
  return facts;
}

PlayResult PlaySession::CurrentResult() const { return stats.Result(Facts()); }

void PlaySession::End() {
  if (result_) return;
  dying_ = false;
  if (practicePlay) {  // a practice keeps no records and pays nothing
    result_ = stats.Result(Facts());
    return;
  }
  // The first finished songs tell the analytics how they went.
  if (GameType() == ModePlay::Normal && context_.analyticsLog &&
      PlayerPrefs::GetInt(PrefsKey::FINISH_SONG_COUNT, 0) <= 1)
    context_.analyticsLog(Stars() > 1 ? "FIRST_FINISH_PERFECT" : "FIRST_FINISH_FAIL");
  // The play's record, its prize and its league round are one change of the
  // store: a kill or a full disk leaves all of it or none.
  resultStored_ = PlayerPrefs::Transact([&] {
    result_ = stats.Result(Facts());
    // A match's result card shows the player's avatar, equipping a first one
    // for a player who never chose: stored with the result, not after it.
    if (IsMatch())
      if (DataManager* dm = DataManager::GetInstance()) dm->GetAvatar();
    leagueRound_.reset();
    if (context_.data) PlayRecords::Store(*result_, *context_.data);
    // The stake held at the start comes back twice on a win, stays lost otherwise.
    if (GameType() == ModePlay::PvP && result_->WonMatch()) Wallet::Add(2LL * result_->stake);
    if (GameType() == ModePlay::Champion) {
      // The round's other matches are drawn from the opponent's seed, so a
      // seeded league plays out alike every time.
      SeededRandom coins(opponent ? opponent->seed * 2654435761u + 1 : 1);
      leagueRound_ = PlayRecords::StoreLeagueRound(*result_, coins);
    }
    return true;
  });
  if (!resultStored_) {
    LogError("The play's result could not be stored; its gold and records are not kept");
    leagueRound_.reset();
  }
  if (GameType() == ModePlay::PvP) Bet = 0;
  if (GameType() == ModePlay::LocalFile) GameEventManager::UpdatePointLocalSongEvent.Invoke(request_.location);
}

}  // namespace vt
