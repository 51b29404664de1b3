// The end panel's next-song offer: hidden when the catalogue has no locked
// mode to offer, and an offer taken is a catalogue play of that song mode,
// whatever was played before.
#include <gtest/gtest.h>

#include "RewardWorld.h"
#include "rewards/ItemNextSongUI.h"

namespace vt::testing {
namespace {

class ItemNextSongUITest : public RewardWorld {
 protected:
  void Build() {
    GameObject* root = MakeScene();
    engine->BeginBatch();
    offer = GameObject::Create("NextSong", root)->AddComponent<ItemNextSongUI>();
    offer->startPlay = [this](const PlayRequest& r) { started.push_back(r); };
    engine->EndBatch();
    Tick();
  }
  ItemNextSongUI* offer = nullptr;
  std::vector<PlayRequest> started;
};

TEST_F(ItemNextSongUITest, NoLockedModeMeansNoOfferAndNoPlay) {
  PlayNormal(0);
  Build();
  EXPECT_FALSE(offer->gameObject()->activeSelf());
  GameEventManager::FinishSong.Invoke();
  EXPECT_FALSE(offer->gameObject()->activeSelf());
  offer->OnClickPlay();
  EXPECT_TRUE(started.empty());
}

TEST_F(ItemNextSongUITest, ATakenOfferIsACataloguePlayOfThatSongMode) {
  gm->PreparePlay(PlayRequest::OwnFile("file:///music/mine.ogg", "Mine", CustomLevel::Legend));
  Build();
  offer->nextSong = &data->ListSong[0];
  offer->idNextMode = 1;
  offer->OnClickPlay();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_TRUE(started[0].SamePlay(PlayRequest::Catalogue(1, 1)));
  EXPECT_EQ(started[0].gameType, ModePlay::Normal);
  EXPECT_FALSE(started[0].clip) << "the play start loads the new song's clip";
}

}  // namespace
}  // namespace vt::testing
