#include "ui/LocalItemUI.h"

#include "core/GameEventManager.h"
#include "core/GameExtend.h"
#include "data/HandleJson.h"
#include "platform/Log.h"
#include "platform/engine/GameObject.h"
#include "ui/SelectorCustomLevel.h"
#include "ui/UiWidgets.h"

namespace vt {

std::string LocalItemUI::PointText(int points) { return points <= 0 ? "--" : GameExtend::ToMoney(points); }

std::string LocalItemUI::LengthText(int lengthMs) {
  if (lengthMs <= 0) return {};
  const int seconds = (lengthMs + 500) / 1000;
  const auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  if (seconds >= 3600) return std::to_string(seconds / 3600) + ":" + two(seconds / 60 % 60) + ":" + two(seconds % 60);
  return std::to_string(seconds / 60) + ":" + two(seconds % 60);
}

std::string LocalItemUI::DetailsText(const LocalItemInfo& info) {
  const std::string length = LengthText(info.lengthMs);
  if (info.artist.empty()) return length;
  if (length.empty()) return info.artist;
  return info.artist + " \xC2\xB7 " + length;
}

void LocalItemUI::Awake() {
  GameEventManager::UpdatePointLocalSongEvent.AddListener(this, &LocalItemUI::OnUpdatePoint);
}

void LocalItemUI::OnDestroy() {
  GameEventManager::UpdatePointLocalSongEvent.RemoveListener(this, &LocalItemUI::OnUpdatePoint);
}

void LocalItemUI::Init(const LocalItemInfo& newInfo) {
  info = newInfo;
  if (title) title->text = info.title;
  if (point) point->text = PointText(info.point);
  if (details) details->text = DetailsText(info);
  gameObject()->SetActive(true);
  for (std::size_t i = 0; i < stars.size(); ++i)
    if (stars[i]) stars[i]->SetActive(static_cast<std::int32_t>(i) < info.star);
}

void LocalItemUI::OnUpdatePoint(const std::string& location) {
  if (location != info.url) return;
  info.point = HandleJson::GetScoreByPath(location);
  if (point) point->text = PointText(info.point);
}

void LocalItemUI::OnClickRemove() {
  if (remove) remove(info.url);
}

void LocalItemUI::OnClickPlay() {
  if (!selector) {
    LogError("The own song \"" + info.title + "\" has no difficulty picker");
    return;
  }
  // The action keeps the record by value: the row may be rebuilt before it runs.
  selector->Init(
      [url = info.url, songTitle = info.title, start = startPlay](CustomLevel level) {
        if (!start) {
          LogError("The own-music list has no play start for " + songTitle);
          return;
        }
        start(PlayRequest::OwnFile(url, songTitle, level));
      },
      info.title);
}

}  // namespace vt
