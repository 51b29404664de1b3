#pragma once
// The folder the own-music tab's "MUSIC FOLDER" list reads on the desktop:
// settings.ini's music_folder when set; else the desktop's Music folder as
// user-dirs.dirs names it (XDG_MUSIC_DIR, with $HOME expanded); else ~/Music.
// A leading "~/" in the setting stands for the home folder.
#include <filesystem>
#include <string>

#include "core/SettingsFile.h"

namespace vt {

std::filesystem::path DesktopMusicFolder(const SettingsFile& settings);
// XDG_MUSIC_DIR's folder from the text of a user-dirs.dirs file; empty when absent.
std::filesystem::path MusicDirOfUserDirs(const std::string& text, const std::filesystem::path& home);

}  // namespace vt
