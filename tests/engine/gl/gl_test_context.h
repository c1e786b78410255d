#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/world.h"
#include "engine/gl/gl_renderer.h"
#include "engine/gl/gl_window.h"
#include "engine/ui/font_library.h"

namespace engine::gl::testing {

// A hidden window whose context the tests draw with. Machines without a display or without
// OpenGL skip these tests, saying why, instead of failing them.
class GlTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto opened = GlWindow::Open(
            {.title = "test", .width = 64, .height = 64, .visible = false, .vsync = false});
        if (!opened) {
            GTEST_SKIP() << "no OpenGL context (run under xvfb-run -a or with "
                            "SDL_VIDEODRIVER=offscreen): "
                         << opened.error();
        }
        window_ = std::move(opened).value();
    }

    std::unique_ptr<GlWindow> window_;
};

// The game's renderer in that context and a world for it to draw. Set-ups that build on it
// return when it was skipped or failed.
class GlRendererTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        if (IsSkipped()) return;
        auto made =
            GlRenderer::Create(GAME_ASSETS_DIR "/fonts/DejaVuSans-Bold.ttf", GAME_ASSETS_DIR);
        ASSERT_TRUE(made) << made.error();
        renderer = std::move(made).value();
    }
    bool Unready() const { return IsSkipped() || HasFatalFailure(); }

    // A screen of width x height pixels whose texts find the shipped fonts.
    void UseScreenWithFonts(int width, int height) {
        world.input().SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
        world.CreateObject("Fonts").AddComponent<ui::FontLibrary>().root = GAME_ASSETS_DIR;
    }

    World world;
    std::unique_ptr<GlRenderer> renderer;
};

}  // namespace engine::gl::testing
