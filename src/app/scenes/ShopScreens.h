#pragma once
// The home scene's spending and collecting popups, laid out in code: the
// equipment shop ("ShopUIPnl"), the avatar screen ("AvatarSelectPnl") and the
// free-gold offer ("CashGemShopPnl"). Each is built closed; the information
// bar's buttons open them through the panel manager.
#include <memory>

namespace vt {

class AvatarSelectPanel;
class GameObject;
class GemShopPnl;
class RandomSource;
class ShopUIPanel;

ShopUIPanel* BuildShopScreen(GameObject* canvas);
AvatarSelectPanel* BuildAvatarScreen(GameObject* canvas);
// `random` draws the amounts paid (a seeded source of its own when null).
GemShopPnl* BuildGemShopScreen(GameObject* canvas, std::shared_ptr<RandomSource> random = nullptr);

}  // namespace vt
