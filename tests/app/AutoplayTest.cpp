// The real play end to end with the bot: a perfect bot clears a pass of a
// generated song without a miss, a bot that never aims dies after three hearts,
// the same seed plays the same game, and a play that dies goes through the
// revive panel, the end panel and the reward tracks.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>
#include <nlohmann/json.hpp>

#include "app/AppFixture.h"
#include "app/Autoplay.h"
#include "core/PlayRequest.h"
#include "platform/KeyValueStore.h"
#include "music/MusicImporter.h"
#include "core/PrefsKey.h"
#include "data/HandleJson.h"
#include "data/LocalSongsFormat.h"
#include "platform/PlayerPrefs.h"
#include "support/RunCommand.h"

namespace vt {
namespace {

class AutoplayTest : public AppFixture {
 protected:
  AutoplayResult Play(double skill, int passes, std::uint64_t seed = 5,
                      AutoplayRevive revive = AutoplayRevive::None, AutoplayOffers offers = AutoplayOffers::Refuse) {
    AutoplayOptions options;
    options.revive = revive;
    options.offers = offers;
    options.choice.file = song_.string();
    options.choice.level = "easy";
    options.skill = skill;
    options.passes = passes;
    options.seed = seed;
    AutoplayResult result;
    std::string error;
    EXPECT_TRUE(RunAutoplay(options, result, &error)) << error;
    return result;
  }
  void SetUp() override {
    AppFixture::SetUp();
    song_ = WriteSong("beats.wav", 16.0, 0.6);
  }
  std::filesystem::path song_;
};

TEST_F(AutoplayTest, PerfectBotFinishesAPassWithoutAMiss) {
  AutoplayResult result = Play(1.0, 1);
  EXPECT_EQ(result.passes, 1);
  EXPECT_FALSE(result.died);
  EXPECT_GT(result.nodes, 10);
  EXPECT_EQ(result.misses, 0);
  EXPECT_EQ(result.points, result.nodes);
  EXPECT_EQ(result.maxCombo, result.nodes);
  EXPECT_EQ(result.hearts, 3);
}

TEST_F(AutoplayTest, BotThatNeverAimsDiesAfterThreeHearts) {
  AutoplayResult result = Play(0.0, 5);
  EXPECT_TRUE(result.died);
  EXPECT_EQ(result.hearts, 0);
  EXPECT_GE(result.misses, 3);
  // It takes only what comes down the centre lane, where the cross-hair rests.
  EXPECT_LT(result.points * 2, result.nodes);
}

TEST_F(AutoplayTest, TheHumanPlayerKeepsUpWithEasyOnlyWithAHandsSpeed) {
  // The same song and seed through the game's own steering: a hand at the
  // default limits, with a steady aim, takes every node; one that crawls at
  // half a lane a second cannot get to them.
  struct Case {
    double topSpeed;
    bool keepsUp;
  };
  for (const Case& c : {Case{HandLimits{}.topSpeed, true}, Case{0.5, false}}) {
    SCOPED_TRACE(c.topSpeed);
    AutoplayOptions options;
    options.choice.file = song_.string();
    options.choice.level = "easy";
    options.player = AutoplayPlayer::Human;
    options.hand.topSpeed = c.topSpeed;
    options.hand.aimNoise = 0;
    options.seed = 5;
    AutoplayResult result;
    std::string error;
    ASSERT_TRUE(RunAutoplay(options, result, &error)) << error;
    if (c.keepsUp) {
      EXPECT_GT(result.nodes, 10);
      EXPECT_EQ(result.hits, result.nodes);
      EXPECT_EQ(result.misses, 0);
      EXPECT_FALSE(result.died);
    } else {
      EXPECT_TRUE(result.died);
      EXPECT_LT(result.hits * 2, result.nodes);
      EXPECT_LT(result.secondsAlive, result.seconds);
    }
  }
}

TEST_F(AutoplayTest, GoldRevivesThreeTimesThenTheEndStoresTheScoreAndPaysTheStars) {
  PlayerPrefs::SetInt(PrefsKey::PLAYER_GOLD, 1000);
  AutoplayResult result = Play(0.5, 20, 5, AutoplayRevive::Gold, AutoplayOffers::Take);
  EXPECT_TRUE(result.died);
  EXPECT_EQ(result.revives, 3);
  EXPECT_EQ(result.hearts, 0);
  EXPECT_EQ(result.goldBefore, 1000);
  // Three revives at 100 gold, then 20 gold a star.
  EXPECT_EQ(result.goldAfter, 1000 - 300 + 20 * result.stars);
  EXPECT_GT(result.points, 0);
  EXPECT_EQ(result.storedPoints, result.points);
  // A file played from the command line joins the own-music list, where its score is kept.
  EXPECT_EQ(HandleJson::GetScoreByPath(MusicImporter::LocationOf(song_.string())), result.points);
  const std::string json = result.ToJson();
  EXPECT_NE(json.find("\"revives\":3"), std::string::npos) << json;
  EXPECT_NE(json.find("\"stored\":{\"stars\":"), std::string::npos) << json;
}

TEST_F(AutoplayTest, NoReviveEndsAtTheFirstDeathAndRefusedOffersGoOnTheLoseList) {
  AutoplayResult result = Play(0.0, 5);
  EXPECT_TRUE(result.died);
  EXPECT_EQ(result.revives, 0);
  EXPECT_EQ(result.goldAfter, result.goldBefore + 20 * result.stars);
  // The star went into the store, which offered the first aircraft: refused.
  ASSERT_GE(result.stars, 1);
  EXPECT_FALSE(PlayerPrefs::GetString(PrefsKey::LIST_LOSE_ITEM).empty());
  EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::COUNT_TAKE_FROM_STORE_STAR), 1);
}

