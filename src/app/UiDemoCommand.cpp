// `vantorel ui-demo` (hidden): the home shell's panels on their own, to check
// the look and feel: the settings popup with an alert over it (the default),
// or one of alert, unlock, settings, name, tutorial, loading, list. Runs on
// an in-memory settings store, so it never touches the player's data.
#include <memory>
#include <string>

#include "app/CommandRegistry.h"
#include "app/RunFlags.h"
#include "platform/Localization.h"
#include "platform/PlayerPrefs.h"
#include "platform/app/EngineFrame.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "ui/AlertUIPanel.h"
#include "ui/ConverseUIPanel.h"
#include "ui/RectTransform.h"
#include "ui/TutorialGuide.h"
#include "ui/UiBuild.h"
#include "ui/UiListView.h"
#include "ui/UiPrefabs.h"
#include "ui/UiRoot.h"
#include "ui/UiScrollView.h"
#include "ui/UiStyle.h"
#include "ui/UiWidgets.h"

namespace vt {
namespace {

namespace st = ui_style;

// A long list of made-up rows, to scroll and watch the cells being reused.
class DemoRows : public UiListDataSource {
 public:
  // 500 rows of 125 units make 62,500 units of content. The view is 580 high (the 620 panel less
  // 20 at top and bottom), so about five rows show at once.
  int GetNumberOfCells(UiListView&) override { return 500; }
  float GetCellViewSize(UiListView&, int) override { return 125; }
  // Builds what is the same in any row and leaves the title empty for FillCellView. The order
  // matters: Bg is child 0 and Title child 1, and FillCellView finds the title by that number.
  GameObject* CreateCellView(UiListView&, GameObject* parent) override {
    RectTransform* rt = ui_build::Node("Cell", parent);
    UiImage* bg = ui_build::Node("Bg", rt->gameObject())->gameObject()->AddComponent<UiImage>();
    // The inset of 6 at both ends leaves a gap of 12 between the backgrounds of neighbouring rows.
    ui_build::RectOf(bg->gameObject())->Stretch(0, 6, 0, 6);
    bg->color = st::kPanel;
    bg->cornerRadius = 16;
    bg->outline = 1;
    bg->glowColor = st::kCyan;
    UiText* t = ui_build::Label("Title", rt->gameObject(), "", 30, st::kText, TextAlign::Left);
    ui_build::RectOf(t->gameObject())->Stretch(30, 0, 30, 0);
    return rt->gameObject();
  }
  // A reused cell still shows its former row, so the whole text is replaced. Rows count from zero
  // and titles from one: index 0 reads "part 1".
  void FillCellView(UiListView&, GameObject* cell, int index) override {
    cell->GetChild(1)->GetComponent<UiText>()->text =
        "<color=#28e6ff>" + std::to_string(index + 1) + "</color>  Neon Drift - part " + std::to_string(index + 1);
  }
};

// Holds the engine and the list's data for one run. The constructor builds the panels inside a
// batch, closes it and then opens the popup asked for; Frame is called from the window loop
// afterwards. The list view keeps a pointer to rows, so a Demo must stay where it was made while
// the loop runs.
struct Demo {
  Engine engine;
  DemoRows rows;

  explicit Demo(const std::string& show) {
    // Has to come before any panel is built, so that settings read during the build come from the
    // in-memory store.
    PlayerPrefs::OpenInMemory();
    engine.BeginBatch();
    UiRoot* back = ui_prefabs::Canvas("Backdrop", -1);
    Backdrop(back->gameObject());
    UiRoot* canvas = ui_prefabs::Canvas("CanvasMain");
    GameObject* c = canvas->gameObject();
    if (show == "all" || show == "settings") ui_prefabs::Settings(c, Localization::GetInstance().Languages());
    if (show == "name") ui_prefabs::InsertName(c);
    if (show == "loading") ui_prefabs::Loading(c);
    if (show == "list") List(c);
    // Converse and Alert are built whatever was asked for, and after the chosen panel. The alert
    // is fetched below once the batch is closed.
    ui_prefabs::Converse(c);
    ui_prefabs::Alert(c);
    // Stays null for anything but the tutorial; Begin is left until after the batch has ended.
    TutorialGuide* guide = show == "tutorial" ? c->AddComponent<TutorialGuide>() : nullptr;
    engine.EndBatch();
    AlertUIPanel* alert = AlertUIPanel::GetInstance();
    if (show == "all" || show == "alert")
      alert->ShowText("Please check your <color=#ff3cc8>Network</color> Connection.", nullptr, true, "white");
    if (show == "unlock")
      alert->ShowAlertUnlock("You unlocked a new aircraft! Equip it now?", nullptr, SpriteRef{"aircraft"},
                             SpriteRef{"skin"}, true, "white");
    if (guide) guide->Begin();
  }

