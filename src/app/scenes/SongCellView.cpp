#include "app/scenes/SongCellView.h"

#include "app/scenes/HomeWidgets.h"
#include "ui/DictionaryText.h"
#include "ui/ItemSongUI.h"
#include "ui/RectTransform.h"
#include "ui/UiButton.h"
#include "ui/UiStyle.h"
#include "ui/UiWidgets.h"

namespace vt {
namespace {

using namespace home_widgets;
namespace st = ui_style;

UiText* Text(GameObject* parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size, const char* text, float fontSize,
             Color color, TextAlign align, bool bold) {
  return Label(Rt(name, parent, anchor, pos, size)->gameObject(), text, fontSize, color, align, bold);
}

}  // namespace

GameObject* BuildSongCell(GameObject* parent) {
  GameObject* cellObj = GameObject::Create("ItemSongUI", parent);
  cellObj->AddComponent<RectTransform>();
  auto* cell = cellObj->AddComponent<ItemSongUI>();

  GameObject* card = Fill("Card", cellObj, 10, 7, 10, 7)->gameObject();
  UiImage* cardImg = Panel(card, st::kPanel, 22, 0);
  cardImg->outline = 1.5f;
  cardImg->glowColor = {90, 70, 170, 255};
  Button(card, [cell] { cell->OnClickPlay(); })->clickSound.clear();

  RectTransform* cover = Rt("Cover", card, {0, 0.5f}, {12, 0}, {92, 92});
  UiImage* frame = Panel(cover->gameObject(), st::kCyan, 16, 6, st::kCyan);
  frame->alpha = 0.9f;
  cell->imgCover = Sprite(Rt("Image", cover->gameObject(), {0.5f, 0.5f}, {0, 0}, {86, 86})->gameObject(), "");

  cell->tmpTitleSong = Text(card, "Title", {0, 0.5f}, {128, -18}, {430, 40}, "", 30, {255, 255, 255, 255},
                            TextAlign::Left, true);
  cell->tmpSinger = Text(card, "Singer", {0, 0.5f}, {128, 20}, {430, 30}, "", 21, st::kTextMuted, TextAlign::Left, false);
  cell->tmpSource = Text(card, "Source", {1, 0.5f}, {-128, 0}, {150, 26}, "", 15, st::kPink, TextAlign::Right, true);
  cell->tmpSource->minFontSize = 10;  // "Click to download" runs long in French and Hindi

  RectTransform* badge = Rt("New", card, {0, 0}, {2, 4}, {58, 24});
  Panel(badge->gameObject(), st::kPink, 13, 6, st::kPink);
  UiText* newText =
      Label(Fill("Text", badge->gameObject())->gameObject(), "NEW", 16, {255, 255, 255, 255}, TextAlign::Center, true);
  newText->bestFit = true;
  newText->gameObject()->AddComponent<DictionaryText>("VT_UI_NEW");
  cell->goNew = badge->gameObject();

  Text(card, "BestCaption", {1, 0.5f}, {-290, -26}, {170, 22}, "BEST", 15, st::kCyan, TextAlign::Center, true)
      ->gameObject()
      ->AddComponent<DictionaryText>("MENU_BEST");
  cell->tmpPoint = Text(card, "Point", {1, 0.5f}, {-290, 2}, {170, 34}, "--", 28, st::kGold, TextAlign::Center, true);
  const Color medalColour[4] = {st::kCyan, {120, 255, 140, 255}, st::kGold, st::kPink};
  for (int i = 0; i < 4; ++i) {
    RectTransform* slot = Rt(("MedalSlot" + std::to_string(i)).c_str(), card, {1, 0.5f}, {-402.0f + 30 * i, 34}, {18, 18});
    UiImage* empty = Panel(slot->gameObject(), st::kTrack, 0, 0);
    empty->shape = ImageShape::Circle;
    UiImage* medal = Panel(Rt("Medal", slot->gameObject(), {0.5f, 0.5f}, {0, 0}, {18, 18})->gameObject(),
                           medalColour[i], 0, 5, medalColour[i]);
    medal->shape = ImageShape::Circle;
    cell->medals.push_back(medal->gameObject());
  }

  UiButton* play = PillButton("Play", card, {1, 0.5f}, {-24, 0}, {84, 84}, "\xE2\x96\xB6", st::kCyan, st::kCyan,
                              [cell] { cell->OnClickPlay(); }, 34);
  play->gameObject()->FindChild("Caption")->GetComponent<UiText>()->color = {10, 6, 28, 255};
  cell->goButtonPlay = play->gameObject();

  RectTransform* ring = Rt("Download", card, {1, 0.5f}, {-24, 0}, {84, 84});
  UiImage* track = Panel(ring->gameObject(), st::kTrack, 0, 0);
  track->shape = ImageShape::Circle;
  UiImage* arc = Panel(Rt("Arc", ring->gameObject(), {0.5f, 0.5f}, {0, 0}, {84, 84})->gameObject(), st::kPink, 0, 0);
  arc->shape = ImageShape::Circle;  // the wedge stays inside the ring
  arc->fillMethod = FillMethod::Radial360;
  arc->fillAmount = 0.25f;
  UiImage* hole = Panel(Rt("Hole", ring->gameObject(), {0.5f, 0.5f}, {0, 0}, {66, 66})->gameObject(), st::kPanel, 0, 0);
  hole->shape = ImageShape::Circle;
  cell->goDownloadStatus = ring->gameObject();
  // The figure with its percent sign beside it, both inside the hole.
  cell->tmpDownloadStatus = Text(ring->gameObject(), "Percent", {0.5f, 0.5f}, {-6, 0}, {42, 30}, "0", 20,
                                 {255, 255, 255, 255}, TextAlign::Right, true);
  Text(cell->tmpDownloadStatus->gameObject(), "Sign", {1, 0.5f}, {16, 2}, {18, 24}, "%", 14, st::kTextMuted,
       TextAlign::Left, true);
  ring->gameObject()->SetActive(false);
  // The ring fills with the download.
  cell->actionDownload = [cell, arc](const DownloadProgress& p) {
    if (cell->tmpDownloadStatus) cell->tmpDownloadStatus->text = ItemSongUI::PercentText(p);
    arc->fillAmount = p.total > 0 ? static_cast<float>(p.bytes) / static_cast<float>(p.total) : 0.05f;
  };
  return cellObj;
}

}  // namespace vt
