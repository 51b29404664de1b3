#include "app/scenes/OwnMusicView.h"

#include <string>

#include "app/scenes/HomeWidgets.h"
#include "core/GameExtend.h"
#include "core/StringDictionary.h"
#include "ingame/GameManager.h"
#include "data/OwnSongOrder.h"
#include "ui/DictionaryText.h"
#include "ui/FileBrowserPanel.h"
#include "ui/LocalItemUI.h"
#include "ui/MusicListUI.h"
#include "ui/RectTransform.h"
#include "ui/SdCardItemUI.h"
#include "ui/SdCardPanel.h"
#include "ui/UiListView.h"
#include "app/scenes/PracticeRow.h"
#include "ui/SelectorCustomLevel.h"
#include "ui/SelectorDisk.h"
#include "ui/StorageManager.h"
#include "ui/SongSearchKeys.h"
#include "ui/UiButton.h"
#include "ui/UiListView.h"
#include "ui/UiTextInput.h"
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
constexpr float kFileRowHeight = 52;
constexpr float kFileRowGap = 6;

UiText* Caption(GameObject* parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size, const std::string& text,
                float fontSize, Color color, TextAlign align = TextAlign::Left, bool bold = false) {
  return Label(Rt(name, parent, anchor, pos, size)->gameObject(), text, fontSize, color, align, bold);
}

// A dimmed full-canvas popup with a framed box in the middle; returns the box.
GameObject* Popup(GameObject* root, Vec2 boxSize) {
  Panel(root, st::kDim, 0)->raycastTarget = true;
  GameObject* box = Rt("Box", root, {0.5f, 0.5f}, {0, 0}, boxSize)->gameObject();
  Panel(box, st::kPanel, 28, 16, st::kCyan)->outline = 2;
  return box;
}

void CloseButton(GameObject* box, std::function<void()> close) {
  PillButton("Close", box, {1, 0}, {-36, 36}, {48, 48}, "\xE2\x9C\x95", st::kPanelLight, st::kPink, std::move(close),
             24);
}

// A pill button in one colour with a dark caption.
UiButton* InkButton(const char* name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size, const std::string& caption,
                    Color fill, std::function<void()> onClick, float fontSize) {
  UiButton* b = PillButton(name, parent, anchor, pos, size, caption, fill, fill, std::move(onClick), fontSize);
  b->gameObject()->FindChild("Caption")->GetComponent<UiText>()->color = kInk;
  return b;
}

// A scroll view over `area` with a column of rows `rowStep` apart; `grow`
// lengthens the column for the row at an index so the view reaches it.
struct ScrollColumn {
  GameObject* content;
  std::function<void(int index)> grow;
};

ScrollColumn MakeScrollColumn(GameObject* area, float rowStep) {
  auto* scroll = area->AddComponent<UiScrollView>();
  RectTransform* content = Fill("Content", area);
  content->anchorMax = {1, 0};
  content->pivot = {0, 0};
  content->sizeDelta = {0, 0};
  scroll->content = content;
  return {content->gameObject(), [content, rowStep](int index) { content->sizeDelta.y = (index + 1) * rowStep; }};
}

GameObject* ColumnRow(const char* name, GameObject* parent, int index, float height, float gap, float width) {
  RectTransform* rt = Rt(name, parent, {0.5f, 0}, {0, index * (height + gap)}, {width, height});
  rt->pivot = {0.5f, 0};
  return rt->gameObject();
}

}  // namespace

