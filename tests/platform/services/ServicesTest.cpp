#include "platform/services/Services.h"

#include <gtest/gtest.h>

#include "platform/services/RecordingAnalytics.h"

using namespace engine;

TEST(Services, StandInsServeUntilSomethingIsInstalled) {
    Services::Reset();
    AnalyticsService* standin = &Services::Analytics();
    Services::Analytics().LogEvent("harmless");  // never a null service

    RecordingAnalytics mine;
    Services::Install(&mine);
    Services::Analytics().LogEvent("LevelUp", {{"level", "3"}});
    ASSERT_EQ(mine.events.size(), 1u);
    EXPECT_EQ(mine.events[0].params[0].second, "3");

    // mine is a local, so it has to be uninstalled before the test ends.
    Services::Install(static_cast<AnalyticsService*>(nullptr));
    EXPECT_EQ(&Services::Analytics(), standin);
    Services::Reset();
}
