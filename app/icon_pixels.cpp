/*
 * Works on RGBA pictures whose colour is not premultiplied by alpha, so averaging and layering
 * weight colour by alpha and then divide it out again. An icon is usually shrunk first, then faded
 * or darkened, and given its rim last, because the rim is built from the alpha the earlier steps
 * leave.
 */
#include "app/icon_pixels.h"

#include <algorithm>
#include <array>

namespace app {

engine::gl::Pixels Shrink(const engine::gl::Pixels& picture, int factor) {
    // Integer division drops leftover columns and rows at the right and bottom when the size is no
    // multiple of the factor.
    engine::gl::Pixels small{picture.width / factor, picture.height / factor, {}};
    small.rgba.resize(static_cast<std::size_t>(small.width) * small.height * 4);
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            std::array<float, 3> colour{};
            float coverage = 0.0f;
            for (int dy = 0; dy < factor; ++dy) {
                for (int dx = 0; dx < factor; ++dx) {
                    const std::uint8_t* p = picture.at(x * factor + dx, y * factor + dy);
                    const float a = p[3] / 255.0f;
                    for (int c = 0; c < 3; ++c) colour[c] += p[c] * a;
                    coverage += a;
                }
            }
            std::uint8_t* out = small.at(x, y);
            for (int c = 0; c < 3; ++c) {
                out[c] =
                    coverage > 0.0f ? static_cast<std::uint8_t>(colour[c] / coverage + 0.5f) : 0;
            }
            // With factor 2 and two opaque pixels of four, coverage is 2 and alpha becomes 128,
            // while the colour is the average of the two opaque ones alone.
            out[3] = static_cast<std::uint8_t>(coverage * 255.0f / (factor * factor) + 0.5f);
        }
    }
    return small;
}

void FadeBottom(engine::gl::Pixels& picture, float fraction) {
    // At least one row, so the division below never meets zero.
    const float rows = std::max(1.0f, fraction * static_cast<float>(picture.height));
    for (int y = 0; y < picture.height; ++y) {
        const float left = static_cast<float>(picture.height - 1 - y) / rows;
        if (left >= 1.0f) continue;
        // A smoothstep curve, level at both ends, so the fade shows no hard line. With 22 rows,
        // the last row keeps 0, the row 11 above it keeps 0.5, and from 22 above it the picture is
        // untouched.
        const float keep = left * left * (3.0f - 2.0f * left);
        for (int x = 0; x < picture.width; ++x) {
            std::uint8_t& alpha = picture.at(x, y)[3];
            alpha = static_cast<std::uint8_t>(alpha * keep);
        }
    }
}

engine::gl::Pixels WithRim(const engine::gl::Pixels& picture, int width) {
    constexpr std::array<float, 3> kRim = {235, 240, 248};
    constexpr float kRimOpacity = 0.6f;
    // Results go into a copy while the search reads the original; otherwise the rim would feed on
    // itself and spread.
    engine::gl::Pixels rimmed = picture;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // The most any pixel within the rim's width (a disc) covers.
            std::uint8_t reach = 0;
            for (int dy = -width; dy <= width; ++dy) {
                for (int dx = -width; dx <= width; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (dx * dx + dy * dy > width * width || nx < 0 || ny < 0 ||
                        nx >= picture.width || ny >= picture.height)
                        continue;
                    reach = std::max(reach, picture.at(nx, ny)[3]);
                }
            }
            const std::uint8_t* front = picture.at(x, y);
            const float a = front[3] / 255.0f;
            // The rim shows only through what the front leaves uncovered. An empty pixel beside an
            // opaque one gets 0.6 and so alpha 153; an opaque pixel gets none.
            const float behind = kRimOpacity * reach / 255.0f * (1.0f - a);
            const float coverage = a + behind;
            std::uint8_t* out = rimmed.at(x, y);
            if (coverage <= 0.0f) continue;
            for (int c = 0; c < 3; ++c) {
                out[c] =
                    static_cast<std::uint8_t>((front[c] * a + kRim[c] * behind) / coverage + 0.5f);
            }
            out[3] = static_cast<std::uint8_t>(coverage * 255.0f + 0.5f);
        }
    }
    return rimmed;
}

engine::gl::Pixels Silhouette(const engine::gl::Pixels& picture) {
    constexpr std::array<std::uint8_t, 3> kShade = {38, 42, 54};
    engine::gl::Pixels dark = picture;
    for (std::size_t i = 0; i < dark.rgba.size(); i += 4) {
        std::copy(kShade.begin(), kShade.end(), dark.rgba.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return dark;
}

}  // namespace app
