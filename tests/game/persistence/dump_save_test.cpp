/*
 * Checks the text that DumpSave writes: one line per stored key, made of the key, a tab and the
 * raw text, in the order PlayerData declares its entries. The tests compare the output of Dump as
 * a whole, or line by line against the store when the save is complete.
 */
#include <sstream>
#include <string>

#include "game/persistence/dump_save.h"
#include "player_data_fixture.h"

namespace game {
namespace {

using DumpSaveTest = testing::PlayerDataTest;

std::string Dump() {
    std::ostringstream out;
    DumpSave(out);
    return out.str();
}

TEST_F(DumpSaveTest, EmptyStorePrintsNothing) {
    PlayerData::Instance();
    EXPECT_EQ(Dump(), "");
}

TEST_F(DumpSaveTest, PrintsStoredKeysInDeclarationOrderWithTheirTexts) {
    store().Set("Keys", R"({"m_Version":"","m_Value":2})");
    // No PlayerData entry has this key, so the dump must leave it out.
    store().Set("unrelated", "x");
    PlayerData& data = PlayerData::Instance();
    data.SetMoney(15);
    data.level.SetValue(3);
    data.level.Save();

    EXPECT_EQ(Dump(),
              "level\t{\"m_Version\":\"\",\"m_Value\":3}\n"
              "Money\t{\"m_Version\":\"\",\"m_Value\":15}\n"
              "Keys\t{\"m_Version\":\"\",\"m_Value\":2}\n");
}

TEST_F(DumpSaveTest, ShowsClearedKeysAndSetAsideTexts) {
    store().Set("CurrentSkin", "broken");
    PlayerData& data = PlayerData::Instance();
    // Dispose leaves the key in the store with an empty text, so its line ends right after the
    // tab; keys that were never written get no line.
    data.level.Dispose();

    EXPECT_EQ(Dump(),
              "level\t\n"
              "CurrentSkin\tbroken\n"
              "CurrentSkin.corrupt\tbroken\n");
}

TEST_F(DumpSaveTest, FullSaveHasOneLinePerEntry) {
    PlayerData::Instance().SaveAll();
    std::istringstream lines(Dump());
    size_t index = 0;
    for (std::string line; std::getline(lines, line); ++index) {
        // Stops the loop before a surplus line could index past the key list; the check after the
        // loop catches missing lines.
        ASSERT_LT(index, PlayerData::StoredKeys().size());
        const std::string key(PlayerData::StoredKeys()[index]);
        EXPECT_EQ(line, key + "\t" + Text(key));
    }
    EXPECT_EQ(index, PlayerData::StoredKeys().size());
}

}  // namespace
}  // namespace game