SelectorCustomLevel* BuildCustomLevelSelector(GameObject* canvas, PracticeChoice* practice) {
  GameObject* root = Fill("SelectorCustomLevel", canvas)->gameObject();
  GameObject* box = Popup(root, {640, 600});
  auto* selector = root->AddComponent<SelectorCustomLevel>();
  Keyed(Caption(box, "Heading", {0.5f, 0}, {0, 30}, {560, 28}, "", 20, st::kCyan, TextAlign::Center, true),
        "VT_UI_CHOOSE_SPEED");
  selector->tmpTitle = Caption(box, "Title", {0.5f, 0}, {0, 72}, {560, 50}, "", 34, kWhite, TextAlign::Center, true);
  CloseButton(box, [root] { root->SetActive(false); });
  // The buttons' levels as the importer's rules read them: 1 Easy .. 4 Legend.
  const char* names[4] = {"VT_LEVEL_EASY", "VT_LEVEL_NORMAL", "VT_LEVEL_HARD", "VT_LEVEL_LEGEND"};
  const Color glow[4] = {st::kCyan, {120, 255, 140, 255}, st::kGold, st::kPink};
  for (int i = 0; i < 4; ++i)
    Keyed(InkButton(("Level" + std::to_string(i + 1)).c_str(), box, {0.5f, 0}, {0, 170.0f + 82 * i}, {420, 64}, "",
                    glow[i], [selector, level = i + 1] { selector->OnClickCustomLevel(level); }, 26),
          names[i]);
  if (practice) AddPracticeRow(box, 504, 560, practice);
  root->SetActive(false);
  return selector;
}

FileBrowserPanel* BuildFileBrowser(GameObject* canvas) {
  GameObject* root = Fill("FileBrowser", canvas)->gameObject();
  GameObject* box = Popup(root, {900, 640});
  auto* browser = root->AddComponent<FileBrowserPanel>();
  browser->txtTitle = Caption(box, "Title", {0.5f, 0}, {0, 36}, {700, 40}, "", 30, kWhite, TextAlign::Center, true);
  browser->txtFolder = Caption(box, "Folder", {0.5f, 0}, {0, 78}, {820, 28}, "", 18, st::kTextMuted, TextAlign::Left);
  CloseButton(box, [browser] { browser->Close(); });
  constexpr int kRows = 10;
  for (int i = 0; i < kRows; ++i) {
    GameObject* row = Rt(("Row" + std::to_string(i)).c_str(), box, {0.5f, 0}, {0, 110.0f + 42 * i}, {820, 40})
                          ->gameObject();
    browser->rowBacks.push_back(Panel(row, st::kPanelLight, 8));
    Button(row, [browser, i] { browser->OnClickRow(i); });
    browser->rows.push_back(Label(Fill("Text", row, 14, 0, 14, 0)->gameObject(), "", 22, kWhite, TextAlign::Left));
  }
  UiButton* load = InkButton("Load", box, {0.5f, 1}, {0, -40}, {200, 56}, "", st::kCyan,
                             [browser] { browser->OnClickLoad(); }, 26);
  browser->txtLoad = load->gameObject()->FindChild("Caption")->GetComponent<UiText>();
  root->SetActive(false);
  return browser;
}

SdCardPanel* BuildSdCardPanel(GameObject* canvas) {
  GameObject* root = Fill("SdCardPanel", canvas)->gameObject();
  GameObject* box = Popup(root, {900, 640});
  auto* panel = root->AddComponent<SdCardPanel>();
  Keyed(Caption(box, "Title", {0.5f, 0}, {0, 36}, {700, 40}, "", 30, kWhite, TextAlign::Center, true),
        "VT_UI_MUSIC_FOLDER");
  panel->txtFolder = Caption(box, "Folder", {0.5f, 0}, {0, 78}, {820, 28}, "", 18, st::kTextMuted, TextAlign::Left);
  panel->txtEmpty = Caption(box, "Empty", {0.5f, 0.5f}, {0, 20}, {760, 80}, "", 24, st::kText, TextAlign::Center);
  panel->txtEmpty->gameObject()->SetActive(false);
  CloseButton(box, [panel] { panel->Close(); });
  GameObject* files = Fill("Files", box, 40, 110, 40, 30)->gameObject();
  MakeScrollColumn(files, kFileRowHeight + kFileRowGap);
  // A recycling list: a folder of thousands of songs makes one screen of rows.
  panel->list = files->AddComponent<UiListView>();
  panel->list->spacing = kFileRowGap;
  panel->list->dataSource = panel;
  panel->rowHeight = kFileRowHeight;
  panel->makeRow = [](GameObject* parent) {
    GameObject* row = ColumnRow("File", parent, 0, kFileRowHeight, kFileRowGap, 820);
    Panel(row, st::kPanelLight, 8);
    auto* item = row->AddComponent<SdCardItemUI>();
    Button(row, [item] { item->OnSelectItem(); });
    item->tmpSongTitle = Label(Fill("Text", row, 14, 0, 14, 0)->gameObject(), "", 22, kWhite, TextAlign::Left);
    return row;
  };
  root->SetActive(false);
  return panel;
}