TEST_F(AutoplayTest, TheCommandLineSaysWhyThePlayStopped) {
  struct Case {
    std::vector<std::string> args;
    const char* stopped;
    bool saidOnStderr;  // only the cap cuts a play short of what was asked
  } const cases[] = {
      {{"--skill", "1", "--passes", "1"}, "passes", false},
      {{"--skill", "0", "--passes", "5"}, "died", false},
      {{"--skill", "1", "--passes", "3", "--seconds", "4"}, "seconds", false},
      {{"--skill", "1", "--passes", "100", "--max-seconds", "20"}, "maxSeconds", true},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--data-dir", (dir_ / "stops").string(), "autoplay", "--file", song_.string(),
                                     "--level", "easy", "--seed", "5"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const test::CommandRun run = test::RunApp(args);
    SCOPED_TRACE(c.stopped);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto json = nlohmann::json::parse(run.out, nullptr, false);
    ASSERT_FALSE(json.is_discarded()) << run.out;
    EXPECT_EQ(json["stopped"], c.stopped);
    if (c.saidOnStderr) {
      EXPECT_NE(run.err.find("stopped at the cap of 20 game-seconds"), std::string::npos) << run.err;
      EXPECT_NE(run.err.find("--max-seconds"), std::string::npos) << run.err;
      EXPECT_LE(json["seconds"].get<double>(), 20.1);
    } else {
      EXPECT_EQ(run.err, "");
    }
  }
}

TEST_F(AutoplayTest, CommandLineAnswersTheRevivePanelWithVideosAndTakesTheOffers) {
  const std::vector<std::string> args = {"--data-dir", (dir_ / "cli").string(), "autoplay", "--file",
                                         song_.string(), "--level", "easy", "--skill", "0", "--passes", "9",
                                         "--revive", "video", "--offers", "take"};
  const test::CommandRun run = test::RunApp(args);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto json = nlohmann::json::parse(run.out, nullptr, false);
  ASSERT_FALSE(json.is_discarded()) << run.out;
  EXPECT_EQ(json["revives"], 3);  // desktop videos count as watched
  EXPECT_EQ(json["died"], true);
  EXPECT_EQ(json["goldAfter"].get<int>(), json["goldBefore"].get<int>() + 20 * json["stars"].get<int>());
  ASSERT_TRUE(json.contains("stored"));
  EXPECT_TRUE(json["stored"].contains("stars") && json["stored"].contains("points"));
}

