#include "platform/backends/audio/AlsaMessages.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/Log.h"

namespace vt {
namespace {

// libasound's snd_lib_error_handler_t and snd_lib_error_set_handler, looked
// up at run time as SDL itself loads the library.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

void LogAlsaMessage(const char* file, int line, const char* function, int, const char* fmt, ...) {
  char text[512];
  va_list args;
  va_start(args, fmt);
  std::vsnprintf(text, sizeof text, fmt, args);
  va_end(args);
  LogInfo(std::string("ALSA ") + (file ? file : "") + ":" + std::to_string(line) + " (" + (function ? function : "") +
          "): " + text);
}

}  // namespace

void RouteAlsaMessagesToLog() {
  // Kept open for the life of the process: the handler lives in the library.
  static void* const library = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!library) return;
  if (auto set = reinterpret_cast<SetAlsaErrorHandler>(::dlsym(library, "snd_lib_error_set_handler"))) set(LogAlsaMessage);
}

}  // namespace vt
