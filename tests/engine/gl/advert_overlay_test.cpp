#include "engine/gl/advert_overlay.h"

#include <memory>

#include "engine/core/world.h"
#include "engine/gl/gl_renderer.h"
#include "engine/platform/publishing_sdk.h"
#include "engine/ui/font_library.h"
#include "gl_test_context.h"

namespace engine::gl {
namespace {

TEST(GlAdvertCloseButtonTest, ASquareInTheTopRightCornerSizedByTheShorterSide) {
    struct Case {
        Vector2 screen;
        ui::Rect expected;
    };
    for (const Case& c : {Case{{720, 1280}, {612.0f, 1172.0f, 79.2f, 79.2f}},
                          Case{{1280, 720}, {1172.0f, 612.0f, 79.2f, 79.2f}}}) {
        const ui::Rect button = AdvertCloseButton(c.screen);
        EXPECT_NEAR(button.x, c.expected.x, 0.5f);
        EXPECT_NEAR(button.y, c.expected.y, 0.5f);
        EXPECT_NEAR(button.width, c.expected.width, 0.5f);
        EXPECT_NEAR(button.height, c.expected.height, 0.5f);
    }
}

class GlAdvertOverlayTest : public testing::GlRendererTest {
protected:
    static constexpr int kWidth = 180;
    static constexpr int kHeight = 320;

    void SetUp() override {
        GlRendererTest::SetUp();
        if (Unready()) return;
        UseScreenWithFonts(kWidth, kHeight);
        SdkConfiguration configuration;
        configuration.initializationDelay = 0.0;
        configuration.advertLoadTime = 0.0;
        configuration.advertsWaitForClose = true;
        sdk = &PublishingSdk::Start(world, configuration);
        world.Step(1.0f / 60.0f);
    }

    Pixels Draw() {
        world.Step(1.0f / 60.0f);
        renderer->Render(world, kWidth, kHeight);
        return renderer->ReadFrame();
    }

    const std::uint8_t* At(const Pixels& pixels, Vector2 screen) {
        return pixels.at(static_cast<int>(screen.x), kHeight - 1 - static_cast<int>(screen.y));
    }

    PublishingSdk* sdk = nullptr;
};

TEST_F(GlAdvertOverlayTest, AnAdvertOnShowCoversTheScreenWithItsCloseButtonOnTop) {
    const ui::Rect close = AdvertCloseButton({kWidth, kHeight});
    const Pixels before = Draw();
    EXPECT_GT(At(before, {5, 5})[2], 150) << "the horizon shows without an advert";

    ASSERT_TRUE(sdk->ShowInterstitial("level_end", nullptr));
    const Pixels shown = Draw();
    EXPECT_LT(At(shown, {5, 5})[2], 40) << "the backdrop";
    const std::uint8_t* button = At(shown, close.center() + Vector2(close.width * 0.3f, 0));
    EXPECT_GT(button[0], 200) << "the close button's disc";

    sdk->CloseAdvert();
    world.Step(1.0f / 60.0f);
    EXPECT_GT(At(Draw(), {5, 5})[2], 150) << "closed";
}

}  // namespace
}  // namespace engine::gl
