// Runs the built `vantorel catalogue --check` on a catalogue folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/CatalogueJson.h"
#include "support/RunCommand.h"

namespace vt {
namespace {

TEST(CatalogueCommandTest, CheckPrintsEveryProblem) {
  test::ScopedTempDir dir("vt-catalogue-cmd");
  std::filesystem::create_directories(dir.path() / "charts");
  std::ofstream(dir.path() / "charts" / "a.txt") << "30,60:20,90";
  nlohmann::json doc = ValidCatalogue();
  doc["items"][0]["kind"] = "spaceship";
  doc["spinPrizes"][1]["startRate"] = 55;
  std::ofstream(dir.path() / "catalogue.json") << doc.dump();
  const test::CommandRun run = test::RunApp({"catalogue", "--check", dir.path().string()});
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.out.find("item 1: unknown item kind"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("spinPrizes: the prize slices leave a gap before 55"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace vt
