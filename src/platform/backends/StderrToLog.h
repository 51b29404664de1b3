#pragma once
// Some libraries write their own notes straight to stderr with no way to
// turn them off (libsndfile's mp3 decoder is libmpg123 without its quiet
// flag: "Warning: Xing stream size off ..."). StderrToLog runs a call with
// stderr held in memory, then logs what was written there as info lines,
// so the player's terminal keeps to the game's own messages. Calls are
// serialised: stderr is one per process.
#include <functional>
#include <string_view>

namespace vt {

void StderrToLog(std::string_view source, const std::function<void()>& call);

}  // namespace vt
