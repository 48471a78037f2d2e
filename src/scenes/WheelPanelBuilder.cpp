#include "scenes/WheelPanelBuilder.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/qa/DriverHooks.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rewards/WheelController.h"
#include "rewards/WheelGift.h"
#include "scenes/ScreenKit.h"
#include "screens/ChangeScene.h"
#include "screens/MenuController.h"
#include "services/NotificationScheduler.h"

using engine::SceneObject;
using namespace screenkit;

namespace {

constexpr float kRadius = 400;     // of the disc, design pixels
constexpr float kDiscY = 150;      // centre of the disc on the panel
constexpr float kSpinSeconds = 3;  // one extra turn; two take twice as long

struct Slice {
    const char* key;  // the gift key, and the slice's name
    const char* gems;
    Color face;
};

// Clockwise from the pin. Gift keys are the amounts, so a saved bag reads as what it pays. Every
// face is light enough for the dark amounts on it to read at 4.5:1.
constexpr std::array<Slice, 8> kSlices = {{
    {"100", "100", Color::Hex(0xff8a5c)},
    {"20", "20", Color::Hex(0x8c9ef0)},
    {"150", "150", Color::Hex(0x34c3a0)},
    {"40", "40", Color::Hex(0xc99af0)},
    {"300", "300", Color::Hex(0xffd166)},
    {"60", "60", Color::Hex(0x8fd3f4)},
    {"200", "200", Color::Hex(0xf7a6c9)},
    {"80", "80", Color::Hex(0x7ee0b5)},
}};

SceneObject& GemIcon(engine::Scene& scene, engine::Transform* parent) {
    auto& gem = scene.Create("GEMOBJ", parent);
    gem.Add<engine::RectTransform>().size = {110, 110};
    AddImage(gem, "Gem", Color::White()).preserveAspect = true;
    return gem;
}

}  // namespace

WheelController& BuildWheelPanel(engine::Scene& scene, SceneObject& panel, engine::Button& exit,
                                 ChangeScene& nav) {
    auto& wheel = panel.Add<WheelController>();

    // The panel's gem counter: its third child is the gem the paid gift flies to.
    auto& gems = UiObject(scene, "WheelGems", panel, {.y = 690, .w = 360, .h = 100});
    AddImage(gems, "Bar", kTrack);
    AddLabel(scene, gems, "Caption", {.y = 80, .w = 360, .h = 50}, Phrase("UI/Gems", "Elmas"), {.size = 34});
    auto& count = AddLabel(scene, gems, "GemCountText", {.x = 30, .w = 220, .h = 86}, "0",
                           {.size = 52, .color = kGold});
    AddIcon(scene, gems, "Gem", {.x = -120, .w = 80, .h = 80}, Color::White(), "GemIcon");

    // The disc: every slice is a wedge from the centre, turned to its own angle. The disc's rotation
    // equal to a slice's angle puts that slice under the pin.
    const auto round = [](float size) { return Place{.y = kDiscY, .w = size, .h = size}; };
    AddImage(UiObject(scene, "WheelShadow", panel,
                      {.y = kDiscY - 14, .w = 2 * kRadius + 70, .h = 2 * kRadius + 70}),
             "Circle", Color::Hex(0x000000, 0.3f));
    AddImage(UiObject(scene, "WheelBack", panel, round(2 * kRadius + 50)), "Circle", kDeepNight);
    auto& disc = UiObject(scene, "InnerWheel", panel, round(2 * kRadius));
    const float step = 360.0f / static_cast<float>(kSlices.size());
    const float scale = kRadius / 240.0f;  // the slice sprite is drawn for a radius of 240
    const float sliceHeight = 244 * scale;
    // A slice's children are placed from its middle; these distances are from its tip, the disc's centre.
    const auto fromTip = [sliceHeight](float r) { return r - sliceHeight / 2; };
    for (std::size_t i = 0; i < kSlices.size(); ++i) {
        const Slice& s = kSlices[i];
        auto& slice = UiObject(scene, s.key, disc, {.w = 188 * scale, .h = sliceHeight});
        slice.Get<engine::RectTransform>()->pivot = {0.5f, 0.0f};  // the tip sits on the centre
        slice.GetTransform().localRotation = -(step * static_cast<float>(i) + step * 0.5f);
        AddImage(slice, "WheelSlice", s.face);
        slice.Add<WheelGift>().innerGift = s.gems;
        UiObject(scene, "Point", slice,
                 {.y = fromTip(kRadius), .w = 10, .h = 10});  // measured against the pin
        UiObject(scene, "GemStart", slice, {.y = fromTip(kRadius * 0.62f), .w = 10, .h = 10});
        AddIcon(scene, slice, "Gem", {.y = fromTip(kRadius * 0.82f), .w = 64, .h = 64});
        AddLabel(scene, slice, "Amount", {.y = fromTip(kRadius * 0.62f), .w = 150, .h = 70}, s.gems,
                 {.size = 50, .color = kInk});
    }
    AddImage(UiObject(scene, "WheelRim", panel, round(2 * kRadius + 40)), "WheelRim", Color::White());
    AddImage(UiObject(scene, "Hub", panel, round(120)), "Circle", kGold);
    auto& pin = UiObject(scene, "Pin", panel, {.y = kDiscY + kRadius + 20, .w = 90, .h = 120});
    AddImage(pin, "WheelPointer", kAlert);

    // The turn button, with the marker that the next spin costs a video.
    auto& turn =
        *AddLabelledButton(scene, "TurnButton", panel, {.y = -460, .w = 560, .h = 160},
                           {.face = kCoral, .label = Phrase("UI/Spin", "Çevir"), .text = {.size = 70}})
             .button;
    auto& video = UiObject(scene, "VideoIcon", turn.Owner(), {.x = 250, .y = 60, .w = 96, .h = 96});
    AddImage(video, "Circle", kMint);
    AddIcon(scene, video, "IconVideo", {.w = 60, .h = 60});
    AddLabel(scene, video, "Offer", {.x = -250, .y = -190, .w = 700, .h = 60},
             Phrase("UI/ExtraSpin", "Video izle, bir kez daha çevir"), {.size = 38, .color = kGold});
    video.SetActive(false);
    turn.AddListener([&wheel] { wheel.SelectRandomGift(); }, &wheel);

    wheel.resumeWithRewardIcon = &video;
    wheel.gemIconForReward = &GemIcon;
    wheel.sliceCount = static_cast<int>(kSlices.size());
    wheel.innerWheel = &disc.GetTransform();
    wheel.pin = &pin.GetTransform();
    wheel.spinDuration = kSpinSeconds;
    for (const Slice& s : kSlices) wheel.giftList.emplace_back(s.key);
    wheel.turnButton = &turn;
    wheel.exitButton = &exit;
    wheel.gemCountText = &count;
    wheel.closeWheel = [&nav] { nav.CloseDailyRewardWheel(); };
    wheel.awardWarning = [] { MenuController::checkAwardWarning.Raise(); };
    wheel.dailyNotification = [] {
        if (NotificationScheduler::instance) NotificationScheduler::instance->DailyNotif();
    };

    // A seeded run (driver, bot) spins from its seed, not the clock.
    static const int seedHook = 0;
    engine::DriverHooks::FollowSeed(&seedHook, [](std::uint32_t) { WheelController::seedFromClock = false; });
    return wheel;
}
