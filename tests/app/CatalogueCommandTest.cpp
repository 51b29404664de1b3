// Runs the built `vantorel catalogue --check` on a catalogue folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/CatalogueJson.h"
#include "support/RunCommand.h"

namespace vt {
namespace {

// Runs the catalogue command as a separate process and judges it by exit code and printed text.
// Tests of the check start from a valid catalogue, spoil a few fields and write it to a temporary
// folder beside a small chart. The listing test leaves that folder's catalogue aside and only
// keeps its data directory there.
class CatalogueCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir_.path() / "charts");
    std::ofstream(dir_.path() / "charts" / "a.txt") << "30,60:20,90";
  }
  test::CommandRun Check(const nlohmann::json& doc) {
    // The unnamed stream closes at the end of this statement, so the whole file is on disk before
    // the command reads it.
    std::ofstream(dir_.path() / "catalogue.json") << doc.dump();
    return test::RunApp({"catalogue", "--check", dir_.path().string()});
  }
  test::ScopedTempDir dir_{"vt-catalogue-cmd"};
};

TEST_F(CatalogueCommandTest, CheckPrintsEveryProblem) {
  nlohmann::json doc = ValidCatalogue();
  // Two mistakes in different sections show that the check goes on after the first. Messages count
  // items from 1, so items[0] is reported as "item 1".
  doc["items"][0]["kind"] = "spaceship";
  doc["spinPrizes"][1]["startRate"] = 55;
  const test::CommandRun run = Check(doc);
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.out.find("item 1: unknown item kind"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("spinPrizes: the prize slices leave a gap before 55"), std::string::npos) << run.out;
}

TEST_F(CatalogueCommandTest, TheListNumbersModesAsModeTakesThem) {
  const test::CommandRun run = test::RunApp({"--data-dir", (dir_.path() / "data").string(), "catalogue"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::size_t song = run.out.find("\n    1  ");
  ASSERT_NE(song, std::string::npos) << run.out;
  std::size_t at = song;
  for (const char* mode : {"--mode 0  Easy", "--mode 1  Normal", "--mode 2  Hard", "--mode 3  Legend"}) {
    // Each search starts where the last mode was found, so the modes must appear in this order.
    // Once one is missing, the position is npos and the later searches fail too.
    at = run.out.find(mode, at);
    EXPECT_NE(at, std::string::npos) << mode << "\n" << run.out.substr(song, 600);
  }
  EXPECT_EQ(run.out.find("mode 101"), std::string::npos) << "the catalogue's own ids are not what --mode takes";
  // Parsing throws on anything but JSON, so the output must hold no other text.
  const nlohmann::json json = nlohmann::json::parse(
      test::RunApp({"--data-dir", (dir_.path() / "data").string(), "catalogue", "--json"}).out);
  const nlohmann::json& modes = json["songs"][0]["modes"];
  for (std::size_t i = 0; i < modes.size(); ++i) EXPECT_EQ(modes[i]["mode"], i);
}

TEST_F(CatalogueCommandTest, CheckRefusesAChartOfDevZeroWithoutReadingIt) {
  nlohmann::json doc = ValidCatalogue();
  doc["songs"][0]["modes"][0]["chart"] = "charts/zero.txt";
  // The link sits inside the folder but leads out of it, to a device whose data never ends;
  // reading it to the end would hang the command.
  std::filesystem::create_symlink("/dev/zero", dir_.path() / "charts" / "zero.txt");
  const test::CommandRun run = Check(doc);
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.out.find("catalogue.json: songs[0].modes[0].chart (song 1 mode 101): chart file \"charts/zero.txt\" "
                         "is outside the catalogue folder"),
            std::string::npos)
      << run.out;
}

}  // namespace
}  // namespace vt
