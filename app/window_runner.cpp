#include "app/window_runner.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "app/autoplay_bot_start.h"
#include "app/error_screen.h"
#include "app/game_session.h"
#include "app/scripted_taps.h"
#include "engine/core/load_failure.h"
#include "engine/gl/advert_overlay.h"
#include "engine/gl/gl_renderer.h"
#include "engine/gl/gl_window.h"
#include "engine/gl/key_buttons.h"
#include "engine/gl/mouse_touch.h"
#include "engine/gl/png_file.h"
#include "engine/platform/publishing_sdk.h"

namespace app {
namespace {

constexpr float kFixedStep = 1.0f / 60.0f;
// A frame that took longer (a stall, a dragged window) still moves the game by only this much.
constexpr float kLongestStep = 0.1f;
constexpr Uint32 kFrameMilliseconds = 16;
constexpr Uint32 kPausedPollMilliseconds = 100;

// What the window's events asked for since the last frame.
struct WindowState {
    bool running = true;
    bool focused = true;
    bool minimized = false;
    bool screenshotWanted = false;

    bool paused() const { return !focused || minimized; }
};

void HandleWindowEvent(const SDL_WindowEvent& event, WindowState& state) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: state.focused = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: state.focused = true; break;
        case SDL_WINDOWEVENT_MINIMIZED: state.minimized = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN: state.minimized = false; break;
        default: break;
    }
}

void PollEvents(const engine::World& world, WindowState& state, engine::gl::MouseTouch& touch,
                engine::gl::KeyButtons& keys, const engine::gl::GlWindow& window) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) state.running = false;
        if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event.window, state);
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F12 &&
            event.key.repeat == 0) {
            state.screenshotWanted = true;
        }
        // An advert on show takes every press; one on its close button closes it.
        if (auto* sdk = world.System<engine::PublishingSdk>();
            sdk != nullptr && sdk->showingAdvert()) {
            touch.Lift();
            if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
                const engine::gl::PixelSize size = window.drawableSize();
                const engine::Vector2 screen{static_cast<float>(size.width),
                                             static_cast<float>(size.height)};
                const engine::Vector2 point =
                    engine::gl::MouseToScreen(event.button.x, event.button.y, window.native());
                if (engine::gl::AdvertCloseButton(screen).Contains(point)) sdk->CloseAdvert();
            }
            continue;
        }
        touch.Handle(event, window.native());
        keys.Handle(event);
    }
    // A finger cannot stay down on a window the player left.
    if (state.paused()) touch.Lift();
}

// The command line's --press-key presses, put among the window's events at their frames so
// they reach the game the way a person's keys do.
class ScriptedKeys {
public:
    static engine::Result<ScriptedKeys> From(const std::vector<ScriptedPress>& presses) {
        ScriptedKeys keys;
        for (const ScriptedPress& press : presses) {
            const SDL_Keycode key = SDL_GetKeyFromName(press.name.c_str());
            if (key == SDLK_UNKNOWN) {
                return engine::Error{"--press-key: no key is named '" + press.name + "'"};
            }
            keys.presses_.push_back({key, press.frame});
        }
        return keys;
    }

    // A press and its release, both before the frame's events are read; once each, also when
    // a paused window reads the same frame's events again.
    void BeforeFrame(long frame) {
        std::erase_if(presses_, [frame](const std::pair<SDL_Keycode, long>& press) {
            if (press.second > frame) return false;
            for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
                SDL_Event event{};
                event.type = type;
                event.key.keysym.sym = press.first;
                event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
                SDL_PushEvent(&event);
            }
            return true;
        });
    }

private:
    std::vector<std::pair<SDL_Keycode, long>> presses_;
};

// The frame's draw calls go with it: the render checks hold them to the budget.
bool Save(const engine::gl::GlRenderer& renderer, const std::filesystem::path& file) {
    if (const auto written = engine::gl::WritePng(file, renderer.ReadFrame()); !written) {
        std::fprintf(stderr, "game: %s\n", written.error().c_str());
        return false;
    }
    std::printf("screenshot written to %s (%d draw calls)\n", file.string().c_str(),
                renderer.stats().drawCalls);
    return true;
}

}  // namespace