SelectorDisk* BuildStorageChooser(GameObject* canvas, std::function<void()> openFileBrowser, SdCardPanel* sdCard) {
  GameObject* root = Fill("SelectorDisk", canvas)->gameObject();
  GameObject* box = Popup(root, {640, 380});
  auto* selector = root->AddComponent<SelectorDisk>();
  selector->goParent = root;
  auto* storage = root->AddComponent<StorageManager>();
  storage->goSdCard = sdCard ? sdCard->gameObject() : nullptr;
  storage->openFileBrowser = std::move(openFileBrowser);
  Keyed(Caption(box, "Heading", {0.5f, 0}, {0, 40}, {560, 36}, "", 26, st::kCyan, TextAlign::Center, true),
        "VT_UI_IMPORT_FROM");
  CloseButton(box, [root] { root->SetActive(false); });
  Keyed(InkButton("PrimaryDisk", box, {0.5f, 0}, {0, 150}, {440, 72}, "", st::kCyan,
                  [selector] { selector->OnClickPrimaryDisk(); }, 26),
        "VT_UI_THIS_COMPUTER");
  Keyed(InkButton("SdCard", box, {0.5f, 0}, {0, 250}, {440, 72}, "", st::kGold,
                  [selector] { selector->OnClickSdCard(); }, 26),
        "VT_UI_MUSIC_FOLDER");
  root->SetActive(false);
  return selector;
}

GameObject* BuildLocalSongRow(GameObject* parent, int index) {
  GameObject* row = ColumnRow("LocalSong", parent, index, kRowHeight, kRowGap, 980);
  Panel(row, st::kPanelLight, 18, 6, st::kCyan);
  auto* item = row->AddComponent<LocalItemUI>();
  item->title = Caption(row, "Title", {0, 0.5f}, {40, -14}, {600, 40}, "", 28, kWhite, TextAlign::Left, true);
  // From the row's left to its points, whatever the row's width.
  item->title->gameObject()->GetComponent<RectTransform>()->Stretch(40, 10, 470, 44);
  item->title->wrap = false;
  item->title->ellipsis = true;  // a file's long title stops short of its points and PLAY
  item->details = Caption(row, "Details", {0, 0.5f}, {40, 22}, {600, 28}, "", 19, st::kTextMuted, TextAlign::Left);
  item->details->gameObject()->GetComponent<RectTransform>()->Stretch(40, 54, 470, 12);
  item->details->wrap = false;
  item->details->ellipsis = true;
  item->point = Caption(row, "Point", {1, 0.5f}, {-300, 0}, {160, 40}, "--", 26, st::kGold, TextAlign::Center, true);
  PillButton("Remove", row, {1, 0.5f}, {-236, 0}, {56, 56}, "\xE2\x9C\x95", st::kPanel, st::kPink,
             [item] { item->OnClickRemove(); }, 22);
  Keyed(InkButton("Play", row, {1, 0.5f}, {-90, 0}, {130, 56}, "", st::kCyan, [item] { item->OnClickPlay(); }, 24),
        "MENU_PLAY");
  return row;
}

