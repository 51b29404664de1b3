// The widgets: rich-text tags and line breaking, anchored layout as the
// window changes, buttons acting on press or release, the recycling list,
// scroll views, text fields editing UTF-8 by character, focus keys, drawing.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/GameExtend.h"
#include "platform/audio/SoundToolkit.h"
#include "platform/render/HeadlessRenderer.h"
#include "services/SoundManager.h"
#include "ui/RichText.h"
#include "ui/UiBuild.h"
#include "ui/UiButton.h"
#include "ui/UiListView.h"
#include "ui/UiPrefabs.h"
#include "ui/UiRoot.h"
#include "ui/UiScrollView.h"
#include "ui/UiSlider.h"
#include "ui/UiTextInput.h"
#include "ui/UiWidgets.h"
#include "ui/Utf8.h"
#include "UiWorld.h"

namespace vt {
namespace {

const Color kBase{1, 2, 3, 255};
const Color kRed{255, 0, 0, 255};
const Color kGreen{0, 255, 0, 255};
const Color kWhite{255, 255, 255, 255};

struct WantRun {
  std::string text;
  Color color;
  bool bold = false;
};

TEST(RichTextTest, ParsesColourTags) {
  struct Case {
    const char* text;
    std::vector<WantRun> runs;
  };
  const Case cases[] = {
      {"<color=white>Out of turn !</color>", {{"Out of turn !", kWhite}}},
      {"a<color=#ff0000>b</color>c", {{"a", kBase}, {"b", kRed}, {"c", kBase}}},
      {"<color=red>a<color=#00FF00>b</color>c</color>", {{"a", kRed}, {"b", kGreen}, {"c", kRed}}},
      {"<color=#f00>x</color>", {{"x", kRed}}},
      {"<color=#ff000080>x</color>", {{"x", Color{255, 0, 0, 128}}}},
      {"<color=\"red\">x</color>", {{"x", kRed}}},
      {"<color=red>never closed", {{"never closed", kRed}}},
      {"<size=30>big", {{"<size=30>big", kBase}}},
      {"<color=nope>x</color>", {{"<color=nope>x</color>", kBase}}},
      {"</color>stray", {{"</color>stray", kBase}}},
      {"1 < 2 > 0", {{"1 < 2 > 0", kBase}}},
      {"<b>Got</b> it", {{"Got", kBase, true}, {" it", kBase}}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto runs = ParseRichText(c.text, kBase);
    ASSERT_EQ(runs.size(), c.runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].text, c.runs[i].text);
      EXPECT_TRUE(runs[i].color == c.runs[i].color) << i;
      EXPECT_EQ(runs[i].bold, c.runs[i].bold) << i;
    }
  }
  EXPECT_EQ(StripRichText("<color=white>Please Insert Your Name!</color>"), "Please Insert Your Name!");
}

TEST(RichTextTest, BreaksLinesAtBlanksAndInsideLongWords) {
  // Every character 10 wide.
  MeasureFn measure = [](std::string_view t, bool) { return 10.0f * utf8::CodePointCount(t); };
  struct Case {
    const char* text;
    float width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"aaa bbb ccc", 75, {"aaa bbb", "ccc"}},
      {"aaa bbb ccc", 0, {"aaa bbb ccc"}},
      {"abcdefghij", 45, {"abcd", "efgh", "ij"}},
      {"ab\ncd", 100, {"ab", "cd"}},
      {"音楽音楽音楽", 25, {"音楽", "音楽", "音楽"}},
      // Chinese and Japanese fill a line to its end, breaking between characters...
      {"ab 曲を集める", 60, {"ab 曲を集", "める"}},
      {"这是一个很长的句子", 45, {"这是一个", "很长的句", "子"}},
      // ...but never before a closing mark or after an opening one.
      {"曲を集める。", 55, {"曲を集め", "る。"}},
      {"曲「集める」", 25, {"曲", "「集", "め", "る」"}},
      {"收集 3 首歌", 60, {"收集 3 首", "歌"}},
      {"곡 3개 모으기", 60, {"곡 3개", "모으기"}},  // Korean breaks at blanks
      {"<color=red>red</color> and more", 70, {"red and", "more"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto lines = LayoutRichText(ParseRichText(c.text, kBase), c.width, measure);
    std::vector<std::string> got;
    for (const RichLine& l : lines) {
      std::string s;
      for (const RichPiece& p : l.pieces) s += p.text;
      got.push_back(s);
      if (c.width > 0) {
        EXPECT_LE(l.width, c.width);
      }
    }
    EXPECT_EQ(got, c.lines);
  }
  // Colours survive the break: "red" red, " and" in the base colour.
  const auto lines = LayoutRichText(ParseRichText("<color=red>red</color> and more", kBase), 70, measure);
  ASSERT_EQ(lines[0].pieces.size(), 2u);
  EXPECT_TRUE(lines[0].pieces[0].color == kRed);
  EXPECT_FLOAT_EQ(lines[0].pieces[1].x, 30);
}

TEST(RichTextTest, EachLineOfAnArabicParagraphReadsRightToLeft) {
  MeasureFn measure = [](std::string_view t, bool) { return 10.0f * utf8::CodePointCount(t); };
  // Broken in reading order first: the second line starts with the song's
  // Latin name, and still reads right to left, the name at its right end.
  const std::string text = "الأغنية Neo جاهزة";
  const auto lines = LayoutRichText(ParseRichText(text, kBase), 100, measure);
  ASSERT_EQ(lines.size(), 2u);
  struct Want {
    std::string text;
    TextDirection direction;
    float x;
  };
  const std::vector<std::vector<Want>> want = {
      {{"الأغنية", TextDirection::RightToLeft, 0}},
      {{" جاهزة", TextDirection::RightToLeft, 0}, {"Neo", TextDirection::LeftToRight, 60}},
  };
  for (std::size_t l = 0; l < lines.size(); ++l) {
    SCOPED_TRACE(l);
    EXPECT_TRUE(lines[l].rightToLeft);
    ASSERT_EQ(lines[l].pieces.size(), want[l].size());
    for (std::size_t k = 0; k < want[l].size(); ++k) {
      EXPECT_EQ(lines[l].pieces[k].text, want[l][k].text);
      EXPECT_EQ(lines[l].pieces[k].direction, want[l][k].direction);
      EXPECT_FLOAT_EQ(lines[l].pieces[k].x, want[l][k].x);
    }
  }
  // A line is ordered within its paragraph: the comma that ends it between two
  // Latin words reads with them, not with the Arabic around.
  const auto list = LayoutRichText(ParseRichText("ملف (mp3, wav, ogg) جاهز", kBase), 150, measure);
  ASSERT_EQ(list.size(), 2u);
  ASSERT_EQ(list[0].pieces.size(), 2u);
  EXPECT_EQ(list[0].pieces[0].text, "mp3, wav,");
  EXPECT_EQ(list[0].pieces[1].text, "ملف (");
  EXPECT_FLOAT_EQ(list[0].pieces[1].x, 90);
  // A coloured amount inside an Arabic sentence stands where the sentence puts it.
  const auto gold = LayoutRichText(ParseRichText("لديك <color=red>1,500</color> ذهب", kBase), 0, measure);
  ASSERT_EQ(gold.size(), 1u);
  std::vector<std::string> shown;
  for (const RichPiece& p : gold[0].pieces) shown.push_back(p.text);
  EXPECT_EQ(shown, (std::vector<std::string>{" ذهب", "1,500", "لديك "}));
  EXPECT_TRUE(gold[0].pieces[1].color == kRed);
  // A left-to-right paragraph keeps its pieces as they were.
  const auto latin = LayoutRichText(ParseRichText("<color=red>red</color> and more", kBase), 0, measure);
  EXPECT_FALSE(latin[0].rightToLeft);
  EXPECT_EQ(latin[0].pieces.size(), 2u);
}

TEST(Utf8Test, StepsByCharacter) {
  const std::string s = "a\xC3\xA9\xED\x95\x9C\xF0\x9F\x8E\xB5\xFFz";  // a é 한 🎵 <bad byte> z
  std::vector<std::size_t> stops;
  for (std::size_t i = 0; i < s.size(); i = utf8::Next(s, i)) stops.push_back(i);
  EXPECT_EQ(stops, (std::vector<std::size_t>{0, 1, 3, 6, 10, 11}));
  std::vector<std::size_t> back;
  for (std::size_t i = s.size(); i > 0;) back.push_back(i = utf8::Prev(s, i));
  EXPECT_EQ(back, (std::vector<std::size_t>{11, 10, 6, 3, 1, 0}));
  EXPECT_EQ(utf8::CodePointCount(s), 6u);
  EXPECT_EQ(utf8::CodePointCount("\xE9\x95"), 2u) << "a cut sequence counts byte by byte";
}

class WidgetTest : public testing::UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    Build([&] { canvas = ui_prefabs::Canvas("Canvas"); });
  }
  GameObject* C() { return canvas->gameObject(); }
  UiButton* MakeButton(const char* name, GameObject* parent, Vec2 pos, Vec2 size = {200, 80}) {
    UiButton* b = ui_build::Button(name, parent, name, Color{40, 230, 255, 255}, {0, 0}, pos, size);
    ui_build::RectOf(b->gameObject())->pivot = {0, 0};
    return b;
  }
  UiRoot* canvas = nullptr;
};

