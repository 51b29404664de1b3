#include "app/scenes/ShopScreens.h"

#include <string>

#include "app/scenes/HomeWidgets.h"
#include "core/RandomSource.h"
#include "platform/engine/GameObject.h"
#include "rewards/EquipmentCellShop.h"
#include "rewards/EquipmentShower.h"
#include "rewards/GemShopPnl.h"
#include "rewards/ShopUIPanel.h"
#include "ui/AvatarItemUI.h"
#include "ui/AvatarSelectPanel.h"
#include "ui/DictionaryLabel.h"
#include "ui/RectTransform.h"
#include "ui/UiButton.h"
#include "ui/UiListView.h"
#include "ui/UiModelView.h"
#include "ui/UiScrollView.h"
#include "ui/UiStyle.h"
#include "ui/UiWidgets.h"

namespace vt {
namespace {

using namespace home_widgets;
namespace st = ui_style;

constexpr Color kInk{10, 6, 28, 255};
constexpr Vec2 kCellSize{180, 184};
constexpr float kPageHeight = 392;

UiText* Text(GameObject* parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size, const std::string& text,
             float fontSize, Color color, TextAlign align = TextAlign::Center, bool bold = false) {
  return Label(Rt(name, parent, anchor, pos, size)->gameObject(), text, fontSize, color, align, bold);
}

// A label that shows a dictionary message in the current language.
UiText* Message(GameObject* parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size, const char* key,
                float fontSize, Color color, TextAlign align = TextAlign::Center, bool bold = false) {
  UiText* t = Text(parent, name, anchor, pos, size, key, fontSize, color, align, bold);
  t->gameObject()->AddComponent<DictionaryLabel>(key);
  return t;
}

void Translate(UiButton* button, const char* key) {
  button->gameObject()->FindChild("Caption")->AddComponent<DictionaryLabel>(key);
}

// The full-screen dim of a popup and the box on it.
GameObject* PopupBox(GameObject* popup, Vec2 size, Color glow) {
  Panel(popup, st::kDim, 0)->raycastTarget = true;
  RectTransform* box = Rt("PopItem", popup, {0.5f, 0.5f}, {0, 0}, size);
  Panel(box->gameObject(), st::kPanel, 28, 16, glow)->outline = 2;
  return box->gameObject();
}

void Title(GameObject* box, const char* key, Color glow) {
  UiText* t = Message(box, "Title", {0.5f, 0}, {0, 22}, {380, 52}, key, 38, st::kText, TextAlign::Center, true);
  t->glowColor = glow;
  Panel(Rt("Rule", box, {0.5f, 0}, {0, 80}, {160, 3})->gameObject(), glow, 0, 6, glow);
}

void CloseButton(GameObject* box, std::function<void()> close) {
  PillButton("BtnClose", box, {1, 0}, {-40, 40}, {52, 52}, "\xE2\x9C\x95", st::kPanelLight, st::kPink,
             std::move(close), 24);
}

// The gold pill: a coin and the amount.
UiText* GoldPill(GameObject* box, Vec2 anchor, Vec2 pos) {
  RectTransform* pill = Rt("Gold", box, anchor, pos, {170, 48});
  Panel(pill->gameObject(), {40, 26, 10, 230}, 24, 6, st::kGold)->outline = 1.5f;
  UiImage* coin = Panel(Rt("Coin", pill->gameObject(), {0, 0.5f}, {12, 0}, {28, 28})->gameObject(), st::kGold, 0, 4,
                        st::kGold);
  coin->shape = ImageShape::Circle;
  return Text(pill->gameObject(), "Amount", {0, 0.5f}, {50, 0}, {108, 34}, "0", 24, st::kGold, TextAlign::Left, true);
}

void ClosePopup(GameObject* popup) { popup->SetActive(false); }

// A small padlock: a shackle (a rounded bar with a hole) over a body.
GameObject* Padlock(GameObject* parent, Vec2 anchor, Vec2 pos) {
  RectTransform* lock = Rt("Lock", parent, anchor, pos, {26, 32});
  GameObject* shackle = Rt("Shackle", lock->gameObject(), {0.5f, 0}, {0, 0}, {18, 22})->gameObject();
  Panel(shackle, st::kTextMuted, 9);
  Panel(Rt("Hole", shackle, {0.5f, 0}, {0, 5}, {8, 12})->gameObject(), {20, 14, 44, 255}, 4);
  Panel(Rt("Body", lock->gameObject(), {0.5f, 1}, {0, 0}, {26, 18})->gameObject(), st::kTextMuted, 4);
  return lock->gameObject();
}

EquipmentCellShop* MakeShopCell(GameObject* page, Vec2 slot) {
  RectTransform* rt = Rt("EquipmentCellShop", page, {0, 0}, slot, kCellSize);
  rt->pivot = {0.5f, 0.5f};
  GameObject* obj = rt->gameObject();
  auto* cell = obj->AddComponent<EquipmentCellShop>();
  Button(obj, [cell] { cell->OnSelect(); });
  RectTransform* bought = Fill("BGBought", obj);
  Panel(bought->gameObject(), {26, 40, 80, 240}, 18, 8, st::kCyan)->outline = 1.5f;
  RectTransform* locked = Fill("BGNotBought", obj);
  Panel(locked->gameObject(), {20, 14, 44, 240}, 18, 0)->outline = 0;
  cell->goBGBought = bought->gameObject();
  cell->goBGNotBought = locked->gameObject();
  RectTransform* picture = Rt("Icon", obj, {0.5f, 0}, {0, 30}, {150, 92});
  cell->imgIcon = picture->gameObject()->AddComponent<UiModelView>();
  cell->txtTitle = Text(obj, "Title", {0.5f, 0}, {0, 118}, {164, 22}, "", 18, st::kText, TextAlign::Center, true);
  // The price of a gold item, the video mark of a video item.
  RectTransform* price = Rt("Price", obj, {0.5f, 1}, {0, -10}, {150, 30});
  UiImage* coin = Panel(Rt("Coin", price->gameObject(), {0, 0.5f}, {22, 0}, {22, 22})->gameObject(), st::kGold, 0,
                        3, st::kGold);
  coin->shape = ImageShape::Circle;
  cell->tmpPrice = Text(price->gameObject(), "Amount", {0, 0.5f}, {52, 0}, {92, 30}, "0", 22, st::kGold,
                        TextAlign::Left, true);
  cell->goPrice = price->gameObject();
  RectTransform* video = Rt("VideoUnlock", obj, {0.5f, 1}, {0, -8}, {140, 32});
  Panel(video->gameObject(), st::kPink, 16, 6, st::kPink);
  UiText* play = Text(video->gameObject(), "Caption", {0.5f, 0.5f}, {0, 0}, {130, 28}, "SHOP_VIDEO", 18, kInk,
                      TextAlign::Center, true);
  play->gameObject()->AddComponent<DictionaryLabel>("SHOP_VIDEO");
  cell->btnVideoUnlock = video->gameObject();
  RectTransform* equip = Rt("Equip", obj, {0.5f, 1}, {0, -8}, {150, 32});
  Panel(equip->gameObject(), st::kCyan, 16, 8, st::kCyan);
  Message(equip->gameObject(), "Caption", {0.5f, 0.5f}, {0, 0}, {140, 28}, "SHOP_EQUIPPED", 18, kInk,
          TextAlign::Center, true);
  cell->goEquip = equip->gameObject();
  // An owned item not in use: an outlined EQUIP, quieter than the one in use.
  RectTransform* hint = Rt("EquipHint", obj, {0.5f, 1}, {0, -8}, {150, 32});
  Panel(hint->gameObject(), {20, 30, 60, 230}, 16, 0, st::kCyan)->outline = 1.5f;
  Message(hint->gameObject(), "Caption", {0.5f, 0.5f}, {0, 0}, {140, 28}, "SHOP_EQUIP", 18, st::kCyan,
          TextAlign::Center, true);
  cell->goEquipHint = hint->gameObject();
  cell->goLock = Padlock(obj, {1, 0}, {-14, 12});
  cell->goRewardOnly = Message(obj, "RewardOnly", {0.5f, 1}, {0, -10}, {160, 28}, "SHOP_REWARD_ONLY", 18,
                               st::kTextMuted)->gameObject();
  return cell;
}

EquipmentShower* MakeShopPage(GameObject* parent) {
  GameObject* obj = GameObject::Create("EquipmentShower", parent);
  auto* rt = obj->AddComponent<RectTransform>();
  rt->sizeDelta = {ShopUIPanel::kPageLength, kPageHeight};
  auto* page = obj->AddComponent<EquipmentShower>();
  // Three columns, two rows.
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 3; ++col)
      page->slots.push_back({105.0f + 195.0f * col, 100.0f + 196.0f * row});
  page->prefabCell = MakeShopCell;
  return page;
}

UiButton* Tab(GameObject* box, const char* name, float x, const char* key, GameObject** lit, std::function<void()> fn) {
  // The lit look lies under the button, a glowing rim around it.
  RectTransform* on = Rt((std::string(name) + "Lit").c_str(), box, {0.5f, 0}, {x, 106}, {256, 62});
  Panel(on->gameObject(), st::kCyan, 31, 16, st::kCyan);
  *lit = on->gameObject();
  UiButton* b = PillButton(name, box, {0.5f, 0}, {x, 112}, {240, 50}, key, st::kPanelLight, st::kCyan, std::move(fn), 22);
  Translate(b, key);
  return b;
}

}  // namespace

