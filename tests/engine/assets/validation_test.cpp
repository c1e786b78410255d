/*
 * Checks what the database refuses and how it says so. The invalid folder holds one fault to a
 * file, and a table pairs each file with the member and the problem its message must name. Further
 * tests run ValidateAll over whole folders, then load a record and templates directly to check
 * references, type mismatches and the release of unused assets. Types have to be registered before
 * a file is validated, as the database has to match type names to them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/asset_database.h"
#include "test_types.h"

namespace {

using engine::Error;
using engine::assets::AssetDatabase;
using engine::assets::TemplateAsset;
using testing::AllOf;
using testing::HasSubstr;

// One row of the table: the file's id without its extension, and two pieces of text its error must
// contain.
struct BadFile {
    const char* id;
    const char* member;  // as the message names it
    const char* problem;
};

// A fresh fixture is made for each row, so a database does not carry anything over from another
// bad file.
class ValidationTest : public testing::TestWithParam<BadFile> {
protected:
    ValidationTest() { assets_test::RegisterTestTypes(database); }
    AssetDatabase database{{assets_test::DataRoot("invalid")}};
};

TEST_P(ValidationTest, NamesTheFileTheMemberAndTheProblem) {
    const BadFile& bad = GetParam();
    const auto checked = database.Validate(bad.id);
    ASSERT_FALSE(checked.ok());
    // For the id "short_vector" this gives "invalid/short_vector.json: ", so the message has to
    // begin the file's part with its folder.
    const std::string file = "invalid/" + std::string(bad.id) + ".json: ";
    EXPECT_THAT(checked.error(),
                AllOf(HasSubstr(file), HasSubstr(bad.member), HasSubstr(bad.problem)));
    // Refused content must not stay behind in the database as a loaded asset.
    EXPECT_FALSE(database.IsLoaded(bad.id));
}

// The last argument turns the id into the test's name, so ids must be unique and hold only
// letters, digits and underscores. In the placed_bad_template row the problem is itself the
// message of another file: the outer member is the placement, and the inner path leads to the
// fault.
INSTANTIATE_TEST_SUITE_P(
    BadFiles, ValidationTest,
    testing::Values(
        BadFile{"not_json", "not JSON", "syntax error"},
        BadFile{"unknown_type", "member 'type'", "unknown asset type 'Nope'"},
        BadFile{"missing_field", "member 'sceneName'", "missing required field"},
        BadFile{"wrong_type", "member 'reward'", "expected an integer, got a string"},
        BadFile{"dangling_reference", "member 'boss'", "no asset 'templates/none' (dangling"},
        BadFile{"reference_of_wrong_type", "member 'extras[0]'",
                "'wrong_type' is a LevelSetup, expected a Template"},
        BadFile{"unknown_component", "member 'root.components[0].type'",
                "unknown component type 'Spiner'"},
        BadFile{"component_wrong_type", "member 'root.children[0].components[0].fields.speed'",
                "expected a number, got a string"},
        BadFile{"component_missing_field", "member 'root.components[0].fields.speed'",
                "missing required field"},
        BadFile{"link_to_nothing", "member 'root.components[0].fields.target'",
                "no object 'R/Nowhere' in this file"},
        BadFile{"link_without_component", "member 'root.components[0].fields.spinner'",
                "object 'R' has no component of the linked type"},
        BadFile{"placed_bad_template", "member 'root.children[0].template'",
                "component_wrong_type.json: member 'root.children[0].components[0].fields.speed'"},
        BadFile{"placed_self", "member 'root.children[0].template'", "contains itself"},
        BadFile{"short_vector", "member 'root.position'", "expected 3 numbers [x, y, z], got 2"},
        BadFile{"unknown_member", "member 'root.componets'", "unknown member"},
        BadFile{"object_without_name", "member 'objects[0].name'", "missing required field"}),
    [](const testing::TestParamInfo<BadFile>& param) { return std::string(param.param.id); });

TEST(ValidationAll, ReportsEveryBadFileInPathOrder) {
    AssetDatabase database({assets_test::DataRoot("invalid")});
    assets_test::RegisterTestTypes(database);
    const std::vector<Error> refused = database.ValidateAll();
    std::vector<std::string> files;
    for (const Error& error : refused) {
        // Keeps the path in front of the first ".json: ". A message that quotes a second file, as
        // a badly placed template does, still gives the outer file.
        files.push_back(error.reason.substr(0, error.reason.find(".json: ")));
    }
    std::vector<std::string> expected;
    // The expected list comes from the folder itself, so a file added there must be refused with
    // exactly one error or the comparison fails.
    for (const auto& entry :
         std::filesystem::directory_iterator(assets_test::DataRoot("invalid"))) {
        // Folder and stem are joined again to drop the extension, which matches the form cut from
        // the messages.
        expected.push_back((entry.path().parent_path() / entry.path().stem()).string());
    }
    // Directory iteration has no set order, while the errors are expected in sorted order.
    std::ranges::sort(expected);
    EXPECT_EQ(files, expected);
    ASSERT_FALSE(refused.empty());
    EXPECT_THAT(refused.front().reason, HasSubstr("invalid/component_missing_field.json: "));
}

TEST(ValidationAll, AcceptsAGoodFolder) {
    AssetDatabase database({assets_test::DataRoot("valid")});
    assets_test::RegisterTestTypes(database);
    const std::vector<Error> refused = database.ValidateAll();
    // The streamed message is evaluated only if the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(refused.empty()) << refused.front().reason;
}

TEST(ValidationAll, RefusesAMissingFolder) {
    // Building a database on a folder that does not exist goes through; the error comes from
    // ValidateAll, as a single entry.
    AssetDatabase database({assets_test::DataRoot("no_such_folder")});
    const std::vector<Error> refused = database.ValidateAll();
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_THAT(refused.front().reason, HasSubstr("no_such_folder: no such asset folder"));
}

TEST(RecordAsset, LoadsFieldsAndReferences) {
    AssetDatabase database({assets_test::DataRoot("valid")});
    assets_test::RegisterTestTypes(database);
    const auto level = database.Load<assets_test::LevelSetup>("levels/level_01");
    ASSERT_TRUE(level.ok()) << level.error();
    EXPECT_EQ(level.value()->sceneName, "Level_01");
    EXPECT_EQ(level.value()->reward, 150);
    ASSERT_EQ(level.value()->extras.size(), 2u);
    // An unset reference is accepted inside a list and keeps its place, unlike one that names an
    // asset that does not exist.
    EXPECT_FALSE(level.value()->extras[1].isSet());
    // The stored reference carries its type, so Load needs no template argument here.
    const auto boss = database.Load(level.value()->boss);
    ASSERT_TRUE(boss.ok()) << boss.error();
    EXPECT_EQ(boss.value()->root().name, "Rig");
}

TEST(RecordAsset, RefusesToLoadAsAnotherType) {
    AssetDatabase database({assets_test::DataRoot("valid")});
    assets_test::RegisterTestTypes(database);
    // The file is a good one, but the requested type differs from the type it states, so nothing
    // is converted.
    const auto wrong = database.Load<TemplateAsset>("levels/level_01");
    ASSERT_FALSE(wrong.ok());
    EXPECT_THAT(wrong.error(), HasSubstr("level_01.json: is a LevelSetup, expected a Template"));
    EXPECT_THAT(database.Load<TemplateAsset>("templates/missing").error(),
                HasSubstr("templates/missing.json: no such asset file"));
}

TEST(RecordAsset, ReleasesWhatNothingHolds) {
    AssetDatabase database({assets_test::DataRoot("valid")});
    assets_test::RegisterTestTypes(database);
    auto holder = database.Load<TemplateAsset>("templates/holder");
    ASSERT_TRUE(holder.ok());
    EXPECT_EQ(database.ReleaseUnused(), 0);  // holder is held here, rig by holder
    EXPECT_TRUE(database.IsLoaded("templates/rig"));
    // Overwriting the result with an error drops the last hold on the holder asset.
    holder = engine::Error{"dropped"};
    // One call frees both: the holder first, and then the rig, which is unused only once the
    // holder is gone.
    EXPECT_EQ(database.ReleaseUnused(), 2);
    EXPECT_FALSE(database.IsLoaded("templates/rig"));
}

}  // namespace
