#pragma once
// The home scene's own-music tab: the hint label, a scrolling column of own
// songs (one LocalItemUI row each: title, best points or "--", a play
// button), the two import buttons (a rewarded video, or the import's price in
// gold) and the difficulty picker every row opens. An import goes on to the
// storage chooser: this computer (the game's file browser) or the music
// folder (a list of its song files).
// BuildOwnMusicView wires the tab into the song screen's MusicListUI and
// returns the view's object (inactive until MyMusic is chosen). The pickers
// and panels are made apart, on the canvas above the other panels, hidden.
#include <functional>

namespace vt {

class GameObject;
class FileBrowserPanel;
class MusicListUI;
class SdCardPanel;
class PracticeChoice;
class SelectorCustomLevel;
class SelectorDisk;
class SongSearchKeys;

// The search bar's height above the song list and the own-music view.
inline constexpr float kSongSearchBarHeight = 58;

GameObject* BuildOwnMusicView(GameObject* listObj, MusicListUI* list);
// The difficulty picker (Easy, Normal, Hard, Legend: levels 1 to 4).
// `practice` (may be null) gets the picker's practice row.
SelectorCustomLevel* BuildCustomLevelSelector(GameObject* canvas, PracticeChoice* practice);
// The own file browser ("Load File", ten rows, "Load").
FileBrowserPanel* BuildFileBrowser(GameObject* canvas);
// The music folder's song files (every format the game plays), one button row each.
SdCardPanel* BuildSdCardPanel(GameObject* canvas);
// The storage chooser: "THIS COMPUTER" runs `openFileBrowser`, "MUSIC FOLDER"
// shows `sdCard`.
SelectorDisk* BuildStorageChooser(GameObject* canvas, std::function<void()> openFileBrowser, SdCardPanel* sdCard);
// One own-song row under `parent`, placed at `index` of the column (the
// recycled list places it again): title, artist and length, best points, a
// remove button and PLAY.
GameObject* BuildLocalSongRow(GameObject* parent, int index);
// The search field and the own songs' sort button along the top of the song
// list, with the "no song matches" line; `keys` gets the field.
void BuildSongSearchBar(GameObject* listObj, MusicListUI* list, SongSearchKeys* keys);

}  // namespace vt