TEST_F(WidgetTest, AnchorsFollowTheWindow) {
  RectTransform *centred = nullptr, *corner = nullptr, *stretched = nullptr, *bottomRight = nullptr,
                *child = nullptr;
  Build([&] {
    centred = ui_build::Node("Centred", C());
    centred->Place({0.5f, 0.5f}, {0, 0}, {200, 100});
    corner = ui_build::Node("Corner", C());
    corner->Place({0, 0}, {20, 20}, {100, 50});
    stretched = ui_build::Node("Stretched", C());
    stretched->Stretch(10, 10, 10, 10);
    bottomRight = ui_build::Node("BottomRight", C());
    bottomRight->Place({1, 1}, {-20, -20}, {100, 50});
    // Half-size box, with a child stretched over its right half.
    centred->transform().SetLocalScale({0.5f, 0.5f, 1});
    child = ui_build::Node("Child", centred->gameObject());
    child->anchorMin = {0.5f, 0};
  });
  struct Case {
    int w, h;
    Rect centred, corner, stretched, bottomRight, child;
  };
  const Case cases[] = {
      {1280, 720, {590, 335, 100, 50}, {20, 20, 100, 50}, {10, 10, 1260, 700}, {1160, 650, 100, 50},
       {640, 335, 50, 50}},
      {1920, 1080, {885, 502.5f, 150, 75}, {30, 30, 150, 75}, {15, 15, 1890, 1050}, {1740, 975, 150, 75},
       {960, 502.5f, 75, 75}},
      // A phone held sideways: the height decides the scale, the width only the room.
      {2400, 1080, {1125, 502.5f, 150, 75}, {30, 30, 150, 75}, {15, 15, 2370, 1050}, {2220, 975, 150, 75},
       {1200, 502.5f, 75, 75}},
  };
  auto expectRect = [](const RectTransform* rt, Rect want) {
    SCOPED_TRACE(rt->gameObject()->name);
    EXPECT_NEAR(rt->rect.x, want.x, 0.01);
    EXPECT_NEAR(rt->rect.y, want.y, 0.01);
    EXPECT_NEAR(rt->rect.w, want.w, 0.01);
    EXPECT_NEAR(rt->rect.h, want.h, 0.01);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h);
    Resize(c.w, c.h);
    expectRect(centred, c.centred);
    expectRect(corner, c.corner);
    expectRect(stretched, c.stretched);
    expectRect(bottomRight, c.bottomRight);
    expectRect(child, c.child);
  }
}

