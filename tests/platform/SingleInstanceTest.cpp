// The managers' registration rule: what a second copy means for each way of
// claiming, a destroyed instance counting as none, scene loads, and a required
// manager that is missing.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SingleInstance.h"
#include "support/ProgrammerErrorCapture.h"

namespace vt {
namespace {

enum class Kind { Claim, ClaimOrDestroy, ClaimPersistent, ClaimIfFree };

class Manager : public Component {
 public:
  explicit Manager(Kind kind) : kind_(kind) {}
  ~Manager() override { instance.Release(*this); }
  static Manager* GetInstance() { return instance.Get(); }

  void Awake() override {
    switch (kind_) {
      case Kind::Claim: claimed = instance.Claim(*this); break;
      case Kind::ClaimOrDestroy: claimed = instance.ClaimOrDestroy(*this); break;
      case Kind::ClaimPersistent: claimed = instance.ClaimPersistent(*this); break;
      case Kind::ClaimIfFree: claimed = instance.ClaimIfFree(*this); break;
    }
  }
  void OnDestroy() override { instance.Release(*this); }

  bool claimed = false;

 private:
  Kind kind_;
  static inline SingleInstance<Manager> instance{"Manager"};
};

// Fails to compile if the slot ever needs code to run before main: a manager
// reached from another static's set-up would find it unmade.
constinit SingleInstance<Manager> constantInitialised{"a manager name longer than any short-string buffer"};

Manager* Make(Kind kind) { return GameObject::Create("manager")->AddComponent<Manager>(kind); }

struct SecondCopyCase {
  const char* name;
  Kind kind;
  bool copySurvives;
  bool isAnError;
};

class SecondLiveCopy : public testing::TestWithParam<SecondCopyCase> {};

TEST_P(SecondLiveCopy, FirstStaysTheInstance) {
  const SecondCopyCase& c = GetParam();
  Engine engine;
  test::ProgrammerErrorCapture errors;
  Manager* first = Make(c.kind);
  ASSERT_TRUE(first->claimed);
  Manager* copy = Make(c.kind);
  ObjectHandle copyLife = copy->gameObject()->handle();
  EXPECT_FALSE(copy->claimed);
  EXPECT_EQ(Manager::GetInstance(), first);

  engine.Step(1, 0.02);  // deferred destruction happens at the frame's end
  EXPECT_EQ(copyLife.IsAlive(), c.copySurvives);
  EXPECT_EQ(Manager::GetInstance(), first);
  ASSERT_EQ(errors.messages.size(), c.isAnError ? 1u : 0u);
  if (c.isAnError) {
    EXPECT_NE(errors.messages[0].find("second live Manager"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(
    EachClaim, SecondLiveCopy,
    testing::Values(SecondCopyCase{"Claim", Kind::Claim, true, true},
                    SecondCopyCase{"ClaimOrDestroy", Kind::ClaimOrDestroy, false, false},
                    SecondCopyCase{"ClaimPersistent", Kind::ClaimPersistent, false, false},
                    SecondCopyCase{"ClaimIfFree", Kind::ClaimIfFree, true, false}),
    [](const testing::TestParamInfo<SecondCopyCase>& info) { return std::string(info.param.name); });

class EachKind : public testing::TestWithParam<Kind> {};

// The copy made while the old one waits for the frame's end takes over, and
// the old one's release does not clear the new instance.
TEST_P(EachKind, AnInstanceBeingDestroyedCountsAsNone) {
  Engine engine;
  test::ProgrammerErrorCapture errors;
  Manager* first = Make(GetParam());
  GameObject::Destroy(first->gameObject());
  Manager* next = Make(GetParam());
  EXPECT_TRUE(next->claimed);
  EXPECT_EQ(Manager::GetInstance(), next);
  engine.Step(1, 0.02);
  EXPECT_EQ(Manager::GetInstance(), next);
  EXPECT_TRUE(errors.messages.empty());
}

TEST_P(EachKind, TheEngineEndLeavesNoInstance) {
  {
    Engine engine;
    Make(GetParam());
    ASSERT_NE(Manager::GetInstance(), nullptr);
  }
  EXPECT_EQ(Manager::GetInstance(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Claims, EachKind,
                         testing::Values(Kind::Claim, Kind::ClaimOrDestroy, Kind::ClaimPersistent, Kind::ClaimIfFree));

struct ReloadCase {
  const char* name;
  Kind kind;
  bool originalStays;
};

class SceneLoadedAgain : public testing::TestWithParam<ReloadCase> {};

// Loading the scene that made the manager again: the persistent one lives on
// and the reloaded scene's copy goes; any other kind goes with its scene and
// the copy takes over. Neither is an error.
TEST_P(SceneLoadedAgain, KeepsThePersistentOneOnly) {
  const ReloadCase& c = GetParam();
  Engine engine;
  test::ProgrammerErrorCapture errors;
  SceneManager::RegisterScene("Home", [&](Scene&) { Make(c.kind); });
  ASSERT_TRUE(SceneManager::LoadScene("Home"));
  ASSERT_NE(Manager::GetInstance(), nullptr);
  // By the object's life, not its address: the copy may reuse the old one's memory.
  ObjectHandle original = Manager::GetInstance()->gameObject()->handle();
  ASSERT_TRUE(SceneManager::LoadScene("Home"));
  engine.Step(1, 0.02);
  Manager* now = Manager::GetInstance();
  ASSERT_NE(now, nullptr);
  EXPECT_EQ(now->gameObject()->handle() == original, c.originalStays);
  EXPECT_EQ(original.IsAlive(), c.originalStays);
  EXPECT_TRUE(errors.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(EachClaim, SceneLoadedAgain,
                         testing::Values(ReloadCase{"Claim", Kind::Claim, false},
                                         ReloadCase{"ClaimOrDestroy", Kind::ClaimOrDestroy, false},
                                         ReloadCase{"ClaimPersistent", Kind::ClaimPersistent, true},
                                         ReloadCase{"ClaimIfFree", Kind::ClaimIfFree, false}),
                         [](const testing::TestParamInfo<ReloadCase>& info) { return std::string(info.param.name); });

TEST(RequireInstance, AMissingManagerIsAProgrammerError) {
  Engine engine;
  test::ProgrammerErrorCapture errors;
  EXPECT_EQ(RequireInstance<Manager>("the test needs the manager"), nullptr);
  ASSERT_EQ(errors.messages.size(), 1u);
  EXPECT_EQ(errors.messages[0], "the test needs the manager");

  Manager* live = Make(Kind::Claim);
  EXPECT_EQ(RequireInstance<Manager>("the test needs the manager"), live);
  EXPECT_EQ(errors.messages.size(), 1u);
}

}  // namespace
}  // namespace vt