ShopUIPanel* BuildShopScreen(GameObject* canvas) {
  GameObject* popup = Fill("ShopUIPnl", canvas)->gameObject();
  auto* shop = popup->AddComponent<ShopUIPanel>();
  GameObject* box = PopupBox(popup, {920, 660}, st::kCyan);
  Title(box, "SHOP_TITLE", st::kCyan);
  CloseButton(box, [popup] { ClosePopup(popup); });
  shop->txtGold = GoldPill(box, {0, 0}, {36, 26});
  Tab(box, "TabAirCraft", -130, "SHOP_TAB_AIRCRAFT", &shop->goTabAirCraft, [shop] { shop->OnClickSpaceShip(); });
  Tab(box, "TabSkinNode", 130, "SHOP_TAB_NODES", &shop->goTabSkinNode, [shop] { shop->OnClickSkinNode(); });

  RectTransform* view = Rt("Pages", box, {0.5f, 0}, {0, 176}, {ShopUIPanel::kPageLength, kPageHeight});
  auto* scroll = view->gameObject()->AddComponent<UiScrollView>();
  // Pages turn with the arrows (and the arrow keys), one whole page at a time.
  scroll->horizontal = true;
  scroll->vertical = false;
  scroll->inertia = false;
  RectTransform* content = Rt("Content", view->gameObject(), {0, 0}, {0, 0}, {10, kPageHeight});
  content->pivot = {0, 0};
  scroll->content = content;
  auto* list = view->gameObject()->AddComponent<UiListView>();
  shop->scroller = list;
  shop->prefabPanelEquipment = MakeShopPage;
  shop->pageSize = 6;
  shop->goPrevPage = PillButton("PrevPage", box, {0.5f, 0}, {-360, 372}, {64, 64}, "\xE2\x97\x80", st::kPanelLight, st::kCyan,
             [shop] { shop->OnClickTurnPage(-1); }, 26)->gameObject();
  shop->goNextPage = PillButton("NextPage", box, {0.5f, 0}, {360, 372}, {64, 64}, "\xE2\x96\xB6", st::kPanelLight, st::kCyan,
             [shop] { shop->OnClickTurnPage(1); }, 26)->gameObject();

  // Page marks: room for twelve pages; only as many as there are show.
  constexpr int kMarks = 12;
  RectTransform* marks = Rt("PageMarks", box, {0.5f, 1}, {0, -28}, {kMarks * 26.0f, 20});
  for (int i = 0; i < kMarks; ++i) {
    GameObject* mark = Rt(("Mark" + std::to_string(i)).c_str(), marks->gameObject(), {0.5f, 0.5f}, {0, 0}, {14, 14})
                           ->gameObject();
    UiImage* dot = Panel(mark, st::kTrack, 0);
    dot->shape = ImageShape::Circle;
    GameObject* on = Fill("On", mark)->gameObject();
    UiImage* lit = Panel(on, st::kCyan, 0, 6, st::kCyan);
    lit->shape = ImageShape::Circle;
    on->SetActive(false);
    shop->inActives.push_back(mark);
    shop->actives.push_back(on);
  }
  popup->SetActive(false);
  return shop;
}