  static void Backdrop(GameObject* canvas) {
    RectTransform* rt = ui_build::Node("Sky", canvas);
    auto* sky = rt->gameObject()->AddComponent<UiImage>();
    sky->color = Color{10, 6, 30, 255};
    for (int i = 0; i < 3; ++i) {
      RectTransform* orb = ui_build::Node("Orb", canvas);
      // Puts the orbs at (0.2, 0.3), (0.5, 0.5) and (0.8, 0.3) of the canvas, so the middle one,
      // which alone glows cyan, sits lower.
      orb->Place({0.2f + 0.3f * i, 0.3f + 0.2f * (i % 2)}, {}, {260, 260});
      auto* img = orb->gameObject()->AddComponent<UiImage>();
      img->shape = ImageShape::Circle;
      img->color = Color{60, 20, 110, 120};
      img->glow = 80;
      img->glowColor = i == 1 ? st::kCyan : st::kPink;
    }
  }

  void List(GameObject* canvas) {
    UiImage* panel = ui_build::Panel("SongList", canvas, st::kCyan);
    ui_build::RectOf(panel->gameObject())->Place({0.5f, 0.5f}, {}, {760, 620});
    RectTransform* view = ui_build::Node("Scroll", panel->gameObject());
    view->Stretch(20, 20, 20, 20);
    auto* scroll = view->gameObject()->AddComponent<UiScrollView>();
    RectTransform* content = ui_build::Node("Content", view->gameObject());
    scroll->content = content;
    auto* list = view->gameObject()->AddComponent<UiListView>();
    list->dataSource = &rows;
    // Closes the constructor's batch so that the objects made so far are finished before
    // ReloadData, then opens another for the cells. The constructor's own EndBatch closes that
    // one, so List must be called inside an open batch.
    engine.EndBatch();
    engine.BeginBatch();
    list->ReloadData();
  }

  void Frame(FrameContext& frame) {
    for (const InputEvent& e : frame.events)
      if (e.type == InputEvent::Type::KeyDown && e.key == Key::Escape && !AlertUIPanel::GetInstance()) {
        frame.quitRequested = true;
      }
    // The engine ticks before drawing, so the picture shows this frame's input. The clear has to
    // precede DrawAll or it would wipe the panels.
    TickEngine(engine, frame);
    frame.renderer.Clear(Color{4, 2, 16, 255});
    UiRoot::DrawAll(frame.renderer);
  }
};

CommandRegistration reg{Command{
    "ui-demo", "Show the home shell's panels (UI check)",
    [](CLI::App& sub, GlobalOptions&) -> std::function<int()> {
      // In CLI11 an empty group name leaves the subcommand out of the help listing; it can still
      // be called by name.
      sub.group("");
      auto options = std::make_shared<RunOptions>();
      auto show = std::make_shared<std::string>("all");
      options->window.title = "Vantorel - UI demo";
      AddRunFlags(sub, *options);
      // These are the names the Demo constructor compares with. One added there must be added here
      // too, or the parser turns it away.
      sub.add_option("--show", *show, "What to show")
          ->check(CLI::IsMember({"all", "alert", "unlock", "settings", "name", "tutorial", "loading", "list"}));
      return [options, show] {
        // Built when the action runs, not during setup, and kept as a local because the frame
        // callback holds a reference to it for the whole loop.
        Demo demo(*show);
        return RunWindowedLoop(*options, [&demo](FrameContext& f) { demo.Frame(f); });
      };
    },
}};

}  // namespace
}  // namespace vt
