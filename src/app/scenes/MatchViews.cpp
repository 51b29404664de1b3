/*
 * Builds three popups for a canvas, each a full-size root with a dimmed backdrop and a framed box,
 * and returns the component that runs it. The builders create the widgets, store them in that
 * component's fields and bind the buttons to its methods; texts left blank are for the component
 * to fill. The callbacks hold the component by bare pointer, which works because it sits on the
 * root above its buttons. Each popup is returned hidden.
 */
#include "app/scenes/MatchViews.h"

#include <string>

#include "app/scenes/HomeWidgets.h"
#include "platform/engine/GameObject.h"
#include "ui/ChampionLeagueUI.h"
#include "ui/FindOpponentUI.h"
#include "ui/RecordsUI.h"
#include "ui/RectTransform.h"
#include "ui/UiButton.h"
#include "ui/UiStyle.h"
#include "ui/UiWidgets.h"

namespace vt {
namespace {

using namespace home_widgets;
namespace st = ui_style;

// Anchors are fractions of the parent with y running downwards from 0 at the top, so items
// anchored at the bottom need a negative y to move into the box.
constexpr Vec2 kTop{0.5f, 0}, kCenter{0.5f, 0.5f}, kBottom{0.5f, 1};

UiText* Text(GameObject* parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size, const std::string& text,
             float fontSize, Color color, bool bold = false) {
  return Label(Rt(name, parent, anchor, pos, size)->gameObject(), text, fontSize, color, TextAlign::Center, bold);
}

// A dimmed full-screen popup with a box in the middle and a close button.
GameObject* PopupBox(GameObject* root, Vec2 size, std::function<void()> close) {
  // The backdrop takes touches itself, so a tap beside the box doesn't reach the home screen
  // behind.
  Panel(root, st::kDim, 0)->raycastTarget = true;
  GameObject* box = Rt("Box", root, kCenter, {0, 20}, size)->gameObject();
  Panel(box, st::kPanel, 28, 16, st::kCyan)->outline = 2;
  PillButton("Close", box, {1, 0}, {-36, 36}, {48, 48}, "\xE2\x9C\x95", st::kPanelLight, st::kPink, std::move(close), 24);
  return box;
}

// Two stacked circles, the inner one 8 smaller: a size of 150 leaves a picture of 142 and a ring 4
// wide all round. The inner image is returned, so changing the picture leaves the ring alone.
UiImage* Avatar(GameObject* parent, const char* name, Vec2 pos, float size, Color ring) {
  GameObject* holder = Rt(name, parent, kTop, pos, {size, size})->gameObject();
  UiImage* back = Panel(holder, ring, 0, 8, ring);
  back->shape = ImageShape::Circle;
  UiImage* picture = Sprite(Rt("Picture", holder, kCenter, {0, 0}, {size - 8, size - 8})->gameObject(), "");
  picture->shape = ImageShape::Circle;
  return picture;
}

}  // namespace

// The box holds two pages, stake and search, with the title outside both so that it stays when
// they swap. The popup starts on the stake page.
FindOpponentUI* BuildVersusPopup(GameObject* canvas) {
  GameObject* root = Fill("PvpUIPnl", canvas)->gameObject();
  auto* ui = root->AddComponent<FindOpponentUI>();
  GameObject* box = PopupBox(root, {860, 520}, [ui] { ui->Close(); });
  ui->txtTitle = Text(box, "Title", kTop, {0, 48}, {560, 44}, "VERSUS", 34, st::kPink, true);

  ui->goStake = Fill("Stake", box)->gameObject();
  ui->txtInfo = Text(ui->goStake, "Info", kTop, {0, 120}, {760, 60}, "", 22, st::kText);
  Text(ui->goStake, "StakeLabel", kTop, {0, 190}, {400, 30}, "STAKE", 20, st::kCyan, true);
  for (int i = 0; i < 4; ++i) {
    // Gives -255, -85, 85 and 255, a row centred on the box; buttons 150 wide at steps of 170
    // leave gaps of 20.
    const float x = -255.0f + 170 * i;
    // The index both picks the label from kStakes and goes to SelectStake, so the label and the
    // chosen stake can't drift apart. The loop count must not exceed the length of kStakes.
    UiButton* b = PillButton(("Stake" + std::to_string(i)).c_str(), ui->goStake, kTop, {x, 250}, {150, 64},
                             std::to_string(FindOpponentUI::kStakes[i]), st::kPanelLight, st::kGold,
                             [ui, i] { ui->SelectStake(i); }, 28);
    ui->stakeButtons.push_back(b);
    // The button's own background image, kept at the same index as the button so a selection can
    // recolour it.
    ui->stakeBoxes.push_back(b->gameObject()->GetComponent<UiImage>());
  }
  ui->btnFind = PillButton("Find", ui->goStake, kBottom, {0, -70}, {340, 72}, "FIND OPPONENT", st::kPink, st::kPink,
                           [ui] { ui->OnClickFind(); }, 28);

  ui->goSearch = Fill("Search", box)->gameObject();
  ui->iconPlayer = Avatar(ui->goSearch, "PlayerIcon", {-230, 130}, 150, st::kCyan);
  ui->txtPName = Text(ui->goSearch, "PlayerName", kTop, {-230, 300}, {300, 40}, "", 26, st::kText, true);
  ui->iconOpponent = Avatar(ui->goSearch, "OpponentIcon", {230, 130}, 150, st::kPink);
  ui->txtOName = Text(ui->goSearch, "OpponentName", kTop, {230, 300}, {300, 40}, "", 26, st::kText, true);
  Text(ui->goSearch, "Vs", kTop, {0, 180}, {120, 60}, "VS", 48, st::kGold, true);
  Text(ui->goSearch, "Searching", kTop, {0, 370}, {500, 30}, "SEARCHING FOR AN OPPONENT", 20, st::kTextMuted, true);
  ui->txtTimer = Text(ui->goSearch, "Timer", kTop, {0, 420}, {200, 60}, "0", 44, st::kCyan, true);
  // Hidden after its widgets are made; only the stake page is left active inside the box.
  ui->goSearch->SetActive(false);
  root->SetActive(false);
  return ui;
}

// Three layers share the box: the stake page, the bracket and the pairing screen. Only the stake
// page starts active.
ChampionLeagueUI* BuildLeaguePanel(GameObject* canvas) {
  GameObject* root = Fill("ChampionsLeagueUIPnl2", canvas)->gameObject();
  auto* ui = root->AddComponent<ChampionLeagueUI>();
  GameObject* box = PopupBox(root, {940, 560}, [ui] { ui->Close(); });
  ui->txtTitle = Text(box, "Title", kTop, {0, 44}, {560, 44}, "CHAMPIONS LEAGUE", 32, st::kGold, true);
  // Well clear of the enter and next-match buttons below it.
  ui->txtInfo = Text(box, "Info", kBottom, {0, -140}, {860, 32}, "", 22, st::kText);

  ui->goStake = Fill("Stake", box)->gameObject();
  Text(ui->goStake, "StakeLabel", kTop, {0, 170}, {400, 30}, "STAKE", 20, st::kCyan, true);
  // Centred like the versus stakes, at -180, 0 and 180, again with gaps of 20.
  for (int i = 0; i < 3; ++i) {
    UiButton* b = PillButton(("Stake" + std::to_string(i)).c_str(), ui->goStake, kTop, {-180.0f + 180 * i, 240},
                             {160, 64}, std::to_string(ChampionLeagueUI::kStakes[i]), st::kPanelLight, st::kGold,
                             [ui, i] { ui->SelectStake(i); }, 28);
    ui->stakeButtons.push_back(b);
    ui->stakeBoxes.push_back(b->gameObject()->GetComponent<UiImage>());
  }
  ui->btnEnter = PillButton("Enter", ui->goStake, kBottom, {0, -40}, {320, 64}, "ENTER LEAGUE", st::kGold, st::kGold,
                            [ui] { ui->OnClickEnter(); }, 26);

  // The bracket: slots 0-3 down the left, 4-7 down the right; each slot's
  // first-round line leads inwards, the pairs meet on the second-round
  // lines and the halves on the final lines by the trophy in the middle.
  ui->goBracket = Fill("Bracket", box)->gameObject();
  // Indices 0-7 are the first-round lines, one per slot, 8-11 the second round and 12-13 the
  // finals: 8 + 4 + 2.
  std::vector<GameObject*> lines(14);
  // Draws each line twice in the same place, a dark track and a lit line over it. Only the lit one
  // is kept in the list, so switching it off leaves the track showing.
  auto line = [&](int index, Vec2 pos, Vec2 size) {
    GameObject* dark = Rt(("Track" + std::to_string(index)).c_str(), ui->goBracket, kTop, pos, size)->gameObject();
    Panel(dark, st::kTrack, 2);
    GameObject* lit = Rt(("Line" + std::to_string(index)).c_str(), ui->goBracket, kTop, pos, size)->gameObject();
    Panel(lit, st::kCyan, 2, 6, st::kCyan);
    lines[index] = lit;
  };
  for (int s = 0; s < 8; ++s) {
    const float side = s < 4 ? -1.0f : 1.0f;
    const float y = 120.0f + 72 * (s % 4);
    line(s, {side * 225, y}, {50, 6});  // from the slot's inner edge
  }
  for (int p = 0; p < 4; ++p) {
    const float side = p < 2 ? -1.0f : 1.0f;
    // Each line sits midway between its pair. For p = 3 the index is 11 and y is 300, between
    // slots 6 and 7 at 264 and 336. Across, it runs from 200 to 150, carrying on from the first
    // round.
    line(8 + p, {side * 175, 156.0f + 144 * (p % 2)}, {50, 6});
  }
  // The finals sit at 228, midway between 156 and 300, and run from 150 to 60 on each side,
  // leaving the middle free for the trophy.
  line(12, {-105, 228}, {90, 6});
  line(13, {105, 228}, {90, 6});
  Text(ui->goBracket, "Trophy", kTop, {0, 200}, {80, 60}, "\xE2\x99\x9B", 52, st::kGold);
  // Uses the same side and y formula as the first-round lines above; change both together or the
  // lines miss their slots.
  for (int s = 0; s < 8; ++s) {
    const float side = s < 4 ? -1.0f : 1.0f;
    const float y = 120.0f + 72 * (s % 4);
    GameObject* slot = Rt(("Slot" + std::to_string(s)).c_str(), ui->goBracket, kTop, {side * 345, y}, {190, 60})->gameObject();
    Panel(slot, st::kPanelLight, 14, 4, st::kCyan);
    auto* view = slot->AddComponent<ChampionUI2>();
    UiImage* icon = Sprite(Rt("Icon", slot, {0, 0.5f}, {8, 0}, {48, 48})->gameObject(), "");
    icon->shape = ImageShape::Circle;
    view->imgIcon = icon;
    view->txtName = Label(Rt("Name", slot, {0, 0.5f}, {62, 0}, {122, 40})->gameObject(), "", 16, st::kText);
    // As large as the slot and created after the icon and name, so it dims both when shown.
    GameObject* lose = Rt("Lose", slot, {0.5f, 0.5f}, {0, 0}, {190, 60})->gameObject();
    Panel(lose, Color{10, 4, 20, 170}, 14);
    Label(Rt("Out", lose, {1, 0.5f}, {-10, 0}, {60, 30})->gameObject(), "OUT", 16, st::kPink, TextAlign::Right, true);
    view->goLose = lose;
    // Every slot receives the whole list, not just its own line, so all fourteen entries must be
    // filled before this loop.
    view->AllLine = lines;
    ui->slots.push_back(view);
  }
  ui->btnNext = PillButton("Next", ui->goBracket, kBottom, {0, -40}, {320, 64}, "NEXT MATCH", st::kPink, st::kPink,
                           [ui] { ui->OnClickNextMatch(); }, 26);

  // The pairing screen over the bracket.
  GameObject* pairing = Fill("ChampionShowEnemy", box)->gameObject();
  // Parented to the box and not to the bracket, so it can be shown or hidden whatever the
  // bracket's state.
  Panel(pairing, st::kPanel, 28);
  auto* show = pairing->AddComponent<ChampionShowEnemy>();
  show->imgIconP = Avatar(pairing, "PlayerIcon", {-230, 130}, 160, st::kCyan);
  show->txtNameP = Text(pairing, "PlayerName", kTop, {-230, 310}, {320, 40}, "", 26, st::kText, true);
  show->imgIconO = Avatar(pairing, "OpponentIcon", {230, 130}, 160, st::kPink);
  show->txtNameO = Text(pairing, "OpponentName", kTop, {230, 310}, {320, 40}, "", 26, st::kText, true);
  Text(pairing, "Vs", kTop, {0, 190}, {120, 60}, "VS", 52, st::kGold, true);
  Text(pairing, "GetReady", kTop, {0, 400}, {500, 36}, "GET READY", 26, st::kCyan, true);
  pairing->SetActive(false);
  ui->showEnemy = show;
  ui->goBracket->SetActive(false);
  root->SetActive(false);
  return ui;
}

// Works with a fixed set of rows, eight songs and three own songs, which the component fills; more
// records than rows have no place to appear.
RecordsUI* BuildRecordsPanel(GameObject* canvas) {
  GameObject* root = Fill("RecordsPanel", canvas)->gameObject();
  auto* ui = root->AddComponent<RecordsUI>();
  GameObject* box = PopupBox(root, {940, 580}, [ui] { ui->Close(); });
  Text(box, "Title", kTop, {0, 44}, {560, 44}, "YOUR RECORDS", 32, st::kGold, true);
  ui->txtSummary = Text(box, "Summary", kTop, {0, 96}, {880, 30}, "", 20, st::kCyan, true);
  ui->goSongsHeading = Text(box, "SongsLabel", kTop, {0, 136}, {600, 26}, "SONGS", 18, st::kTextMuted, true)->gameObject();
  // Rows step by 34 from 168, so the eighth stands at 406, just above the own-songs heading at
  // 448. Another row would run into it.
  for (int i = 0; i < 8; ++i)
    ui->songRows.push_back(Text(box, ("Song" + std::to_string(i)).c_str(), kTop, {0, 168.0f + 34 * i}, {880, 30}, "",
                                20, st::kText));
  ui->goOwnHeading = Text(box, "OwnLabel", kTop, {0, 448}, {600, 26}, "YOUR OWN SONGS", 18, st::kTextMuted, true)->gameObject();
  for (int i = 0; i < 3; ++i)
    ui->ownRows.push_back(Text(box, ("Own" + std::to_string(i)).c_str(), kTop, {0, 480.0f + 32 * i}, {880, 30}, "",
                               20, st::kText));
  // Lies across the middle of the song rows, so it reads well only while those are blank.
  ui->txtEmpty = Text(box, "Empty", kTop, {0, 260}, {800, 30}, "Play a song to set your first record.", 22,
                      st::kTextMuted);
  root->SetActive(false);
  return ui;
}

}  // namespace vt
