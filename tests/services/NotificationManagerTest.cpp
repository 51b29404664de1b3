// The reminders scheduled on each start: their content and times, clear and
// cancel first, the service that is not initialised, and the consent setting.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "services/NotificationManager.h"
#include "support/FakeLocalNotifications.h"

namespace vt {
namespace {

using std::chrono::hours;

class NotificationManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { PlayerPrefs::OpenInMemory(); }
  void TearDown() override { PlayerPrefs::Close(); }
  NotificationManager& Manager(LocalNotifications& device, bool consent) {
    return *GameObject::Create("NotificationManager")->AddComponent<NotificationManager>(device, consent);
  }
  Engine engine;
  FakeLocalNotifications service;
};

TEST_F(NotificationManagerTest, AStartClearsAndCancelsThenSchedulesThreeRemindersTheLastWeekly) {
  NotificationManager& manager = Manager(service, true);
  manager.ScheduleRepeatLocalNotification();
  EXPECT_EQ(service.calls, (std::vector<std::string>{"consent", "init", "clear", "cancel", "schedule", "schedule",
                                                     "schedule"}));
  ASSERT_EQ(service.pending.size(), 3u);
  EXPECT_EQ(service.pending[0].delay, hours(24));
  EXPECT_EQ(service.pending[1].delay, hours(72));
  EXPECT_EQ(service.pending[2].delay, hours(144));
  EXPECT_FALSE(service.pending[0].repeat);
  EXPECT_FALSE(service.pending[1].repeat);
  EXPECT_EQ(service.pending[2].repeat, std::chrono::seconds(hours(24 * 7)));
  for (const auto& p : service.pending) {
    EXPECT_EQ(p.content.title, "Vantorel!");
    EXPECT_EQ(p.content.subtitle, "Hey you!");
    EXPECT_EQ(p.content.body, "Let's continue to conquer new songs and receive attractive gifts!");
  }
  EXPECT_EQ(service.delivered, 0);
}

TEST_F(NotificationManagerTest, ItsObjectStartingRunsTheStepOnce) {
  Manager(service, true);
  engine.Step(3, 0.02);
  EXPECT_EQ(std::count(service.calls.begin(), service.calls.end(), "init"), 1);
  EXPECT_EQ(service.pending.size(), 3u);
}

TEST_F(NotificationManagerTest, ASecondStartReplacesTheRemindersSoTheyCountFromTheLastStart) {
  NotificationManager& first = Manager(service, true);
  first.ScheduleRepeatLocalNotification();
  NotificationManager& second = Manager(service, true);
  second.ScheduleRepeatLocalNotification();
  EXPECT_EQ(service.pending.size(), 3u) << "the first start's reminders were cancelled, not added to";
}

TEST_F(NotificationManagerTest, WithoutAnInitialisedServiceNothingIsTouchedAndOneLineIsLogged) {
  service.canInitialize = false;
  ScopedLogCapture log;
  NotificationManager& manager = Manager(service, true);
  manager.ScheduleRepeatLocalNotification();
  EXPECT_EQ(service.calls, (std::vector<std::string>{"consent", "init"}));
  EXPECT_TRUE(service.pending.empty());
  std::vector<std::string> lines;
  for (const auto& e : log.Entries())
    if (e.line.find("eminder") != std::string::npos) lines.push_back(e.line);
  EXPECT_EQ(lines, std::vector<std::string>{"No reminders this run: no session timer here"});
}

TEST_F(NotificationManagerTest, TheConsentIsKeptAsGivenAndWithoutItOldRemindersAreOnlyCancelled) {
  for (const bool consent : {true, false}) {
    SCOPED_TRACE(consent);
    FakeLocalNotifications device;
    device.pending.push_back({{}, hours(1), std::nullopt});  // left from an earlier start
    NotificationManager& manager = Manager(device, consent);
    manager.ScheduleRepeatLocalNotification();
    EXPECT_EQ(device.consents, std::vector<bool>{consent}) << "granted or revoked once, never both";
    EXPECT_EQ(device.pending.size(), consent ? 3u : 0u);
  }
}

}  // namespace
}  // namespace vt
