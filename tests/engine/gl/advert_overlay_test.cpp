/*
 * Checks the advert card in three steps: where its parts lie, what its texts say as time passes,
 * and what reaches the screen. The layout and text tests call plain functions and need no window,
 * while the overlay tests draw real frames and are skipped without OpenGL. The drawn test samples
 * single pixels before, during and after an advert, at places taken from the same layout
 * functions.
 */
#include "engine/gl/advert_overlay.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/world.h"
#include "engine/gl/gl_renderer.h"
#include "engine/platform/publishing_sdk.h"
#include "engine/ui/font_library.h"
#include "gl_test_context.h"

namespace engine::gl {
namespace {

// The slack of 0.01 on the far edges absorbs rounding when a position and a size are added; the
// near edges must hold exactly.
bool Inside(const ui::Rect& inner, const ui::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width + 0.01f &&
           inner.y + inner.height <= outer.y + outer.height + 0.01f;
}

// Parts that merely touch share an edge of zero width or height and do not count as overlapping.
bool Overlap(const ui::Rect& a, const ui::Rect& b) {
    const ui::Rect both = a.Intersect(b);
    return both.width > 0.0f && both.height > 0.0f;
}

TEST(GlAdvertCardLayoutTest, EveryPartSitsOnTheCentredCardWithoutCoveringAnother) {
    // Two upright screens of different proportions and one lying on its side, so the card has to
    // fit whichever side is the shorter.
    for (const Vector2 screen : {Vector2{720, 1280}, Vector2{1080, 2400}, Vector2{1280, 720}}) {
        SCOPED_TRACE(::testing::Message() << screen.x << "x" << screen.y);
        const AdvertCardLayout card = LayOutAdvertCard(screen);
        EXPECT_TRUE(Inside(card.card, {0, 0, screen.x, screen.y}));
        EXPECT_NEAR(card.card.center().x, screen.x * 0.5f, 0.5f);
        EXPECT_NEAR(card.card.center().y, screen.y * 0.5f, 0.5f);
        const std::pair<const char*, ui::Rect> parts[] = {
            {"title", card.title},     {"close", card.close},         {"picture", card.picture},
            {"caption", card.caption}, {"countdown", card.countdown}, {"track", card.track}};
        for (const auto& [name, part] : parts) {
            SCOPED_TRACE(name);
            EXPECT_TRUE(Inside(part, card.card));
            EXPECT_GT(part.width, 0.0f);
            EXPECT_GT(part.height, 0.0f);
            for (const auto& [other, otherPart] : parts) {
                // Compares pointers, not text. That works because both loops walk the same array
                // and every name in it is a different literal.
                if (other != name) {
                    EXPECT_FALSE(Overlap(part, otherPart)) << "covers " << other;
                }
            }
        }
        EXPECT_TRUE(Inside(card.close, card.header)) << "the close button is in the header";
        EXPECT_TRUE(Inside(card.title, card.header));
        // A finger-sized button: at least a twelfth of the shorter side.
        EXPECT_GE(card.close.width, std::min(screen.x, screen.y) / 12.0f);
        // The function that gives the button alone must agree exactly with the full layout.
        EXPECT_EQ(AdvertCloseButton(screen), card.close);
    }
}

TEST(GlAdvertCardTextTest, TheTitleAndCountdownTellThePlayerAndNeverThePlacement) {
    struct Case {
        AdvertFormat format;
        double elapsed;
        const char* title;
        const char* countdown;
        float progress;
    };
    // Seconds left are rounded up: 1.2 of 3 leaves 1.8 and reads "2 s", and 2.99 still reads "1
    // s", so zero is never shown. Progress is elapsed over duration and stops at 1, as in the row
    // with 4.0 of 3 seconds.
    const Case cases[] = {
        {AdvertFormat::Rewarded, 0.0, "REWARDED ADVERT", "Reward in 3 s", 0.0f},
        {AdvertFormat::Rewarded, 1.2, "REWARDED ADVERT", "Reward in 2 s", 0.4f},
        {AdvertFormat::Rewarded, 2.99, "REWARDED ADVERT", "Reward in 1 s", 0.9967f},
        {AdvertFormat::Rewarded, 3.0, "REWARDED ADVERT", "Reward earned!", 1.0f},
        {AdvertFormat::Interstitial, 0.5, "ADVERT", "Ends in 3 s", 0.1667f},
        {AdvertFormat::Interstitial, 4.0, "ADVERT", "Close to go on", 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.countdown);
        const ShowingAdvert advert{c.format, "ad_rewarded_revive", c.elapsed, 3.0};
        EXPECT_EQ(AdvertTitle(advert), c.title);
        EXPECT_EQ(AdvertCountdown(advert), c.countdown);
        EXPECT_NEAR(AdvertProgress(advert), c.progress, 0.001f);
    }
}

class GlAdvertOverlayTest : public testing::GlRendererTest {
protected:
    static constexpr int kWidth = 180;
    static constexpr int kHeight = 320;

    void SetUp() override {
        GlRendererTest::SetUp();
        // A skip or failure in the base set-up only returns from that function, so it has to be
        // asked for here before the renderer is used.
        if (Unready()) return;
        UseScreenWithFonts(kWidth, kHeight);
        SdkConfiguration configuration;
        // With no delay for starting or loading, the single Step below is enough for an advert to
        // be ready to show.
        configuration.initializationDelay = 0.0;
        configuration.advertLoadTime = 0.0;
        // Keeps the advert up until CloseAdvert is called, so the frames drawn in between do not
        // depend on its running time.
        configuration.advertsWaitForClose = true;
        sdk = &PublishingSdk::Start(world, configuration);
        world.Step(1.0f / 60.0f);
    }

    // Steps before rendering, so a change made by the test just before is in the picture that is
    // read back.
    Pixels Draw() {
        world.Step(1.0f / 60.0f);
        renderer->Render(world, kWidth, kHeight);
        return renderer->ReadFrame();
    }

    const std::uint8_t* At(const Pixels& pixels, Vector2 screen) {
        // Counts rows from the opposite edge to screen y: with a height of 320, y 5 is row 314.
        return pixels.at(static_cast<int>(screen.x), kHeight - 1 - static_cast<int>(screen.y));
    }

    PublishingSdk* sdk = nullptr;
};

TEST_F(GlAdvertOverlayTest, AnAdvertOnShowCoversTheScreenWithItsCloseButtonOnTop) {
    const ui::Rect close = AdvertCloseButton({kWidth, kHeight});
    const Pixels before = Draw();
    // The same corner pixel is sampled in all three states. The wide gap between the limits 150
    // and 40 leaves room for small differences in shading.
    EXPECT_GT(At(before, {5, 5})[2], 150) << "the horizon shows without an advert";

    ASSERT_TRUE(sdk->ShowInterstitial("level_end", nullptr));
    const Pixels shown = Draw();
    EXPECT_LT(At(shown, {5, 5})[2], 40) << "the backdrop";
    // Off centre by 0.3 of the width, which is still within the half width of the button.
    const std::uint8_t* button = At(shown, close.center() + Vector2(close.width * 0.3f, 0));
    EXPECT_GT(button[0], 200) << "the close button's disc";

    sdk->CloseAdvert();
    world.Step(1.0f / 60.0f);
    EXPECT_GT(At(Draw(), {5, 5})[2], 150) << "closed";
}

}  // namespace
}  // namespace engine::gl
