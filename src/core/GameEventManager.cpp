#include "core/GameEventManager.h"

namespace vt {

// Constant initialisation: every event exists before any dynamic initialiser
// of another file could raise or listen to it.
#define VT_EVENT_DEFINE(name, kind) constinit kind GameEventManager::name;
VT_GAME_EVENTS(VT_EVENT_DEFINE)
#undef VT_EVENT_DEFINE

}  // namespace vt
