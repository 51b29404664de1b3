#pragma once
// The one access point to the authored catalogue: lists and lookups for the
// screens, unlocking and equipping by id, random locked items for rewards and
// the first-start unlocks. Single instance kept across scene loads; a second
// one destroys its own object. The catalogue itself is read-only; the player's
// state over it lives in the settings store (unlock and equip keys).
#include <memory>
#include <vector>

#include "core/RandomSource.h"
#include "data/GameDataScriptable.h"
#include "platform/engine/Component.h"
#include "platform/engine/SingleInstance.h"

namespace vt {

class DataManager : public Component {
 public:
  static constexpr int NO_THEME_SELECTED = 999;

  // The manager keeps `data` alive; `random` defaults to a seeded source.
  explicit DataManager(std::shared_ptr<GameDataScriptable> data, std::shared_ptr<RandomSource> random = nullptr);
  ~DataManager() override;

  static DataManager* GetInstance() { return instance.Get(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  GameDataScriptable& GameData() const { return *data_; }

  // Lists and lookups (references into the catalogue, never copies).
  std::vector<SongItemInfo*> GetListSong() const;
  std::vector<SongItemInfo*> GetPopularSong() const;
  std::vector<SongItemInfo*> GetListSongByGenre(MusicGenre genre) const;
  SongItemInfo* GetSongInfoByID(int id) const;
  SongItemInfo* GetPlayingSong() const { return GetSongInfoByID(idSongSelected); }
  // Entry idMode (the play's mode) of the playing song's modes; none without a song.
  Song* GetDataMode(int idMode) const;
  int GetStarCount() const;
  int GetAllPoint() const;
  const std::vector<GiftSpinInfo>& GetListItemSpin() const { return data_->gifts; }
  std::vector<AirCraftShopInfo*> GetListAirCraft() const;
  std::vector<ThemeInfo*> GetListTheme() const;
  std::vector<NodeItemInfo*> GetListSkinNode() const;
  std::vector<AvatarItemInfo*> GetListAvatar() const;
  EquipItemInfo* GetItemById(int id) const;
  std::vector<EquipItemInfo*> GetEquipmentsByKeyType(const std::string& keyType) const;

  // Equipped items.
  AirCraftShopInfo* GetCurrAirCraft() const;
  NodeItemInfo* GetCurrNodeSkin() const;
  ThemeInfo* GetCurrTheme();
  ThemeInfo* GetRandomTheme();
  AvatarItemInfo* GetAvatar();
  AvatarItemInfo* GetRandomAvatar();

  // Unlocking and equipping by id; unknown ids do nothing and raise nothing.
  void UnlockItemById(int id);
  void EquipItemById(int id);
  void UnlockAndEquip(int id);

  // Random locked items for rewards.
  EquipItemInfo* GetRandomItemLock();
  AirCraftShopInfo* GetAirCraftLock(bool isSequence);
  NodeItemInfo* GetNodeSkinLock(bool isSequence);
  AirCraftShopInfo* GetAirCraftsLock(const std::vector<int>& listLoseItem) const;
  NodeItemInfo* GetNodeSkinLock(const std::vector<int>& listLoseItem) const;
  ThemeInfo* GetThemeLock();
  // Every song mode counts as unlocked, so there is never a song to offer.
  SongItemInfo* GetRandomSongLock(int& idMode) const;

  void FirstLogin();
  void FirstLoginUnlock();

  // The game manager's preparation of a catalogue play: selects the song.
  void OnPlaySong(int idSong);

  int idSongSelected = 0;
  std::vector<EquipItemInfo*> equipments;
  int idSkinNodeSelected = 0;
  int idThemeSelected = NO_THEME_SELECTED;
  int idAirCraftSelected = 0;
  std::vector<Song*> allModeOfSongs;

 private:
  static inline SingleInstance<DataManager> instance{"DataManager"};
  std::shared_ptr<GameDataScriptable> data_;
  std::shared_ptr<RandomSource> random_;
};

}  // namespace vt
