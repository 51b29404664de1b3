#include "data/DataManager.h"

#include <algorithm>

#include "core/GameEventManager.h"
#include "core/PrefsKey.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/engine/GameObject.h"

namespace vt {
namespace {

template <typename T>
std::vector<T*> Pointers(const std::vector<std::unique_ptr<T>>& list) {
  std::vector<T*> out;
  out.reserve(list.size());
  for (const auto& item : list) out.push_back(item.get());
  return out;
}

template <typename T>
std::vector<T*> LockedById(const std::vector<std::unique_ptr<T>>& list) {
  std::vector<T*> locked;
  for (const auto& item : list)
    if (!item->IsUnlock()) locked.push_back(item.get());
  std::stable_sort(locked.begin(), locked.end(), [](T* a, T* b) { return a->id < b->id; });
  return locked;
}

template <typename T>
std::vector<T*> LockedInListOrder(const std::vector<std::unique_ptr<T>>& list) {
  std::vector<T*> locked;
  for (const auto& item : list)
    if (!item->IsUnlock()) locked.push_back(item.get());
  return locked;
}

template <typename T>
T* FirstNotLost(const std::vector<T*>& locked, const std::vector<int>& lost) {
  for (T* item : locked)
    if (std::find(lost.begin(), lost.end(), item->id) == lost.end()) return item;
  return nullptr;
}

template <typename T>
void IndexOfLastEquipped(const std::vector<std::unique_ptr<T>>& list, int& index) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i]->IsEquip()) index = static_cast<int>(i);
}

}  // namespace

DataManager::DataManager(std::shared_ptr<GameDataScriptable> data, std::shared_ptr<RandomSource> random)
    : data_(std::move(data)), random_(random ? std::move(random) : std::make_shared<SeededRandom>()) {}

DataManager::~DataManager() { instance.Release(*this); }

void DataManager::Awake() {
  if (!instance.ClaimPersistent(*this)) return;

  equipments.clear();
  for (const auto& a : data_->airCraftShips) equipments.push_back(a.get());
  for (const auto& n : data_->nodesSkin) equipments.push_back(n.get());

  allModeOfSongs.clear();
  for (auto& song : data_->ListSong)
    for (std::size_t m = 0; m < song.mode.size() && m < 4; ++m) allModeOfSongs.push_back(&song.mode[m]);
  std::stable_sort(allModeOfSongs.begin(), allModeOfSongs.end(), [](Song* a, Song* b) {
    return static_cast<int>(a->ModeDifficult) < static_cast<int>(b->ModeDifficult);
  });
}

void DataManager::OnEnable() {}

void DataManager::OnDisable() {}

void DataManager::OnDestroy() { instance.Release(*this); }

std::vector<SongItemInfo*> DataManager::GetListSong() const {
  std::vector<SongItemInfo*> songs;
  for (auto& s : data_->ListSong) songs.push_back(&s);
  std::stable_sort(songs.begin(), songs.end(), [](auto* a, auto* b) { return a->id < b->id; });
  return songs;
}

std::vector<SongItemInfo*> DataManager::GetPopularSong() const {
  std::vector<SongItemInfo*> songs;
  for (auto& s : data_->ListSong)
    if (s.pointPopular > 0) songs.push_back(&s);
  std::stable_sort(songs.begin(), songs.end(), [](auto* a, auto* b) { return a->pointPopular < b->pointPopular; });
  return songs;
}

std::vector<SongItemInfo*> DataManager::GetListSongByGenre(MusicGenre genre) const {
  std::vector<SongItemInfo*> songs = GetListSong();
  std::erase_if(songs, [genre](auto* s) { return s->genre != genre; });
  return songs;
}

SongItemInfo* DataManager::GetSongInfoByID(int id) const {
  for (auto& s : data_->ListSong)
    if (s.id == id) return &s;
  LogError("Get Curr Playing Song Null");
  return nullptr;
}

