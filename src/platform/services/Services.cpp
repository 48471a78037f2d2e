#include "platform/services/Services.h"

#include "platform/services/FixedDeviceInfo.h"
#include "platform/services/RecordingAdNetwork.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/RecordingNotifications.h"
#include "platform/services/RecordingPushMessaging.h"
#include "platform/services/RecordingRemoteConfig.h"
#include "platform/services/RecordingShare.h"

namespace engine {

namespace {

// The pointers are not owned: nothing here deletes them, so an installed service must outlive its
// use or be taken out first.
struct Installed {
    AdNetwork* ads = nullptr;
    AnalyticsService* analytics = nullptr;
    RemoteConfig* remote = nullptr;
    NotificationService* notifications = nullptr;
    PushMessaging* push = nullptr;
    ShareService* share = nullptr;
    DeviceInfo* device = nullptr;
};

Installed& Current() {
    // Built on first use, so the table is ready even when another static's initializer asks for a
    // service.
    static Installed installed;
    return installed;
}

template <class Standin, class Interface>
Interface& OrStandin(Interface* installed) {
    static Standin standin;
    return installed ? *installed : standin;
}

}  // namespace

AdNetwork& Services::Ads() {
    return OrStandin<RecordingAdNetwork>(Current().ads);
}
AnalyticsService& Services::Analytics() {
    return OrStandin<RecordingAnalytics>(Current().analytics);
}
RemoteConfig& Services::Remote() {
    return OrStandin<RecordingRemoteConfig>(Current().remote);
}
NotificationService& Services::Notifications() {
    return OrStandin<RecordingNotifications>(Current().notifications);
}
PushMessaging& Services::Push() {
    return OrStandin<RecordingPushMessaging>(Current().push);
}
ShareService& Services::Share() {
    return OrStandin<RecordingShare>(Current().share);
}
DeviceInfo& Services::Device() {
    return OrStandin<FixedDeviceInfo>(Current().device);
}

void Services::Install(AdNetwork* ads) {
    Current().ads = ads;
}
void Services::Install(AnalyticsService* analytics) {
    Current().analytics = analytics;
}
void Services::Install(RemoteConfig* remote) {
    Current().remote = remote;
}
void Services::Install(NotificationService* notifications) {
    Current().notifications = notifications;
}
void Services::Install(PushMessaging* push) {
    Current().push = push;
}
void Services::Install(ShareService* share) {
    Current().share = share;
}
void Services::Install(DeviceInfo* device) {
    Current().device = device;
}
void Services::Reset() {
    Current() = Installed{};
}

}  // namespace engine