// The analytics sink logs events named after the song's file, whose name is
// bytes the system gave and need not be UTF-8.
TEST_F(AutoplayTest, CommandLinePlaysAFileWhoseNameIsNotUtf8) {
  const std::filesystem::path odd = song_.parent_path() / "beats \xFF\xFE.wav";
  std::filesystem::copy_file(song_, odd);
  const std::string data = (dir_ / "odd").string();
  ASSERT_EQ(test::RunApp({"--data-dir", data, "import", odd.string()}).exitCode, 0);
  const test::CommandRun run =
      test::RunApp({"--data-dir", data, "autoplay", "--file", odd.string(), "--skill", "0.5", "--passes", "20"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto json = nlohmann::json::parse(run.out, nullptr, false);
  ASSERT_FALSE(json.is_discarded()) << run.out;
  EXPECT_GT(json["stored"]["points"].get<int>(), 0);  // the record of the file got the score
}

// A play of an own song stores its score while other processes import into
// the same data folder: neither the score nor any import is lost.
TEST_F(AutoplayTest, ScoresStoredByPlaysKeepSongsImportedMeanwhile) {
  const std::string data = (dir_ / "shared").string();
  ASSERT_EQ(test::RunApp({"--data-dir", data, "import", song_.string()}).exitCode, 0);
  std::vector<std::string> imported;
  for (int i = 0; i < 12; ++i) imported.push_back(WriteSong(("i" + std::to_string(i) + ".wav").c_str(), 0.2, 0.1).string());

  std::string failures;
  std::mutex failuresLock;
  auto note = [&](const test::CommandRun& run) {
    if (run.exitCode == 0) return;
    std::lock_guard lock(failuresLock);
    failures += run.err;
  };
  std::vector<std::thread> processes;
  processes.emplace_back([&] {
    for (int play = 0; play < 2; ++play)
      note(test::RunApp({"--data-dir", data, "autoplay", "--file", song_.string(), "--skill", "0.5", "--passes", "20"}));
  });
  for (int loop = 0; loop < 3; ++loop) {
    processes.emplace_back([&, loop] {
      for (std::size_t i = loop; i < imported.size(); i += 3) note(test::RunApp({"--data-dir", data, "import", imported[i]}));
    });
  }
  for (auto& process : processes) process.join();
  EXPECT_EQ(failures, "");

  const test::CommandRun stored = test::RunApp({"--data-dir", data, "prefs", "get", "localsongsdata"});
  const auto list = ReadLocalSongs(stored.out);
  ASSERT_TRUE(list) << stored.out;
  EXPECT_EQ(list->size(), imported.size() + 1) << stored.out;
  const auto played = std::find_if(list->begin(), list->end(), [&](const LocalItemInfo& item) {
    return item.url == MusicImporter::LocationOf(song_.string());
  });
  ASSERT_NE(played, list->end());
  EXPECT_GT(played->point, 0);
}

// A practice lets every node by without dying and leaves the store as it
// found it: no score, no stars, no gold, no reward progress, no last song.
// The same play as an ordinary one dies and stores, which shows the store
// would have shown a write.
TEST_F(AutoplayTest, PracticeNeverDiesAndStoresNothing) {
  MusicImporter::SaveLocalSong(song_.string());  // the song is in the list before either play
  const std::string location = MusicImporter::LocationOf(song_.string());
  struct Case {
    bool practice;
    float speed;
  };
  for (const Case c : {Case{false, 1.0f}, Case{true, 1.0f}, Case{true, 0.75f}}) {
    PlayerPrefs::OpenInMemory();
    HandleJson::Unload();
    MusicImporter::SaveLocalSong(song_.string());
    std::map<std::string, PrefsValue> before;
    AutoplayOptions options;
    options.skill = 0.0;  // lets every node by
    options.passes = 2;
    options.maxSeconds = 120;
    options.request = [&](GameSession&, std::string*) -> std::optional<PlayRequest> {
      before = PlayerPrefs::Store().Values();  // the session has started; the play has not
      PlayRequest request = PlayRequest::OwnFile(location, "beats", CustomLevel::Easy);
      return c.practice ? request.AsPractice(c.speed) : request;
    };
    AutoplayResult result;
    std::string error;
    ASSERT_TRUE(RunAutoplay(options, result, &error)) << error;
    SCOPED_TRACE(c.practice ? "practice at " + std::to_string(c.speed) : "ordinary play");
    EXPECT_GE(result.misses, 3);
    if (c.practice) {
      EXPECT_FALSE(result.died);
      EXPECT_EQ(result.passes, 2);
      EXPECT_FALSE(result.played.has_value());
      EXPECT_EQ(result.goldAfter, result.goldBefore);
      EXPECT_EQ(PlayerPrefs::Store().Values(), before);
    } else {
      EXPECT_TRUE(result.died);
      EXPECT_NE(PlayerPrefs::Store().Values(), before);
    }
  }
}

// A practice of one quarter of the song plays that quarter over and over:
// the pass never ends, every node comes from the quarter, and the same nodes
// come back turn after turn.
TEST_F(AutoplayTest, PracticeLoopPlaysItsSectionOverAndOver) {
  MusicImporter::SaveLocalSong(song_.string());
  AutoplayOptions options;
  options.skill = 1.0;
  options.maxSeconds = 40;  // the song is 16 s: two and a half passes' time
  options.request = [&](GameSession&, std::string*) -> std::optional<PlayRequest> {
    PlayRequest request = PlayRequest::OwnFile(MusicImporter::LocationOf(song_.string()), "beats", CustomLevel::Easy)
                              .AsPractice(1.0f);
    request.loopFrom = 0.5f;
    request.loopTo = 0.75f;
    return request;
  };
  std::map<int, int> created;  // node index -> times
  GameEventManager::NodeCreateEvent.AddListener([&created](int, int index) { ++created[index]; });
  AutoplayResult result;
  std::string error;
  ASSERT_TRUE(RunAutoplay(options, result, &error)) << error;
  EXPECT_EQ(result.passes, 0);
  EXPECT_FALSE(result.died);
  EXPECT_EQ(result.misses, 0);
  ASSERT_FALSE(created.empty());
  const int total = static_cast<int>(16.0 * 44100 / kSamplesPerAnalysisFrame);
  EXPECT_GE(created.begin()->first, total / 2);
  EXPECT_LE(created.rbegin()->first, total * 3 / 4);
  int mostTurns = 0;
  for (auto [index, times] : created) mostTurns = std::max(mostTurns, times);
  EXPECT_GE(mostTurns, 3) << result.ToJson();
}

TEST_F(AutoplayTest, SameSeedSamePlay) {
  // Each play from the same fresh store: the end flow pays gold and fills
  // the reward tracks, which the next play would start from.
  auto fresh = [this] {
    PlayerPrefs::OpenInMemory();
    HandleJson::Unload();
    return Play(0.6, 1, 11).ToJson();
  };
  EXPECT_EQ(fresh(), fresh());
}

}  // namespace
}  // namespace vt
