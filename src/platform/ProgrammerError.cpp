#include "platform/ProgrammerError.h"

#include <cstdlib>
#include <mutex>
#include <string>
#include <utility>

#include "platform/Log.h"

namespace vt {

namespace {

std::mutex& HandlerMutex() {
  static std::mutex m;
  return m;
}

ProgrammerErrorHandler& Handler() {
  static ProgrammerErrorHandler handler;
  return handler;
}

bool StopsTheProgram() {
#ifndef NDEBUG
  return true;
#else
  static const bool strict = [] {
    const char* value = std::getenv("VT_STRICT_CHECKS");
    return value && *value && std::string_view(value) != "0";
  }();
  return strict;
#endif
}

}  // namespace

void ReportProgrammerError(std::string_view message) {
  LogError("Programmer error: " + std::string(message));
  ProgrammerErrorHandler handler;
  {
    std::lock_guard lock(HandlerMutex());
    handler = Handler();
  }
  if (handler) {
    handler(message);
    return;
  }
  if (StopsTheProgram()) std::abort();
}

ProgrammerErrorHandler SetProgrammerErrorHandler(ProgrammerErrorHandler handler) {
  std::lock_guard lock(HandlerMutex());
  return std::exchange(Handler(), std::move(handler));
}

}  // namespace vt