int RunWindow(const Options& options, const std::filesystem::path& dataFolder) {
    // Initialization
    // The bot cannot press an advert's close button; its adverts end by the command line's policy.
    auto booted = GameSession::Boot(options, dataFolder,
                                    options.autoplay ? AdvertCloser::Policy : AdvertCloser::Person);
    if (!booted) {
        std::fprintf(stderr, "game: %s\n", booted.error().c_str());
        return 1;
    }
    GameSession& session = *booted.value();
    engine::World& world = session.world();
    const bool capturing = !options.screenshot.empty();
    auto opened = engine::gl::GlWindow::Open({.title = "game", .vsync = !capturing});
    if (!opened) {
        std::fprintf(stderr, "game: %s (try --headless)\n", opened.error().c_str());
        return 1;
    }
    engine::gl::GlWindow& window = *opened.value();
    auto made = engine::gl::GlRenderer::Create(session.assetsRoot() / "fonts/DejaVuSans-Bold.ttf",
                                               session.assetsRoot());
    if (!made) {
        std::fprintf(stderr, "game: %s\n", made.error().c_str());
        return 1;
    }
    engine::gl::GlRenderer& renderer = *made.value();
    engine::gl::MouseTouch touch(world.input());
    engine::gl::KeyButtons keyButtons(world.input());
    WindowState state;
    auto keys = ScriptedKeys::From(options.keys);
    if (!keys) {
        std::fprintf(stderr, "game: %s\n", keys.error().c_str());
        return 2;
    }
    ScriptedTaps taps(options.taps);
    // The bot presses through the same touches a person's mouse makes.
    int levelsWon = 0;
    if (options.autoplay) StartAutoplayBot(world, options, levelsWon);
    // A picture needs a frame drawn; without --frames a window runs until it is closed.
    const long lastFrame =
        capturing ? std::max(options.frames.value_or(1), 1L) : options.frames.value_or(-1);
    Uint64 previous = SDL_GetPerformanceCounter();
    int exitCode = 0;
    bool stopped = false;
    // Nothing retries a failed load, so the player is told why the game stopped.
    const auto stopOnFailure = [&] {
        const std::vector<std::string>& failures = engine::LoadFailure::All(world);
        if (failures.empty() || stopped) return false;
        for (const std::string& failed : failures) {
            std::fprintf(stderr, "game: cannot play on: %s\n", failed.c_str());
        }
        ShowErrorScreen(world, failures);
        stopped = true;
        exitCode = 1;
        return true;
    };

    // The loop
    for (long frame = 1; state.running && (lastFrame < 0 || frame <= lastFrame); ++frame) {
        keys.value().BeforeFrame(frame);
        PollEvents(world, state, touch, keyButtons, window);
        // A capture runs on regardless: it must not wait for a person to focus its window.
        if (state.paused() && !capturing) {
            // Game time stands still until the player comes back.
            SDL_WaitEventTimeout(nullptr, kPausedPollMilliseconds);
            previous = SDL_GetPerformanceCounter();
            --frame;
            continue;
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const float elapsed =
            static_cast<float>(now - previous) / static_cast<float>(SDL_GetPerformanceFrequency());
        previous = now;
        const engine::gl::PixelSize size = window.drawableSize();
        world.input().SetScreenSize(
            {static_cast<float>(size.width), static_cast<float>(size.height)});
        taps.BeforeFrame(world);
        world.Step(capturing ? kFixedStep : std::min(elapsed, kLongestStep));
        stopOnFailure();
        // A capture only needs its own frame drawn: drawing changes nothing in the game, and
        // the software rasteriser would otherwise spend minutes on frames nobody sees.
        if (capturing && frame < lastFrame) continue;
        renderer.Render(world, size.width, size.height);
        // Fonts are read when their first text is drawn: the error screen is drawn at once.
        if (stopOnFailure()) renderer.Render(world, size.width, size.height);
        renderer.Present(size.width, size.height);
        window.Present();

        if (state.screenshotWanted) {
            state.screenshotWanted = false;
            Save(renderer,
                 dataFolder / "screenshots" / ("frame_" + std::to_string(frame) + ".png"));
        }
        if (capturing && frame == lastFrame && !Save(renderer, options.screenshot)) {
            exitCode = 1;
        }
        if (!window.vsync() && !capturing) {
            const auto spent = static_cast<Uint32>(
                1000.0 * static_cast<double>(SDL_GetPerformanceCounter() - now) /
                static_cast<double>(SDL_GetPerformanceFrequency()));
            if (spent < kFrameMilliseconds) SDL_Delay(kFrameMilliseconds - spent);
        }
    }

    // De-initialization
    // Nothing is saved here: every value is written at the moment the game settles it, and
    // saving the rest would settle a level in progress (the level number's save moves the
    // element generator's memory on as if the level had been won).
    touch.Lift();
    taps.ReportMissed();
    return exitCode;
}

}  // namespace app
