#pragma once
// What the game's own file browser shows and where it stands, without the
// widgets: one folder of the player's disk listed as a parent-folder row
// (unless at the top), the folders, the files the filter accepts, then the
// mount points (/, /media/*, /mnt/*), each group sorted by name (hidden
// dot-names skipped). A file is accepted when its extension, in any case, is
// one of the filter's extensions or one the game also decodes (".flac",
// ".ogg", ".opus"), and not one of the excluded ones.
//
// A listing reads at most MAX_ENTRIES names, so a huge folder costs one
// bounded read; Truncated() then says more names were left out. A folder
// that cannot be listed is refused: Open returns false and the browser stays
// where it was. Activate on a folder row opens it and returns nothing; on a
// file row it returns the file's full path.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "music/ImportFlow.h"

namespace vt {

struct FileBrowserEntry {
  enum class Kind { Parent, Mount, Folder, File };
  Kind kind = Kind::File;
  std::string name;  // shown text: ".." for the parent, the full path for a mount
  std::filesystem::path path;
};

class FileBrowserModel {
 public:
  static constexpr std::size_t MAX_ENTRIES = 4000;

  // `mounts` empty: the disk's own mount points (MountPoints()).
  explicit FileBrowserModel(FileBrowserFilter filter, std::vector<std::filesystem::path> mounts = {});

  // "/" and every folder in /media and /mnt (one level below /media too, where
  // desktops mount drives per user), those that exist.
  static std::vector<std::filesystem::path> MountPoints();

  bool Accepts(const std::filesystem::path& file) const;
  bool Open(const std::filesystem::path& folder);
  bool GoParent();
  std::optional<std::string> Activate();

  // Moves the selection by delta rows, held within the list.
  void MoveSelection(int delta);
  void Select(int index);
  int Selected() const { return selected_; }

  const std::filesystem::path& Folder() const { return folder_; }
  const std::vector<FileBrowserEntry>& Entries() const { return entries_; }
  bool Truncated() const { return truncated_; }
  const FileBrowserFilter& Filter() const { return filter_; }

 private:
  FileBrowserFilter filter_;
  std::vector<std::filesystem::path> mounts_;
  std::filesystem::path folder_;
  std::vector<FileBrowserEntry> entries_;
  int selected_ = 0;
  bool truncated_ = false;
};

}  // namespace vt
