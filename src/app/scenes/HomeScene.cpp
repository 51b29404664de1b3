/*
 * Builds the home screen from code: background, title, song map with its genre bar and list,
 * information bar, and the popups opened over them. The builders create the objects, and
 * BuildHomeScene then connects them through callbacks. Plays chosen on these screens end in one
 * startPlay closure that asks the session to play; those from the song list pass through the
 * practice switch first. Creation order matters, since later siblings lie over earlier ones and
 * some wiring needs objects built before it. ManagerUI gets its panels near the end, once they
 * exist.
 */
#include "app/scenes/HomeScene.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stop_token>

#include "app/GameSession.h"
#include "app/scenes/CalibrateScene.h"
#include "app/scenes/HomeWidgets.h"
#include "app/scenes/MatchViews.h"
#include "app/scenes/OwnMusicView.h"
#include "app/scenes/PracticeRow.h"
#include "app/scenes/RewardPopups.h"
#include "app/scenes/ShopScreens.h"
#include "app/scenes/SongCellView.h"
#include "core/PlayerInfo.h"
#include "core/PrefsKey.h"
#include "core/RandomSource.h"
#include "core/StringDictionary.h"
#include "data/DataManager.h"
#include "data/PlayRecords.h"
#include "ingame/GameManager.h"
#include "music/DroppedFileImporter.h"
#include "music/MusicFolder.h"
#include "music/SongDownloadManager.h"
#include "platform/DataDir.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Work.h"
#include "rewards/LoginRewardUI.h"
#include "rewards/QuestUIPnl.h"
#include "rewards/SpinUI.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "rewards/GemShopPnl.h"
#include "rewards/ShopUIPanel.h"
#include "ui/AutoSelectGenre.h"
#include "ui/AvatarSelectPanel.h"
#include "ui/ChampionLeagueUI.h"
#include "ui/FindOpponentUI.h"
#include "ui/RecordsUI.h"
#include "ui/FileBrowserPanel.h"
#include "ui/GenreTable.h"
#include "ui/HomeAlert.h"
#include "ui/AlertUIPanel.h"
#include "ui/HomeBackKey.h"
#include "ui/InsertNameUI.h"
#include "ui/MainUI.h"
#include "ui/ManagerUI.h"
#include "ui/MusicInfoUI.h"
#include "ui/MusicListUI.h"
#include "ui/SongSearchKeys.h"
#include "ui/MusicMapUIPanel.h"
#include "ui/PanelCore.h"
#include "ui/RateUsUiPanel2.h"
#include "ui/RectTransform.h"
#include "ui/MusicFolderPanel.h"
#include "ui/SelectorDisk.h"
#include "ui/SettingUIPanel.h"
#include "ui/PracticeChoice.h"
#include "app/scenes/InGameLayout.h"
#include "ui/SongSelector.h"
#include "ui/UiButton.h"
#include "ui/UiListView.h"
#include "ui/TutorialGuide.h"
#include "ui/UiPrefabs.h"
#include "ui/UiRoot.h"
#include "ui/UiScrollView.h"
#include "ui/UiStyle.h"
#include "ui/UiWidgets.h"

namespace vt {
namespace {

using namespace home_widgets;
namespace st = ui_style;

constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kCyanDeep{10, 90, 120, 255};
constexpr Color kPinkDeep{120, 20, 96, 255};

// Indexed by genre tab number, in step with the key table below: an entry moved in one has to move
// in the other. A null key marks a caption without a dictionary entry.
const char* kGenreCaptions[kGenreTabCount] = {"MY MUSIC", "POPULAR", "ALL SONGS", "EDM",
                                              "POP",      "PIANO",   "ROCK",      "TRADITIONAL"};
// The captions' keys in the message dictionary; the genre names EDM and POP read the same everywhere.
const char* kGenreCaptionKeys[kGenreTabCount] = {"MENU_MY_MUSIC", "MENU_POPULAR", "MENU_ALL_SONGS", nullptr,
                                                 nullptr,         "MENU_PIANO",   "MENU_ROCK",      "MENU_TRADITIONAL"};

// The home music: decoded once per run off the main thread, then kept.
class HomeMusicLoader : public Component {
 public:
  explicit HomeMusicLoader(MusicInfoUI* bar) : bar_(bar) {}
  void Start() override {
    // On a later visit to home the clip is already there, so it is set at once and no worker is
    // started.
    if (Cached()) {
      bar_->SetBgClip(Cached());
      return;
    }
    const std::filesystem::path file = GeneratedDir() / "songs" / "rainy_window.ogg";
    StartCoroutine(Load(file));
  }

