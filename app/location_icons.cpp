/*
 * Paints flat pictures of locations from simple shapes, with no renderer or display needed. A
 * canvas tests each shape at every pixel centre and overwrites what it holds, so each theme paints
 * from back to front. The finished scene gets rounded corners, is shrunk to smooth its edges and
 * then given a rim. The folder tool first reads the locations to learn which themes their sprites
 * ask for, then paints and writes one file for each.
 */
#include "app/location_icons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <set>
#include <string>

#include "app/game_asset_types.h"
#include "app/icon_pixels.h"
#include "engine/assets/asset_database.h"
#include "engine/gl/png_file.h"
#include "game/scenes/location_level_setup.h"

namespace app {
namespace {

// Painted this many times larger and shrunk, so edges are smooth.
constexpr int kPaintOversample = 4;
// Measured in the canvas's unit coordinates, so the corners look the same at any size.
constexpr float kCornerRadius = 0.18f;  // of the side
constexpr int kPictureRimWidth = 3;
// A sprite id has to start with this; what follows is the theme's name.
constexpr std::string_view kSpritePrefix = "picture:icons/location_";

using Colour = std::array<float, 3>;

// A canvas in unit coordinates: x to the right and y downwards, both 0 to 1.
class Canvas {
public:
    // The pixels start as zeros, so anything left unpainted stays transparent.
    explicit Canvas(int size) : side_(size) {
        pixels_ = {size, size,
                   std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4)};
    }

    // Paints every pixel the shape holds; the shape is asked with the pixel's centre.
    void Paint(const std::function<bool(float, float)>& holds, const Colour& colour) {
        // Turns the yes or no answer into the sign the shaded version tests, so both kinds of
        // shape share one loop.
        PaintShaded([&](float x, float y) { return holds(x, y) ? 1.0f : -1.0f; },
                    [&](float, float) { return colour; });
    }
    // A shape whose colour changes over it: shade(x, y) where cover(x, y) >= 0.
    void PaintShaded(const std::function<float(float, float)>& cover,
                     const std::function<Colour(float, float)>& shade) {
        for (int py = 0; py < side_; ++py) {
            for (int px = 0; px < side_; ++px) {
                // The half moves the sample to the pixel's centre and keeps both coordinates
                // strictly between 0 and 1.
                const float x = (px + 0.5f) / side_, y = (py + 0.5f) / side_;
                if (cover(x, y) < 0.0f) continue;
                const Colour c = shade(x, y);
                std::uint8_t* p = pixels_.at(px, py);
                for (int i = 0; i < 3; ++i) {
                    // Clamped first, since converting a float outside the byte's range is
                    // undefined.
                    p[i] = static_cast<std::uint8_t>(std::clamp(c[i], 0.0f, 255.0f));
                }
                // No blending here: a shape hides whatever was under it, and the soft edges come
                // from the later shrinking.
                p[3] = 255;
            }
        }
    }
    // A top-to-bottom gradient over the whole canvas.
    void Sky(const Colour& top, const Colour& bottom) {
        PaintShaded([](float, float) { return 1.0f; },
                    [&](float, float y) { return Mix(top, bottom, y); });
    }
    void Disc(float cx, float cy, float r, const Colour& colour) {
        Paint([=](float x, float y) { return Square(x - cx) + Square(y - cy) <= r * r; }, colour);
    }
    void Box(float left, float top, float right, float bottom, const Colour& colour) {
        Paint([=](float x, float y) { return x >= left && x <= right && y >= top && y <= bottom; },
              colour);
    }
    // Everything below the curve y = height(x).
    void Ground(const std::function<float(float)>& height, const Colour& colour) {
        Paint([&](float x, float y) { return y >= height(x); }, colour);
    }
    void Triangle(std::array<float, 2> a, std::array<float, 2> b, std::array<float, 2> c,
                  const Colour& colour) {
        // The cross product of the edge and the point, whose sign tells on which side of the edge
        // the point lies.
        const auto side = [](std::array<float, 2> p, std::array<float, 2> q, float x, float y) {
            return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0]);
        };
        Paint(
            [&](float x, float y) {
                const float ab = side(a, b, x, y), bc = side(b, c, x, y), ca = side(c, a, x, y);
                // Inside means the same side of all three edges. Accepting both signs lets the
                // corners be given clockwise or anticlockwise, and a point on an edge counts as
                // inside.
                return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
            },
            colour);
    }

    // Keeps a rounded square and clears the corners outside it.
    engine::gl::Pixels RoundedSquare() const {
        engine::gl::Pixels out = pixels_;
        const float r = kCornerRadius;
        for (int py = 0; py < side_; ++py) {
            for (int px = 0; px < side_; ++px) {
                const float x = (px + 0.5f) / side_, y = (py + 0.5f) / side_;
                // How far the point lies beyond the corner circles' centres, zero in the middle
                // stretch. At (0.05, 0.05) both are 0.13, and 0.0338 exceeds 0.0324, so it is
                // cleared; along a straight side one of them is zero and the pixel stays.
                const float dx = std::max({r - x, x - (1.0f - r), 0.0f});
                const float dy = std::max({r - y, y - (1.0f - r), 0.0f});
                if (dx * dx + dy * dy > r * r) out.at(px, py)[3] = 0;
            }
        }
        return out;
    }

    // A straight blend: 0 gives the first colour and 1 the second. The weight is not clamped here.
    static Colour Mix(const Colour& a, const Colour& b, float t) {
        return {a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t};
    }

