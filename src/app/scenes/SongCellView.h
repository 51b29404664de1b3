#pragma once
// The song list's cell template: a card 125 units tall with the cover, title,
// singer, best points, a medal per three-star mode, the "new" badge, where
// the audio stands and the play button (or the download ring with its
// percentage), wired to an ItemSongUI on the cell's object.
namespace vt {

class GameObject;

GameObject* BuildSongCell(GameObject* parent);

}  // namespace vt
