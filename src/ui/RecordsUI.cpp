#include "ui/RecordsUI.h"

#include "core/GameExtend.h"
#include "data/DataManager.h"
#include "data/PlayerRecords.h"
#include "platform/engine/GameObject.h"
#include "ui/UiWidgets.h"

namespace vt {
namespace {

std::string StarsOf(int stars) {
  std::string text;
  for (int i = 0; i < 3; ++i) text += i < stars ? "\xE2\x98\x85" : "\xE2\x98\x86";
  return text;
}

// Fills the rows with the records, the last row telling how many more there are.
void Fill(std::vector<UiText*>& rows, const std::vector<SongModeRecord>& records, bool withMode) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    UiText* row = rows[i];
    if (!row) continue;
    const bool more = i + 1 == rows.size() && records.size() > rows.size();
    row->gameObject()->SetActive(i < records.size());
    if (i >= records.size()) continue;
    if (more) {
      row->text = "... and " + std::to_string(records.size() - i) + " more";
      continue;
    }
    const SongModeRecord& r = records[i];
    row->text = r.title + (withMode ? "  \xC2\xB7  " + r.mode : "") + "   " + GameExtend::ToMoney(r.points);
    if (withMode) row->text += "   " + StarsOf(r.stars) + (r.medal.empty() ? "" : "  " + r.medal);
  }
}

}  // namespace

void RecordsUI::Show() {
  gameObject()->SetActive(true);
  DataManager* dm = DataManager::GetInstance();
  if (!dm) return;
  const PlayerRecordsSummary summary = ReadPlayerRecords(dm->GameData());
  if (txtSummary)
    txtSummary->text = "Total points " + GameExtend::ToMoney(summary.totalPoints) + "   \xC2\xB7   Versus " +
                       std::to_string(summary.versusWins) + " won of " + std::to_string(summary.versusMatches) +
                       "   \xC2\xB7   League titles " + std::to_string(summary.leagueTitles);
  Fill(songRows, summary.songs, true);
  Fill(ownRows, summary.ownSongs, false);
  if (txtEmpty) txtEmpty->gameObject()->SetActive(summary.songs.empty() && summary.ownSongs.empty());
  if (goSongsHeading) goSongsHeading->SetActive(!summary.songs.empty());
  if (goOwnHeading) goOwnHeading->SetActive(!summary.ownSongs.empty());
}

void RecordsUI::Close() { gameObject()->SetActive(false); }

}  // namespace vt