TEST_F(WidgetTest, AMirroredCanvasStandsEveryRectAtTheOtherSide) {
  RectTransform *corner = nullptr, *child = nullptr;
  UiText* label = nullptr;
  Build([&] {
    corner = ui_build::Node("Corner", C());
    corner->Place({0, 0}, {20, 20}, {100, 50});
    child = ui_build::Node("Child", corner->gameObject());
    child->Place({0, 0}, {10, 0}, {30, 20});
    label = ui_build::Node("Label", C())->gameObject()->AddComponent<UiText>("abc");
    label->gameObject()->GetComponent<RectTransform>()->Place({0, 0}, {0, 100}, {400, 40});
    label->align = TextAlign::Left;
  });
  canvas->mirrored = true;
  canvas->Layout({1280, 720});
  EXPECT_FLOAT_EQ(corner->rect.x, 1280 - 20 - 100);
  EXPECT_FLOAT_EQ(corner->rect.y, 20);
  EXPECT_FLOAT_EQ(child->rect.x, 1280 - 20 - 10 - 30) << "a child mirrors inside its mirrored parent";
  // A text aligned to the left starts at the right, where the line is read from.
  HeadlessRenderer r(1280, 720);
  canvas->Draw(r);
  const auto texts = r.CallsOf(DrawKind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_NEAR(texts[0].rect.x + texts[0].rect.w, 1280, 0.5);
  canvas->mirrored = false;
  canvas->Layout({1280, 720});
  EXPECT_FLOAT_EQ(corner->rect.x, 20);
}

TEST_F(WidgetTest, ButtonsClickOnReleaseOrOnPress) {
  struct Case {
    const char* what;
    UiButton::ClickOn clickOn;
    bool interactable;
    bool moveOut;
    int clicksAfterDown, clicksAfterUp;
  };
  const Case cases[] = {
      {"release: nothing on the press, a click on the release", UiButton::ClickOn::Release, true, false, 0, 1},
      {"release: leaving the button before lifting cancels", UiButton::ClickOn::Release, true, true, 0, 0},
      {"press: the click comes at once, and only once", UiButton::ClickOn::Press, true, false, 1, 1},
      {"press: leaving afterwards does not take it back", UiButton::ClickOn::Press, true, true, 1, 1},
      {"a disabled button never clicks", UiButton::ClickOn::Release, false, false, 0, 0},
      {"a disabled press button never clicks", UiButton::ClickOn::Press, false, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UiButton* b = nullptr;
    Build([&] { b = MakeButton("B", C(), {100, 100}); });
    b->clickOn = c.clickOn;
    b->interactable = c.interactable;
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });
    Down({150, 130});
    EXPECT_EQ(clicks, c.clicksAfterDown);
    if (c.interactable) {
      EXPECT_EQ(b->state(), UiButton::State::Pressed);
    }
    if (c.moveOut) {
      Move({700, 500});
      EXPECT_NE(b->state(), UiButton::State::Pressed);
    }
    Up(c.moveOut ? Vec2{700, 500} : Vec2{150, 130});
    EXPECT_EQ(clicks, c.clicksAfterUp);
    EXPECT_EQ(b->state(), c.interactable ? UiButton::State::Normal : UiButton::State::Disabled);
    GameObject::DestroyImmediate(b->gameObject());
  }
}

