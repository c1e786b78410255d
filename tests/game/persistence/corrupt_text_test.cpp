/*
 * Puts damaged texts under save keys and checks what a load makes of them: the default stands in,
 * one warning names the key, and the text is copied to the key plus ".corrupt". The parameterised
 * test sends its cases through Load, which builds the StoredValue type that belongs to the key. A
 * separate test saves after such a load to show that the copy outlives the original.
 */
#include <string>
#include <vector>

#include "game/core/e_skin.h"
#include "game/persistence/settings.h"
#include "game/persistence/stored_value.h"
#include "save_store_fixture.h"

namespace game {
namespace {

struct CorruptCase {
    const char* name;
    std::string key;
    std::string text;
};

class CorruptTextTest : public testing::SaveStoreTest,
                        public ::testing::WithParamInterface<CorruptCase> {};

// The value under test takes the type that the key holds in the save.
void Load(const std::string& key) {
    if (key == "level") {
        EXPECT_EQ(StoredValue<int>(key, 1).Value(), 1);
    } else if (key == "Settings") {
        EXPECT_TRUE(StoredValue<save::Settings>(key, save::Settings{}).Value().isSoundEnabled);
    } else {
        // Any key but the two above is read as a list of skins, so a case with a key of another
        // type needs its own branch.
        EXPECT_TRUE(StoredValue<std::vector<ESkin>>(key, std::vector<ESkin>{}).Value().empty());
    }
}

TEST_P(CorruptTextTest, TakesTheDefaultWarnsOnceAndKeepsTheText) {
    const CorruptCase& c = GetParam();
    store().Set(c.key, c.text);

    Load(c.key);

    EXPECT_EQ(Text(c.key + ".corrupt"), c.text);
    EXPECT_EQ(Text(c.key), c.text) << "the original stays until the next save";
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "'" + c.key + "'"));
}

// The lambda turns each name into part of a test's name, so googletest needs them unique and
// without spaces or dashes.
INSTANTIATE_TEST_SUITE_P(
    Texts, CorruptTextTest,
    ::testing::Values(
        CorruptCase{"cut_short", "level", R"({"m_Version":"","m_Val)"},
        CorruptCase{"not_json", "level", "seven"},
        CorruptCase{"string_for_int", "level", R"({"m_Version":"","m_Value":"7"})"},
        CorruptCase{"number_for_record", "Settings", R"({"m_Version":"","m_Value":3})"},
        CorruptCase{"bool_for_member", "Settings",
                    R"({"m_Version":"","m_Value":{"isSoundEnabled":"yes"}})"},
        CorruptCase{"object_for_list", "EnemiesList", R"({"m_Version":"","m_Value":{"a":1}})"},
        CorruptCase{"bare_array", "EnemiesList", "[3,5]"}),
    [](const auto& testCase) { return testCase.param.name; });

using CorruptSaveTest = testing::SaveStoreTest;

TEST_F(CorruptSaveTest, SavingAfterACorruptLoadWritesTheDefaultAndKeepsTheCopy) {
    store().Set("level", "seven");
    StoredValue<int> level("level", 1);
    // "seven" could not be read, so the value is still the default 1; this save overwrites the
    // original text and only the copy keeps it.
    level.Save();
    EXPECT_EQ(Text("level"), R"({"m_Version":"","m_Value":1})");
    EXPECT_EQ(Text("level.corrupt"), "seven");
}

}  // namespace
}  // namespace game
