// The file browser's listing and navigation on a temp folder tree: which
// files the audio filter shows, the row order, entering folders, the parent
// row and Backspace, the mount rows, a refused folder, a bounded huge folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "music/ImportFlow.h"
#include "ui/FileBrowserModel.h"

namespace vt {
namespace {
namespace fs = std::filesystem;
using Kind = FileBrowserEntry::Kind;

class FileBrowserModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("vt-browser-" + std::to_string(std::random_device{}()));
    fs::create_directories(root / "Albums" / "Live");
    fs::create_directories(root / "empty");
    fs::create_directories(root / ".hidden");
    for (const char* f : {"a.mp3", "B.WAV", "c.flac", "d.ogg", "e.opus", "f.txt", "g.zip", "h.exe", "i.lnk",
                          "noext", ".secret.mp3", "Albums/Live/one.mp3"})
      std::ofstream(root / f) << "x";
  }
  void TearDown() override { fs::remove_all(root); }
  std::vector<std::string> Names(const FileBrowserModel& m, Kind kind) {
    std::vector<std::string> names;
    for (const FileBrowserEntry& e : m.Entries())
      if (e.kind == kind) names.push_back(e.name);
    return names;
  }
  int IndexOf(const FileBrowserModel& m, const std::string& name) {
    for (std::size_t i = 0; i < m.Entries().size(); ++i)
      if (m.Entries()[i].name == name) return static_cast<int>(i);
    return -1;
  }
  fs::path root;
  std::vector<fs::path> mounts{"/", "/mnt/usb"};
};

TEST_F(FileBrowserModelTest, AudioFilterShowsTheDecodableFilesOnly) {
  const struct {
    const char* name;
    bool shown;
  } cases[] = {{"song.mp3", true}, {"SONG.Mp3", true}, {"s.wav", true},   {"s.flac", true}, {"s.ogg", true},
               {"s.opus", true},   {"s.txt", false},   {"s.zip", false},  {"s.rar", false}, {"s.exe", false},
               {"s.lnk", false},   {"s.tmp", false},   {"mp3", false},    {"s.mp3.zip", false}};
  FileBrowserModel model(ImportFlow::BrowserFilter(), mounts);
  for (const auto& c : cases) EXPECT_EQ(model.Accepts(c.name), c.shown) << c.name;
  EXPECT_EQ(model.Filter().name, "Audio");
  EXPECT_EQ(model.Filter().title, "Load File");
  EXPECT_EQ(model.Filter().loadButton, "Load");
}

TEST_F(FileBrowserModelTest, ListsParentFoldersFilesThenMounts) {
  FileBrowserModel model(ImportFlow::BrowserFilter(), mounts);
  ASSERT_TRUE(model.Open(root));
  ASSERT_GE(model.Entries().size(), 3u);
  EXPECT_EQ(model.Entries()[0].kind, Kind::Parent);
  EXPECT_EQ(model.Entries()[0].path, root.parent_path());
  EXPECT_EQ(Names(model, Kind::Mount), (std::vector<std::string>{"/", "/mnt/usb"}));
  EXPECT_EQ(Names(model, Kind::Folder), (std::vector<std::string>{"Albums", "empty"}));
  EXPECT_EQ(Names(model, Kind::File), (std::vector<std::string>{"B.WAV", "a.mp3", "c.flac", "d.ogg", "e.opus"}));
  EXPECT_FALSE(model.Truncated());
  // Kinds come grouped in that order: the folder's own first, the disks last.
  auto rank = [](Kind k) { return k == Kind::Parent ? 0 : k == Kind::Folder ? 1 : k == Kind::File ? 2 : 3; };
  for (std::size_t i = 1; i < model.Entries().size(); ++i)
    EXPECT_LE(rank(model.Entries()[i - 1].kind), rank(model.Entries()[i].kind));
}

TEST_F(FileBrowserModelTest, NavigatesIntoFoldersBackUpAndChoosesAFile) {
  FileBrowserModel model(ImportFlow::BrowserFilter(), mounts);
  ASSERT_TRUE(model.Open(root));
  model.Select(IndexOf(model, "Albums"));
  EXPECT_EQ(model.Activate(), std::nullopt);
  EXPECT_EQ(model.Folder(), root / "Albums");
  model.Select(IndexOf(model, "Live"));
  EXPECT_EQ(model.Activate(), std::nullopt);
  EXPECT_EQ(model.Folder(), root / "Albums" / "Live");
  model.Select(IndexOf(model, "one.mp3"));
  EXPECT_EQ(model.Activate(), (root / "Albums" / "Live" / "one.mp3").string());

  // Backspace lands on the folder just left; the parent row does the same.
  ASSERT_TRUE(model.GoParent());
  EXPECT_EQ(model.Folder(), root / "Albums");
  EXPECT_EQ(model.Entries()[model.Selected()].name, "Live");
  model.Select(0);
  EXPECT_EQ(model.Activate(), std::nullopt);
  EXPECT_EQ(model.Folder(), root);
  EXPECT_EQ(model.Entries()[model.Selected()].name, "Albums");

  // The selection stays within the rows.
  model.MoveSelection(-100);
  EXPECT_EQ(model.Selected(), 0);
  model.MoveSelection(100);
  EXPECT_EQ(model.Selected(), static_cast<int>(model.Entries().size()) - 1);
}

TEST_F(FileBrowserModelTest, TopFolderHasNoParentRowAndAMissingFolderIsRefused) {
  FileBrowserModel model(ImportFlow::BrowserFilter(), mounts);
  ASSERT_TRUE(model.Open("/"));
  EXPECT_TRUE(Names(model, Kind::Parent).empty());
  EXPECT_EQ(Names(model, Kind::Mount), (std::vector<std::string>{"/mnt/usb"}));  // not the folder itself
  EXPECT_FALSE(model.GoParent());

  ASSERT_TRUE(model.Open(root));
  const auto before = model.Entries().size();
  EXPECT_FALSE(model.Open(root / "no such folder"));
  EXPECT_FALSE(model.Open(root / "a.mp3"));
  EXPECT_EQ(model.Folder(), root);
  EXPECT_EQ(model.Entries().size(), before);
}

TEST_F(FileBrowserModelTest, AHugeFolderIsReadOnlyUpToTheBound) {
  const fs::path huge = root / "huge";
  fs::create_directories(huge);
  for (std::size_t i = 0; i < FileBrowserModel::MAX_ENTRIES + 50; ++i)
    std::ofstream(huge / ("t" + std::to_string(i) + ".mp3")) << "";
  FileBrowserModel model(ImportFlow::BrowserFilter(), mounts);
  ASSERT_TRUE(model.Open(huge));
  EXPECT_TRUE(model.Truncated());
  EXPECT_EQ(Names(model, Kind::File).size(), FileBrowserModel::MAX_ENTRIES);
}

}  // namespace
}  // namespace vt