private:
    static float Square(float v) { return v * v; }

    int side_;
    engine::gl::Pixels pixels_;
};

// Tall and short blocks under an evening sky, lit windows in rows.
void City(Canvas& c) {
    // The sky fills the whole canvas, so in every theme it has to come first.
    c.Sky({70, 130, 225}, {170, 205, 245});
    c.Disc(0.78f, 0.22f, 0.08f, {255, 236, 170});
    struct Block {
        float left, right, top;
        Colour colour;
    };
    const Block blocks[] = {
        {0.02f, 0.22f, 0.42f, {52, 62, 98}},  {0.20f, 0.38f, 0.26f, {40, 48, 82}},
        {0.36f, 0.52f, 0.50f, {60, 72, 112}}, {0.50f, 0.70f, 0.32f, {45, 54, 90}},
        {0.68f, 0.84f, 0.46f, {58, 68, 106}}, {0.82f, 0.98f, 0.36f, {42, 50, 86}}};
    // Neighbouring blocks overlap slightly, and the later one stands in front, covering windows of
    // the one before.
    for (const Block& b : blocks) {
        c.Box(b.left, b.top, b.right, 1.0f, b.colour);
        // The first block, with its top at 0.42, gets rows at 0.47, 0.55, 0.63, 0.71 and 0.79,
        // three windows in each. The lowest row reaches 0.83, and the road painted next covers its
        // foot.
        for (float y = b.top + 0.05f; y < 0.8f; y += 0.08f) {
            for (float x = b.left + 0.03f; x + 0.04f < b.right; x += 0.06f) {
                c.Box(x, y, x + 0.03f, y + 0.04f, {255, 214, 110});
            }
        }
    }
    c.Box(0.0f, 0.82f, 1.0f, 1.0f, {88, 92, 104});
    // Five lane marks, from 0.04 to 0.84 in steps of 0.2, each half a step long.
    for (float x = 0.04f; x < 1.0f; x += 0.2f) c.Box(x, 0.9f, x + 0.1f, 0.93f, {236, 236, 236});
}

// Dunes under a hot sun, one cactus.
void Desert(Canvas& c) {
    c.Sky({245, 170, 80}, {255, 225, 150});
    c.Disc(0.30f, 0.30f, 0.13f, {255, 248, 210});
    // The far dune's crest moves between 0.50 and 0.70 and the near one's between 0.69 and 0.83,
    // so the near one, painted second, leaves a band of the far one showing.
    c.Ground([](float x) { return 0.60f - 0.10f * std::sin(x * 5.0f + 0.6f); }, {222, 160, 82});
    c.Ground([](float x) { return 0.76f - 0.07f * std::sin(x * 7.0f + 2.0f); }, {196, 128, 60});
    const Colour cactus{60, 140, 70};
    c.Box(0.66f, 0.40f, 0.72f, 0.74f, cactus);
    // Each arm is an upright and a crosspiece that runs into the trunk, so no gap shows between
    // them.
    c.Box(0.58f, 0.50f, 0.62f, 0.60f, cactus);
    c.Box(0.58f, 0.57f, 0.68f, 0.61f, cactus);
    c.Box(0.76f, 0.46f, 0.80f, 0.56f, cactus);
    c.Box(0.70f, 0.53f, 0.80f, 0.57f, cactus);
}

// A lighthouse on the shore, a sail on the waves.
void Harbour(Canvas& c) {
    c.Sky({96, 170, 235}, {200, 230, 250});
    c.Ground([](float x) { return 0.58f + 0.015f * std::sin(x * 30.0f); }, {40, 110, 190});
    c.Ground([](float x) { return 0.74f + 0.02f * std::sin(x * 22.0f + 1.0f); }, {30, 88, 160});
    // From 0.42 rightwards the height is 2, below the canvas's lower edge, so no shore is painted
    // there and the sea stays visible.
    c.Ground([](float x) { return x < 0.42f ? 0.66f + x * 0.25f : 2.0f; }, {110, 100, 90});
    // The white tower goes first, then the red bands across its full width, the gallery, and the
    // lamp over the gallery.
    c.Box(0.12f, 0.26f, 0.26f, 0.68f, {245, 245, 245});
    c.Box(0.12f, 0.38f, 0.26f, 0.45f, {220, 60, 60});
    c.Box(0.12f, 0.53f, 0.26f, 0.60f, {220, 60, 60});
    c.Box(0.10f, 0.20f, 0.28f, 0.26f, {60, 60, 70});
    c.Disc(0.19f, 0.20f, 0.06f, {255, 220, 90});
    c.Triangle({0.66f, 0.22f}, {0.66f, 0.54f}, {0.86f, 0.54f}, {250, 250, 250});
    c.Triangle({0.64f, 0.28f}, {0.64f, 0.54f}, {0.52f, 0.54f}, {235, 235, 240});
    c.Box(0.50f, 0.56f, 0.90f, 0.62f, {150, 80, 50});
}

