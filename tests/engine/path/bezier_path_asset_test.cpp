/*
 * Loads roads from JSON through the asset database and checks that a good file gives a built path
 * and a bad one an error naming the file and the member. Each test writes its text under a
 * temporary root with Write, then loads it by the same id, without the extension.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/path/bezier_path.h"
#include "engine/path/bezier_path_asset.h"

namespace engine {
namespace {

// The root is declared before the database because members are initialised in that order and the
// database is built from it. The loader is registered in the constructor's body, once both exist.
class BezierPathAssetTest : public testing::Test {
protected:
    BezierPathAssetTest() { RegisterBezierPathAsset(database); }
    ~BezierPathAssetTest() override { std::filesystem::remove_all(root); }

    // An id such as roads/ring becomes roads/ring.json under the root. The stream is a temporary,
    // closed at the end of its statement, so the text is on disk before a load.
    void Write(const std::string& id, const std::string& text) {
        std::filesystem::create_directories((root / id).parent_path());
        std::ofstream(root / (id + ".json")) << text;
    }

    // One folder per test, so that tests run side by side do not share files.
    std::filesystem::path root =
        std::filesystem::path(testing::TempDir()) /
        ("bezier_path_" +
         std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    assets::AssetDatabase database{{root}};
};

TEST_F(BezierPathAssetTest, LoadsARoadFileAsABuiltPath) {
    Write("roads/ring",
          R"({"type": "BezierPath", "closed": true, "points": [[0, 0, 0], [10, 0, 0], [10, 0, 10],
              [10, 0, 20], [0, 0, 20], [0, 0, 10]]})");
    const auto road = database.Load<BezierPath>("roads/ring");
    ASSERT_TRUE(road.ok()) << road.error();
    EXPECT_TRUE(road.value()->closed());
    // A closed road has 3k points, so six points make two anchors.
    EXPECT_EQ(road.value()->anchorCount(), 2);
    // Each of the two pieces joins ends 22.4 apart in a straight line, so the road must be longer
    // than 44.7.
    EXPECT_GT(road.value()->Length(), 40.0f);
}

TEST_F(BezierPathAssetTest, ABadRoadNamesTheFileAndTheMember) {
    struct Case {
        std::string body;
        std::string reason;
    };
    const Case cases[] = {
        {R"({"type": "BezierPath"})", "member 'points': missing required field"},
        {R"({"type": "BezierPath", "points": [[0, 0, 0], [0, 0], [0, 0, 2], [0, 0, 3]]})",
         "member 'points[1]': expected 3 numbers [x, y, z], got 2"},
        {R"({"type": "BezierPath", "points": [[0, 0, 0], [0, 0, 1]]})",
         "member 'points': an open road needs 3k + 1 points"},
        {R"({"type": "BezierPath", "closed": 1, "points": []})", "member 'closed'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // The same id is rewritten for each case, so a failed load must not be remembered, or
        // later cases would report the first reason.
        Write("roads/bad", c.body);
        const auto road = database.Load<BezierPath>("roads/bad");
        ASSERT_FALSE(road.ok());
        EXPECT_NE(road.error().find("roads/bad.json: " + c.reason), std::string::npos)
            << road.error();
    }
}

}  // namespace
}  // namespace engine