TEST_F(WidgetTest, ButtonLooksTintItsImage) {
  UiButton* b = nullptr;
  Build([&] { b = MakeButton("B", C(), {100, 100}); });
  EXPECT_TRUE(b->targetGraphic->tint == b->normalColor);
  Down({150, 130});
  EXPECT_TRUE(b->targetGraphic->tint == b->pressedColor);
  Up({150, 130});
  b->interactable = false;
  Tick();
  EXPECT_TRUE(b->targetGraphic->tint == b->disabledColor);
}

TEST_F(WidgetTest, TheTopmostObjectTakesThePress) {
  UiButton *below = nullptr, *above = nullptr;
  Build([&] {
    below = MakeButton("Below", C(), {100, 100});
    above = MakeButton("Above", C(), {150, 100});  // later sibling, drawn over
  });
  int b = 0, a = 0;
  below->onClick.AddListener([&] { ++b; });
  above->onClick.AddListener([&] { ++a; });
  Tap({200, 120});  // where both overlap
  Tap({120, 120});  // only below
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  // A higher canvas over the same spot takes the press first.
  Build([&] {
    UiRoot* top = ui_prefabs::Canvas("Top", 5);
    ui_build::Node("Blocker", top->gameObject())->gameObject()->AddComponent<UiImage>()->raycastTarget = true;
  });
  Tap({120, 120});
  EXPECT_EQ(b, 1);
}

TEST_F(WidgetTest, ClicksPlayTheClickSound) {
  SoundToolkit toolkit(nullptr);
  toolkit.AddItem({SoundManager::kClickSound, nullptr, 80.f, "sfx", 0});
  std::vector<std::string> played;
  toolkit.onPlayed.Subscribe([&](const std::string& n, float) { played.push_back(n); });
  UiButton* b = nullptr;
  Build([&] {
    GameObject::Create("Sound")->AddComponent<SoundManager>(toolkit);
    b = MakeButton("B", C(), {100, 100});
  });
  Tap({150, 130});
  EXPECT_EQ(played, (std::vector<std::string>{"wetClick"}));
  b->clickSound.clear();
  Tap({150, 130});
  EXPECT_EQ(played.size(), 1u);
}

// Rows of a list, counting what the list asks for.
class Rows : public UiListDataSource {
 public:
  int GetNumberOfCells(UiListView&) override { return count; }
  float GetCellViewSize(UiListView&, int) override { return size; }
  GameObject* CreateCellView(UiListView&, GameObject* parent) override {
    GameObject* cell = GameObject::Create("Cell", parent);
    cell->AddComponent<RectTransform>();
    made.insert(cell);
    return cell;
  }
  void FillCellView(UiListView&, GameObject* cell, int index) override { shows[cell] = index; }
  int count = 100;
  float size = 125;
  std::set<GameObject*> made;
  std::map<GameObject*, int> shows;
};

class ListTest : public WidgetTest {
 protected:
  void MakeList(bool vertical, Vec2 viewSize) {
    Build([&] {
      RectTransform* view = ui_build::Node("List", C());
      view->Place({0, 0}, {0, 0}, viewSize);
      view->pivot = {0, 0};
      scroll = view->gameObject()->AddComponent<UiScrollView>();
      scroll->vertical = vertical;
      scroll->horizontal = !vertical;
      scroll->content = ui_build::Node("Content", view->gameObject());
      list = view->gameObject()->AddComponent<UiListView>();
      list->dataSource = &rows;
    });
    list->ReloadData();
  }
  // Every shown cell shows an index in view, in its place.
  void ExpectCellsMatchView() {
    for (int i = list->StartCellViewIndex(); i <= list->EndCellViewIndex(); ++i) {
      GameObject* cell = list->GetCellViewAtDataIndex(i);
      ASSERT_NE(cell, nullptr) << i;
      EXPECT_EQ(rows.shows[cell], i);
      EXPECT_TRUE(cell->activeSelf());
    }
  }
  Rows rows;
  UiScrollView* scroll = nullptr;
  UiListView* list = nullptr;
};

