#pragma once
// The outside services the game talks to. The app (or a test) installs the ones it wants; until then
// each accessor hands out an in-memory recording stand-in, so game code never checks for null.
#include "platform/services/AdNetwork.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/NotificationService.h"
#include "platform/services/PushMessaging.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/ShareService.h"

namespace engine {

class Services {
public:
    static AdNetwork& Ads();
    static AnalyticsService& Analytics();
    static RemoteConfig& Remote();
    static NotificationService& Notifications();
    static PushMessaging& Push();
    static ShareService& Share();
    static DeviceInfo& Device();

    // Not owned; pass nullptr before the service goes away.
    static void Install(AdNetwork* ads);
    static void Install(AnalyticsService* analytics);
    static void Install(RemoteConfig* remote);
    static void Install(NotificationService* notifications);
    static void Install(PushMessaging* push);
    static void Install(ShareService* share);
    static void Install(DeviceInfo* device);
    // Back to the stand-ins (tests, between runs).
    static void Reset();
};

}  // namespace engine
