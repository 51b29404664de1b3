// `vantorel import PATH...`: adds song files to the player's own-music list,
// as the game's import does (title from the ID3v1 tag, else the file name;
// files read in place, never copied). Importing here is free: whoever runs it
// owns the player's data anyway. Prints one line per file; exit 0 when every
// file is in the list afterwards (a file already imported counts), 1 naming
// each file that is not.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/CommandMessage.h"
#include "app/CommandRegistry.h"
#include "data/HandleJson.h"
#include "music/MusicImporter.h"
#include "platform/Log.h"
#include "platform/LogRedaction.h"
#include "platform/PlayerPrefs.h"

namespace vt {
namespace {

struct ImportOptions {
  std::vector<std::string> files;
};

// The listed records' locations by title and the listed locations, read once
// for a whole import.
struct ListedSongs {
  std::unordered_map<std::string, std::string> locationOfTitle;
  std::unordered_set<std::string> locations;
  ListedSongs() {
    for (const LocalItemInfo& item : HandleJson::GetListLocalSong()) {
      locationOfTitle.emplace(item.title, item.url);
      locations.insert(item.url);
    }
  }
};

int RunImport(const ImportOptions& options) {
  SetLogToStderr(false);
  std::vector<std::string> failures;
  std::optional<ListedSongs> listed;
  // One change of the store for every file: the list is written once.
  const std::vector<ImportResult> results = MusicImporter::SaveLocalSongs(options.files);
  for (std::size_t i = 0; i < results.size(); ++i) {
    const std::string& file = options.files[i];
    const ImportResult& result = results[i];
    switch (result.status) {
      case ImportResult::Status::Added:
        std::printf("added: \"%s\" (%s)\n", EscapeControlBytes(result.title).c_str(),
                    EscapeControlBytes(result.location).c_str());
        break;
      case ImportResult::Status::DuplicateTitle: {
        if (!listed) listed.emplace();
        if (listed->locations.count(result.location)) {
          std::printf("already imported: \"%s\" (%s)\n", EscapeControlBytes(result.title).c_str(),
                      EscapeControlBytes(result.location).c_str());
        } else {
          failures.push_back(file + ": the title \"" + result.title + "\" is already used by " +
                             listed->locationOfTitle[result.title]);
        }
        break;
      }
      default:
        failures.push_back(file + ": " + result.error);
        break;
    }
  }
  PlayerPrefs::Close();
  for (const std::string& failure : failures) PrintCommandError("import", "not imported: " + failure, "");
  return failures.empty() ? 0 : 1;
}

CommandRegistration reg{Command{
    "import",
    "Add song files (mp3, wav, flac, ogg, opus) to the own-music list, free of charge; they are read in place",
    [](CLI::App& sub, GlobalOptions&) -> std::function<int()> {
      auto options = std::make_shared<ImportOptions>();
      sub.add_option("files", options->files, "Song files to add; each is listed under its ID3v1 title or file name")
          ->required();
      sub.footer(
          "Imports from the command line cost nothing (in the game an import costs a rewarded video or "
          "200 gold). A file whose title is already listed is not added; the same file again counts as "
          "imported. Exit 0 when every file is in the list, 1 naming each one that is not.");
      return [options]() { return RunImport(*options); };
    }}};

}  // namespace
}  // namespace vt