 private:
  // A function-local static, so the clip outlives this component and the scene it belongs to.
  static AudioClipPtr& Cached() {
    static AudioClipPtr clip;
    return clip;
  }
  // The path is taken by value because the coroutine goes on after Start has returned and its
  // local variable is gone.
  Task Load(std::filesystem::path file) {
    // The worker's lambda copies the path and touches neither the bar nor the cache; both are left
    // to the code after the await.
    auto loading = RunOnWorker(Engine::Current()->workers(), [file](std::stop_token) {
      std::string error;
      AudioClipPtr clip = LoadAudioClip(file, &error);
      if (!clip) LogInfo("No home music: " + error);
      return clip;
    });
    std::optional<AudioClipPtr> loaded = co_await loading;
    // Two ways to end without music: no result from the worker, or a null clip because the file
    // could not be loaded. The cache stays empty in both, so the next home scene tries again.
    if (!loaded || !*loaded) co_return;
    Cached() = std::move(*loaded);
    bar_->SetBgClip(Cached());
  }
  MusicInfoUI* bar_;
};

// Tabs fade out towards the bar's ends, so the strip reads as sliding under
// the bar rather than spilling past it.
class GenreTabFade : public Component {
 public:
  explicit GenreTabFade(AutoSelectGenre* bar) : bar_(bar) {}
  // Runs in LateUpdate, so it sees the strip where this frame's Update calls left it.
  void LateUpdate() override {
    if (!bar_->tfContent) return;
    for (RectTransform* tab : bar_->tfs) {
      // A tab's distance from the middle of the bar is the strip's offset plus the tab's own place
      // in the strip.
      const float x = std::fabs(bar_->tfContent->anchoredPosition.x + tab->anchoredPosition.x);
      // Full strength up to 360 from the middle, then down to nothing over the next 150: 435 gives
      // 0.5, and 510 gives 0, just inside the bar's half width of 520.
      const float alpha = std::clamp(1.0f - (x - 360.0f) / 150.0f, 0.0f, 1.0f);
      if (GameObject* caption = tab->gameObject()->FindChild("Caption"))
        if (auto* label = caption->GetComponent<UiText>()) label->alpha = alpha;
    }
  }

 private:
  AutoSelectGenre* bar_;
};

// Makes a placed object and puts the label on it. The label is returned so that callers can tune
// its fit or bind it to a dictionary key.
UiText* Caption(GameObject* parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size, const std::string& text,
                float fontSize, Color color, TextAlign align = TextAlign::Left, bool bold = false) {
  return Label(Rt(name, parent, anchor, pos, size)->gameObject(), text, fontSize, color, align, bold);
}

void BuildBackground(GameObject* canvas) {
  GameObject* bg = Fill("Background", canvas)->gameObject();
  Panel(bg, {8, 4, 26, 255}, 0);
  // The picture used when there is no DataManager or its theme list is empty; otherwise the first
  // theme's background replaces it.
  std::string sky = "background/1";
  if (DataManager* dm = DataManager::GetInstance())
    if (!dm->GameData().themes.empty()) sky = dm->GameData().themes.front()->textureBG.name;
  // Added between the plain fill and the shade, so the picture covers the first and is darkened by
  // the second.
  Sprite(Fill("Sky", bg)->gameObject(), sky, {150, 140, 200, 255});
  Panel(Fill("Shade", bg)->gameObject(), {6, 2, 22, 150}, 0);
  // A neon horizon line across the lower screen.
  UiImage* line = Panel(Rt("Horizon", bg, {0.5f, 1}, {0, -40}, {1400, 3})->gameObject(), st::kPink, 0, 14, st::kPink);
  line->alpha = 0.55f;
}

UiButton* IconButton(GameObject* bar, const char* name, float x, const std::string& sprite, const char* caption,
                     std::function<void()> onClick) {
  RectTransform* rt = Rt(name, bar, {1, 0.5f}, {x, 0}, {76, 76});
  UiImage* box = Panel(rt->gameObject(), st::kPanelLight, 16, 6, st::kCyan);
  box->outline = 1.5f;
  UiButton* b = Button(rt->gameObject(), std::move(onClick));
  // With an empty sprite name no icon is made; the ranking and settings buttons use that and add a
  // text symbol to the same spot afterwards.
  if (!sprite.empty()) Sprite(Rt("Icon", rt->gameObject(), {0.5f, 0.5f}, {0, -10}, {40, 40})->gameObject(), sprite);
  Caption(rt->gameObject(), "Caption", {0.5f, 1}, {0, -10}, {72, 18}, caption, 13, st::kText, TextAlign::Center, true)
      ->minFontSize = 7;  // long words of some languages shrink to the icon's width
  return b;
}

// Runs its call once, on the scene's first frame.
class RunOnFirstFrame : public Component {
 public:
  explicit RunOnFirstFrame(std::function<void()> call) : call_(std::move(call)) {}
  void Update() override {
    if (!call_) return;
    // The call is moved out and the member cleared before it runs, so it cannot run twice even if
    // it leads back here. The explicit null is needed because a moved-from std::function may still
    // hold something.
    std::function<void()> call = std::move(call_);
    call_ = nullptr;
    call();
  }

