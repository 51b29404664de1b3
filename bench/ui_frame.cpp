// Cost of one frame of the home shell's UI: the canvas lays out, routes the
// frame's input and draws the settings popup with an alert over it, or a
// scrolling 500-row recycling list, into the headless renderer.
#include <benchmark/benchmark.h>

#include "platform/PlayerPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/render/HeadlessRenderer.h"
#include "ui/AlertUIPanel.h"
#include "ui/RectTransform.h"
#include "ui/UiBuild.h"
#include "ui/UiListView.h"
#include "ui/UiPrefabs.h"
#include "ui/UiRoot.h"
#include "ui/UiScrollView.h"
#include "ui/UiWidgets.h"

namespace {

class Rows : public vt::UiListDataSource {
 public:
  int GetNumberOfCells(vt::UiListView&) override { return 500; }
  float GetCellViewSize(vt::UiListView&, int) override { return 125; }
  vt::GameObject* CreateCellView(vt::UiListView&, vt::GameObject* parent) override {
    vt::RectTransform* rt = vt::ui_build::Node("Cell", parent);
    rt->gameObject()->AddComponent<vt::UiImage>()->cornerRadius = 16;
    vt::ui_build::Label("Title", rt->gameObject(), "", 30, {});
    return rt->gameObject();
  }
  void FillCellView(vt::UiListView&, vt::GameObject* cell, int index) override {
    cell->GetChild(0)->GetComponent<vt::UiText>()->text = "<color=#28e6ff>" + std::to_string(index) + "</color> Neon Drift";
  }
};

void BM_SettingsWithAlert(benchmark::State& state) {
  vt::PlayerPrefs::OpenInMemory();
  vt::Engine engine;
  vt::Input::InjectWindowEvent({vt::WindowEventKind::Resized, 1280, 720});
  engine.BeginBatch();
  vt::UiRoot* canvas = vt::ui_prefabs::Canvas("Canvas");
  vt::ui_prefabs::Settings(canvas->gameObject(), vt::DefaultLanguageList());
  vt::ui_prefabs::Alert(canvas->gameObject());
  engine.EndBatch();
  vt::AlertUIPanel::GetInstance()->ShowText("Please check your Network Connection.", nullptr, true, "white");
  vt::HeadlessRenderer renderer(1280, 720);
  for (auto _ : state) {
    engine.Tick(1.0 / 60);
    renderer.Clear({});
    vt::UiRoot::DrawAll(renderer);
    benchmark::DoNotOptimize(renderer.Calls().size());
  }
  state.counters["draw_calls"] = static_cast<double>(renderer.Calls().size());
}
BENCHMARK(BM_SettingsWithAlert);

void BM_ScrollingList(benchmark::State& state) {
  vt::PlayerPrefs::OpenInMemory();
  vt::Engine engine;
  vt::Input::InjectWindowEvent({vt::WindowEventKind::Resized, 1280, 720});
  Rows rows;
  engine.BeginBatch();
  vt::UiRoot* canvas = vt::ui_prefabs::Canvas("Canvas");
  vt::RectTransform* view = vt::ui_build::Node("List", canvas->gameObject());
  auto* scroll = view->gameObject()->AddComponent<vt::UiScrollView>();
  scroll->content = vt::ui_build::Node("Content", view->gameObject());
  auto* list = view->gameObject()->AddComponent<vt::UiListView>();
  list->dataSource = &rows;
  engine.EndBatch();
  engine.Tick(1.0 / 60);
  list->ReloadData();
  vt::HeadlessRenderer renderer(1280, 720);
  float y = 0;
  for (auto _ : state) {
    y = y > 60000 ? 0 : y + 37;
    scroll->SetOffset({0, y});
    engine.Tick(1.0 / 60);
    renderer.Clear({});
    vt::UiRoot::DrawAll(renderer);
    benchmark::DoNotOptimize(renderer.Calls().size());
  }
  state.counters["cells"] = static_cast<double>(list->createdCellCount());
}
BENCHMARK(BM_ScrollingList);

}  // namespace

BENCHMARK_MAIN();
