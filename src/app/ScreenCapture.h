#pragma once
// Screenshots asked for by the game (the pause panel's share): a request
// names the PNG path and an answer; the frame loop serves the requests
// after it has drawn the frame, before it is shown. A request whose frame
// never comes is never answered (its asker checks it still lives anyway).
#include <functional>
#include <string>

namespace vt {

class Renderer;

void RequestScreenCapture(const std::string& path, std::function<void(bool saved)> done);
void ServeScreenCaptures(Renderer& renderer);

}  // namespace vt
