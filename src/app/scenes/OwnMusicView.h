#pragma once
// The home scene's own-music tab: the hint label, a scrolling column of own
// songs (one LocalItemUI row each: title, best points or "--", a play
// button), the import button and the difficulty picker every row opens.
// BuildOwnMusicView wires all of it into the song screen's MusicListUI and
// returns the view's object (inactive until MyMusic is chosen). `openImport`
// runs on the import button (nothing when unset). The picker is made apart,
// on the canvas above the other panels, and handed to the list.
#include <functional>

namespace vt {

class GameObject;
class FileBrowserPanel;
class MusicListUI;
class SelectorCustomLevel;

GameObject* BuildOwnMusicView(GameObject* listObj, MusicListUI* list, std::function<void()> openImport);
// The difficulty picker (Easy, Normal, Hard, Legend: levels 1 to 4), hidden.
SelectorCustomLevel* BuildCustomLevelSelector(GameObject* canvas);
// The own file browser ("Load File", ten rows, "Load"), hidden until shown.
FileBrowserPanel* BuildFileBrowser(GameObject* canvas);
// One own-song row under `parent`, placed at `index` of the column.
GameObject* BuildLocalSongRow(GameObject* parent, int index);

}  // namespace vt