AvatarSelectPanel* BuildAvatarScreen(GameObject* canvas) {
  GameObject* popup = Fill("AvatarSelectPnl", canvas)->gameObject();
  auto* panel = popup->AddComponent<AvatarSelectPanel>();
  GameObject* box = PopupBox(popup, {920, 620}, st::kPink);
  Title(box, "SHOP_AVATAR_TITLE", st::kPink);
  CloseButton(box, [panel] { panel->OnDialogCancel(); });

  RectTransform* big = Rt("Avatar", box, {0, 0}, {50, 130}, {220, 220});
  UiImage* ring = Panel(big->gameObject(), st::kCyan, 0, 14, st::kCyan);
  ring->shape = ImageShape::Circle;
  panel->imgAvatar = Sprite(Rt("Picture", big->gameObject(), {0.5f, 0.5f}, {0, 0}, {204, 204})->gameObject(), "");
  panel->imgAvatar->shape = ImageShape::Circle;
  panel->txtName = Text(box, "Name", {0, 0}, {10, 372}, {300, 44}, "", 30, st::kText, TextAlign::Center, true);
  UiButton* rename = PillButton("BtnChangeName", box, {0, 0}, {60, 436}, {200, 54}, "SHOP_RENAME", st::kPink,
                                st::kPink, [panel] { panel->OnClickChangeName(); }, 22);
  Translate(rename, "SHOP_RENAME");
  panel->btnChangeName = rename->gameObject();
  panel->txtCount = Text(box, "Count", {0, 0}, {10, 500}, {300, 30}, "", 20, st::kTextMuted);

  RectTransform* view = Rt("Avatars", box, {1, 0}, {-30, 110}, {544, 470});
  Panel(view->gameObject(), {8, 6, 24, 160}, 18);
  auto* scroll = view->gameObject()->AddComponent<UiScrollView>();
  RectTransform* content = Rt("Content", view->gameObject(), {0, 0}, {14, 14}, {516, 10});
  content->pivot = {0, 0};
  scroll->content = content;
  panel->scrollRect = scroll;
  panel->parent = content->gameObject();
  // How the locked ones are won, under the grid (a click on one says it too).
  UiText* hint = Message(view->gameObject(), "LockedHint", {0.5f, 1}, {0, -14}, {520, 30}, "SHOP_AVATAR_LOCKED_HINT",
                         18, st::kTextMuted, TextAlign::Center, false);
  hint->bestFit = true;
  hint->minFontSize = 12;
  panel->prefabAvatar = [](GameObject* parent) {
    RectTransform* rt = Rt("AvatarItemUI", parent, {0, 0}, {0, 0}, {92, 92});
    rt->pivot = {0, 0};
    GameObject* obj = rt->gameObject();
    auto* item = obj->AddComponent<AvatarItemUI>();
    UiImage* back = Panel(obj, st::kPanelLight, 0);
    back->shape = ImageShape::Circle;
    Button(obj, [item] { item->OnSelectAvatar(); });
    item->icon = Sprite(Rt("Icon", obj, {0.5f, 0.5f}, {0, 0}, {84, 84})->gameObject(), "");
    item->icon->shape = ImageShape::Circle;
    item->goLock = Padlock(obj, {1, 1}, {-4, -2});
    // The mark of the avatar in use: a tick in a cyan dot.
    GameObject* chosen = Rt("Chosen", obj, {1, 0}, {0, 0}, {30, 30})->gameObject();
    Panel(chosen, st::kCyan, 0, 6, st::kCyan)->shape = ImageShape::Circle;
    Text(chosen, "Tick", {0.5f, 0.5f}, {0, 0}, {26, 26}, "\xE2\x9C\x93", 20, kInk, TextAlign::Center, true);
    item->goChosen = chosen;
    return item;
  };
  popup->SetActive(false);
  return panel;
}

