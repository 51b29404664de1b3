#include "ui/VersusRaceUI.h"

#include <cctype>

#include "core/GameEventManager.h"
#include "core/GameExtend.h"
#include "core/StringDictionary.h"
#include "data/ChampionLeague.h"
#include "ingame/GameManager.h"
#include "data/DataManager.h"
#include "data/PlayRecords.h"
#include "platform/Log.h"
#include "platform/engine/GameObject.h"
#include "ui/PlayerPvPUI.h"
#include "ui/UiWidgets.h"

namespace vt {

std::string RoundLabel(std::string_view roundName) {
  std::string upper(roundName);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (upper == ChampionLData2::secondsRoundName) return StringDictionary::Get("VT_UI_ROUND_SEMI");
  if (upper == ChampionLData2::thirdsRoundName) return StringDictionary::Get("VT_UI_ROUND_FINAL");
  return StringDictionary::Get("VT_UI_ROUND_FIRST");
}

std::string RoundHeadline(const LeagueRoundOutcome& round) {
  if (round.champion) return StringDictionary::Get("VT_UI_CHAMPION");
  return StringDictionary::Format(round.over ? "VT_UI_OUT_IN" : "VT_UI_ROUND_WON", {RoundLabel(round.round)});
}

namespace {

PlaySession* CurrentPlay() {
  GameManager* gm = GameManager::GetInstance();
  return gm ? gm->Play() : nullptr;
}

}  // namespace

void VersusRaceUI::Start() {
  GameManager* gm = GameManager::GetInstance();
  PlaySession* play = CurrentPlay();
  if (!gm || !play || !play->opponent) {
    gameObject()->SetActive(false);
    return;
  }
  play_ = play;
  const MatchOpponent& who = *play->opponent;
  const int songId = gm->songInfo ? gm->songInfo->id : 0;
  race_ = std::make_unique<OpponentRace>(PlayRecords::Experience(songId, gm->idMode), gm->idMode, who.isWin,
                                         who.enemyLevel, who.name, who.seed);
  play->opponentSide = [race = race_.get(), who] {
    MatchSide side;
    side.name = who.name;
    side.avatar = who.avatar;
    const OpponentTally& t = race->Tally();
    side.points = t.points;
    side.maxCombo = t.maxCombo;
    side.perfect = t.perfect;
    side.great = t.great;
    side.misses = t.misses;
    return side;
  };
  if (txtName) txtName->text = who.name;
  if (txtPoint) txtPoint->text = "0";
  if (imgAvatar) imgAvatar->sprite = SpriteRef{who.avatar};
  GameEventManager::NodeCreateEvent.AddListener(this, &VersusRaceUI::OnNodeCreate);
  endKey_ = GameEventManager::SongEndedEvent.AddListener(std::function<void()>([this] { ShowResult(); }));
  finishKey_ = GameEventManager::FinishSong.AddListener(std::function<void()>([this] { ShowResult(); }));
  listening_ = true;
}

void VersusRaceUI::OnDestroy() {
  if (listening_) {
    GameEventManager::NodeCreateEvent.RemoveListener(this, &VersusRaceUI::OnNodeCreate);
    GameEventManager::SongEndedEvent.RemoveListener(endKey_);
    GameEventManager::FinishSong.RemoveListener(finishKey_);
  }
  // The race goes with this panel; the session it told keeps no call into it.
  if (PlaySession* play = CurrentPlay(); play && play == play_ && race_) play->opponentSide = nullptr;
}

void VersusRaceUI::OnNodeCreate(int /*lane*/, int index) {
  // A node index seen again is the same chart node on another lane.
  if (!race_ || index == lastIndex_) return;
  PlaySession* play = CurrentPlay();
  if (play && !play->IsPlaying()) return;
  lastIndex_ = index;
  race_->JudgeNode();
  if (txtPoint) txtPoint->text = GameExtend::ToMoney(race_->Tally().points);
}

void VersusRaceUI::ShowResult() {
  PlaySession* play = CurrentPlay();
  if (!play || !race_ || !goResult) return;
  // The session ends the match (its song's end or the player's last heart);
  // the card shows what it ended with, and nothing while it runs.
  if (!play->Result()) return;
  std::string icon;
  // The session equipped a first avatar with the result, if it had to.
  if (DataManager* dm = DataManager::GetInstance())
    if (AvatarItemInfo* avatar = dm->GetAvatar()) icon = avatar->icon.name;
  const PlayResult& result = *play->Result();
  if (cardPlayer) cardPlayer->Init(PlayerSideOf(result, PlayerInfo::StoredName(), icon));
  if (cardOpponent) cardOpponent->Init(OpponentSideOf(result));
  if (txtRound) txtRound->text = play->LeagueRound() ? RoundHeadline(*play->LeagueRound()) : "";
  // A league round stakes no gold of its own: only a champion's prize shows.
  if (result.gameType == ModePlay::Champion) {
    const bool champion = play->LeagueRound() && play->LeagueRound()->champion;
    if (cardOpponent && cardOpponent->txtGold) cardOpponent->txtGold->text.clear();
    if (cardPlayer && cardPlayer->txtGold)
      cardPlayer->txtGold->text = champion ? " + " + GameExtend::ToMoney(play->LeagueRound()->prize) : "";
  }
  goResult->SetActive(true);
}

}  // namespace vt
