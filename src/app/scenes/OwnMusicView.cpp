#include "app/scenes/OwnMusicView.h"

#include <string>

#include "app/scenes/HomeWidgets.h"
#include "ui/FileBrowserPanel.h"
#include "ui/LocalItemUI.h"
#include "ui/MusicListUI.h"
#include "ui/RectTransform.h"
#include "ui/SelectorCustomLevel.h"
#include "ui/UiButton.h"
#include "ui/UiScrollView.h"
#include "ui/UiStyle.h"
#include "ui/UiWidgets.h"

namespace vt {
namespace {

using namespace home_widgets;
namespace st = ui_style;

constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kInk{10, 6, 28, 255};
constexpr float kRowHeight = 96;
constexpr float kRowGap = 8;

UiText* Caption(GameObject* parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size, const std::string& text,
                float fontSize, Color color, TextAlign align = TextAlign::Left, bool bold = false) {
  return Label(Rt(name, parent, anchor, pos, size)->gameObject(), text, fontSize, color, align, bold);
}

}  // namespace

SelectorCustomLevel* BuildCustomLevelSelector(GameObject* canvas) {
  GameObject* root = Fill("SelectorCustomLevel", canvas)->gameObject();
  Panel(root, st::kDim, 0)->raycastTarget = true;
  auto* selector = root->AddComponent<SelectorCustomLevel>();
  GameObject* box = Rt("Box", root, {0.5f, 0.5f}, {0, 0}, {640, 520})->gameObject();
  Panel(box, st::kPanel, 28, 16, st::kCyan)->outline = 2;
  Caption(box, "Heading", {0.5f, 0}, {0, 30}, {560, 28}, "CHOOSE THE SPEED", 20, st::kCyan, TextAlign::Center, true);
  selector->tmpTitle = Caption(box, "Title", {0.5f, 0}, {0, 72}, {560, 50}, "", 34, kWhite, TextAlign::Center, true);
  PillButton("Close", box, {1, 0}, {-36, 36}, {48, 48}, "\xE2\x9C\x95", st::kPanelLight, st::kPink,
             [root] { root->SetActive(false); }, 24);
  // The buttons' levels as the importer's rules read them: 1 Easy .. 4 Legend.
  const char* names[4] = {"EASY", "NORMAL", "HARD", "LEGEND"};
  const Color glow[4] = {st::kCyan, {120, 255, 140, 255}, st::kGold, st::kPink};
  for (int i = 0; i < 4; ++i) {
    UiButton* b = PillButton(("Level" + std::to_string(i + 1)).c_str(), box, {0.5f, 0}, {0, 170.0f + 82 * i},
                             {420, 64}, names[i], glow[i], glow[i],
                             [selector, level = i + 1] { selector->OnClickCustomLevel(level); }, 26);
    b->gameObject()->FindChild("Caption")->GetComponent<UiText>()->color = kInk;
  }
  root->SetActive(false);
  return selector;
}

FileBrowserPanel* BuildFileBrowser(GameObject* canvas) {
  GameObject* root = Fill("FileBrowser", canvas)->gameObject();
  Panel(root, st::kDim, 0)->raycastTarget = true;
  auto* browser = root->AddComponent<FileBrowserPanel>();
  GameObject* box = Rt("Box", root, {0.5f, 0.5f}, {0, 0}, {900, 640})->gameObject();
  Panel(box, st::kPanel, 28, 16, st::kCyan)->outline = 2;
  browser->txtTitle = Caption(box, "Title", {0.5f, 0}, {0, 36}, {700, 40}, "", 30, kWhite, TextAlign::Center, true);
  browser->txtFolder = Caption(box, "Folder", {0.5f, 0}, {0, 78}, {820, 28}, "", 18, st::kTextMuted, TextAlign::Left);
  PillButton("Close", box, {1, 0}, {-36, 36}, {48, 48}, "\xE2\x9C\x95", st::kPanelLight, st::kPink,
             [browser] { browser->Close(); }, 24);
  constexpr int kRows = 10;
  for (int i = 0; i < kRows; ++i) {
    GameObject* row = Rt(("Row" + std::to_string(i)).c_str(), box, {0.5f, 0}, {0, 110.0f + 42 * i}, {820, 40})
                          ->gameObject();
    Panel(row, st::kPanelLight, 8);
    Button(row, [browser, i] { browser->OnClickRow(i); });
    browser->rows.push_back(
        Label(Fill("Text", row, 14, 0, 14, 0)->gameObject(), "", 22, kWhite, TextAlign::Left));
  }
  UiButton* load = PillButton("Load", box, {0.5f, 1}, {0, -40}, {200, 56}, "", st::kCyan, st::kCyan,
                              [browser] { browser->OnClickLoad(); }, 26);
  browser->txtLoad = load->gameObject()->FindChild("Caption")->GetComponent<UiText>();
  browser->txtLoad->color = kInk;
  root->SetActive(false);
  return browser;
}

GameObject* BuildLocalSongRow(GameObject* parent, int index) {
  RectTransform* rt = Rt("LocalSong", parent, {0.5f, 0}, {0, index * (kRowHeight + kRowGap)}, {980, kRowHeight});
  rt->pivot = {0.5f, 0};
  GameObject* row = rt->gameObject();
  Panel(row, st::kPanelLight, 18, 6, st::kCyan);
  auto* item = row->AddComponent<LocalItemUI>();
  item->title = Caption(row, "Title", {0, 0.5f}, {40, 0}, {600, 44}, "", 30, kWhite, TextAlign::Left, true);
  item->title->gameObject()->GetComponent<RectTransform>()->pivot = {0, 0.5f};
  item->point = Caption(row, "Point", {1, 0.5f}, {-250, 0}, {160, 40}, "--", 26, st::kGold, TextAlign::Center, true);
  UiButton* play = PillButton("Play", row, {1, 0.5f}, {-90, 0}, {130, 56}, "PLAY", st::kCyan, st::kCyan,
                              [item] { item->OnClickPlay(); }, 24);
  play->gameObject()->FindChild("Caption")->GetComponent<UiText>()->color = kInk;
  return row;
}

GameObject* BuildOwnMusicView(GameObject* listObj, MusicListUI* list, std::function<void()> openImport) {
  GameObject* own = Fill("OwnMusic", listObj)->gameObject();
  Panel(own, st::kPanel, 24, 8, st::kCyan);
  list->txtAlert = Caption(own, "Alert", {0.5f, 0}, {0, 34}, {760, 56}, "", 18, st::kTextMuted, TextAlign::Left);
  list->txtAlert->gameObject()->GetComponent<RectTransform>()->Place({0, 0}, {30, 14}, {760, 56});
  list->txtAlert->gameObject()->GetComponent<RectTransform>()->pivot = {0, 0};
  PillButton("ImportButton", own, {1, 0}, {-110, 42}, {180, 54}, "IMPORT", st::kPink, st::kPink,
             [openImport] {
               if (openImport) openImport();
             },
             24);
  GameObject* view = Fill("Songs", own, 24, 84, 24, 16)->gameObject();
  auto* scroll = view->AddComponent<UiScrollView>();
  RectTransform* content = Fill("Content", view);
  content->anchorMax = {1, 0};
  content->pivot = {0, 0};
  content->sizeDelta = {0, 0};
  scroll->content = content;
  list->tfParent2 = content->gameObject();
  // The column grows with its rows so the scroll view can reach the last one.
  list->itemLocalSong = [content](GameObject* parent, int index) {
    content->sizeDelta.y = (index + 1) * (kRowHeight + kRowGap);
    return BuildLocalSongRow(parent, index);
  };
  own->SetActive(false);
  return own;
}

}  // namespace vt