void BuildSongSearchBar(GameObject* listObj, MusicListUI* list, SongSearchKeys* keys) {
  GameObject* bar = Rt("SearchBar", listObj, {0.5f, 0}, {0, 12}, {1040, kSongSearchBarHeight - 14})
                        ->gameObject();
  GameObject* fieldObj = Fill("SearchField", bar, 0, 0, 250, 0)->gameObject();
  UiImage* back = Panel(fieldObj, {8, 6, 24, 255}, 14, 4, st::kCyan);
  back->outline = 1.5f;
  auto* field = fieldObj->AddComponent<UiTextInput>();
  field->fontSize = 22;
  field->characterLimit = 80;
  field->navigable = false;  // typing on the list reaches it
  field->placeholder = StringDictionary::Get("VT_SEARCH_SONGS");
  UiButton* sort = PillButton("Sort", bar, {1, 0.5f}, {0, 0}, {236, kSongSearchBarHeight - 14}, "", st::kPanelLight,
                              st::kCyan, [list] { list->OnClickSort(); }, 19);
  list->goSort = sort->gameObject();
  Keyed(sort, OwnSongSortKey(list->ownSort));
  list->txtSort = sort->gameObject()->FindChild("Caption")->GetComponent<DictionaryText>();
  list->goSort->SetActive(false);
  list->txtNoMatch =
      Caption(listObj, "NoMatch", {0.5f, 0.5f}, {0, 40}, {900, 80}, "", 26, st::kTextMuted, TextAlign::Center);
  list->txtNoMatch->wrap = true;
  list->txtNoMatch->gameObject()->SetActive(false);
  if (keys) keys->Bind(list, field);
}

GameObject* BuildOwnMusicView(GameObject* listObj, MusicListUI* list) {
  GameObject* own = Fill("OwnMusic", listObj, 0, kSongSearchBarHeight, 0, 0)->gameObject();
  Panel(own, st::kPanel, 24, 8, st::kCyan);
  list->txtAlert = Caption(own, "Alert", {0, 0}, {30, 14}, {590, 56}, "", 18, st::kTextMuted, TextAlign::Left);
  list->txtAlert->wrap = true;
  list->txtAlert->bestFit = false;
  Keyed(list->txtAlert, "VT_OWN_MUSIC_HINT");  // in every language, and again when it changes
  const GameManager* gm = GameManager::GetInstance();
  const int price = gm ? gm->cashUpload : 200;
  list->btnUploadVideo = PillButton("UploadVideo", own, {1, 0}, {-220, 16}, {180, 54}, "", st::kPink, st::kPink,
                                    [list] { list->OnClickUploadVideo(); }, 22);
  Keyed(list->btnUploadVideo, "SHOP_VIDEO", "\xE2\x96\xB6 ");
  list->btnUploadCash = InkButton("UploadCash", own, {1, 0}, {-30, 16}, {180, 54}, "", st::kGold,
                                  [list] { list->OnClickUploadCash(); }, 22);
  Keyed(list->btnUploadCash, "VT_GOLD_UNIT", GameExtend::ToMoney(price));
  // Recycled: only the rows in view exist, however many songs there are.
  GameObject* songs = Fill("Songs", own, 24, 84, 24, 16)->gameObject();
  auto* scroll = songs->AddComponent<UiScrollView>();
  scroll->content = Fill("Content", songs)->gameObject()->GetComponent<RectTransform>();
  auto* rows = songs->AddComponent<UiListView>();
  rows->spacing = kRowGap;
  list->ownScroller = rows;
  list->tfParent2 = scroll->content->gameObject();
  list->itemLocalSong = [](GameObject* parent, int index) { return BuildLocalSongRow(parent, index); };
  // With no own songs yet, how to add them stands where the rows would be.
  GameObject* empty = Fill("EmptyHint", own, 70, 110, 70, 40)->gameObject();
  // It names the two buttons above as they read.
  UiText* howTo = Label(empty, "", 24, st::kText, TextAlign::Center);
  howTo->wrap = true;
  howTo->bestFit = true;
  howTo->minFontSize = 14;
  empty->AddComponent<DictionaryText>("VT_YOUR_SONGS_HOWTO")->fills = {"SHOP_VIDEO", "VT_GOLD_UNIT"};
  list->goOwnEmpty = empty;
  own->SetActive(false);
  return own;
}

}  // namespace vt
