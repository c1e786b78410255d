#include "engine/gl/sprite_pictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/gl/png_file.h"

namespace engine::gl {
namespace {

// A picture folder of its own per test, with one good 4 x 4 picture in it.
class SpritePicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Seed and test name keep tests that run at the same time out of each other's folder.
        folder = std::filesystem::temp_directory_path() /
                 ("sprite_pictures_" +
                  std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left, as TearDown would not have run then.
        std::filesystem::remove_all(folder);
        good = Pixels{4, 4, std::vector<std::uint8_t>(64)};
        // The 64 bytes run from 0 to 252 without a repeat, so swapped channels, rows or columns
        // would show in a comparison.
        for (std::size_t i = 0; i < good.rgba.size(); ++i)
            good.rgba[i] = static_cast<std::uint8_t>(i * 4);
        // Nothing has created the icons folder yet, so this relies on WritePng to make it.
        // WriteFile relies on it in turn, because an ofstream creates no folders.
        ASSERT_TRUE(WritePng(folder / "icons/good.png", good));
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    void WriteFile(const std::string& name, const std::string& bytes) const {
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // the test reads them.
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
    std::string GoodBytes() const {
        std::ifstream in(folder / "icons/good.png", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    std::filesystem::path folder;
    Pixels good;
};

TEST_F(SpritePicturesTest, AGoodPictureReadsBackPixelForPixel) {
    auto read = ReadPicture(folder, "picture:icons/good");
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(read.value().width, 4);
    EXPECT_EQ(read.value().height, 4);
    EXPECT_EQ(read.value().rgba, good.rgba);
    EXPECT_EQ(SpritePictures(nullptr, folder).Paint("picture:icons/good").rgba, good.rgba);
}

TEST_F(SpritePicturesTest, APictureThatCannotBeReadIsNamedAndDrawnAsTheStandIn) {
    struct Case {
        const char* what;
        std::string bytes;  // what icons/bad.png holds; none: no file at all
        bool written;
        const char* reason;
    };
    const std::string png = GoodBytes();
    // A missing and an empty file both have no bytes, hence the separate flag. The first 8 bytes
    // of a PNG are its signature, so that case passes a signature check and has to fail later.
    const Case cases[] = {
        {"missing", "", false, "is missing"},
        {"cut short", png.substr(0, png.size() / 2), true, "cannot read"},
        {"only the signature", png.substr(0, 8), true, "cannot read"},
        {"not a PNG", "{\"type\": \"Mesh\"}", true, "cannot read"},
        {"empty file", "", true, "cannot read"},
    };
    const Pixels standIn = IconPainter(nullptr).Paint(SpritePictures::kStandIn);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one file name, so the last one's file must go first. Removing a file
        // that is not there is no error.
        std::filesystem::remove(folder / "icons/bad.png");
        if (c.written) WriteFile("icons/bad.png", c.bytes);
        auto read = ReadPicture(folder, "picture:icons/bad");
        ASSERT_FALSE(read);
        EXPECT_NE(read.error().find((folder / "icons/bad.png").string()), std::string::npos)
            << read.error();
        EXPECT_NE(read.error().find(c.reason), std::string::npos) << read.error();

        // Starts after ReadPicture and anew for each case, so exactly one warning is counted for
        // one Paint.
        LogCapture log;
        const Pixels painted = SpritePictures(nullptr, folder).Paint("picture:icons/bad");
        EXPECT_EQ(painted.rgba, standIn.rgba);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "icons/bad.png"));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "rounded square marked '?'"));
    }
}

TEST_F(SpritePicturesTest, OtherNamesArePaintedAsBefore) {
    const IconPainter painter(nullptr);
    // The bare prefix with no path after it counts as an ordinary name too: it is painted without
    // a warning.
    for (const char* name : {"symbol:F", "outline:S", "panel", "picture:"}) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_EQ(SpritePictures(nullptr, folder).Paint(name).rgba, painter.Paint(name).rgba);
        EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    }
}

}  // namespace
}  // namespace engine::gl