 private:
  std::function<void()> call_;
};

// Builds the bar across the top. Its buttons call methods on MusicInfoUI, while the texts and
// pictures are handed to that component to be filled; the values given here are placeholders.
MusicInfoUI* BuildInfoBar(GameObject* canvas) {
  RectTransform* barRt = Rt("MusicInfoUI", canvas, {0.5f, 0}, {0, 50}, {1240, 92});
  GameObject* bar = barRt->gameObject();
  Panel(bar, st::kPanel, 24, 10, st::kPink)->outline = 1.5f;
  auto* info = bar->AddComponent<MusicInfoUI>();

  RectTransform* avatar = Rt("Avatar", bar, {0, 0.5f}, {16, 0}, {70, 70});
  UiImage* ring = Panel(avatar->gameObject(), st::kCyan, 0, 8, st::kCyan);
  ring->shape = ImageShape::Circle;
  Button(avatar->gameObject(), [info] { info->OnClickAvatar(); });
  // Starts without a picture; MusicInfoUI gets the image object to set.
  info->imgAvatar = Sprite(Rt("Picture", avatar->gameObject(), {0.5f, 0.5f}, {0, 0}, {62, 62})->gameObject(), "");
  info->imgAvatar->shape = ImageShape::Circle;
  info->txtName = Caption(bar, "Name", {0, 0.5f}, {100, -14}, {210, 34}, PlayerInfo::kDefaultName, 26, st::kText,
                          TextAlign::Left, true);
  // A long name (up to 16 wide letters) shrinks to its place beside the gold.
  info->txtName->bestFit = true;
  info->txtName->minFontSize = 12;
  Keyed(Caption(bar, "Level", {0, 0.5f}, {100, 18}, {210, 24}, "NEON PILOT", 15, st::kCyan), "MENU_LEVEL_TITLE");

  // Gold and total points in glowing pills.
  RectTransform* gold = Rt("Gold", bar, {0, 0.5f}, {330, 0}, {170, 50});
  Panel(gold->gameObject(), {40, 26, 10, 230}, 25, 6, st::kGold)->outline = 1.5f;
  Button(gold->gameObject(), [info] { info->OnClickGemShop(); });
  UiImage* coin = Panel(Rt("Coin", gold->gameObject(), {0, 0.5f}, {12, 0}, {30, 30})->gameObject(), st::kGold, 0, 4, st::kGold);
  coin->shape = ImageShape::Circle;
  info->txtGold = Caption(gold->gameObject(), "Amount", {0, 0.5f}, {50, 0}, {84, 36}, "0", 26, st::kGold,
                          TextAlign::Left, true);
  Caption(gold->gameObject(), "Plus", {1, 0.5f}, {-10, 0}, {24, 36}, "+", 28, st::kGold, TextAlign::Center, true);

  RectTransform* points = Rt("Points", bar, {0, 0.5f}, {515, 0}, {190, 50});
  Panel(points->gameObject(), {12, 30, 52, 230}, 25, 6, st::kCyan)->outline = 1.5f;
  // It says what it counts: the points of every best result, not stars.
  UiText* what = Caption(points->gameObject(), "What", {0, 0.5f}, {18, -14}, {160, 16}, "TOTAL POINTS", 12,
                         st::kCyan, TextAlign::Left, true);
  what->bestFit = true;
  what->minFontSize = 8;
  Keyed(what, "VT_UI_POINTS_PILL");
  info->txtTotalPoint = Caption(points->gameObject(), "Amount", {0, 0.5f}, {18, 10}, {160, 28}, "0", 22, st::kText,
                                TextAlign::Left, true);

  // Made left to right, the order Tab takes them in.
  IconButton(bar, "DailyGift", -422, "reward/0", "DAILY", [info] { info->OnClickDailyGift(); });
  UiButton* quest = IconButton(bar, "Quest", -340, "quest/0", "QUESTS", [info] { info->OnClickQuest(); });
  // The icons are 76 wide at steps of 82, from -422 to -12, which leaves 6 between them. Another
  // icon would go at -504, where the points pill limits the room.
  IconButton(bar, "Spin", -258, "spin/0", "SPIN", [info] { info->OnClickSpin(); });
  IconButton(bar, "Shop", -176, "aircraft/0", "SHOP", [info] { info->OnClickShop(0); });
  IconButton(bar, "Leaderboard", -94, "", "RANKING", [info] { info->OnClickLeaderBoard(); });
  // The button was made without a sprite, so its symbol is added here as text, found through the
  // object name given above.
  Caption(bar->FindChild("Leaderboard"), "Cup", {0.5f, 0.5f}, {0, -10}, {40, 40}, "\xE2\x99\x9B", 34, st::kGold,
          TextAlign::Center);
  IconButton(bar, "Settings", -12, "", "SETTINGS", [info] { info->OnClickSetting(); });
  Caption(bar->FindChild("Settings"), "Gear", {0.5f, 0.5f}, {0, -10}, {40, 40}, "\xE2\x9A\x99", 36, st::kText,
          TextAlign::Center);
  const std::pair<const char*, const char*> iconKeys[] = {
      {"Settings", "MENU_SETTINGS"}, {"Leaderboard", "MENU_RANKING"}, {"Shop", "MENU_SHOP"},
      {"Spin", "MENU_SPIN"},         {"Quest", "MENU_QUESTS"},        {"DailyGift", "MENU_DAILY"}};
  // Binds captions by object name. The result of FindChild is used unchecked, so a name in this
  // table must match one passed to IconButton.
  for (const auto& [icon, key] : iconKeys) Keyed(bar->FindChild(icon)->GetComponent<UiButton>(), key);
  UiImage* dot = Panel(Rt("QuestDot", quest->gameObject(), {1, 0}, {-8, 8}, {18, 18})->gameObject(), st::kPink, 0, 6, st::kPink);
  dot->shape = ImageShape::Circle;
  // The dot on the quest button. It starts hidden, and MusicInfoUI holds the object to switch it
  // on.
  info->animQuest = dot->gameObject();
  dot->gameObject()->SetActive(false);
  return info;
}

// Builds the tab strip: the marker stands still in the middle of the bar, and the strip is moved
// to bring a tab under it.
AutoSelectGenre* BuildGenreBar(GameObject* map) {
  RectTransform* barRt = Rt("AutoSelectGenre", map, {0.5f, 0}, {0, 140}, {1040, 64});
  GameObject* bar = barRt->gameObject();
  Panel(bar, {12, 8, 34, 200}, 32, 0);
  auto* genre = bar->AddComponent<AutoSelectGenre>();
  // Clips the strip to the bar; it scrolls nothing itself (the genre bar,
  // added first, takes the drags).
  auto* clip = bar->AddComponent<UiScrollView>();
  // With both directions off the view does nothing but clip, so drags are left to AutoSelectGenre.
  clip->horizontal = clip->vertical = false;
  // Tabs lie in a strip that moves; the marker stays in the middle.
  RectTransform* marker = Rt("Select", bar, {0.5f, 0.5f}, {0, 0}, {170, 54});
  UiImage* glow = Panel(marker->gameObject(), {40, 230, 255, 60}, 27, 12, st::kCyan);
  glow->outline = 2;
  // Starts at the offset of tab 2, so ALL SONGS is the one under the marker when the bar is built.
  RectTransform* strip = Rt("Content", bar, {0.5f, 0.5f}, {GenreStripX(2), 0}, {10, 64});
  genre->tfSelect = marker;
  genre->tfContent = strip;
  for (int p = 0; p < kGenreTabCount; ++p) {
    // A tab's place is the negative of the strip offset that selects it. With the strip at
    // GenreStripX(p), tab p lands at GenreStripX(p) - GenreStripX(p) = 0, the middle. Both places
    // must keep using the same function.
    RectTransform* tab = Rt(("Tab" + std::to_string(p)).c_str(), strip->gameObject(), {0.5f, 0.5f},
                            {-GenreStripX(p), 0}, {160, 54});
    UiButton* button = Button(tab->gameObject(), [genre, p] { genre->OnClickGenre(p); });
    // Only the shown tab takes part in key navigation, so the bar is one stop; the move keys are
    // then passed to the bar to change tabs.
    button->navigable = [genre, p] { return genre->ShownTab() == p; };
    button->moveKeys = [genre](int dx, int) { return genre->OnTabMoveKey(dx); };
    // Inset, so that a long name keeps clear of the marker's rounded ends.
    Keyed(Caption(tab->gameObject(), "Caption", {0.5f, 0.5f}, {0, 0}, {136, 54}, kGenreCaptions[p], 21, st::kText,
                  TextAlign::Center, true),
          kGenreCaptionKeys[p]);
    // Pushed in tab order, so the index in tfs is the genre number used by OnClickGenre.
    genre->tfs.push_back(tab);
  }
  bar->AddComponent<GenreTabFade>(genre);
  return genre;
}

// Builds the mode picker with one row for each of the four modes. `practice` is handed on to the
// row at the bottom, and the custom-level picker is given the same object, so both show one
// choice.
SongSelector* BuildSongSelector(GameObject* canvas, PracticeChoice* practice) {
  GameObject* root = Fill("SongSelector", canvas)->gameObject();
  // The dim sheet catches the pointer over the whole canvas, so clicks beside the box do not reach
  // the song list behind it.
  Panel(root, st::kDim, 0)->raycastTarget = true;
  auto* selector = root->AddComponent<SongSelector>();
  selector->laneCount = ingame_layout::kLaneCount;
  RectTransform* boxRt = Rt("Box", root, {0.5f, 0.5f}, {0, 20}, {760, 636});
  GameObject* box = boxRt->gameObject();
  Panel(box, st::kPanel, 28, 16, st::kCyan)->outline = 2;
  Keyed(Caption(box, "Heading", {0.5f, 0}, {0, 30}, {560, 28}, "CHOOSE YOUR MODE", 20, st::kCyan,
                TextAlign::Center, true),
        "MENU_CHOOSE_MODE");
  selector->tmpTitle = Caption(box, "Title", {0.5f, 0}, {0, 68}, {580, 50}, "", 40, kWhite, TextAlign::Center, true);
  selector->tmpTitle->glowColor = st::kPink;
  selector->tmpArtist = Caption(box, "Artist", {0.5f, 0}, {0, 124}, {640, 30}, "", 22, st::kTextMuted, TextAlign::Center);
  const Color rowGlow[4] = {st::kCyan, {120, 255, 140, 255}, st::kGold, st::kPink};
  // The rows are 74 high at steps of 86, leaving 12 between them: 200, 286, 372 and 458. The
  // practice row follows at 548, so a fifth mode would not fit without moving it.
  for (int i = 0; i < 4; ++i) {
    RectTransform* rowRt = Rt(("Option" + std::to_string(i)).c_str(), box, {0.5f, 0}, {0, 200.0f + 86 * i}, {660, 74});
    GameObject* row = rowRt->gameObject();
    Panel(row, st::kPanelLight, 18, 6, rowGlow[i]);
    auto* option = row->AddComponent<ItemSongSelect>();
    UiImage* chip = Panel(Rt("Chip", row, {0, 0.5f}, {24, 0}, {10, 46})->gameObject(), rowGlow[i], 5, 6, rowGlow[i]);
    (void)chip;
    option->tmpStatus = Caption(row, "Status", {0, 0.5f}, {100, -8}, {120, 40}, "", 28, kWhite, TextAlign::Left, true);
    option->tmpDifficulty =
        Caption(row, "Difficulty", {0, 0.5f}, {100, 24}, {120, 18}, "", 15, st::kTextMuted, TextAlign::Left);
    // Each star is a pair: the hollow one stays, and the filled one lies over it. Only the filled
    // object goes into `stars`, so hiding it uncovers the outline.
    for (int s = 0; s < 3; ++s) {
      RectTransform* star = Rt(("Star" + std::to_string(s)).c_str(), row, {0.5f, 0.5f}, {-90.0f + 40 * s, 0}, {40, 40});
      Caption(star->gameObject(), "Off", {0.5f, 0.5f}, {0, 0}, {40, 40}, "\xE2\x98\x86", 32, st::kTextMuted, TextAlign::Center);
      GameObject* on = Rt("On", star->gameObject(), {0.5f, 0.5f}, {0, 0}, {40, 40})->gameObject();
      Label(on, "\xE2\x98\x85", 32, st::kGold, TextAlign::Center);
      option->stars.push_back(on);
    }
    GameObject* gold = Rt("Gold", row, {1, 0.5f}, {-210, 0}, {80, 40})->gameObject();
    option->goGold = gold;
    option->tmpGold = Label(gold, "0", 22, st::kGold, TextAlign::Center);
    GameObject* vid = Rt("Video", row, {1, 0.5f}, {-290, 0}, {60, 40})->gameObject();
    Label(vid, "AD", 20, st::kPink, TextAlign::Center, true);
    option->goVid = vid;
    // `i` is captured by value, so the button keeps its own row's mode after the loop has moved
    // on; VS below does the same.
    UiButton* play = PillButton("Play", row, {1, 0.5f}, {-80, 0}, {130, 52}, "PLAY", rowGlow[i], rowGlow[i],
                                [option, i] { option->OnSelectThis(i); }, 24);
    // The pill is filled with the row's bright colour, so its caption is darkened to stay
    // readable.
    play->gameObject()->FindChild("Caption")->GetComponent<UiText>()->color = {10, 6, 28, 255};
    Keyed(play, "MENU_PLAY");
    option->goPlay = play->gameObject();
    PillButton("Versus", row, {1, 0.5f}, {-216, 0}, {80, 52}, "VS", st::kPanelLight, st::kPink,
               [option, i] { option->OnVersusThis(i); }, 22);
    // The position in itemOption is the mode number that the row's buttons pass on.
    selector->itemOption.push_back(option);
  }
  AddPracticeRow(box, 548, 660, practice);
  // After the modes, so the keys start on the first mode.
  PillButton("Close", box, {1, 0}, {-36, 36}, {48, 48}, "\xE2\x9C\x95", st::kPanelLight, st::kPink,
             [selector] { selector->Close(); }, 24);
  // Hidden after the rows are complete; the song list holds the selector to open it.
  root->SetActive(false);
  return selector;
}

// Builds the loading overlay and gives `spinner` its sweep image. The returned root is what the
// caller sets as the object to show and hide.
GameObject* BuildSpinner(GameObject* canvas, LoadingSpinner* spinner) {
  GameObject* root = Fill("Spinner", canvas)->gameObject();
  // Catches the pointer, so nothing behind the overlay can be clicked while a song loads.
  Panel(root, {2, 0, 12, 150}, 0)->raycastTarget = true;
  RectTransform* arc = Rt("Arc", root, {0.5f, 0.5f}, {0, -20}, {96, 96});
  UiImage* track = Panel(Rt("Track", root, {0.5f, 0.5f}, {0, -20}, {96, 96})->gameObject(), {40, 34, 80, 200}, 0, 0);
  track->shape = ImageShape::Circle;
  arc->gameObject()->SetParent(root, false);
  UiImage* sweep = Panel(arc->gameObject(), st::kCyan, 0, 0);
  sweep->shape = ImageShape::Circle;  // a round sweep inside the round track
  spinner->imgSweep = sweep;
  // Drawn as a pie whose fill angle can change; the hole made next turns it into an arc.
  sweep->fillMethod = FillMethod::Radial360;
  // Lies over the track and the sweep. A hole of 72 in a disc of 96 leaves a ring (96 - 72) / 2 =
  // 12 wide.
  UiImage* hole = Panel(Rt("Hole", root, {0.5f, 0.5f}, {0, -20}, {72, 72})->gameObject(), {14, 10, 36, 255}, 0, 0);
  hole->shape = ImageShape::Circle;
  Keyed(Caption(root, "Text", {0.5f, 0.5f}, {0, 60}, {500, 40}, "", 26, st::kText, TextAlign::Center, true),
        "VT_LOADING_SONG");
  root->SetActive(false);
  return root;
}

// The title's block (logo to QUIT) stands about the middle of the space
// under the information bar, clear of the horizon at the bottom.
void BuildTitle(GameObject* panel, MainUI* main) {
  UiText* title = Caption(panel, "Logo", {0.5f, 0.5f}, {0, -140}, {1000, 150}, "VANTOREL", 128, kWhite,
                          TextAlign::Center, true);
  title->glowColor = st::kPink;
  Keyed(Caption(panel, "Tagline", {0.5f, 0.5f}, {0, -40}, {900, 40}, "STEER \xC2\xB7 SHOOT \xC2\xB7 RIDE THE BEAT",
                26, st::kCyan, TextAlign::Center, true),
        "MENU_TAGLINE");
  // PLAY at 80 and QUIT at 260 leave a gap for the LEAGUE button, which WireMatches adds at 180.
  // It is 64 high and reaches from 148 to 212, between 122 and 232.
  UiButton* play = PillButton("PlayButton", panel, {0.5f, 0.5f}, {0, 80}, {300, 84}, "PLAY", st::kPink, st::kPink,
                              [main] { main->OnClickPlay(); }, 40);
  Keyed(play, "MENU_PLAY");
  UiButton* quit = PillButton("QuitButton", panel, {0.5f, 0.5f}, {0, 260}, {200, 56}, "QUIT", st::kPanelLight,
                              st::kCyan, [] { AskToQuit(); }, 26);
  Keyed(quit, "QUIT");
}

// The ways into the matches: a song mode's VERSUS button, the title's LEAGUE
// button and the bar's RANKING. Each popup is opened on the panel manager.
void WireMatches(GameSession& session, const std::function<void(const PlayRequest&)>& startPlay, GameObject* titlePanel,
                 SongSelector* selector, MusicInfoUI* info, FindOpponentUI* versus, ChampionLeagueUI* league,
                 RecordsUI* records) {
  // A seed of 0 means none was set, and each popup then gets its own random seed. Otherwise the
  // league uses seed + 1, so with 41 the popups draw from 41 and 42 and do not repeat each other's
  // numbers.
  const std::uint64_t seed = session.seed();
  versus->random = std::make_shared<SeededRandom>(seed ? seed : std::random_device{}());
  league->random = std::make_shared<SeededRandom>(seed ? seed + 1 : std::random_device{}());
  versus->startPlay = startPlay;
  league->startPlay = startPlay;
  // Chooses the song of a league round when it is asked for: the last one played if the catalogue
  // still has it, else the first, else 0. With 7 played last and a catalogue of 3 and 5 it gives
  // 3.
  league->roundSong = [&session] {
    GameManager* gm = GameManager::GetInstance();
    const auto& songs = session.catalogue().ListSong;
    const int last = gm ? gm->LastSongPlayID() : 0;
    for (const auto& song : songs)
      if (song.id == last) return last;
    return songs.empty() ? 0 : songs.front().id;
  };
  // Opens a panel by name through the manager. The manager is looked up at click time because it
  // is added to the scene after this wiring; without one nothing is pushed.
  auto popup = [](const char* name) {
    if (ManagerUI* ui = ManagerUI::GetInstance()) ui->PushPopupPanel(name);
  };
  // The lock is tested before the popup is pushed, so a locked mode shows an alert and leaves the
  // picker as it was. When it is open, the popup is pushed first and then given the song and mode.
  selector->versus = [versus, popup](SongItemInfo* song, int mode) {
    if (!PlayRecords::VersusUnlocked()) {
      ShowHomeAlert(
          StringDictionary::FormatCount("VT_UI_VERSUS_LOCKED", PlayRecords::kPlaysToUnlockVersus,
                                        {std::to_string(PlayRecords::kPlaysToUnlockVersus)}));
      return;
    }
    popup("PvpUIPnl");
    versus->Open(song, mode);
  };
  // Made here rather than in BuildTitle, because its click needs the league panel, which is built
  // after the title.
  UiButton* leagueButton = PillButton("LeagueButton", titlePanel, {0.5f, 0.5f}, {0, 180}, {300, 64}, "LEAGUE",
                                      st::kPanelLight, st::kGold,
             [league, popup] {
               // Tested at each click, so a win that unlocks the league counts without rebuilding
               // the button.
               if (!PlayRecords::LeagueUnlocked()) {
                 ShowHomeAlert(StringDictionary::FormatCount("VT_UI_LEAGUE_LOCKED", PlayRecords::kWinsToUnlockLeague,
                                                             {std::to_string(PlayRecords::kWinsToUnlockLeague)}));
                 return;
               }
               popup("ChampionsLeagueUIPnl2");
               league->Show();
             }, 28);
  Keyed(leagueButton, "VT_UI_LEAGUE_BUTTON");
  info->showRecords = [records, popup] {
    popup("RecordsPanel");
    records->Show();
  };
}

}  // namespace

void BuildLoadingScene(Scene&) {
  UiRoot* canvas = ui_prefabs::Canvas("Canvas");
  ui_prefabs::Loading(canvas->gameObject());
}

// Runs each time home is loaded, and what it creates belongs to the scene, apart from the download
// manager. The callbacks keep `session` by reference, so it must outlive the scene.
void BuildHomeScene(Scene&, GameSession& session) {
  // A play left frozen (paused, or the revive panel) does not freeze home.
  Time::SetTimeScale(1);
  // Made on the first visit and kept across scene loads, so later visits find it and running
  // downloads are not cut off. Without the test each return to home would add another.
  if (!SongDownloadManager::GetInstance()) {
    GameObject* downloads = GameObject::Create("SongDownloadManager");
    GameObject::DontDestroyOnLoad(downloads);
    downloads->AddComponent<SongDownloadManager>();
  }
  // Every play chosen on home goes to the session's play start.
  auto startPlay = [&session](const PlayRequest& request) {
    std::string error;
    // When the play cannot start, home stays up and the reason is shown in the alert.
    if (!session.Play(request, ClipLoad::InBackground, &error)) ShowHomeAlert(error);
  };

  UiRoot* root = ui_prefabs::Canvas("Canvas");
  GameObject* canvas = root->gameObject();
  BuildBackground(canvas);

  GameObject* manager = GameObject::Create("ManagerUI", canvas);
  manager->AddComponent<HomeBackKey>();
  manager->AddComponent<DroppedFileImporter>();

  GameObject* panels = Fill("Panels", canvas)->gameObject();
  GameObject* titlePanel = Fill("MainUI", panels)->gameObject();
  auto* main = titlePanel->AddComponent<MainUI>();
  main->startPlay = startPlay;
  BuildTitle(titlePanel, main);

  GameObject* map = Fill("MusicMapUIPnl", panels)->gameObject();
  auto* mapPanel = map->AddComponent<MusicMapUIPanel>();
  BuildGenreBar(map);
  RectTransform* listRt = Rt("MusicListUI", map, {0.5f, 0}, {0, 190}, {1040, 510});
  listRt->pivot = {0.5f, 0};
  GameObject* listObj = listRt->gameObject();
  auto* list = listObj->AddComponent<MusicListUI>();
  // The pickers' practice switch turns the plays they start into practices.
  auto* practice = GameObject::Create("PracticeChoice", listObj)->AddComponent<PracticeChoice>();
  // Only plays from the list go through the practice switch. The title, the versus and league
  // popups and the tutorial use the plain closure, so the switch does not change them.
  list->startPlay = [startPlay, practice](const PlayRequest& request) { startPlay(practice->Apply(request)); };
  // The top inset leaves room for the search bar, which is added later to the same parent.
  GameObject* view = Fill("Songs", listObj, 0, kSongSearchBarHeight, 0, 0)->gameObject();
  auto* scroll = view->AddComponent<UiScrollView>();
  scroll->content = Fill("Content", view)->gameObject()->GetComponent<RectTransform>();
  auto* listView = view->AddComponent<UiListView>();
  listView->padding = 6;
  list->songsScroller = listView;
  // A factory, since the list makes its cells when it needs them; BuildSongCell gets the parent to
  // attach to.
  list->songCellView = [](GameObject* parent) { return BuildSongCell(parent); };
  GameObject* emptyTab = Fill("EmptyTab", listObj, 80, 160, 80, 160)->gameObject();
  Keyed(Label(emptyTab, "", 26, st::kTextMuted, TextAlign::Center), "VT_YOUR_TAB_IS_EMPTY")->wrap = true;
  emptyTab->SetActive(false);
  list->goEmptyTab = emptyTab;
  list->goOwnMusic = BuildOwnMusicView(listObj, list);
  auto* searchKeys = listObj->AddComponent<SongSearchKeys>();
  BuildSongSearchBar(listObj, list, searchKeys);
  // Set here because the search keys exist only now, after the manager. The back key can ask them
  // first, so one press can be used up by the search and not leave the screen as well.
  manager->GetComponent<HomeBackKey>()->consumesBack = [searchKeys] { return searchKeys->ConsumesBack(); };
  // Asks before a song is removed. With no alert panel there is nobody to ask, so the answer is
  // yes at once; otherwise the callback is handed to the alert.
  list->confirmRemove = [](const std::string& title, std::function<void(bool)> answer) {
    AlertUIPanel* alert = AlertUIPanel::GetInstance();
    if (!alert) {
      answer(true);
      return;
    }
    alert->ShowText(StringDictionary::Get("VT_REMOVE_SONG"), StringDictionary::Format("VT_REMOVE_SONG_ASK", {title}),
                    std::move(answer), true, "white");
  };
  // Hidden after its children are built; the title panel stays active and is named as the current
  // panel below.
  map->SetActive(false);

  MusicInfoUI* info = BuildInfoBar(canvas);
  info->playLoop = [&session](const AudioClip* clip, float gain) { session.audio().mixer().PlayLoop(clip, gain); };
  // Needs the finished bar, because it passes the loaded clip to it when it starts.
  info->gameObject()->AddComponent<HomeMusicLoader>(info);
  list->songSelector = BuildSongSelector(canvas, practice);
  list->selectorCustomLevel = BuildCustomLevelSelector(canvas, practice);
  // An import goes from its pay button to the storage chooser, then to the
  // file browser or the music folder's list.
  FileBrowserPanel* browser = BuildFileBrowser(canvas);
  MusicFolderPanel* musicFolder = BuildMusicFolderPanel(canvas);
  // A function and not a stored path, so the settings file is read again on each call and a
  // changed folder is picked up.
  musicFolder->root = [] { return DesktopMusicFolder(SettingsFile::LoadFromDataDir()).string(); };
  list->musicFolderPanel = musicFolder;
  GameObject* chooser = BuildStorageChooser(canvas, [browser] { browser->Show(); }, musicFolder)->gameObject();
  // The import flow asks for a file browser but gets the storage chooser, and the player goes on
  // from there. The filter is not used at this step.
  list->importFlow.openFileBrowser = [chooser](const FileBrowserFilter&) { chooser->SetActive(true); };
  // Without a download manager the network counts as reachable. The quest and daily-reward popups
  // are given this same test further down.
  list->importFlow.isNetworkReachable = [] {
    SongDownloadManager* downloads = SongDownloadManager::GetInstance();
    return !downloads || downloads->IsNetworkReachable();
  };
  auto* spinner = manager->AddComponent<LoadingSpinner>();
  // The component sits on the manager and not on the overlay, which is inactive at first; on a
  // hidden object it could not update itself.
  spinner->goSpinner = BuildSpinner(canvas, spinner);

  auto* settings = ui_prefabs::Settings(canvas, Localization::GetInstance().Languages());
  settings->gameObject()->SetActive(false);  // popups open on their button
  settings->applyMusicVolume = [&session](float level) { session.audio().mixer().SetMusicLevel(level); };
  settings->openCalibration = [&session] {
    // Remembered in the session, because this scene is gone when calibration ends. The next home
    // build reads the flag, clears it and opens the settings again.
    session.homeOpensSettings = true;
    SceneManager::LoadScene(CALIBRATE_SCENE);
  };
  FindOpponentUI* versus = BuildVersusPopup(canvas);
  ChampionLeagueUI* league = BuildLeaguePanel(canvas);
  RecordsUI* records = BuildRecordsPanel(canvas);
  // Called once the three match popups, the title panel, the song picker and the bar exist, since
  // it takes pointers to them.
  WireMatches(session, startPlay, titlePanel, list->songSelector, info, versus, league, records);
  // The information bar's shop, avatar and free-gold popups, and the name
  // entry the avatar screen opens over itself (before the alert, so an alert
  // stays on top of them).
  PanelCore* shop = BuildShopScreen(canvas);
  PanelCore* avatars = BuildAvatarScreen(canvas);
  PanelCore* freeGold = BuildGemShopScreen(canvas);
  InsertNameUI* nameEntry = ui_prefabs::InsertName(canvas);
  nameEntry->gameObject()->SetActive(false);
  // The manager's list takes panels, so the panel component on the same object is fetched as well.
  auto* nameEntryPanel = nameEntry->gameObject()->GetComponent<InsertNameUIPanel>();
  // The home bar's reward popups.
  auto* quests = BuildQuestPopup(canvas, list->importFlow.isNetworkReachable);
  auto* dailyReward = BuildLoginRewardPopup(canvas, list->importFlow.isNetworkReachable);
  // The spin's draws follow the session's seed, so a seeded run spins the same.
  auto* spin = BuildSpinPopup(canvas, std::make_shared<SeededRandom>(session.seed() + 7));
  // Built after the screens and popups above, so an alert shown from one of them lies over it.
  ui_prefabs::Alert(canvas);
  RateUsUiPanel2* rate = ui_prefabs::RateUs(canvas);
  {
    // Read once for both values; a key missing from the file falls back to its default.
    const SettingsFile deployment = SettingsFile::LoadFromDataDir();
    rate->storePagePrefix = deployment.GetString(SettingsKey::STORE_PAGE_PREFIX, SettingsDefault::STORE_PAGE_PREFIX);
    rate->applicationId = deployment.GetString(SettingsKey::APP_ID, SettingsDefault::APP_ID);
  }

  // The first-start tutorial: its dialogue, then the teaching play of the
  // first song; settings can start it again.
  ui_prefabs::Converse(canvas);
  auto* guide = manager->AddComponent<TutorialGuide>();
  guide->onFinished = [startPlay, main] {
    // Stored and saved before the name is asked and the play begins, so closing the game in
    // between does not lose it.
    PlayerPrefs::SetInt(PrefsKey::TUTORIAL_SEEN, 1);
    PlayerPrefs::Save();
    // The first start asks the player's name between the dialogue and the play.
    main->AskFirstNameThen([startPlay] {
      DataManager* data = DataManager::GetInstance();
      // Without a DataManager the list is empty. The first start is still marked as finished then,
      // and only the teaching play is left out.
      const std::vector<SongItemInfo*> songs = data ? data->GetListSong() : std::vector<SongItemInfo*>{};
      MainUI::FinishFirstStart();
      if (!songs.empty()) startPlay(PlayRequest::Teaching(songs.front()->id));
    });
  };
  // Set after the guide exists; the title calls it to start the dialogue.
  main->beginTutorial = [guide] { guide->Begin(); };

  auto* ui = manager->AddComponent<ManagerUI>();
  // The panels join in groups: the main screens, the rating panel, the shop and reward popups,
  // then the match screens. A panel left out of this list could not be found when PushPopupPanel
  // is given its name.
  ui->Panels = {main, mapPanel, settings};
  ui->Panels.push_back(rate);
  ui->Panels.insert(ui->Panels.end(), {shop, avatars, freeGold, nameEntryPanel, quests, dailyReward, spin});
  ui->Panels.push_back(versus);
  ui->Panels.push_back(league);
  ui->Panels.push_back(records);
  // The title is the screen shown first, matching the song map being hidden above.
  ui->currPanel = main;
  // Cleared as soon as it is read, so the settings open once after calibration and not on later
  // visits. The push waits for the first Update, because the panels' own start comes before it and
  // would otherwise change the screen afterwards.
  if (session.homeOpensSettings) {
    session.homeOpensSettings = false;
    // After the title's own start (the song map), so the popup is on top.
    manager->AddComponent<RunOnFirstFrame>([] {
      if (ManagerUI* panels = ManagerUI::GetInstance()) panels->PushPopupPanel("SettingUIPnl");
    });
  }
}

}  // namespace vt
