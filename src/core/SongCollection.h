#pragma once
// A song joins the player's collection: a catalogue song on its first
// download, an own song when it is added to the list. Each one counts once
// towards the collect-songs quest ("collectsong2"), saved together with the
// catalogue song's "songcollected<id>" flag, so no way in (the game, the
// download and import commands) can set the flag without counting it.
// Both raise CollectNewSongEvent for whoever shows the collection.
namespace vt {

// False (nothing counted, nothing raised) when song `id` was collected before.
bool CollectCatalogueSong(int id);
void CollectOwnSong();
// `count` own songs added at once: one write of the count, one event each.
void CollectOwnSongs(int count);

}  // namespace vt