TEST_F(ListTest, OnlyTheCellsInViewExistAndAreReused) {
  MakeList(true, {600, 500});  // four 125-unit rows fit, five when between rows
  EXPECT_EQ(list->StartCellViewIndex(), 0);
  EXPECT_EQ(list->EndCellViewIndex(), 3);
  EXPECT_EQ(rows.made.size(), 4u);
  for (float y = 0; y <= 100 * 125 - 500; y += 37) {
    scroll->SetOffset({0, y});
    Tick();
    ExpectCellsMatchView();
    ASSERT_LE(list->activeCellCount(), 5u) << "at " << y;
  }
  EXPECT_EQ(rows.made.size(), 5u) << "visible + 1 cells serve the whole list";
  EXPECT_EQ(list->createdCellCount(), 5u);
  scroll->SetNormalizedPosition({0, 0});
  Tick();
  EXPECT_EQ(list->EndCellViewIndex(), 99);
  // Cells sit where their rows are, moving with the content.
  GameObject* last = list->GetCellViewAtDataIndex(99);
  const Rect r = last->GetComponent<RectTransform>()->rect;
  EXPECT_NEAR(r.y + r.h, 500, 0.5);
}

TEST_F(ListTest, JumpsAndReloadsWithFewerRows) {
  MakeList(true, {600, 500});
  list->JumpToDataIndex(50);
  Tick();
  EXPECT_EQ(list->StartCellViewIndex(), 50);
  ExpectCellsMatchView();
  rows.count = 3;
  list->ReloadData();
  Tick();
  EXPECT_EQ(scroll->offset().y, 0) << "the offset is held inside the shorter content";
  EXPECT_EQ(list->activeCellCount(), 3u);
  ExpectCellsMatchView();
  EXPECT_LE(rows.made.size(), 5u);
}

TEST_F(ListTest, HorizontalPagesReportTheLastVisibleCell) {
  rows.count = 4;
  rows.size = 600;
  MakeList(false, {1280, 400});
  EXPECT_EQ(list->EndCellViewIndex(), 2);
  GameExtend::ScrollToBottom(*scroll);  // no effect across: vertical position only
  scroll->SetNormalizedPosition({1, 1});
  Tick();
  EXPECT_EQ(list->StartCellViewIndex(), 1);
  EXPECT_EQ(list->EndCellViewIndex(), 3);
  ExpectCellsMatchView();
}

TEST_F(ListTest, DragScrollsGlidesAndStopsAtTheEdge) {
  MakeList(true, {600, 500});
  Down({300, 400});
  Move({300, 380});
  Move({300, 300});
  EXPECT_NEAR(scroll->offset().y, 100, 0.01) << "the content follows the finger past the threshold";
  Move({300, 200});
  Up({300, 200});
  const float released = scroll->offset().y;
  Tick(10);
  EXPECT_GT(scroll->offset().y, released + 10) << "inertia carries it on";
  Tick(600);
  EXPECT_EQ(scroll->velocity().y, 0);
  const float rest = scroll->offset().y;
  Tick(5);
  EXPECT_EQ(scroll->offset().y, rest);
  // Flinging hard towards the start stops at the start.
  scroll->SetOffset({0, 1000});
  Down({300, 100});
  for (float y = 140; y <= 700; y += 80) Move({300, y});
  Up({300, 700});
  Tick(600);
  EXPECT_EQ(scroll->offset().y, 0);
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1);
  GameExtend::ScrollToBottom(*scroll);
  EXPECT_NEAR(scroll->offset().y, 100 * 125 - 500, 0.01);
  GameExtend::ScrollToTop(*scroll);
  EXPECT_EQ(scroll->offset().y, 0);
  Input::InjectWheel({300, 250}, {0, -2});  // two notches towards the player: down the list
  Tick();
  EXPECT_FLOAT_EQ(scroll->offset().y, 2 * scroll->scrollSensitivity);
  EXPECT_FALSE(UiRoot::RouteScroll({900, 650}, {0, 1})) << "nothing under the pointer takes it";
}

