#pragma once
// One play, from its PlayRequest to its PlayResult. The play start makes one
// session per request (through the game manager's PreparePlay), which replaces the
// one before; the session owns what the play counts and holds: the counters
// and calculators (PlayStats), the endless level, the stake held, the
// opponent and its running side, the teaching and practice flags.
//
// The session alone ends the play, once: when the last heart is gone and the
// player takes no revive (ReviveDeclined after OnPlayerDie), or when a
// match's song ends (OnPassEnded: a match is one pass). Ending makes the one
// PlayResult and stores it (the song's records, the prize, the league round,
// in one change of the store); the end panels read it from Result(). The
// revive and versus panels ask the session; they never end it.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/PlayRequest.h"
#include "core/PlayResult.h"
#include "ingame/rules/PlayStats.h"

namespace vt {

struct GameDataScriptable;
struct SongItemInfo;

class PlaySession {
 public:
  // What the session reads from the game around it, given by the game manager.
  struct Context {
    std::shared_ptr<GameDataScriptable> data;  // the catalogue the records are stored in
    SongItemInfo* song = nullptr;              // the catalogue song; none for an own file
    int chartNodes = 0;                        // nodes of the song mode's chart
    std::function<int()> previousBest;         // the stored best before this play
    std::function<StarPlayState()> progress;   // where the music stands
    std::function<void(const std::string&)> analyticsLog;
  };

  PlaySession(const PlayRequest& request, Context context);
  PlaySession(const PlaySession&) = delete;
  PlaySession& operator=(const PlaySession&) = delete;

  const PlayRequest& Request() const { return request_; }
  ModePlay GameType() const { return request_.gameType; }
  bool IsMatch() const { return request_.IsMatch(); }

  // The hub's play events, as the game manager hands them on.
  void OnHit(bool isNormalNode);
  void OnMiss();
  // Ends the running combo: announced (NewComboEvent), with the "missCombo"
  // sound after a run of 21 or more.
  void BreakCombo();
  void OnNodeCreated(int index) { stats.OnNodeCreated(index); }
  void OnGoldPicked(int count) { stats.OnGoldPicked(count); }
  void OnPlayerDie();
  void OnPlayerRevive(bool isSuccess);
  // A pass through the song has ended; true when that ended the play (a match).
  bool OnPassEnded();
  // The player takes no revive: a play whose last heart is gone ends here.
  // Nothing happens while hearts are left or once the play has ended.
  void ReviveDeclined();

  bool IsPlaying() const { return !result_; }
  bool IsDying() const { return dying_ && !result_; }
  // The result once the play has ended; none while it runs.
  const std::optional<PlayResult>& Result() const { return result_; }
  // The result the counters make now (the end panel's fallback before an end).
  PlayResult CurrentResult() const;
  // False when the end's gold and records could not be stored.
  bool ResultStored() const { return resultStored_; }
  // A panel that stored the end's counters with the result says when that failed.
  void ResultNotStored() { resultStored_ = false; }
  // What the league round that ended this play changed; none otherwise.
  const std::optional<LeagueRoundOutcome>& LeagueRound() const { return leagueRound_; }
  StarMeterReading StarMeter() const { return stats.Meter(Progress()); }
  int Stars() const { return stats.Stars(Progress()); }

  static constexpr int kMissComboRun = 21;

  PlayStats stats;
  // Completed endless continuations.
  int EndlessLevel = 0;
  // The tutorial's teaching play: slow nodes and slow-going hearts.
  bool teachingPlay = false;
  // A practice: its passes keep their speed and its end stores and pays nothing.
  bool practicePlay = false;
  // The stake held for a versus match (0 otherwise).
  int Bet = 0;
  std::optional<MatchOpponent> opponent;
  // The opponent's side as it stands, given by the opponent's race once the play has one.
  std::function<MatchSide()> opponentSide;

 private:
  void End();
  StarPlayState Progress() const;
  PlayFacts Facts() const;

  PlayRequest request_;
  Context context_;
  bool dying_ = false;
  bool resultStored_ = true;
  std::optional<PlayResult> result_;
  std::optional<LeagueRoundOutcome> leagueRound_;
};

}  // namespace vt
