// The attribution start-up on the desktop: settings read, the key's form
// checked, attribution reported off, and the key never logged.
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "services/AttributionStartup.h"

namespace vt {
namespace {

TEST(AttributionStartupTest, TheKeyMustBe22LettersAndDigits) {
  struct Case {
    const char* key;
    bool valid;
  };
  for (const Case c : {Case{"aBcDeFgHiJkLmNoPqRsT12", true}, Case{"aBcDeFgHiJkLmNoPqRsT1", false},
                       Case{"aBcDeFgHiJkLmNoPqRsT12x", false}, Case{"aBcDeFgHiJkLmNoPqRsT-2", false},
                       Case{"", false}}) {
    EXPECT_EQ(AttributionStartup::IsDevKey(c.key), c.valid) << c.key;
  }
}

TEST(AttributionStartupTest, StartLogsAttributionOffWithoutTheKey) {
  ScopedLogCapture log;
  Engine engine;
  GameObject::Create("Attribution")->AddComponent<AttributionStartup>(
      AttributionSettings{"aBcDeFgHiJkLmNoPqRsT12", "com.vantorel.game", "AttributionCallbacks"});
  engine.Step(1, 0.02);
  EXPECT_TRUE(log.Contains("Attribution is off on this platform (a developer key, application id "
                           "\"com.vantorel.game\", callbacks to \"AttributionCallbacks\")"));
  EXPECT_FALSE(log.Contains("aBcDeFgHiJkLmNoPqRsT12"));
}

}  // namespace
}  // namespace vt