TEST_F(ListTest, ADragOverAButtonScrollsInsteadOfClicking) {
  rows.count = 0;
  MakeList(true, {600, 500});
  scroll->content->sizeDelta = {0, 2000};
  UiButton* b = nullptr;
  Build([&] { b = MakeButton("InList", scroll->content->gameObject(), {50, 50}); });
  int clicks = 0;
  b->onClick.AddListener([&] { ++clicks; });
  Down({100, 100});
  Move({100, 80});
  Move({100, 20});
  Up({100, 20});
  EXPECT_EQ(clicks, 0);
  EXPECT_GT(scroll->offset().y, 50);
  scroll->StopMovement();
  scroll->SetOffset({});
  Tick();
  Tap({100, 100});
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, TextFieldEditsByCharacter) {
  struct Step {
    enum { Insert, Backspace, Left, Right } op;
    const char* text;
  };
  struct Case {
    const char* what;
    std::size_t limit;
    std::vector<Step> steps;
    const char* result;
    std::size_t caret;
  };
  const Case cases[] = {
      {"backspace takes one accented letter", 0, {{Step::Insert, "héé"}, {Step::Backspace, ""}}, "hé", 3},
      {"backspace takes a whole Hangul syllable", 0, {{Step::Insert, "한국"}, {Step::Backspace, ""}}, "한", 3},
      {"backspace takes a whole emoji", 0, {{Step::Insert, "a🎵"}, {Step::Backspace, ""}}, "a", 1},
      {"inserting at the caret", 0,
       {{Step::Insert, "ac"}, {Step::Left, ""}, {Step::Insert, "ü"}, {Step::Right, ""}, {Step::Insert, "!"}},
       "aüc!", 5},
      {"the caret walks over whole characters", 0,
       {{Step::Insert, "日本"}, {Step::Left, ""}, {Step::Backspace, ""}}, "本", 0},
      {"backspace at the start does nothing", 0, {{Step::Insert, "x"}, {Step::Left, ""}, {Step::Backspace, ""}},
       "x", 0},
      {"the limit counts characters", 5, {{Step::Insert, "éééééééé"}}, "ééééé", 10},
      {"control characters are dropped", 0, {{Step::Insert, "a\nb\tc\x7f"}}, "abc", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UiTextInput* field = nullptr;
    Build([&] { field = ui_build::Node("Field", C())->gameObject()->AddComponent<UiTextInput>(); });
    field->characterLimit = c.limit;
    for (const Step& s : c.steps) {
      switch (s.op) {
        case Step::Insert: field->InsertText(s.text); break;
        case Step::Backspace: field->Backspace(); break;
        case Step::Left: field->MoveCaretLeft(); break;
        case Step::Right: field->MoveCaretRight(); break;
      }
    }
    EXPECT_EQ(field->text, c.result);
    EXPECT_EQ(field->caret(), c.caret);
    GameObject::DestroyImmediate(field->gameObject());
  }
}

TEST_F(WidgetTest, TypingGoesToTheFocusedFieldAndTabMovesFocus) {
  UiTextInput *first = nullptr, *second = nullptr;
  Build([&] {
    RectTransform* a = ui_build::Node("First", C());
    a->Place({0, 0}, {100, 100}, {300, 60});
    a->pivot = {0, 0};
    first = a->gameObject()->AddComponent<UiTextInput>();
    RectTransform* b = ui_build::Node("Second", C());
    b->Place({0, 0}, {100, 200}, {300, 60});
    b->pivot = {0, 0};
    second = b->gameObject()->AddComponent<UiTextInput>();
  });
  Input::InjectText("lost");
  Tick();
  EXPECT_EQ(first->text, "");
  Tap({150, 130});
  EXPECT_TRUE(first->focused);
  Input::InjectText("Nguyễn");
  Tick();
  Key(Key::Backspace);
  EXPECT_EQ(first->text, "Nguyễ");
  // Held down, Backspace repeats after a short delay.
  Input::InjectKeyDown(Key::Backspace);
  Tick(20);  // a third of a second: the press only
  EXPECT_EQ(first->text, "Nguy");
  Tick(12);  // past the delay: one more every few frames
  EXPECT_EQ(first->text, "Ng");
  Input::InjectKeyUp(Key::Backspace);
  Tick(30);
  EXPECT_EQ(first->text, "Ng");
  first->SetText("Nguyễ");
  Key(Key::Tab);
  EXPECT_TRUE(second->focused);
  EXPECT_FALSE(first->focused);
  Input::InjectText("김");
  Tick();
  Key(Key::Tab);
  EXPECT_TRUE(first->focused);
  EXPECT_EQ(second->text, "김");
  Tap({900, 600});  // on nothing
  EXPECT_FALSE(first->focused);
}

// Focuses a field late in a frame, after the canvas routed its keys, as a
// popup that opens from another component's frame does.
class FocusLate : public Component {
 public:
  UiTextInput* field = nullptr;
  void LateUpdate() override {
    if (!field) return;
    gameObject()->GetComponentInParent<UiRoot>()->SetFocus(field);
    field = nullptr;
  }
};

// The field is drawn focused in the frame it gets the focus: that frame asks
// for the platform's text input, so the letters typed at once are not lost.
TEST_F(WidgetTest, AFieldFocusedLateInAFrameAsksForTextInputThatFrame) {
  UiTextInput* field = nullptr;
  FocusLate* opener = nullptr;
  Build([&] {
    field = ui_build::Node("Field", C())->gameObject()->AddComponent<UiTextInput>();
    opener = ui_build::Node("Opener", C())->gameObject()->AddComponent<FocusLate>();
  });
  EXPECT_FALSE(Input::textInputWanted());
  opener->field = field;
  Tick();
  ASSERT_TRUE(field->focused);
  EXPECT_TRUE(Input::textInputWanted());
  Input::InjectText("Ana");
  Tick();
  EXPECT_TRUE(Input::textInputWanted());
  EXPECT_EQ(field->text, "Ana");
}

// A slow frame (a busy machine, a heavy scene) gets many key records at once:
// each Backspace press counts, in its place among the typed letters.
TEST_F(WidgetTest, OneFrameOfQuickTypingKeepsEveryPressInOrder) {
  struct Piece {
    const char* text;  // typed, or nullptr for one Backspace press
  };
  struct Case {
    const char* what;
    const char* before;
    std::vector<Piece> typed;
    const char* result;
  };
  const Case cases[] = {
      {"four presses take four letters", "", {{"Ana Lee"}, {nullptr}, {nullptr}, {nullptr}, {nullptr}}, "Ana"},
      {"a letter after a press stays", "", {{"ab"}, {nullptr}, {"c"}}, "ac"},
      {"a press before any letter takes the one already there", "xy", {{nullptr}, {"z"}}, "xz"},
  };
  UiTextInput* field = nullptr;
  Build([&] {
    RectTransform* rt = ui_build::Node("Field", C());
    rt->Place({0, 0}, {100, 100}, {300, 60});
    rt->pivot = {0, 0};
    field = rt->gameObject()->AddComponent<UiTextInput>();
  });
  Tap({150, 130});
  ASSERT_TRUE(field->focused);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    field->SetText(c.before);
    for (const Piece& p : c.typed) {
      if (p.text) {
        Input::InjectText(p.text);
      } else {
        Input::InjectKeyDown(Key::Backspace);
        Input::InjectKeyUp(Key::Backspace);
      }
    }
    Tick();
    EXPECT_EQ(field->text, c.result);
  }
}