GemShopPnl* BuildGemShopScreen(GameObject* canvas, std::shared_ptr<RandomSource> random) {
  GameObject* popup = Fill("CashGemShopPnl", canvas)->gameObject();
  auto* panel = popup->AddComponent<GemShopPnl>();
  panel->random = std::move(random);
  GameObject* box = PopupBox(popup, {640, 500}, st::kGold);
  Title(box, "SHOP_FREE_GOLD", st::kGold);
  CloseButton(box, [panel] { panel->OnDialogCancel(); });
  panel->txtGold = GoldPill(box, {0.5f, 0}, {0, 104});
  UiImage* coin = Panel(Rt("BigCoin", box, {0.5f, 0}, {-150, 190}, {90, 90})->gameObject(), st::kGold, 0, 18,
                        st::kGold);
  coin->shape = ImageShape::Circle;
  Text(coin->gameObject(), "Mark", {0.5f, 0.5f}, {0, 0}, {80, 80}, "\xE2\x98\x85", 48, {150, 90, 10, 255});
  panel->txtLastPaid = Text(box, "LastPaid", {0.5f, 0}, {-150, 292}, {160, 36}, "", 30, st::kGold,
                            TextAlign::Center, true);
  Message(box, "Hint", {0.5f, 0}, {70, 196}, {340, 60}, "SHOP_FREE_GOLD_HINT", 22, st::kText);
  Message(box, "LeftCaption", {0.5f, 0}, {70, 262}, {340, 30}, "SHOP_VIDEOS_LEFT", 20, st::kTextMuted);
  panel->txtLeft = Text(box, "Left", {0.5f, 0}, {70, 296}, {200, 40}, "", 32, st::kText, TextAlign::Center, true);
  UiButton* watch = PillButton("BtnVideo", box, {0.5f, 1}, {0, -40}, {320, 70}, "SHOP_WATCH_VIDEO", st::kGold,
                               st::kGold, [panel] { panel->CashFromVideoReward(); }, 26);
  watch->gameObject()->FindChild("Caption")->GetComponent<UiText>()->color = kInk;
  Translate(watch, "SHOP_WATCH_VIDEO");
  panel->btnVideo = watch;
  popup->SetActive(false);
  return panel;
}

}  // namespace vt
