#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/gl/gl_window.h"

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

}  // namespace engine::gl::testing
