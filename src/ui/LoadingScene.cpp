#include "ui/LoadingScene.h"

#include <string>

#include "platform/engine/SceneManager.h"
#include "ui/UiWidgets.h"

namespace vt {

void LoadingScene::Start() { StartCoroutine(Run()); }

Task LoadingScene::Run() {
  for (int i = 1; i <= kSteps; ++i) {
    if (imgLoading) imgLoading->fillAmount = static_cast<float>(i) / kSteps;
    if (tmpLoading) tmpLoading->text = STR + std::to_string(2 * i) + STR2;
    // The frame is drawn with this step before the next one is set; after the
    // last one, the frame that follows starts the load.
    co_await NextFrame{};
  }
  loading = SceneManager::LoadSceneAsync("Home");
}

}  // namespace vt
