// The file browser panel driven by keys and taps on a temp folder tree, with
// no window: rows follow the listing, Enter opens folders and chooses a
// file (FileSelectedEvent, panel closed), Backspace goes up, Escape closes
// with nothing chosen; the wheel scrolls the rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "UiWorld.h"
#include "core/GameEventManager.h"
#include "ui/FileBrowserPanel.h"
#include "ui/UiPrefabs.h"
#include "ui/UiRoot.h"
#include "ui/UiWidgets.h"

namespace vt {
namespace {
namespace fs = std::filesystem;

class FileBrowserPanelTest : public testing::UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    root = fs::temp_directory_path() / ("vt-panel-" + std::to_string(std::random_device{}()));
    fs::create_directories(root / "Songs");
    std::ofstream(root / "Songs" / "tune.mp3") << "x";
    std::ofstream(root / "readme.txt") << "x";
    Build([this] {
      GameObject* canvas = ui_prefabs::Canvas("Canvas")->gameObject();
      GameObject* obj = GameObject::Create("FileBrowser", canvas);
      obj->AddComponent<RectTransform>();
      panel = obj->AddComponent<FileBrowserPanel>();
      panel->txtTitle = obj->AddComponent<UiText>();
      for (int i = 0; i < 3; ++i) {
        GameObject* row = GameObject::Create("Row" + std::to_string(i), obj);
        row->AddComponent<RectTransform>();
        panel->rows.push_back(row->AddComponent<UiText>());
      }
      panel->startFolder = root;
      panel->mounts = {"/"};
      obj->SetActive(false);
    });
    GameEventManager::FileSelectedEvent.AddListener([this](const std::string& p) { chosen.push_back(p); });
  }
  void TearDown() override {
    fs::remove_all(root);
    UiWorld::TearDown();
  }
  std::vector<std::string> Rows() {
    std::vector<std::string> texts;
    for (UiText* t : panel->rows) texts.push_back(t->text);
    return texts;
  }
  fs::path root;
  FileBrowserPanel* panel = nullptr;
  std::vector<std::string> chosen;
};

TEST_F(FileBrowserPanelTest, KeysWalkTheTreeAndEnterChoosesAFile) {
  panel->Show();
  Tick();
  ASSERT_TRUE(panel->gameObject()->activeInHierarchy());
  EXPECT_EQ(panel->txtTitle->text, "Load File");
  // The parent row, the folder, then the mount; the text file is not listed.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"> ..", "  Songs/", "  /"}));
  Key(Key::Down);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"  ..", "> Songs/", "  /"}));
  Key(Key::Enter);
  EXPECT_EQ(panel->Model()->Folder(), root / "Songs");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"> ..", "  tune.mp3", "  /"}));
  Key(Key::Backspace);
  EXPECT_EQ(panel->Model()->Folder(), root);
  EXPECT_EQ(Rows()[1], "> Songs/");
  Key(Key::Enter);
  Key(Key::Down);
  EXPECT_TRUE(chosen.empty());
  Key(Key::Enter);
  EXPECT_EQ(chosen, (std::vector<std::string>{(root / "Songs" / "tune.mp3").string()}));
  EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(FileBrowserPanelTest, TheSelectedRowIsLit) {
  std::vector<UiImage*> backs;
  for (UiText* row : panel->rows) backs.push_back(row->gameObject()->AddComponent<UiImage>());
  panel->rowBacks = backs;
  panel->Show();
  Tick();
  Key(Key::Down);
  const Color lit = backs[1]->color;
  EXPECT_NE(lit.b, backs[0]->color.b);
  EXPECT_EQ(backs[0]->color.b, backs[2]->color.b) << "only the selected row stands out";
  Key(Key::Down);
  EXPECT_EQ(backs[2]->color.b, lit.b) << "the light follows the selection";
}

TEST_F(FileBrowserPanelTest, TapsSelectThenChooseAndEscapeClosesWithNothing) {
  panel->Show();
  Tick();
  panel->OnClickRow(1);  // a folder opens at once
  EXPECT_EQ(panel->Model()->Folder(), root / "Songs");
  panel->OnClickRow(1);  // a file is first selected
  EXPECT_TRUE(chosen.empty());
  EXPECT_EQ(Rows()[1], "> tune.mp3");
  panel->OnClickRow(1);
  EXPECT_EQ(chosen.size(), 1u);

  panel->Show();
  Tick();
  Key(Key::Escape);
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  EXPECT_EQ(chosen.size(), 1u);
}

TEST_F(FileBrowserPanelTest, TheWheelScrollsTheRowsAndKeysBringTheSelectionBack) {
  for (int i = 0; i < 10; ++i) std::ofstream(root / "Songs" / ("song" + std::to_string(i) + ".mp3")) << "x";
  panel->Show();
  Tick();
  panel->OnClickRow(1);  // into Songs: "..", ten songs, tune.mp3 and "/"
  ASSERT_EQ(panel->Model()->Entries().size(), 13u);
  EXPECT_TRUE(panel->OnScroll({0, -1}));  // one notch down: three rows
  EXPECT_EQ(panel->FirstShown(), 3);
  EXPECT_EQ(panel->Model()->Selected(), 0);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"  song2.mp3", "  song3.mp3", "  song4.mp3"}));
  panel->OnScroll({0, -20});
  EXPECT_EQ(panel->FirstShown(), 10) << "stops at the last full window";
  // A tap picks the row as shown.
  panel->OnClickRow(0);
  EXPECT_EQ(Rows()[0], "> song9.mp3");
  panel->OnScroll({0, 20});
  EXPECT_EQ(panel->FirstShown(), 0);
  Key(Key::Down);
  EXPECT_EQ(panel->FirstShown(), 9) << "the moved selection scrolls back into view";
  EXPECT_EQ(Rows()[2], "> tune.mp3");
}

}  // namespace
}  // namespace vt
