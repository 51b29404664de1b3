/*
 * Builds the two panels that close a play and hands their texts, buttons and objects to the
 * components that run them. The end panel is built first, because the revive panel keeps a pointer
 * to it. Nothing is decided here: button clicks are passed on to GameUI or ReviveUI, and the
 * figures start as placeholders. The handlers hold raw pointers, so those components must live as
 * long as the buttons.
 */
#include "app/scenes/EndOfPlayPanels.h"

#include <string>

#include "app/scenes/HudParts.h"
#include "app/scenes/InGameHud.h"
#include "core/GameExtend.h"
#include "platform/engine/GameObject.h"
#include "rewards/EndGameBonus.h"
#include "rewards/EndGameUI.h"
#include "rewards/ItemNextSongUI.h"
#include "rewards/ReviveUI.h"
#include "ui/GameUI.h"
#include "ui/UiButton.h"

namespace vt {

namespace st = ui_style;
using namespace hud_parts;

GameObject* BuildEndPanel(GameObject* canvas, GameUI* ui, InGameHud& hud) {
  GameObject* endPanel = Full("EndPanel", canvas);
  Box(endPanel, st::kDim, Color{0, 0, 0, 0}, 0);
  auto* end = endPanel->AddComponent<EndGameUI>();
  // Above the reward panel, which takes the bottom 216 of the 720 reference rows.
  GameObject* endBox = Place("Box", endPanel, kTop, {0, 16}, {720, 470});
  // The box ends at 16 + 470 = 486. The reward panel starts at 720 - 216 = 504, which leaves 18
  // rows between them.
  Box(endBox, st::kPanel, st::kPink);
  end->txtTitleSong = Label("Title", endBox, kTop, {0, 26}, {660, 40}, "", 30);
  end->txtTitleSong->bestFit = true;
  end->txtDifficulty = Label("Difficulty", endBox, kTop, {0, 68}, {400, 24}, "", 20, st::kCyan);
  // Star centres fall at -80, 0 and 80. The dim slot stays in place behind the gold star, so a
  // star not earned still shows its outline.
  for (int i = 0; i < 3; ++i) {
    const Vec2 at{-80.0f + 80 * i, 98};
    Icon("StarSlot" + std::to_string(i), endBox, kTop, at, 64, st::kTrack, ImageShape::Star)->glow = 0;
    // Pushed from left to right, so the index in Stars is the star's place. The gold star is 60
    // wide on a slot of 64, and moving it down by 2 centres it: (64 - 60) / 2.
    end->Stars.push_back(
        Icon("Star" + std::to_string(i), endBox, kTop, {at.x, at.y + 2}, 60, st::kGold, ImageShape::Star)->gameObject());
  }
  end->txtPoint = Label("Points", endBox, kTop, {0, 168}, {460, 50}, "0", 44);
  end->txtBest = Label("Best", endBox, kTop, {0, 220}, {620, 28}, "", 22, st::kGold);
  end->txtBest->bestFit = true;
  // One row of figures: hits, misses, best combo.
  end->txtHits = Label("Hits", endBox, kTop, {-220, 256}, {200, 28}, "", 21, st::kText);
  // The three figures are 200 wide at centres 220 apart, which leaves 20 between neighbours; the
  // text must shrink rather than grow past that.
  end->txtMisses = Label("Misses", endBox, kTop, {0, 256}, {200, 28}, "", 21, st::kText);
  end->txtCombo = Label("Combo", endBox, kTop, {220, 256}, {200, 28}, "", 21, st::kText);
  for (UiText* figure : {end->txtHits, end->txtMisses, end->txtCombo}) figure->bestFit = true;
  // The gold lines: from the stars (hidden with no star) and from pickups.
  GameObject* bonusObject = Place("Bonus", endBox, kTop, {0, 292}, {400, 30});
  end->Bonus = bonusObject->AddComponent<EndGameBonus>();
  // The caption is right-aligned and ends at 280, the amount is left-aligned from 296, so the two
  // meet around a fixed gap of 16 whatever their lengths. The pickup row below repeats the same
  // columns.
  UiText* starGold = Label("Plus", bonusObject, kTopLeft, {0, 0}, {280, 30}, Text("VT_GOLD_STARS"), 20, st::kGold);
  starGold->align = TextAlign::Right;
  starGold->bestFit = true;
  end->Bonus->txtCashBonus = Label("Gold", bonusObject, kTopLeft, {296, 0}, {100, 30}, "0", 22, st::kGold);
  end->Bonus->txtCashBonus->align = TextAlign::Left;
  // A sibling of the Bonus object rather than its child, so hiding the star line leaves the
  // picked-up gold on screen.
  GameObject* pickups = Place("GoldPicked", endBox, kTop, {0, 324}, {400, 30});
  UiText* pickupCaption =
      Label("Caption", pickups, kTopLeft, {0, 0}, {280, 30}, Text("SHOP_GOLD_PICKED"), 20, st::kGold);
  pickupCaption->align = TextAlign::Right;
  pickupCaption->bestFit = true;
  end->txtGoldPicked = Label("Gold", pickups, kTopLeft, {296, 0}, {100, 30}, "0", 22, st::kGold);
  end->txtGoldPicked->align = TextAlign::Left;
  end->goPanelButton = Place("Buttons", endBox, kBottom, {0, -44}, {500, 60});
  Button("Replay", end->goPanelButton, kCenter, {-130, 0}, {220, 56}, Text("VT_REPLAY"), st::kCyan)
      ->onClick.AddListener([ui] { ui->OnClickReplay(); });
  Button("Home", end->goPanelButton, kCenter, {130, 0}, {220, 56}, Text("VT_HOME"), st::kPink)
      ->onClick.AddListener([ui] { ui->OnClickHome(); });
  // Shares the Replay button's x of -130, so the hint stands under that button and not under Home.
  Label("RetryHint", end->goPanelButton, kCenter, {-130, 46}, {300, 36}, Text("VT_CONTROLS_RETRY_HINT"), 15,
        st::kTextMuted)
      ->bestFit = true;
  // Handed back through `hud`, since the return value is already the panel itself.
  hud.nextSong = Place("NextSong", endBox, kBottom, {0, -104}, {400, 40})->AddComponent<ItemNextSongUI>();
  // GameUI gets the panel while it is still active; hiding it is left to the caller.
  ui->goEndPanel = endPanel;
  return endPanel;
}

// Needs the finished end panel, so BuildEndPanel has to run first. The returned component sits on
// the panel's own object.
ReviveUI* BuildRevivePanel(GameObject* canvas, GameObject* endPanel) {
  GameObject* revivePanel = Full("RevivePanel", canvas);
  Box(revivePanel, st::kDim, Color{0, 0, 0, 0}, 0);
  auto* revive = revivePanel->AddComponent<ReviveUI>();
  revive->goMain = Place("Main", revivePanel, kCenter, {0, 0}, {560, 520});
  Box(revive->goMain, st::kPanel, st::kPink);
  Label("Title", revive->goMain, kTop, {0, 46}, {500, 50}, Text("VT_CONTINUE"), 36)->bestFit = true;
  revive->txtCounter = Label("Counter", revive->goMain, kTop, {0, 120}, {200, 110}, "5", 90, st::kGold);
  // The buttons are placed from the bottom edge, where a more negative y is higher: video at -196,
  // cash at -124, decline at -50.
  revive->btnReviveVid =
      Button("Video", revive->goMain, kBottom, {0, -196}, {460, 58}, Text("VT_REVIVE_VIDEO"), st::kCyan);
  revive->btnReviveVid->onClick.AddListener([revive] { revive->OnClickVideoRevive(); });
  // The price is read from the component once, while the caption is built. Changing cashPrice
  // later would leave the old number on the button.
  revive->btnReviveCash = Button("Cash", revive->goMain, kBottom, {0, -124}, {460, 58},
                                 Text("VT_REVIVE_GOLD") + GameExtend::ToMoney(revive->cashPrice) +
                                     Text("VT_GOLD_UNIT"),
                                 st::kGold);
  revive->btnReviveCash->onClick.AddListener([revive] { revive->OnclickCashRevive(); });
  revive->btnDecline =
      Button("Decline", revive->goMain, kBottom, {0, -50}, {300, 50}, Text("VT_DECLINE"), st::kTrack, st::kText);
  revive->btnDecline->onClick.AddListener([revive] { revive->OnClickDecline(); });
  Label("DeclineHint", revive->goMain, kBottom, {0, -12}, {300, 26}, Text("VT_CONTROLS_DECLINE_HINT"), 15,
        st::kTextMuted)
      ->bestFit = true;
  // A child of the panel and not of goMain, so this counter can stay on screen while the box with
  // the choices is hidden.
  revive->txtCounterRevive = Label("ReviveCounter", revivePanel, kCenter, {0, 0}, {300, 220}, "3", 160, st::kCyan);
  revive->goEndPnl = endPanel;
  return revive;
}

}  // namespace vt
