#include "ingame/GoTimeLine.h"

#include "platform/engine/GameObject.h"

namespace vt {

void GoTimeLine::Start() { gameObject()->SetActive(false); }

void GoTimeLine::OnEnable() { StartCoroutine(DisableLater()); }

Task GoTimeLine::DisableLater() {
  co_await WaitForSeconds(time);
  gameObject()->SetActive(false);
}

}  // namespace vt
