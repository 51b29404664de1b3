#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "data/Catalogue.h"
#include "data/CatalogueJson.h"
#include "data/CatalogueLoader.h"

namespace vt {
namespace {

using nlohmann::json;

class CatalogueLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "vt-catalogue-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    std::filesystem::create_directories(dir_ / "charts");
    WriteChart("a.txt", "30,60:20,90");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  void WriteChart(const std::string& name, const std::string& text) { std::ofstream(dir_ / "charts" / name) << text; }
  CatalogueLoadResult Load(const json& doc) {
    std::ofstream(dir_ / "catalogue.json") << doc.dump(1);
    return LoadCatalogue(dir_, {});
  }

  std::filesystem::path dir_;
};

TEST_F(CatalogueLoaderTest, ValidCatalogueLoadsEveryList) {
  auto result = Load(ValidCatalogue());
  ASSERT_TRUE(result.problems.empty()) << result.problems[0].ToString();
  auto& data = *result.data;
  ASSERT_EQ(data.ListSong.size(), 1u);
  EXPECT_EQ(data.ListSong[0].mode.size(), 4u);
  EXPECT_EQ(data.ListSong[0].mode[3].ModeDifficult, SongLevel::Legend);
  EXPECT_EQ(data.ListSong[0].mode[0].GetNodeCount(), 3);
  EXPECT_EQ(data.airCraftShips.size(), 1u);
  EXPECT_EQ(data.avatars[1]->key, "equipavataritem");
  EXPECT_EQ(data.itemsLogin[6].Title(), "Day7");
  EXPECT_EQ(data.gifts[1].nameType, "equipaircraft");
  EXPECT_EQ(data.quests[0].Type, QuestType::FinishEasySong);
}

struct BrokenCase {
  const char* name;
  std::function<void(json&)> breakIt;
  const char* entry;
  const char* message;
};

TEST_F(CatalogueLoaderTest, BrokenCataloguesNameTheEntryAndTheProblem) {
  const BrokenCase cases[] = {
      {"missing field", [](json& d) { d["songs"][0].erase("title"); }, "song 1", "missing field \"title\""},
      {"duplicate song mode id", [](json& d) { d["songs"][0]["modes"][1]["id"] = 101; }, "song 1 mode 101",
       "duplicate mode id 101"},
      {"duplicate item id across kinds", [](json& d) { d["items"][1]["id"] = 1; }, "item 1", "duplicate item id 1"},
      {"unknown item kind", [](json& d) { d["items"][0]["kind"] = "spaceship"; }, "item 1", "unknown item kind"},
      {"two keys in one kind",
       [](json& d) {
         d["items"].push_back({{"kind", "avatar"}, {"id", 33}, {"title", "Mira"}, {"key", "avatars2"},
                               {"unlock", {{"type", "video"}}}});
       },
       "item 33", "differs from the other avatar items' key"},
      {"duplicate title within a kind", [](json& d) { d["items"][4]["title"] = "Kim"; }, "item 32",
       "duplicate avatar title"},
      {"chart outside the song", [](json& d) { d["songs"][0]["seconds"] = 2.0; }, "song 1 mode 101",
       "chart index 60 (long, 20 frames) is outside the song (60 frames)"},
      {"fewer than four modes", [](json& d) { d["songs"][0]["modes"].erase(3); }, "song 1", "at least 4 modes"},
      {"prize slices with a gap", [](json& d) { d["spinPrizes"][1]["startRate"] = 55; }, "spinPrizes", "gap before 55"},
      {"prize slices overlapping", [](json& d) { d["spinPrizes"][1]["startRate"] = 40; }, "spinPrizes", "overlaps"},
      {"prize slices short of 99", [](json& d) { d["spinPrizes"][1]["endRate"] = 90; }, "spinPrizes", "must end at 99"},
      {"unknown unlock type", [](json& d) { d["items"][0]["unlock"]["type"] = "gems"; }, "item 1", "unknown unlock type"},
      {"wrong field type", [](json& d) { d["songs"][0]["title"] = 5; }, "song 1", "\"title\" has the wrong type"},
      {"missing chart file", [](json& d) { d["songs"][0]["modes"][0]["chart"] = "charts/none.txt"; }, "song 1 mode 101",
       "cannot be read"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    json doc = ValidCatalogue();
    c.breakIt(doc);
    auto result = Load(doc);
    EXPECT_EQ(result.data, nullptr);
    bool found = false;
    for (const auto& p : result.problems)
      found |= p.entry == c.entry && p.message.find(c.message) != std::string::npos && p.file == "catalogue.json";
    EXPECT_TRUE(found) << (result.problems.empty() ? "no problem reported" : result.problems[0].ToString());
  }
}

TEST_F(CatalogueLoaderTest, NotJsonIsOneClearProblem) {
  std::ofstream(dir_ / "catalogue.json") << "{ \"songs\": [";
  auto result = LoadCatalogue(dir_, {});
  ASSERT_EQ(result.problems.size(), 1u);
  EXPECT_NE(result.problems[0].message.find("not valid JSON"), std::string::npos);
}

TEST_F(CatalogueLoaderTest, DescendingChartIsReported) {
  WriteChart("a.txt", "30,20,90");
  auto result = Load(ValidCatalogue());
  ASSERT_FALSE(result.problems.empty());
  EXPECT_NE(result.problems[0].message.find("indices must ascend"), std::string::npos);
}

}  // namespace
}  // namespace vt
