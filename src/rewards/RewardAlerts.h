#pragma once
// The reward screens' notices through the home alert box (one OK, or OK and
// Cancel), in white; without a live alert box (a command, a test scene) the
// notice goes to the log and its answer is OK.
#include <functional>
#include <string>

#include "data/ShopItemInfo.h"

namespace vt {

void RewardAlert(const std::string& text, std::function<void()> onOk = nullptr);
void RewardUnlockAlert(const std::string& text, const SpriteRef& picture, std::function<void(bool)> answer = nullptr,
                       bool isCancel = false);
void RewardUnlockAlert(const std::string& text, const SpriteRef& first, const SpriteRef& second);

}  // namespace vt
