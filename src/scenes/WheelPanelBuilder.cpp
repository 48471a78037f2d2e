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

using engine::Color;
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

// Clockwise from the pin. Gift keys are the amounts, so a saved bag reads as what it pays.
constexpr std::array<Slice, 8> kSlices = {{
    {"100", "100", Color::Hex(0xff8a5c)},
    {"20", "20", Color::Hex(0x5b74e8)},
    {"150", "150", Color::Hex(0x34c3a0)},
    {"40", "40", Color::Hex(0xb06ae8)},
    {"300", "300", Color::Hex(0xffd166)},
    {"60", "60", Color::Hex(0x8fd3f4)},
    {"200", "200", Color::Hex(0xf7a6c9)},
    {"80", "80", Color::Hex(0x7ee0b5)},
}};

SceneObject& GemIcon(engine::Scene& scene, engine::Transform* parent) {
    auto& gem = scene.Create("GEMOBJ", parent);
    gem.Add<engine::RectTransform>().size = {110, 110};
    AddImage(gem, "Gem", Color::White());
    return gem;
}

}  // namespace

WheelController& BuildWheelPanel(engine::Scene& scene, SceneObject& panel, engine::Button& exit,
                                 ChangeScene& nav) {
    auto& wheel = panel.Add<WheelController>();

    // The panel's gem counter: its third child is the gem the paid gift flies to.
    auto& gems = UiObject(scene, "WheelGems", panel, 0, 690, 360, 100);
    AddImage(gems, "Bar", Color::Hex(0x0c1030, 0.9f));
    AddText(UiObject(scene, "Caption", gems, 0, 80, 360, 50), Phrase("UI/Gems", "Elmas"), 34, Color::White());
    auto& count = AddText(UiObject(scene, "GemCountText", gems, 30, 0, 220, 86), "0", 52, kGold);
    AddIcon(scene, gems, "Gem", -120, 0, 80, Color::White(), "GemIcon");

    // The disc: every slice is a wedge from the centre, turned to its own angle. The disc's rotation
    // equal to a slice's angle puts that slice under the pin.
    AddImage(UiObject(scene, "WheelShadow", panel, 0, kDiscY - 14, 2 * kRadius + 70, 2 * kRadius + 70),
             "Circle", Color::Hex(0x000000, 0.3f));
    auto& back = UiObject(scene, "WheelBack", panel, 0, kDiscY, 2 * kRadius + 50, 2 * kRadius + 50);
    AddImage(back, "Circle", kDeepNight);
    auto& disc = UiObject(scene, "InnerWheel", panel, 0, kDiscY, 2 * kRadius, 2 * kRadius);
    const float step = 360.0f / static_cast<float>(kSlices.size());
    const float scale = kRadius / 240.0f;  // the slice sprite is drawn for a radius of 240
    for (std::size_t i = 0; i < kSlices.size(); ++i) {
        const Slice& s = kSlices[i];
        auto& slice = UiObject(scene, s.key, disc, 0, 0, 188 * scale, 244 * scale);
        slice.Get<engine::RectTransform>()->pivot = {0.5f, 0.0f};  // the tip sits on the centre
        slice.GetTransform().localRotation = -(step * static_cast<float>(i) + step * 0.5f);
        AddImage(slice, "WheelSlice", s.face);
        slice.Add<WheelGift>().innerGift = s.gems;
        UiObject(scene, "Point", slice, 0, kRadius, 10, 10);  // measured against the pin
        UiObject(scene, "GemStart", slice, 0, kRadius * 0.62f, 10, 10);
        AddIcon(scene, slice, "Gem", 0, kRadius * 0.82f, 64);
        AddText(UiObject(scene, "Amount", slice, 0, kRadius * 0.62f, 150, 70), s.gems, 50, kInk);
    }
    AddImage(UiObject(scene, "WheelRim", panel, 0, kDiscY, 2 * kRadius + 40, 2 * kRadius + 40), "WheelRim",
             Color::White());
    AddImage(UiObject(scene, "Hub", panel, 0, kDiscY, 120, 120), "Circle", kGold);
    auto& pin = UiObject(scene, "Pin", panel, 0, kDiscY + kRadius + 20, 90, 120);
    AddImage(pin, "WheelPointer", kAlert);
    pin.GetTransform().localRotation = 180;  // the pointer's tip points down at the disc

    // The turn button, with the marker that the next spin costs a video.
    auto& turn = AddButton(scene, "TurnButton", panel, 0, -460, 560, 160, "Button", kCoral);
    AddText(UiObject(scene, "Label", turn.Owner(), 0, 0, 520, 140), Phrase("UI/Spin", "Çevir"), 70,
            Color::White());
    auto& video = UiObject(scene, "VideoIcon", turn.Owner(), 250, 60, 96, 96);
    AddImage(video, "Circle", kMint);
    AddIcon(scene, video, "IconVideo", 0, 0, 60);
    AddText(UiObject(scene, "Offer", video, -250, -190, 700, 60),
            Phrase("UI/ExtraSpin", "Video izle, bir kez daha çevir"), 38, kGold);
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

    // A seeded run (driver, bot) spins from its seed, not the clock.
    static const int seedHook = 0;
    engine::DriverHooks::FollowSeed(&seedHook, [](std::uint32_t) { WheelController::seedFromClock = false; });
    return wheel;
}
