// The play in a real window: the bot's scripted drags steer the cross-hair
// for a few seconds of a song and take nodes out of play, and what the window
// shows is a drawn frame, not a blank one.
#include <gtest/gtest.h>

#include "app/AppFixture.h"
#include "app/AutoplayBot.h"
#include "app/GameFrame.h"
#include "app/GameSession.h"
#include "app/ScreenCapture.h"
#include "ingame/GameManager.h"
#include "ingame/NoteController.h"
#include "platform/app/AppRunner.h"
#include "support/Xvfb.h"

namespace vt {
namespace {

class WindowPlayTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    if (!xvfb_.Started()) GTEST_SKIP() << xvfb_.Problem();
  }
  test::ScopedXvfb xvfb_{1280, 720};
};

TEST_F(WindowPlayTest, ScriptedDragsHitNodesInTheRealWindow) {
  const auto song = WriteSong("window.wav", 12.0, 0.4);
  GameSessionOptions options;
  options.headlessAudio = true;  // CI has no sound card; the silent device follows the frames
  options.seed = 4;
  auto session = GameSession::Start(options);
  ASSERT_NE(session, nullptr);
  std::string error;
  ASSERT_TRUE(session->StartOwnMusicPlay(song, 0, &error)) << error;

  GameFrame frame(*session);
  AutoplayBot bot(1.0, 4, {1280, 720});
  bool touched = false;
  // Eight seconds of the song playing, however long a busy machine takes to
  // load it, then the frame is saved and the window closes.
  double playedSeconds = 0;
  bool shotAsked = false, shotSaved = false;
  RunOptions run;
  run.window.width = 1280;
  run.window.height = 720;
  run.quitAfterSeconds = 120;  // a backstop
  const int code = RunWindowedLoop(run, [&](FrameContext& context) {
    if (context.frameIndex > 3 && !touched) {
      bot.Touch();
      touched = true;
    }
    if (touched) bot.Step(session->engine());
    frame(context);
    if (NoteController* notes = NoteController::GetInstance(); notes && notes->isPlaying)
      playedSeconds += context.realDeltaSeconds;
    if (shotAsked) {
      context.quitRequested = true;  // the frame drawn above was saved
    } else if (playedSeconds >= 8) {
      RequestScreenCapture((dir_ / "play.png").string(), [&shotSaved](bool saved) { shotSaved = saved; });
      shotAsked = true;
    }
  });
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(shotSaved) << "the song played " << playedSeconds << " s";
  GameManager* gm = GameManager::GetInstance();
  ASSERT_NE(gm, nullptr);
  ASSERT_NE(NoteController::GetInstance(), nullptr);
  EXPECT_TRUE(NoteController::GetInstance()->isPlaying);
  EXPECT_GT(gm->GetPlayerPoint(), 5);
  ASSERT_NE(gm->Play(), nullptr);
  EXPECT_GT(gm->Play()->stats.totalNode, 5);
  EXPECT_GT(std::filesystem::file_size(dir_ / "play.png"), 20000u);  // a drawn frame compresses far less than a blank one
}

}  // namespace
}  // namespace vt
