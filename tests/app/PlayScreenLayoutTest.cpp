// The play's screens at every window shape the game supports: the HUD, the
// pause panel, the revive panel, the end panel and its offers leave nothing
// outside the window and let no two controls overlap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppFixture.h"
#include "app/GameSession.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "rewards/GetRewardAlertUI.h"
#include "ui/GameUI.h"
#include "ui/LayoutCheck.h"
#include "ui/UiRoot.h"

namespace vt {
namespace {

const Vec2 kShapes[] = {{800, 600}, {1024, 768}, {1280, 800}, {1920, 1080}, {2560, 1080}, {3840, 1600}, {3840, 2160}};

using PlayScreenLayoutTest = AppFixture;

TEST_F(PlayScreenLayoutTest, EveryPlayScreenFitsEveryWindowShape) {
  const auto song = WriteSong("layout.wav", 20.0, 0.5);
  auto session = GameSession::Start({true, 3});
  ASSERT_NE(session, nullptr);
  std::string error;
  ASSERT_TRUE(session->StartOwnMusicPlay(song, 0, &error)) << error;
  session->engine().Step(90, 1.0 / 60);
  GameUI* ui = nullptr;
  session->engine().ForEachObject([&ui](GameObject& o) {
    if (!ui) ui = o.GetComponent<GameUI>();
  });
  ASSERT_NE(ui, nullptr);
  std::vector<std::string> problems;
  auto check = [&](const std::string& screen) {
    for (UiRoot* root : UiRoot::ActiveRoots())
      for (Vec2 shape : kShapes)
        for (const std::string& p : CheckLayout(*root, shape))
          problems.push_back(screen + " at " + std::to_string(static_cast<int>(shape.x)) + "x" +
                             std::to_string(static_cast<int>(shape.y)) + ": " + p);
  };
  check("HUD");
  // Each panel on its own over the HUD.
  for (auto [name, panel] : {std::pair{"pause", ui->goPausePanel}, std::pair{"revive", ui->goRevive},
                             std::pair{"end", ui->goEndPanel}}) {
    if (!panel) continue;
    panel->SetActive(true);
    session->engine().Step(30, 1.0 / 60);
    check(name);
    panel->SetActive(false);
    session->engine().Step(1, 1.0 / 60);
  }
  // The end panel's offers, one box and both side by side, with the refuse
  // button shown as it is after its delay.
  GetRewardAlertUI* offer = nullptr;
  session->engine().ForEachObject([&offer](GameObject& o) {
    if (!offer) offer = o.GetComponent<GetRewardAlertUI>();
  });
  ASSERT_NE(offer, nullptr);
  auto& catalogue = session->catalogue();
  ASSERT_FALSE(catalogue.airCraftShips.empty());
  ASSERT_FALSE(catalogue.nodesSkin.empty());
  offer->delayLose = 0;
  offer->OpenAirCraft([](bool) {}, catalogue.airCraftShips.front().get());
  session->engine().Step(60, 1.0 / 60);
  check("aircraft offer");
  offer->OpenSkinNode([](bool) {}, catalogue.nodesSkin.front().get());
  session->engine().Step(60, 1.0 / 60);
  check("both offers");
  std::string lines;
  for (const std::string& p : problems) lines += "\n  " + p;
  EXPECT_TRUE(problems.empty()) << problems.size() << " problems:" << lines;
}

}  // namespace
}  // namespace vt
