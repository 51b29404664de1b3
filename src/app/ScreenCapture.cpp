#include "app/ScreenCapture.h"

#include <utility>
#include <vector>

#include "platform/render/Renderer.h"

namespace vt {
namespace {

struct Request {
  std::string path;
  std::function<void(bool)> done;
};

std::vector<Request>& Pending() {
  static std::vector<Request> pending;
  return pending;
}

}  // namespace

void RequestScreenCapture(const std::string& path, std::function<void(bool)> done) {
  Pending().push_back({path, std::move(done)});
}

void ServeScreenCaptures(Renderer& renderer) {
  std::vector<Request> requests = std::exchange(Pending(), {});
  for (Request& r : requests) {
    const bool saved = renderer.SaveScreenshot(r.path);
    if (r.done) r.done(saved);
  }
}

}  // namespace vt
