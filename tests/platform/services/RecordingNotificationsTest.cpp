/*
 * Checks that scheduled notifications are kept by id while the call log keeps the full history,
 * including calls that changed nothing.
 */
#include "platform/services/RecordingNotifications.h"

#include <gtest/gtest.h>

using engine::LocalNotification;
using engine::RecordingNotifications;

TEST(RecordingNotifications, TheSameIdReplacesAndCancellingAnAbsentIdDoesNothing) {
    RecordingNotifications device;
    device.Schedule({.id = 1, .title = "Tessaroon", .body = "first", .fireAfterSeconds = 48 * 3600});
    device.Schedule({.id = 0, .title = "Tessaroon", .body = "day", .fireAfterSeconds = 24 * 3600});
    device.Schedule({.id = 1, .title = "Tessaroon", .body = "second", .fireAfterSeconds = 48 * 3600});
    device.Cancel(2);

    // Three Schedule calls leave 2 entries, because the later one for id 1 took the place of the
    // first.
    ASSERT_EQ(device.pending.size(), 2u);
    ASSERT_NE(device.Pending(1), nullptr);
    EXPECT_EQ(device.Pending(1)->body, "second");
    EXPECT_EQ((std::vector<std::string>{"Schedule 1", "Schedule 0", "Schedule 1", "Cancel 2"}), device.calls);

    device.Cancel(0);
    EXPECT_EQ(device.Pending(0), nullptr);
    device.CancelAll();
    EXPECT_TRUE(device.pending.empty());
}
