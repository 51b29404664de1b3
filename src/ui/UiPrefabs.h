#pragma once
// The home shell's panels built in code, laid out and wired as the scenes
// have them: the canvas, the alert, the tutorial dialogue, the settings popup,
// the name-entry popup and the loading screen. Build them inside a scene
// build (or an Engine batch) so each panel wakes only once fully wired.
#include <vector>

#include "platform/Localization.h"
#include "platform/render/RenderTypes.h"

namespace vt {

class AlertUIPanel;
class ConverseUIPanel;
class GameObject;
class InsertNameUI;
class LoadingScene;
class RateUsUiPanel2;
class SettingUIPanel;
class UiRoot;

namespace ui_prefabs {

UiRoot* Canvas(const char* name, int sortOrder = 0);
AlertUIPanel* Alert(GameObject* canvas);
ConverseUIPanel* Converse(GameObject* canvas);
// One language button per enabled language of the list.
SettingUIPanel* Settings(GameObject* canvas, const std::vector<LanguageInfo>& languages);
InsertNameUI* InsertName(GameObject* canvas);
LoadingScene* Loading(GameObject* canvas);
// The rate-us popup "RateUIPnl", built off; the caller sets its store page.
RateUsUiPanel2* RateUs(GameObject* canvas);

}  // namespace ui_prefabs
}  // namespace vt
