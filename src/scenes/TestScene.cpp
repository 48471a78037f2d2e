/*
 * Lays out a ball, a title and a button, with one TestScene component on the ball gathering the
 * input from both. Taps arrive through the component's own OnTap, while button presses are
 * forwarded by a listener, and Describe reports the totals.
 */
#include "scenes/TestScene.h"

#include "platform/physics/CircleCollider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIDispatcher.h"

void TestScene::Build(engine::Scene& scene) {
    auto& ball = scene.Create("Ball");
    ball.GetTransform().localPosition = {0, -4, 0};
    ball.Add<engine::CircleCollider2D>().radius = 0.5f;
    // Sits on the same object as the collider, and is created before the button because the
    // listener below needs a reference to it.
    auto& behaviour = ball.Add<TestScene>();

    scene.Create("EventSystem").Add<engine::UIDispatcher>();
    auto& canvas = engine::Canvas::Create(scene);

    auto& title = scene.Create("Title", canvas.Owner());
    title.GetTransform().localPosition = {0, 700, 0};
    title.Add<engine::RectTransform>().size = {900, 160};
    auto& titleText = title.Add<engine::Text>();
    titleText.text = "Tessaroon";
    titleText.fontSize = 96;

    auto& press = scene.Create("PressButton", canvas.Owner());
    press.GetTransform().localPosition = {0, 0, 0};
    press.Add<engine::RectTransform>().size = {480, 160};
    auto& image = press.Add<engine::Image>();
    image.color = engine::Color::Hex(0x3d8bd9);
    auto& button = press.Add<engine::Button>();
    button.targetGraphic = &image;
    // The lambda captures the component by reference, so it must not run once the ball is gone.
    button.AddListener([&behaviour] { behaviour.OnButtonPressed(); }, &behaviour);

    auto& label = scene.Create("Label", press);
    label.Add<engine::RectTransform>().size = {480, 160};
    auto& labelText = label.Add<engine::Text>();
    labelText.text = "Press";
    labelText.color = engine::Color::White();
}

nlohmann::ordered_json TestScene::Describe() const {
    // An ordered_json keeps the keys in the order written here instead of sorting them.
    return {{"frames", frames}, {"presses", presses}, {"taps", taps}};
}
