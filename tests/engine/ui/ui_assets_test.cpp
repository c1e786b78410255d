/*
 * Writes a UI element as a JSON template, loads it through an asset database and checks what the
 * instantiated objects do. The template goes into a temporary folder made anew for each test, and
 * Place carries it from text to live objects in the test's world. One test reads the layout, fill
 * and fade back from the components; the other touches the screen to see whether the cover stops
 * it.
 */
#include "engine/ui/ui_assets.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/asset_database.h"
#include "engine/assets/instantiate.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {
namespace {

// A cover written in a file: a full-screen canvas faded by its group, with a filled bar placed
// by its anchors. Whether the cover stops touches is the group's blocksRaycasts.
std::string CoverTemplate(bool blocksRaycasts) {
    // The raw string is split around the flag because JSON wants a bare true or false there,
    // without quotes.
    return R"({"type": "Template", "root": {"name": "Cover", "components": [
        {"type": "RectTransform"},
        {"type": "Canvas", "fields": {"sortOrder": 100}},
        {"type": "CanvasGroup", "fields": {"alpha": 0.5, "blocksRaycasts": )" +
           std::string(blocksRaycasts ? "true" : "false") + R"(}},
        {"type": "Image", "fields": {"color": [0, 0, 0, 1]}}],
      "children": [{"name": "Bar", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.25], "anchorMax": [0.5, 0.25],
            "pivot": [0, 0.5], "sizeDelta": [400, 40], "anchoredPosition": [-200, 10]}},
        {"type": "Image", "fields": {"color": [1, 0.8, 0.2, 1], "raycastTarget": false,
            "sprite": "rounded", "type": 1, "fillMethod": 0, "fillOrigin": 1,
            "fillClockwise": false}}]}]}})";
}

class UiAssetsTest : public ::testing::Test {
protected:
    UiAssetsTest() {
        // mkdtemp overwrites the X's in place with the name it picked, so it needs a writable
        // string, not a literal.
        std::string pattern = (std::filesystem::temp_directory_path() / "ui-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        std::filesystem::create_directories(root_ / "templates");
        world_.input().SetScreenSize({1080.0f, 1920.0f});
    }
    ~UiAssetsTest() override { std::filesystem::remove_all(root_); }

    GameObject& Place(bool blocksRaycasts) {
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before it is loaded below.
        std::ofstream(root_ / "templates" / "cover.json") << CoverTemplate(blocksRaycasts);
        // A new database for each call, so a second call loads the template just written and not
        // one held from before. The UI types have to be registered before the load that meets
        // them.
        assets::AssetDatabase database({.root = root_});
        RegisterUiAssets(database);
        auto cover = database.Load<assets::TemplateAsset>("templates/cover");
        EXPECT_TRUE(cover) << cover.error();
        return assets::Instantiate(world_, *cover.value());
    }

    std::filesystem::path root_;
    World world_;
};

TEST_F(UiAssetsTest, AnElementWrittenInAFileIsPlacedFadedAndFilledAsItsFieldsSay) {
    GameObject& cover = Place(true);
    GameObject& bar = cover.transform().Find("Bar")->gameObject();
    const Image& fill = *bar.GetComponent<Image>();
    // The file gives type and fill method as the numbers 1 and 0, and these lines tie them to the
    // enum values.
    EXPECT_EQ(fill.type, ImageType::Filled);
    EXPECT_EQ(fill.fillMethod, FillMethod::Horizontal);
    EXPECT_EQ(fill.fillOrigin, 1);
    EXPECT_FALSE(fill.fillClockwise);
    EXPECT_EQ(fill.sprite, "rounded");
    // Anchored a quarter up the screen's middle, its left edge 200 units to the left.
    const Rect placed = bar.GetComponent<RectTransform>()->worldRect();
    // The anchor is at 1080 * 0.5 = 540 and 1920 * 0.25 = 480. Moved by (-200, 10), the pivot
    // lands on (340, 490); it sits at the left edge and half the height, so the bottom is 490 - 20
    // = 470.
    EXPECT_FLOAT_EQ(placed.x, 340.0f);
    EXPECT_FLOAT_EQ(placed.y, 470.0f);
    EXPECT_FLOAT_EQ(placed.width, 400.0f);
    EXPECT_FLOAT_EQ(placed.height, 40.0f);
    // The bar's own alpha of 1 times the 0.5 of its parent's group; the group leaves the green as
    // written.
    EXPECT_FLOAT_EQ(fill.DrawColor().a, 0.5f);
    EXPECT_FLOAT_EQ(fill.DrawColor().g, 0.8f);
}

TEST_F(UiAssetsTest, TheCoversGroupDecidesWhetherTouchesGetThrough) {
    const struct {
        bool blocksRaycasts;
        const char* expectedHit;
    } cases[] = {{true, "Cover"}, {false, "nothing"}};
    for (const auto& c : cases) {
        GameObject& cover = Place(c.blocksRaycasts);
        // The bar is no touch target: a touch on it lands on the cover, if on anything.
        GameObject* hit = RaycastTopmost(world_, {540.0f, 490.0f});
        EXPECT_EQ(hit != nullptr ? hit->name() : "nothing", c.expectedHit) << c.blocksRaycasts;
        // The old cover is removed and a frame run before the next is placed, so two full-screen
        // covers of the same sort order never compete for the touch.
        world_.Destroy(cover);
        world_.Step(1.0f / 60.0f);
    }
}

}  // namespace
}  // namespace engine::ui
