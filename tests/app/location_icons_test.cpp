/*
 * Paints the location landscapes and examines their pixels, then checks the error for an unknown
 * theme and the files written for the shipped assets. PaintLocation hands back either a picture or
 * an error text, so each case tests which one it got before using it.
 */
#include "app/location_icons.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <set>
#include <string>

#include <unistd.h>

namespace app {
namespace {

// Every location the shipped sequences name gets a landscape of its own: a rounded square,
// full in the middle, in many colours, and unlike the others.
TEST(LocationIconsTest, EachThemeIsAColouredLandscapeInARoundedSquare) {
    // Holds one sample per theme. A set drops repeats, so four entries remain only if all four
    // samples differ.
    std::set<std::array<std::uint8_t, 3>> middles;
    for (const char* theme : {"city", "desert", "harbour", "volcano"}) {
        SCOPED_TRACE(theme);
        const auto picture = PaintLocation(theme, 64);
        ASSERT_TRUE(picture) << picture.error();
        const engine::gl::Pixels& p = picture.value();
        ASSERT_EQ(p.width, 64);
        ASSERT_EQ(p.height, 64);
        for (const auto& [x, y] : {std::pair{0, 0}, {63, 0}, {0, 63}, {63, 63}}) {
            EXPECT_EQ(p.at(x, y)[3], 0) << "corner " << x << "," << y;
        }
        std::set<std::array<std::uint8_t, 3>> colours;
        // An inner square of 48 x 48 pixels, kept 8 away from the edges and so clear of the
        // rounded corners.
        for (int y = 8; y < 56; ++y) {
            for (int x = 8; x < 56; ++x) {
                const std::uint8_t* at = p.at(x, y);
                EXPECT_EQ(at[3], 255) << x << "," << y;
                // Dividing by 32 leaves 8 steps per channel, so slight shading does not pass for a
                // new colour: 200 and 210 both become 6.
                colours.insert({static_cast<std::uint8_t>(at[0] / 32),
                                static_cast<std::uint8_t>(at[1] / 32),
                                static_cast<std::uint8_t>(at[2] / 32)});
            }
        }
        EXPECT_GE(colours.size(), 6u) << "a plain square";
        const std::uint8_t* middle = p.at(32, 20);
        middles.insert({middle[0], middle[1], middle[2]});
    }
    EXPECT_EQ(middles.size(), 4u) << "two locations look alike";
}

TEST(LocationIconsTest, AThemeWithNoPictureIsNamed) {
    const auto picture = PaintLocation("moon", 64);
    ASSERT_FALSE(picture);
    EXPECT_NE(picture.error().find("'moon'"), std::string::npos) << picture.error();
}

TEST(LocationIconsTest, TheShippedLocationsGetAFileEach) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("location_icons_" + std::to_string(::getpid()));
    // Leftover files would upset the exact count below.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(RenderLocationIcons(SHIPPED_ASSETS, folder));
    for (const char* theme : {"city", "desert", "harbour", "volcano"}) {
        EXPECT_TRUE(std::filesystem::exists(folder / (std::string("location_") + theme + ".png")))
            << theme;
    }
    // The loop above finds a missing file; this count also finds an extra one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 4);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace app
