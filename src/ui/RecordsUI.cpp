#include "ui/RecordsUI.h"

#include <cctype>

#include "core/GameExtend.h"
#include "core/StringDictionary.h"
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

// A stored word ("Easy", "GOLD") read through the dictionary under its
// prefix; an unknown word shows as stored.
std::string Shown(const std::string& prefix, const std::string& word) {
  std::string key = prefix;
  for (char c : word) key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const MessageTexts& entry : StringDictionary::Entries())
    if (entry.key == key) return StringDictionary::Get(key);
  return word;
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
      const auto hidden = static_cast<std::int64_t>(records.size() - i);
      row->text = StringDictionary::FormatCount("VT_UI_MORE_ROWS", hidden, {std::to_string(hidden)});
      continue;
    }
    const SongModeRecord& r = records[i];
    row->text = r.title + (withMode ? "  \xC2\xB7  " + Shown("MENU_MODE_", r.mode) : "") + "   " +
                GameExtend::ToMoney(r.points);
    if (withMode) row->text += "   " + StarsOf(r.stars) + (r.medal.empty() ? "" : "  " + Shown("VT_UI_MEDAL_", r.medal));
  }
}

}  // namespace

void RecordsUI::Show() {
  gameObject()->SetActive(true);
  DataManager* dm = DataManager::GetInstance();
  if (!dm) return;
  const PlayerRecordsSummary summary = ReadPlayerRecords(dm->GameData());
  if (txtSummary)
    txtSummary->text =
        StringDictionary::Format("VT_UI_TOTAL_POINTS", {GameExtend::ToMoney(summary.totalPoints)}) + "   \xC2\xB7   " +
        StringDictionary::Format("VT_UI_VERSUS_WINS",
                                 {std::to_string(summary.versusWins), std::to_string(summary.versusMatches)}) +
        "   \xC2\xB7   " + StringDictionary::Format("VT_UI_LEAGUE_TITLES", {std::to_string(summary.leagueTitles)});
  Fill(songRows, summary.songs, true);
  Fill(ownRows, summary.ownSongs, false);
  if (txtEmpty) txtEmpty->gameObject()->SetActive(summary.songs.empty() && summary.ownSongs.empty());
  if (goSongsHeading) goSongsHeading->SetActive(!summary.songs.empty());
  if (goOwnHeading) goOwnHeading->SetActive(!summary.ownSongs.empty());
}

void RecordsUI::Close() { gameObject()->SetActive(false); }

}  // namespace vt
