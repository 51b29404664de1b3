#include "ui/SongSelector.h"

#include <cctype>
#include <cstdio>
#include <optional>
#include <string>

#include "core/StringDictionary.h"
#include "data/Song.h"
#include "data/SongItemInfo.h"
#include "music/SongDownloadManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Work.h"
#include "ui/SongLevelFigures.h"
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
  if (tmpDifficulty) tmpDifficulty->gameObject()->SetActive(false);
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
  StopCoroutine(figures_);
  figures_ = 0;
  std::filesystem::path file;
  if (info->HasBuiltInClip())
    file = info->audioClip;
  else if (info->IsDownloaded())
    file = SongDownloadManager::CachePath(info->fileName);
  if (!file.empty() && Engine::Current()) figures_ = StartCoroutine(ShowDifficulties(std::move(file)));
}

Task SongSelector::ShowDifficulties(std::filesystem::path song) {
  auto working = RunOnWorker(Engine::Current()->workers(), [song, lanes = laneCount](std::stop_token stop) {
    return SongLevelDifficulties(song, lanes, stop);
  });
  std::optional<std::optional<LevelDifficulties>> figures = co_await working;
  if (!figures || !*figures) co_return;
  for (std::size_t i = 0; i < itemOption.size(); ++i) {
    UiText* text = itemOption[i] ? itemOption[i]->tmpDifficulty : nullptr;
    if (!text || !songItemInfo || i >= songItemInfo->mode.size()) continue;
    // A mode's index is its level (Easy to Legend).
    const double figure = (**figures)[std::min<std::size_t>(i, 3)];
    char shown[32];
    std::snprintf(shown, sizeof shown, "\xE2\x97\x86 %.1f", figure);
    text->text = shown;
    text->gameObject()->SetActive(true);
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
