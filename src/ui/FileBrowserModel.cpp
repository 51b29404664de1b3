/*
 * Lists one folder at a time and tracks the selected row. Moving to another folder goes through
 * Open, which gathers the new listing in locals and replaces the stored one only once the folder
 * could be read. Activating a row either opens another folder or returns a file's path. File
 * system calls use error codes, so unreadable places are skipped or refused rather than thrown.
 */
#include "ui/FileBrowserModel.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "platform/Log.h"

namespace vt {
namespace fs = std::filesystem;

namespace {

std::string Lower(std::string s) {
  // The cast matters because tolower is undefined for negative values, which bytes of non-English
  // names can be.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Lowers only the list's side, so ext must already be lower-case.
bool HasExtension(const std::vector<std::string>& list, const std::string& ext) {
  return std::any_of(list.begin(), list.end(), [&ext](const std::string& e) { return Lower(e) == ext; });
}

// Compares bytes, so "Zoo" sorts before "apple".
bool ByName(const FileBrowserEntry& a, const FileBrowserEntry& b) { return a.name < b.name; }

}  // namespace

FileBrowserModel::FileBrowserModel(FileBrowserFilter filter, std::vector<fs::path> mounts)
    : filter_(std::move(filter)), mounts_(mounts.empty() ? MountPoints() : std::move(mounts)) {
  // The check ignores case, so a filter that already has ".OGG" gets no second entry.
  for (const char* ext : {".flac", ".ogg", ".opus"})
    if (!HasExtension(filter_.extensions, ext)) filter_.extensions.push_back(ext);
}

std::vector<fs::path> FileBrowserModel::MountPoints() {
  std::vector<fs::path> mounts{"/"};
  for (const char* top : {"/media", "/mnt"}) {
    std::error_code ec;
    std::vector<fs::path> found;
    // A missing top folder sets ec, and the loop simply does not run.
    for (fs::directory_iterator it(top, ec), end; !ec && it != end; it.increment(ec)) {
      if (!it->is_directory(ec)) continue;
      found.push_back(it->path());
      // /media/<user>/<drive>
      std::error_code inner;
      for (fs::directory_iterator d(it->path(), inner); !inner && d != fs::directory_iterator(); d.increment(inner))
        if (d->is_directory(inner)) found.push_back(d->path());
    }
    // Sorted per top folder, which keeps "/" first and /media before /mnt.
    std::sort(found.begin(), found.end());
    mounts.insert(mounts.end(), found.begin(), found.end());
  }
  return mounts;
}

bool FileBrowserModel::Accepts(const fs::path& file) const {
  const std::string ext = Lower(file.extension().string());
  // Exclusion wins, even over the extensions the constructor added.
  if (ext.empty() || HasExtension(filter_.excluded, ext)) return false;
  return HasExtension(filter_.extensions, ext);
}

bool FileBrowserModel::Open(const fs::path& folder) {
  std::error_code ec;
  const fs::path target = fs::absolute(folder, ec).lexically_normal();
  fs::directory_iterator it(target, ec);
  if (ec) {
    LogWarning("Cannot open the folder " + folder.string() + ": " + ec.message());
    return false;
  }
  std::vector<FileBrowserEntry> folders, files;
  bool truncated = false;
  std::size_t read = 0;
  for (fs::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) break;
    // Hidden and unaccepted names count too. They arrive in the disk's order, so a cut listing is
    // not the alphabetical first part.
    if (++read > MAX_ENTRIES) {
      truncated = true;
      break;
    }
    const std::string name = it->path().filename().string();
    if (name.empty() || name[0] == '.') continue;
    // Kept apart from ec so that one unreadable entry is skipped without ending the listing.
    std::error_code kindError;
    if (it->is_directory(kindError))
      folders.push_back({FileBrowserEntry::Kind::Folder, name, it->path()});
    else if (it->is_regular_file(kindError) && Accepts(it->path()))
      files.push_back({FileBrowserEntry::Kind::File, name, it->path()});
  }
  std::sort(folders.begin(), folders.end(), ByName);
  std::sort(files.begin(), files.end(), ByName);

  // Nothing stored has changed before this point, which is why a failed Open leaves the browser
  // where it was.
  folder_ = target;
  truncated_ = truncated;
  entries_.clear();
  // A trailing separator ("/tmp/") leaves an empty file name: compare without it.
  const fs::path here = target.has_filename() ? target : target.parent_path();
  // The root has no relative part and so gets no parent row.
  if (here.has_relative_path()) entries_.push_back({FileBrowserEntry::Kind::Parent, "..", here.parent_path()});
  // The folder's own folders and files first; the disks and mounts after them.
  entries_.insert(entries_.end(), folders.begin(), folders.end());
  entries_.insert(entries_.end(), files.begin(), files.end());
  // The folder already open is not offered as a mount; both spellings are compared because of the
  // trailing separator.
  for (const fs::path& m : mounts_)
    if (m.lexically_normal() != here && m.lexically_normal() != target)
      entries_.push_back({FileBrowserEntry::Kind::Mount, m.string(), m});
  selected_ = 0;
  return true;
}

bool FileBrowserModel::GoParent() {
  const fs::path here = folder_.has_filename() ? folder_ : folder_.parent_path();
  if (!here.has_relative_path()) return false;
  // Taken before Open replaces folder_.
  const std::string left = here.filename().string();
  if (!Open(here.parent_path())) return false;
  // Keep the folder just left selected, so Backspace then Enter returns to it.
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].kind == FileBrowserEntry::Kind::Folder && entries_[i].name == left) selected_ = static_cast<int>(i);
  return true;
}

std::optional<std::string> FileBrowserModel::Activate() {
  if (selected_ < 0 || selected_ >= static_cast<int>(entries_.size())) return std::nullopt;
  // A copy, since opening a folder clears the list that a reference would point into.
  const FileBrowserEntry entry = entries_[selected_];
  switch (entry.kind) {
    case FileBrowserEntry::Kind::Parent: GoParent(); return std::nullopt;
    case FileBrowserEntry::Kind::Mount:
    case FileBrowserEntry::Kind::Folder: Open(entry.path); return std::nullopt;
    case FileBrowserEntry::Kind::File: return entry.path.string();
  }
  return std::nullopt;
}

void FileBrowserModel::MoveSelection(int delta) { Select(selected_ + delta); }

void FileBrowserModel::Select(int index) {
  if (entries_.empty()) {
    selected_ = 0;
    return;
  }
  // Stops at the ends without wrapping: moving up from row 0 stays there.
  selected_ = std::clamp(index, 0, static_cast<int>(entries_.size()) - 1);
}

}  // namespace vt
