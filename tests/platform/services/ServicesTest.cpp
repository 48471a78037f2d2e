#include "platform/services/Services.h"

#include <gtest/gtest.h>

#include "platform/services/RecordingAnalytics.h"
#include "platform/services/RecordingPushMessaging.h"

using namespace engine;

TEST(Services, StandInsServeUntilSomethingIsInstalled) {
    Services::Reset();
    AnalyticsService* standin = &Services::Analytics();
    Services::Analytics().LogEvent("harmless");  // never a null service
    PushMessaging* push = &Services::Push();

    RecordingAnalytics mine;
    RecordingPushMessaging myPush;
    Services::Install(&mine);
    Services::Install(&myPush);
    Services::Analytics().LogEvent("LevelUp", AppAnalytics::Params{{"level", std::int64_t{3}}});
    ASSERT_EQ(mine.events.size(), 1u);
    EXPECT_EQ(mine.events[0].Int("level"), 3);
    EXPECT_EQ(&Services::Push(), &myPush);

    // The cast chooses the overload, since a bare nullptr would fit both pointer types.
    Services::Install(static_cast<AnalyticsService*>(nullptr));
    EXPECT_EQ(&Services::Analytics(), standin);
    Services::Reset();
    EXPECT_EQ(&Services::Push(), push);
}
