#pragma once
// The game's event hub: 69 named events through which subsystems notify each
// other, reached as static members (GameEventManager::PlaySongEvent). The table
// below is the one declaration of the events, in their fixed order, each with
// its payload kind. Events are constant-initialised, so they exist before any
// other static code runs, and are never recreated or cleared by scene loads.
#include <cstdint>
#include <string>

#include "core/GameEvent.h"
#include "platform/engine/Math.h"

namespace vt {

using GameEvent = GameEventT<>;
using GameEventInt = GameEventT<std::int32_t>;
using GameEventFloat = GameEventT<float>;
using GameEventString = GameEventT<std::string>;
using GameEventBool = GameEventT<bool>;
using GameEventPosition = GameEventT<Vec3>;  // world-space x, y, z
using GameEventIntInt = GameEventT<std::int32_t, std::int32_t>;
using GameEventFloatInt = GameEventT<float, std::int32_t>;

enum class GameEventKind { None, Int, Float, String, Bool, Position, IntInt, FloatInt };

// X(name, payload kind), in declaration order. Unused, kept for their places
// in the table (nothing in the game raises or hears them): OnGotGiftProcess,
// OnSliceNodeGift, OnCreateNodeGift, OnLoadTestMusicFinish,
// ChampionLeagueWinEvent, UpdateChampionsInfo, OnClickBackButtonEvent,
// ThemeUpdateEvent, EndRewardGame, AirCraftMoveToHorizontalEnd,
// EndlessGameOverEvent, NodeDestroyEvent, RatePointChangeEvent,
// ActiveSlideEvent.
#define VT_GAME_EVENTS(X)                           \
  X(OnGotGiftProcess, GameEventInt)                 \
  X(OnSliceNodeGift, GameEventInt)                  \
  X(OnCreateNodeGift, GameEventInt)                 \
  X(OnCustomLevelSelect, GameEventInt)              \
  X(OnNormalLoadFileFinish, GameEvent)              \
  X(OnLoadTestMusicFinish, GameEvent)               \
  X(DownloadFinishEvent, GameEventBool)             \
  X(OnDownloadSuccess, GameEventInt)                \
  X(OnDownloadFail, GameEventInt)                   \
  X(ChampionLeagueWinEvent, GameEventInt)           \
  X(ChangeLanguageEvent, GameEvent)                 \
  X(UpdateChampionsInfo, GameEvent)                 \
  X(OnPlayerDie, GameEvent)                         \
  X(OffEffectEvent, GameEvent)                      \
  X(OnClickBackButtonEvent, GameEvent)              \
  X(OnChangeLocalSongList, GameEvent)               \
  X(ActiveBGSound, GameEventBool)                   \
  X(StartRhythm, GameEvent)                         \
  X(TutorialStart, GameEvent)                       \
  X(ChangeSlashSound, GameEvent)                    \
  X(ThemeUpdateEvent, GameEvent)                    \
  X(FinishSong, GameEvent)                          \
  X(EndRewardGame, GameEvent)                       \
  X(AirCraftMoveToHorizontalEnd, GameEvent)         \
  X(BackToHomeEvent, GameEvent)                     \
  X(OnRewardVideoSuccessEvent, GameEvent)           \
  X(OnRewardVideoSkippedEvent, GameEvent)           \
  X(PlayerMissNodeEvent, GameEvent)                 \
  X(EndlessGameOverEvent, GameEvent)                \
  X(ImportSuccess, GameEvent)                       \
  X(ActionEquimentItemEvent, GameEvent)             \
  X(UnlockAirCraft, GameEvent)                      \
  X(UnlockNode, GameEvent)                          \
  X(PlayerHitNormalNode, GameEventInt)              \
  X(PlayerHitTrailLongNode, GameEventInt)           \
  X(PlayerHitNode, GameEventInt)                    \
  X(NodeBreakFx, GameEventPosition)                 \
  X(UpdateSongStarEvent, GameEventInt)              \
  X(NewComboEvent, GameEventInt)                    \
  X(NodeDestroyEvent, GameEventInt)                 \
  X(GenreSelectEvent, GameEventInt)                 \
  X(PlaySongEvent, GameEventInt)                    \
  X(ClickItemDailyRewardEvent, GameEventInt)        \
  X(CollectDailyRewardEvent, GameEventInt)          \
  X(RatePointChangeEvent, GameEventIntInt)          \
  X(NodeCreateEvent, GameEventIntInt)               \
  X(UpdateZGoalEffectEvent, GameEventFloat)         \
  X(ActiveSlideEvent, GameEventFloatInt)            \
  X(FileSelectedEvent, GameEventString)             \
  X(ClosePanelSelectFileEvent, GameEvent)           \
  X(PlayMyMusicEvent, GameEventString)              \
  X(PlayMyMusicEvent2, GameEventString)             \
  X(UpdatePointLocalSongEvent, GameEventString)     \
  X(PlayerChangedName, GameEventString)             \
  X(ComboRewardEvent, GameEventInt)                 \
  X(NodeAppearOnLine, GameEventInt)                 \
  X(BGMusicPVP, GameEventBool)                      \
  X(ClickNextSong, GameEvent)                       \
  X(SongEndedEvent, GameEvent)                      \
  X(CollectNewSongEvent, GameEventInt)              \
  X(OnCollect3Star, GameEvent)                      \
  X(OnFinishEasy, GameEvent)                        \
  X(OnFinishNormal, GameEvent)                      \
  X(OnFinishHard, GameEvent)                        \
  X(OnFinishLegend, GameEvent)                      \
  X(OnPlayerRevive, GameEventBool)                  \
  X(SelectSdCardStorageEvent, GameEventBool)        \
  X(OnAirCraftShipShoot, GameEvent)                 \
  X(OnUpdatePoint, GameEventInt)

template <typename E> struct GameEventKindOf;
template <> struct GameEventKindOf<GameEvent> { static constexpr GameEventKind value = GameEventKind::None; };
template <> struct GameEventKindOf<GameEventInt> { static constexpr GameEventKind value = GameEventKind::Int; };
template <> struct GameEventKindOf<GameEventFloat> { static constexpr GameEventKind value = GameEventKind::Float; };
template <> struct GameEventKindOf<GameEventString> { static constexpr GameEventKind value = GameEventKind::String; };
template <> struct GameEventKindOf<GameEventBool> { static constexpr GameEventKind value = GameEventKind::Bool; };
template <> struct GameEventKindOf<GameEventPosition> { static constexpr GameEventKind value = GameEventKind::Position; };
template <> struct GameEventKindOf<GameEventIntInt> { static constexpr GameEventKind value = GameEventKind::IntInt; };
template <> struct GameEventKindOf<GameEventFloatInt> { static constexpr GameEventKind value = GameEventKind::FloatInt; };

// Ids are the events' 1-based places in the table.
enum class GameEventId : int {
  Unset = 0,
#define VT_EVENT_ID(name, kind) name,
  VT_GAME_EVENTS(VT_EVENT_ID)
#undef VT_EVENT_ID
};

struct GameEventInfo {
  GameEventId id;
  const char* name;
  GameEventKind kind;
};

class GameEventManager {
 public:
#define VT_EVENT_MEMBER(name, kind) static kind name;
  VT_GAME_EVENTS(VT_EVENT_MEMBER)
#undef VT_EVENT_MEMBER

  static constexpr GameEventInfo kEvents[] = {
#define VT_EVENT_INFO(name, kind) {GameEventId::name, #name, GameEventKindOf<kind>::value},
      VT_GAME_EVENTS(VT_EVENT_INFO)
#undef VT_EVENT_INFO
  };
  static constexpr int kEventCount = static_cast<int>(sizeof(kEvents) / sizeof(kEvents[0]));
  static_assert(kEventCount == 69, "the hub declares exactly 69 events");
  static_assert(static_cast<int>(GameEventId::OnUpdatePoint) == 69, "ids follow declaration order");

  GameEventManager() = delete;
};

}  // namespace vt
