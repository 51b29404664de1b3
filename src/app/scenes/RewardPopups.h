#pragma once
// The home screen's reward popups built in code: the quest list, the daily
// login reward and the lucky spin, each a full-screen dim with its box.
// Each starts switched off; the home bar's buttons open them.
#include <functional>
#include <memory>

namespace vt {

class GameObject;
class LoginRewardUI;
class QuestUIPnl;
class RandomSource;
class SpinUI;

QuestUIPnl* BuildQuestPopup(GameObject* canvas, std::function<bool()> isNetworkReachable);
LoginRewardUI* BuildLoginRewardPopup(GameObject* canvas, std::function<bool()> isNetworkReachable);
// Resets the day's video spins when the day changed (once per home load).
SpinUI* BuildSpinPopup(GameObject* canvas, std::shared_ptr<RandomSource> random);

}  // namespace vt
