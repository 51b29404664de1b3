#include "ui/SongSelector.h"

#include <cctype>
#include <string>

#include "core/StringDictionary.h"
#include "data/Song.h"
#include "data/SongItemInfo.h"
#include "platform/engine/GameObject.h"
#include "ui/UiWidgets.h"

namespace vt {

const char* SongLevelName(int level) {
  switch (level) {
    case 1: return "Easy";
    case 2: return "Normal";
    case 3: return "Hard";
    case 4: return "All";
    case 5: return "Legend";
    default: return "";
  }
}

namespace {

// The level's name as the player reads it, in the current language.
std::string ShownLevelName(int level) {
  const std::string name = SongLevelName(level);
  if (name.empty()) return name;
  std::string key = "MENU_MODE_";
  for (char c : name) key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return StringDictionary::Get(key);
}

}  // namespace

void ItemSongSelect::Init(std::function<void(int)> a, Song* s) {
  action = std::move(a);
  song = s;
  if (goPlay) goPlay->SetActive(true);
  if (goVid) goVid->SetActive(false);
  if (goGold) goGold->SetActive(false);
  if (!song) return;
  if (tmpGold) tmpGold->text = std::to_string(song->infoUnlock.price);
  if (tmpStatus) tmpStatus->text = ShownLevelName(static_cast<int>(song->ModeDifficult));
  const int starCount = song->Star();
  for (std::size_t i = 0; i < stars.size(); ++i)
    if (stars[i]) stars[i]->SetActive(static_cast<int>(i) < starCount);
}

void ItemSongSelect::OnSelectThis(int mode) {
  if (action) action(mode);
}

void ItemSongSelect::OnVersusThis(int mode) {
  if (versusAction) versusAction(mode);
}

void SongSelector::Init(std::function<void(int)> action, SongItemInfo* info) {
  if (!info) return;
  if (tmpTitle) tmpTitle->text = info->title;
  if (tmpArtist) tmpArtist->text = info->singer;
  gameObject()->SetActive(true);
  selectMode = std::move(action);
  songItemInfo = info;
  for (std::size_t i = 0; i < itemOption.size(); ++i) {
    if (!itemOption[i]) continue;
    const bool has = i < info->mode.size();
    itemOption[i]->gameObject()->SetActive(has);
    if (!has) continue;
    itemOption[i]->Init([this](int m) { Selected(m); }, &info->mode[i]);
    itemOption[i]->versusAction = [this](int m) { Versus(m); };
  }
}

void SongSelector::Versus(int mode) {
  auto open = versus;
  SongItemInfo* song = songItemInfo;
  gameObject()->SetActive(false);
  if (open) open(song, mode);
}

void SongSelector::Selected(int mode) {
  // The action may leave the home scene; hide first so nothing runs after it.
  auto action = selectMode;
  gameObject()->SetActive(false);
  if (action) action(mode);
}

void SongSelector::Close() { gameObject()->SetActive(false); }

}  // namespace vt
