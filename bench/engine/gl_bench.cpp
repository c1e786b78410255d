// What one frame of the window build costs at 720 x 1280: the world's step, gathering, and
// every GL call of the 3D pass (with the sun's shadow pass) and of the HUD, finished before
// the clock stops. CPU time is the main thread's (logic and submission); real time includes
// waiting for the software rasteriser. Counters report draw calls and frames per second.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/anim/particle_system.h"
#include "engine/core/world.h"
#include "engine/gl/gl_renderer.h"
#include "engine/gl/gl_window.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_renderer.h"
#include "engine/render/procedural_meshes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/font_library.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

using namespace engine;

// The window, the world's screen size and the render call all take these two, so they cannot
// disagree.
constexpr int kWidth = 720;
constexpr int kHeight = 1280;

std::filesystem::path ShippedAssets() {
    return GAME_ASSETS_DIR;
}

// Takes the mesh and material as shared pointers, so the pick-ups all refer to one sphere and one
// material instead of each owning a copy.
void AddMesh(World& world, const std::shared_ptr<const render::Mesh>& mesh,
             const std::shared_ptr<const render::Material>& material, Vector3 position) {
    GameObject& object = world.CreateObject("Object");
    object.transform().SetPosition(position);
    object.AddComponent<render::MeshFilter>().SetSharedMesh(mesh);
    object.AddComponent<render::MeshRenderer>().SetSharedMaterial(material);
}

// A road with N pick-ups every 2 m, rails, a sun, sparks and a HUD of 40 icons and labels.
void BuildLevel(World& world, int pickups) {
    // No window loop runs here to report the size each frame, so it is set once by hand.
    world.input().SetScreenSize({kWidth, kHeight});
    GameObject& eye = world.CreateObject("Camera");
    eye.transform().SetPosition({0, 5.5f, -7});
    eye.transform().SetEulerAngles({22, 0, 0});
    // With 300 pick-ups the last stands at z = 598, well past this far plane, so the larger run
    // also includes objects that are out of view. With 100 the last is at z = 198.
    eye.AddComponent<render::Camera>().farClipPlane = 300.0f;
    world.CreateObject("Sun").AddComponent<render::Light>().transform().SetEulerAngles({50, 30, 0});
    const auto lit = std::make_shared<render::Material>("Lit");
    AddMesh(world, std::make_shared<render::Mesh>(render::meshes::Box({6, 0.2f, 600})), lit,
            {0, -0.1f, 290});
    const auto sphere = std::make_shared<render::Mesh>(render::meshes::Sphere(0.35f));
    for (int i = 0; i < pickups; ++i) {
        // Three lanes in turn, at x = -1.5, 0 and 1.5: pick-up 4 lands in the middle lane at z =
        // 8.
        AddMesh(world, sphere, lit, {-1.5f + 1.5f * static_cast<float>(i % 3), 0.5f, 2.0f * i});
    }
    GameObject& sparks = world.CreateObject("Sparks");
    auto& system = sparks.AddComponent<anim::ParticleSystem>();
    // At 60 sparks a second, each living one second, about 60 are alive once the first second of
    // frames has passed; the frames before that have fewer.
    system.rateOverTime = 60.0f;
    system.startLifetime = anim::ParticleFloat::Constant(1.0f);
    sparks.AddComponent<render::ParticleRenderer>().SetSharedMaterial(
        std::make_shared<render::Material>("Particles"));

    world.CreateObject("Fonts").AddComponent<ui::FontLibrary>().root = ShippedAssets();
    GameObject& root = world.CreateObject("Canvas");
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::Canvas>();
    root.AddComponent<ui::CanvasScaler>();
    for (int i = 0; i < 20; ++i) {
        // Each of the 20 places gets an icon and then a label over it, which makes the 40
        // elements.
        for (bool label : {false, true}) {
            GameObject& element = world.CreateObject("Element", &root.transform());
            auto& rect = element.AddComponent<ui::RectTransform>();
            // Two rows of ten, and i / 10 is meant as a whole-number division: place 13 is at x =
            // -450 + 300 = -150, y = 700 - 120 = 580.
            rect.SetAnchoredPosition({-450.0f + 100.0f * static_cast<float>(i % 10),
                                      700.0f - 120.0f * static_cast<float>(i / 10)});
            rect.SetSizeDelta({90, 90});
            if (label) {
                element.AddComponent<ui::Text>().text = std::to_string(i * 125);
            } else {
                // The names run from symbol:A to symbol:T, a different one for each icon.
                element.AddComponent<ui::Image>().sprite =
                    "symbol:" + std::string(1, static_cast<char>('A' + i));
            }
        }
    }
}

// The window is opened before the renderer because GL calls need its context. Locals are destroyed
// in reverse order, so the world goes first, then the renderer, and the window last. Vsync is off,
// or the display's refresh rate would limit the figures.
void BM_RenderFrame(benchmark::State& state) {
    auto window = gl::GlWindow::Open(
        {.title = "bench", .width = kWidth, .height = kHeight, .visible = false, .vsync = false});
    if (!window) {
        // SkipWithError only marks the run as failed and does not leave the function, so the
        // return has to follow. A machine without OpenGL then reports an error for this benchmark
        // instead of crashing.
        state.SkipWithError(("no OpenGL context: " + window.error()).c_str());
        return;
    }
    auto renderer =
        gl::GlRenderer::Create(ShippedAssets() / "fonts/DejaVuSans-Bold.ttf", ShippedAssets());
    if (!renderer) {
        state.SkipWithError(renderer.error().c_str());
        return;
    }
    World world;
    BuildLevel(world, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        world.Step(1.0f / 60.0f);
        renderer.value()->Render(world, kWidth, kHeight);
        // GL calls may return before their work is done. Without this wait an iteration could end
        // with drawing still queued, and its cost would fall on a later one.
        glFinish();
    }
    // Read once after the loop, so it shows the count as the last Render left it.
    state.counters["draw_calls"] = renderer.value()->stats().drawCalls;
    // kIsRate divides the iterations by the elapsed time, which UseRealTime makes wall time: 50
    // frames in 2 seconds show as 25.
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RenderFrame)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