TEST_F(WidgetTest, SliderFollowsTheFinger) {
  UiSlider* slider = nullptr;
  Build([&] {
    RectTransform* rt = ui_build::Node("Slider", C());
    rt->Place({0, 0}, {100, 100}, {400, 40});
    rt->pivot = {0, 0};
    slider = rt->gameObject()->AddComponent<UiSlider>();
    slider->fillImage = ui_build::Node("Fill", rt->gameObject())->gameObject()->AddComponent<UiImage>();
  });
  std::vector<float> changes;
  slider->onValueChanged.AddListener([&](float v) { changes.push_back(v); });
  Down({200, 120});
  Move({400, 120});
  Move({900, 120});
  Up({900, 120});
  EXPECT_EQ(changes, (std::vector<float>{0.25f, 0.75f, 1.0f}));
  EXPECT_FLOAT_EQ(slider->fillImage->fillAmount, 1.0f);
  slider->SetValue(1.0f);
  EXPECT_EQ(changes.size(), 3u) << "no change, no event";
}

TEST_F(WidgetTest, AGlowFillsOnlyTheRingThatShowsAroundAnOpaqueEdge) {
  UiImage *edged = nullptr, *opaque = nullptr, *seeThrough = nullptr;
  Build([&] {
    edged = ui_build::Panel("Edged", C(), Color{255, 60, 200, 255});
    opaque = ui_build::Panel("Opaque", C(), Color{255, 60, 200, 255});
    seeThrough = ui_build::Panel("SeeThrough", C(), Color{255, 60, 200, 255});
    for (UiImage* panel : {edged, opaque, seeThrough}) ui_build::RectOf(panel->gameObject())->Place({0.5f, 0.5f}, {0, 0}, {600, 400});
  });
  opaque->outline = 0;
  opaque->color = Color{20, 20, 40, 255};
  seeThrough->outline = 0;
  seeThrough->color = Color{20, 20, 40, 200};
  struct Case {
    UiImage* panel;
    float alpha;
    bool onlyTheRing;
  };
  const Case cases[] = {
      {edged, 1.0f, true},        // under the opaque outline
      {opaque, 1.0f, true},       // under the opaque body
      {seeThrough, 1.0f, false},  // the body lets the glow's middle show
      {edged, 0.5f, false},       // fading: the outline lets it show too
  };
  HeadlessRenderer r(1280, 720);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel->gameObject()->name + " at " + std::to_string(c.alpha));
    for (UiImage* panel : {edged, opaque, seeThrough}) panel->gameObject()->SetActive(panel == c.panel);
    c.panel->alpha = c.alpha;
    r.Clear({});
    UiRoot::DrawAll(r);
    int layers = 0;
    for (const DrawCall& call : r.Calls()) {
      if (call.blend != BlendMode::Additive) continue;
      ++layers;
      const float bounds = call.rect.w * call.rect.h;
      if (c.onlyTheRing) {
        ASSERT_EQ(call.kind, DrawKind::Triangles);
        EXPECT_LT(call.filledArea, 0.3f * bounds);
      } else {
        EXPECT_EQ(call.kind, DrawKind::RoundedRect);
      }
    }
    EXPECT_EQ(layers, 8);
    c.panel->alpha = 1;
  }
}

TEST_F(WidgetTest, DrawsInOrderClipsAndSkipsHiddenObjects) {
  UiText *title = nullptr, *hidden = nullptr;
  Build([&] {
    title = ui_build::Label("Title", C(), "<color=#ff3cc8>Neon</color> Drift", 30, kWhite);
    hidden = ui_build::Label("Hidden", C(), "never", 30, kWhite);
    ui_build::Label("Last", C(), "last", 30, kWhite);
    RectTransform* view = ui_build::Node("View", C());
    view->Place({0, 0}, {0, 0}, {400, 100});
    view->pivot = {0, 0};
    auto* scroll = view->gameObject()->AddComponent<UiScrollView>();
    scroll->content = ui_build::Node("Content", view->gameObject());
    UiText* outside = ui_build::Label("Outside", scroll->content->gameObject(), "clipped", 30, kWhite);
    ui_build::RectOf(outside->gameObject())->Place({0, 0}, {0, 300}, {400, 40});
  });
  hidden->gameObject()->SetActive(false);
  HeadlessRenderer r(1280, 720);
  r.Clear({});
  UiRoot::DrawAll(r);
  EXPECT_EQ(r.Texts(), (std::vector<std::string>{"Neon", " Drift", "last"}));
  const auto texts = r.CallsOf(DrawKind::Text);
  EXPECT_TRUE(texts[0].color == (Color{255, 60, 200, 255}));
  EXPECT_LT(texts[0].rect.x, texts[1].rect.x);
  // At twice the size everything is twice as big.
  r.SetOutputSize(2560, 1440);
  r.Clear({});
  UiRoot::DrawAll(r);
  EXPECT_NEAR(r.CallsOf(DrawKind::Text)[0].rect.h, 2 * texts[0].rect.h, 1);
}

TEST_F(WidgetTest, LongMessagesShrinkToFitTheirBox) {
  UiText* text = nullptr;
  Build([&] {
    text = ui_build::Label("Message", C(),
                           "<color=white>To play your song, we need to access the phone's storage. After closing "
                           "this pop-up, we request a permission.</color>",
                           28, kWhite);
    ui_build::RectOf(text->gameObject())->Place({0.5f, 0.5f}, {}, {400, 90});
    text->bestFit = true;
  });
  HeadlessRenderer r(1280, 720);
  r.Clear({});
  UiRoot::DrawAll(r);
  const Rect box = text->gameObject()->GetComponent<RectTransform>()->rect;
  const auto lines = r.CallsOf(DrawKind::Text);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_LT(text->drawnPixelSize, 28);
  for (const DrawCall& line : lines) {
    EXPECT_GE(line.rect.x, box.x - 0.5f) << line.text;
    EXPECT_LE(line.rect.x + line.rect.w, box.x + box.w + 0.5f) << line.text;
    EXPECT_GE(line.rect.y, box.y - 0.5f) << line.text;
    EXPECT_LE(line.rect.y + line.rect.h, box.y + box.h + 0.5f) << line.text;
  }
}

TEST_F(WidgetTest, AFittedTextScaledToNothingStopsAtOnePixel) {
  UiText* text = nullptr;
  Build([&] {
    RectTransform* box = ui_build::Node("Box", C());
    box->Place({0.5f, 0.5f}, {}, {300, 100});
    // A box that pops in from scale 0, seen on its first frame.
    box->gameObject()->transform().SetLocalScale({0, 0, 0});
    text = ui_build::Label("Caption", box->gameObject(), "SPIN  300", 24, kWhite);
    ui_build::RectOf(text->gameObject())->Place({0.5f, 0.5f}, {}, {200, 60});
    text->bestFit = true;
  });
  HeadlessRenderer r(1280, 720);
  r.Clear({});
  UiRoot::DrawAll(r);
  EXPECT_GE(text->drawnPixelSize, 1.0f);
}

}  // namespace
}  // namespace vt
