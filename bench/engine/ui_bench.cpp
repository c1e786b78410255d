// One screen's worth of user interface per frame: 200 elements (rows of buttons with labels in
// layout groups) laid out and hit-tested, as the event system does for a finger every frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuild.h"
#include "engine/ui/pointer.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertical_layout_group.h"

namespace {

using namespace engine;
using namespace engine::ui;

RectTransform& Element(World& world, const std::string& name, Transform& parent) {
    GameObject& object = world.CreateObject(name, &parent);
    RectTransform& element = object.AddComponent<RectTransform>();
    object.AddComponent<Image>();
    return element;
}

// 10 panels in a column, each a grid of 9 buttons with a label image: 10 + 90 + 90 + canvas
// and column objects, about 200 elements.
GameObject& BuildScreen(World& world) {
    world.input().SetScreenSize({1080, 2400});
    GameObject& root = world.CreateObject("Canvas");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>();
    root.AddComponent<CanvasScaler>().SetMatchWidthOrHeight(1.0f);
    RectTransform& column = Element(world, "Column", root.transform());
    column.Stretch();
    VerticalLayoutGroup& rows = column.gameObject().AddComponent<VerticalLayoutGroup>();
    rows.SetSpacing(8);
    rows.SetChildControlWidth(true);
    rows.SetChildForceExpandWidth(true);
    for (int p = 0; p < 10; ++p) {
        RectTransform& panel = Element(world, "Panel" + std::to_string(p), column.transform());
        panel.SetSizeDelta({1000, 180});
        GridLayoutGroup& grid = panel.gameObject().AddComponent<GridLayoutGroup>();
        grid.SetCellSize({100, 80});
        grid.SetSpacing({10, 10});
        grid.SetChildAlignment(ChildAlignment::MiddleCenter);
        for (int b = 0; b < 9; ++b) {
            RectTransform& button =
                Element(world, "Button" + std::to_string(p * 9 + b), panel.transform());
            button.gameObject().AddComponent<Button>();
            RectTransform& label = Element(world, "Label", button.transform());
            label.Stretch();
            label.GetComponent<Image>()->SetRaycastTarget(false);
        }
    }
    return root;
}

void LayoutAndHitTest(benchmark::State& state) {
    World world;
    GameObject& screen = BuildScreen(world);
    int hits = 0;
    float y = 0;
    for (auto _ : state) {
        RebuildLayout(screen);
        y = y >= 2400 ? 0 : y + 37;
        hits += RaycastTopmost(world, {540, y}) != nullptr ? 1 : 0;
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(LayoutAndHitTest)->Unit(benchmark::kMicrosecond);

// The same screen with every component's frame running (the event system idle, the canvas's
// own layout pass and the buttons' tints), as a frame of the game spends on it.
void FrameOfAScreen(benchmark::State& state) {
    World world;
    BuildScreen(world);
    world.Step(1.0f / 60.0f);
    for (auto _ : state) world.Step(1.0f / 60.0f);
}
BENCHMARK(FrameOfAScreen)->Unit(benchmark::kMicrosecond);

// The same screen with a finger held still on a button and nothing changing, the frames a
// player spends reading a screen: neither the layout nor the hit test has anything to redo.
// layoutPasses counts the canvas's passes over the timed frames.
void SteadyFrameWithAStillFinger(benchmark::State& state) {
    World world;
    world.CreateObject("EventSystem").AddComponent<EventSystem>();
    const Canvas& canvas = *BuildScreen(world).GetComponent<Canvas>();
    Pointer finger(world);
    finger.PressAt({540, 1200});
    for (int settle = 0; settle < 3; ++settle) world.Step(1.0f / 60.0f);
    const std::uint64_t passesBefore = canvas.layoutPasses();
    for (auto _ : state) world.Step(1.0f / 60.0f);
    state.counters["layoutPasses"] = static_cast<double>(canvas.layoutPasses() - passesBefore);
}
BENCHMARK(SteadyFrameWithAStillFinger)->Unit(benchmark::kMicrosecond);

}  // namespace