Song* DataManager::GetDataMode(int idMode) const {
  SongItemInfo* song = GetPlayingSong();
  if (!song || idMode < 0 || idMode >= static_cast<int>(song->mode.size())) return nullptr;
  return &song->mode[idMode];
}

int DataManager::GetStarCount() const {
  int sum = 0;
  for (Song* mode : allModeOfSongs) sum += mode->Star();
  return sum;
}

int DataManager::GetAllPoint() const {
  int sum = 0;
  for (Song* mode : allModeOfSongs) sum += mode->Point();
  return sum;
}

std::vector<AirCraftShopInfo*> DataManager::GetListAirCraft() const { return Pointers(data_->airCraftShips); }
std::vector<ThemeInfo*> DataManager::GetListTheme() const { return Pointers(data_->themes); }
std::vector<NodeItemInfo*> DataManager::GetListSkinNode() const { return Pointers(data_->nodesSkin); }
std::vector<AvatarItemInfo*> DataManager::GetListAvatar() const { return Pointers(data_->avatars); }

EquipItemInfo* DataManager::GetItemById(int id) const {
  for (const auto& a : data_->airCraftShips)
    if (a->id == id) return a.get();
  for (const auto& n : data_->nodesSkin)
    if (n->id == id) return n.get();
  for (const auto& a : data_->avatars)
    if (a->id == id) return a.get();
  for (const auto& t : data_->themes)
    if (t->id == id) return t.get();
  return nullptr;
}

std::vector<EquipItemInfo*> DataManager::GetEquipmentsByKeyType(const std::string& keyType) const {
  std::vector<EquipItemInfo*> out;
  for (auto* item : equipments)
    if (item->key == keyType) out.push_back(item);
  return out;
}

AirCraftShopInfo* DataManager::GetCurrAirCraft() const {
  if (idAirCraftSelected < 0 || idAirCraftSelected >= static_cast<int>(data_->airCraftShips.size())) return nullptr;
  return data_->airCraftShips[idAirCraftSelected].get();
}

NodeItemInfo* DataManager::GetCurrNodeSkin() const {
  if (idSkinNodeSelected < 0 || idSkinNodeSelected >= static_cast<int>(data_->nodesSkin.size())) return nullptr;
  return data_->nodesSkin[idSkinNodeSelected].get();
}

ThemeInfo* DataManager::GetCurrTheme() {
  if (data_->themes.empty()) return nullptr;
  if (idThemeSelected == NO_THEME_SELECTED) {
    data_->themes[0]->IsEquip(true);
    data_->themes[0]->IsUnlock(true);
    idThemeSelected = 0;
  }
  if (idThemeSelected < 0 || idThemeSelected >= static_cast<int>(data_->themes.size())) return nullptr;
  return data_->themes[idThemeSelected].get();
}

ThemeInfo* DataManager::GetRandomTheme() {
  if (data_->themes.empty()) return nullptr;
  int index = random_->Range(0, static_cast<int>(data_->themes.size()));
  ThemeInfo* theme = data_->themes[index].get();
  theme->IsEquip(true);
  idThemeSelected = index;
  return theme;
}

AvatarItemInfo* DataManager::GetAvatar() {
  for (const auto& a : data_->avatars)
    if (a->IsEquip()) return a.get();
  LogError("Don't find Equip Avatar . Set random Equip Avatar");
  if (data_->avatars.size() < 2) return data_->avatars.empty() ? nullptr : data_->avatars[0].get();
  data_->avatars[1]->IsEquip(true);
  return data_->avatars[1].get();
}

AvatarItemInfo* DataManager::GetRandomAvatar() {
  if (data_->avatars.empty()) return nullptr;
  return data_->avatars[random_->Range(0, static_cast<int>(data_->avatars.size()))].get();
}

void DataManager::UnlockItemById(int id) {
  EquipItemInfo* item = GetItemById(id);
  if (!item) return;
  // The kind's unlock event counts a newly collected item (the collect
  // quests), so an item owned already raises none.
  const bool wasLocked = !item->IsUnlock();
  item->IsUnlock(true);
  if (wasLocked && item->Kind() == ItemKind::AirCraft) GameEventManager::UnlockAirCraft.Invoke();
  if (wasLocked && item->Kind() == ItemKind::NodeSkin) GameEventManager::UnlockNode.Invoke();
  GameEventManager::ActionEquimentItemEvent.Invoke();
}

void DataManager::EquipItemById(int id) {
  EquipItemInfo* item = GetItemById(id);
  if (!item) return;
  item->IsEquip(true);
  GameEventManager::ActionEquimentItemEvent.Invoke();
}

void DataManager::UnlockAndEquip(int id) {
  EquipItemInfo* item = GetItemById(id);
  if (!item) return;
  UnlockItemById(item->id);
  item->IsEquip(true);
  GameEventManager::ActionEquimentItemEvent.Invoke();
}

EquipItemInfo* DataManager::GetRandomItemLock() {
  int r = random_->Range(0, 100);
  auto avatars = LockedInListOrder(data_->avatars);
  auto aircraft = LockedInListOrder(data_->airCraftShips);
  auto themes = LockedInListOrder(data_->themes);
  if (r <= 44 && !avatars.empty()) return avatars[random_->Range(0, static_cast<int>(avatars.size()))];
  if (r >= 45 && r <= 89 && !aircraft.empty()) return aircraft[random_->Range(0, static_cast<int>(aircraft.size()))];
  if (themes.empty()) return nullptr;
  return themes[random_->Range(0, static_cast<int>(themes.size()))];
}

AirCraftShopInfo* DataManager::GetAirCraftLock(bool isSequence) {
  auto locked = LockedById(data_->airCraftShips);
  if (locked.empty()) return nullptr;
  return isSequence ? locked.front() : locked[random_->Range(0, static_cast<int>(locked.size()))];
}

NodeItemInfo* DataManager::GetNodeSkinLock(bool isSequence) {
  auto locked = LockedById(data_->nodesSkin);
  if (locked.empty()) return nullptr;
  return isSequence ? locked.front() : locked[random_->Range(0, static_cast<int>(locked.size()))];
}

AirCraftShopInfo* DataManager::GetAirCraftsLock(const std::vector<int>& listLoseItem) const {
  return FirstNotLost(LockedById(data_->airCraftShips), listLoseItem);
}

NodeItemInfo* DataManager::GetNodeSkinLock(const std::vector<int>& listLoseItem) const {
  return FirstNotLost(LockedById(data_->nodesSkin), listLoseItem);
}

ThemeInfo* DataManager::GetThemeLock() {
  auto locked = LockedInListOrder(data_->themes);
  if (locked.empty()) return nullptr;
  return locked[random_->Range(0, static_cast<int>(locked.size()))];
}

SongItemInfo* DataManager::GetRandomSongLock(int& idMode) const {
  idMode = 0;
  return nullptr;
}

void DataManager::FirstLogin() {
  FirstLoginUnlock();
  PlayerPrefs::SetString(PrefsKey::MY_VERSION, VT_VERSION);
}

void DataManager::FirstLoginUnlock() {
  idAirCraftSelected = 0;
  idSkinNodeSelected = 0;
  if (!data_->airCraftShips.empty()) UnlockAndEquip(data_->airCraftShips[0]->id);
  if (!data_->nodesSkin.empty()) UnlockAndEquip(data_->nodesSkin[0]->id);
  if (!data_->themes.empty()) data_->themes[0]->IsEquip(true);
}

void DataManager::OnPlaySong(int idSong) {
  idSongSelected = idSong;
  IndexOfLastEquipped(data_->themes, idThemeSelected);
  IndexOfLastEquipped(data_->nodesSkin, idSkinNodeSelected);
  IndexOfLastEquipped(data_->airCraftShips, idAirCraftSelected);
}

}  // namespace vt