// A dark cone against a red dusk, lava running down.
void Volcano(Canvas& c) {
    c.Sky({90, 30, 40}, {240, 120, 60});
    c.Disc(0.22f, 0.18f, 0.05f, {255, 200, 150});
    // Corners may lie outside the canvas; only pixels within it are tested, so the cone simply
    // runs off both sides.
    c.Triangle({0.50f, 0.22f}, {-0.10f, 1.0f}, {1.10f, 1.0f}, {66, 44, 48});
    // Wider than the cone at this height, so it turns the point into a flat crater rim, from whose
    // lower edge the lava starts.
    c.Box(0.40f, 0.22f, 0.60f, 0.26f, {66, 44, 48});
    c.Triangle({0.44f, 0.26f}, {0.56f, 0.26f}, {0.50f, 0.70f}, {255, 120, 30});
    c.Triangle({0.46f, 0.26f}, {0.54f, 0.26f}, {0.36f, 0.86f}, {255, 160, 40});
    c.Disc(0.46f, 0.10f, 0.06f, {120, 110, 110});
    c.Disc(0.54f, 0.05f, 0.05f, {140, 130, 130});
    // Painted last, to hide the foot of the cone.
    c.Ground([](float) { return 0.9f; }, {40, 28, 30});
}

}  // namespace

// Looks the theme up by exact name and paints it at four times the size asked for. An unknown
// theme is an error naming it, so a new location theme needs a painter in this table.
engine::Result<engine::gl::Pixels> PaintLocation(std::string_view theme, int size) {
    static const std::pair<std::string_view, void (*)(Canvas&)> kThemes[] = {
        {"city", City}, {"desert", Desert}, {"harbour", Harbour}, {"volcano", Volcano}};
    for (const auto& [name, paint] : kThemes) {
        if (name != theme) continue;
        Canvas canvas(size * kPaintOversample);
        paint(canvas);
        // The corners are cut before shrinking, so their curve is smoothed too. The rim comes
        // after, so its width of 3 is in final pixels; as the scene fills the square, it shows at
        // the rounded corners.
        return WithRim(Shrink(canvas.RoundedSquare(), kPaintOversample), kPictureRimWidth);
    }
    return engine::Error{"no location picture for the theme '" + std::string(theme) + "'"};
}

bool RenderLocationIcons(const std::filesystem::path& assetsRoot,
                         const std::filesystem::path& folder) {
    engine::assets::AssetDatabase database({.root = assetsRoot});
    RegisterGameAssetTypes(database);
    // Several locations may share a theme; the set keeps one of each, so each picture is painted
    // once, in alphabetical order.
    std::set<std::string> themes;
    for (const auto& file :
         std::filesystem::directory_iterator(assetsRoot / "sequences" / "locations")) {
        // The asset id is the path under the root without the file's extension.
        const std::string id = "sequences/locations/" + file.path().stem().string();
        auto location = database.Load<game::LocationLevelSetup>(id);
        if (!location) {
            std::fprintf(stderr, "game: %s\n", location.error().c_str());
            return false;
        }
        const std::string& sprite = location.value()->GetSprite();
        // Checked for every location before any picture is painted, so a wrong sprite stops the
        // tool with nothing written.
        if (!sprite.starts_with(kSpritePrefix)) {
            std::fprintf(stderr, "game: %s: currentLocationSprite '%s' is not %s<theme>\n",
                         id.c_str(), sprite.c_str(), std::string(kSpritePrefix).c_str());
            return false;
        }
        // A sprite "picture:icons/location_desert" leaves "desert", which becomes
        // location_desert.png below.
        themes.insert(sprite.substr(kSpritePrefix.size()));
    }
    for (const std::string& theme : themes) {
        auto picture = PaintLocation(theme, 256);
        if (!picture) {
            std::fprintf(stderr, "game: %s\n", picture.error().c_str());
            return false;
        }
        const std::filesystem::path file = folder / ("location_" + theme + ".png");
        if (auto written = engine::gl::WritePng(file, picture.value()); !written) {
            std::fprintf(stderr, "game: %s\n", written.error().c_str());
            return false;
        }
    }
    std::printf("%zu location icons drawn into %s\n", themes.size(), folder.string().c_str());
    return true;
}

}  // namespace app
