// One frame of a busy board drawn offscreen at 1080 x 1920 with the software renderer: 40 letter
// bubbles, 40 letter cells and 20 other UI elements (panels, buttons, a bar, labels). A frame at
// 30 frames per second has 33 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Runtime.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/WorldText.h"

namespace {

using engine::Color;

// Fills a scene with a fixed crowd of world sprites and canvas elements, then times how long the
// software renderer takes to redraw it. BuildBusyBoard is handed to the runtime as a scene
// builder, so it has to be registered before the scene is loaded by name. The benchmark then draws
// the same runtime again and again without advancing it. Positions, colours and texts depend only
// on loop indexes, which keeps runs comparable.
void BuildBusyBoard(engine::Scene& scene) {
    const char* letters[] = {"Ş", "E", "F", "T", "A", "L", "İ", "Ğ", "N", "Ü"};
    for (int i = 0; i < 40; ++i) {
        auto& b = scene.Create("Bubble" + std::to_string(i));
        // Eight columns by five rows: i = 13 is column 5, row 1, at (1.75, -2.3). Columns are 1.15
        // apart and sprites 1.2 wide, so neighbours in a row overlap slightly.
        b.GetTransform().localPosition = {-4.0f + (i % 8) * 1.15f, -1.0f - (i / 8) * 1.3f, 0};
        auto& s = b.Add<engine::SpriteRenderer>();
        s.sprite = "Bubble";
        s.color = Color::Hex(0xf28c38);
        s.size = {1.2f, 1.2f};
        auto& t = scene.Create("Letters", b).Add<engine::WorldText>();
        // The first operand has to be a std::string, since two C strings cannot be added. For i =
        // 8 the picks are letters 8 and 1, giving "NE".
        t.text = std::string(letters[i % 10]) + letters[(i + 3) % 10];
        t.fontSize = 0.45f;
        t.color = Color::White();
    }
    auto& canvas = engine::Canvas::Create(scene);
    // Parents each element to the canvas object and returns it, so the caller can add an image or
    // hang a label under it.
    auto ui = [&](const std::string& name, float x, float y, float w, float h) -> engine::SceneObject& {
        auto& o = scene.Create(name, canvas.Owner());
        o.GetTransform().localPosition = {x, y, 0};
        o.Add<engine::RectTransform>().size = {w, h};
        return o;
    };
    for (int i = 0; i < 40; ++i) {
        // A pitch of 134 for cells of 120 leaves gaps of 14; i = 39 lands at (468, 164).
        auto& c = ui("Cell" + std::to_string(i), -470.0f + (i % 8) * 134, 700.0f - (i / 8) * 134, 120, 120);
        auto& img = c.Add<engine::Image>();
        img.sprite = "Cell";
        img.color = Color::Hex(0xffd166);
        auto& label = scene.Create("Letter", c);
        label.Add<engine::RectTransform>().size = {120, 120};
        auto& t = label.Add<engine::Text>();
        t.text = letters[i % 10];
        t.fontSize = 72;
    }
    for (int i = 0; i < 10; ++i) {  // ten panels and buttons, ten labels on them
        auto& p = ui("Panel" + std::to_string(i), -300.0f + (i % 2) * 600, -560.0f - (i / 2) * 70, 520, 60);
        auto& img = p.Add<engine::Image>();
        img.sprite = i % 2 ? "Button" : "Bar";
        img.color = Color::Hex(0x3d8bd9);
        // Index 0 is even and therefore a Bar; it alone is half filled, so one partly filled image
        // is in the measured frame.
        if (i == 0) {
            img.fillMethod = engine::FillMethod::Horizontal;
            img.fillAmount = 0.5f;
        }
        auto& label = scene.Create("Label", p);
        label.Add<engine::RectTransform>().size = {520, 60};
        auto& t = label.Add<engine::Text>();
        t.text = "BAŞLA " + std::to_string(i);
        t.fontSize = 40;
        t.color = Color::White();
    }
}

void BM_RenderBusyFrameOffscreen(benchmark::State& state) {
    engine::Runtime rt{std::make_unique<engine::ManualClock>()};
    rt.RegisterScene("Busy", &BuildBusyBoard);
    rt.LoadImmediately("Busy");
    engine::OffscreenRenderer out(1080, 1920);
    out.DrawFrame(rt);  // sprites and texts made once, as in a running game
    for (auto _ : state) {
        out.DrawFrame(rt);
        benchmark::ClobberMemory();
    }
    // These describe the last frame drawn, not a sum over the iterations.
    state.counters["quads"] = out.GetRenderer().LastFrame().quads;
    state.counters["texts"] = out.GetRenderer().LastFrame().texts;
}
BENCHMARK(BM_RenderBusyFrameOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace
