#pragma once
// Pictures and templates are named, not loaded: the front end draws the named
// art, and the in-game scene builds the named templates.
#include <string>

namespace vt {

struct SpriteRef {
  std::string name;
  bool empty() const { return name.empty(); }
};

}  // namespace vt
