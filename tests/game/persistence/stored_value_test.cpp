/*
 * Exercises a StoredValue by itself, without the save data object around it. The constructor reads
 * the text of its key, assignments change memory and notify listeners, and Save writes the text
 * back. The tests compare that text and then build a second value over the same key to see what a
 * load gives. Further tests cover clearing a key, the form that takes a resolver for older texts,
 * and the switch that turns on log lines and version stamps.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/core/connections.h"
#include "game/persistence/char_info.h"
#include "game/persistence/date.h"
#include "game/persistence/stored_value.h"
#include "save_store_fixture.h"

namespace game {
namespace {

using StoredValueTest = testing::SaveStoreTest;

// Records what a value's listeners were told.
struct Listener {
    // OnChanged and OnSaved are recorded apart, so a test can tell an assignment from a write.
    std::vector<int> changed;
    std::vector<int> saved;
    void OnChanged(int value) { changed.push_back(value); }
    void OnSaved(int value) { saved.push_back(value); }
};

TEST_F(StoredValueTest, IntIsStoredAsVersionAndValueAndLoadsBack) {
    StoredValue<int> level("level", 1);
    level.SetValue(7);
    level.Save();
    EXPECT_EQ(Text("level"), R"({"m_Version":"","m_Value":7})");

    Reopen();
    StoredValue<int> reloaded("level", 1);
    EXPECT_EQ(reloaded.Value(), 7);
    EXPECT_EQ(reloaded.Version(), "");
}

TEST_F(StoredValueTest, AbsentKeyGivesTheDefaultAndWritesNothing) {
    StoredValue<int> level("level", 1);
    EXPECT_EQ(level.Value(), 1);
    // A stored value also converts to a const reference to its content, so it can be passed where
    // the plain type is expected.
    EXPECT_EQ(static_cast<const int&>(level), 1);
    EXPECT_FALSE(store().Has("level"));
    EXPECT_TRUE(log_.Entries().empty());
}

TEST_F(StoredValueTest, AssignmentsNotifyChangesAndOnlySaveWrites) {
    Listener listener;
    StoredValue<int> money("Money", 0);
    engine::Connections connections;
    connections += money.OnChanged.Subscribe<&Listener::OnChanged>(&listener);
    connections += money.OnSaved.Subscribe<&Listener::OnSaved>(&listener);

    money.SetValue(5);
    // Assigning an equal value is announced again, so the listener gets 5, 5, 9. Saving reports
    // just the value held at that time, 9.
    money.SetValue(5);
    money.SetValue(9);
    EXPECT_FALSE(store().Has("Money"));
    money.Save();

    EXPECT_EQ(listener.changed, (std::vector<int>{5, 5, 9}));
    EXPECT_EQ(listener.saved, (std::vector<int>{9}));
    EXPECT_EQ(Text("Money"), R"({"m_Version":"","m_Value":9})");
}

TEST_F(StoredValueTest, DisconnectedListenerHearsNothing) {
    Listener listener;
    StoredValue<int> money("Money", 0);
    engine::Connection saved = money.OnSaved.Subscribe<&Listener::OnSaved>(&listener);
    // Resetting the connection ends the subscription while the listener is still alive, so the
    // save that follows must not reach it.
    saved.Reset();
    money.Save();
    EXPECT_TRUE(listener.saved.empty());
}

TEST_F(StoredValueTest, UnsavedAssignmentIsLostOnReload) {
    StoredValue<int> spawnIndex("SpawnIndex", 0);
    spawnIndex.SetValue(3);
    // The second value reads the store and not the first object, so it gets the default 0 and not
    // the unsaved 3.
    StoredValue<int> reloaded("SpawnIndex", 0);
    EXPECT_EQ(reloaded.Value(), 0);
}

TEST_F(StoredValueTest, DisposeEmptiesTheKeyAndTheNextLoadTakesItsDefault) {
    StoredValue<int> level("level", 1);
    level.SetValue(12);
    level.Save();
    level.Dispose();

    // Dispose leaves the type's zero and not the default 1 given above. The key stays, with an
    // empty text, and the next load treats that as having no value.
    EXPECT_EQ(level.Value(), 0);
    EXPECT_TRUE(store().Has("level"));
    EXPECT_EQ(Text("level"), "");
    Reopen();
    EXPECT_EQ(StoredValue<int>("level", 1).Value(), 1);
}

TEST_F(StoredValueTest, ListIsWrittenAsAnArrayAndRecordAsAnObject) {
    StoredValue<std::vector<int>> list("List", std::vector<int>{});
    list.MutableValue() = {3, 5};
    list.Save();
    StoredValue<save::CharInfo> charInfo("CharInfo", save::CharInfo{});
    // Only one member is changed, yet the whole record is written, with the other two at their
    // default 1.
    charInfo.MutableValue().levelDamage = 4;
    charInfo.Save();

    EXPECT_EQ(Text("List"), R"({"m_Version":"","m_Value":[3,5]})");
    EXPECT_EQ(
        Text("CharInfo"),
        R"({"m_Version":"","m_Value":{"levelHealth":1,"levelDamage":4,"levelAttackSpeed":1}})");
    EXPECT_EQ(StoredValue<save::CharInfo>("CharInfo", save::CharInfo{}).Value().levelDamage, 4);
}

TEST_F(StoredValueTest, DateKeepsItsTextAndLosesItsMoment) {
    const engine::DateTime moment = engine::DateTime::FromParts(2024, 1, 2, 10, 11, 12).value();
    StoredValue<save::Date> date("DateTimeIncome", save::DefaultDate());
    date.SetValue({.dateTime = moment, .dateTimeString = moment.ToString()});
    date.Save();
    EXPECT_EQ(Text("DateTimeIncome"),
              R"({"m_Version":"","m_Value":{"dateTimeString":"2024-01-02 10:11:12"}})");

    StoredValue<save::Date> reloaded("DateTimeIncome", save::DefaultDate());
    // A loaded date has an empty moment; whoever needs it has to parse the text, as the next lines
    // do.
    EXPECT_EQ(reloaded.Value().dateTime, engine::DateTime{});
    const auto parsed = engine::DateTime::Parse(reloaded.Value().dateTimeString);
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    EXPECT_EQ(parsed.value(), moment);
}

// Upgrades the text of an older layout that stored the bare number.
class BareNumberResolver : public IDataResolver {
public:
    bool Resolve(std::string_view data, std::string& resolvedData) override {
        // False means the text needs no upgrade and is read as it is: an empty text, or one that
        // already starts with a brace. For "42" the result is {"m_Version":"","m_Value":42}.
        if (data.empty() || data.front() == '{') return false;
        resolvedData = R"({"m_Version":"","m_Value":)" + std::string(data) + "}";
        return true;
    }
};

TEST_F(StoredValueTest, ResolverReplacesTheTextBeforeItIsRead) {
    store().Set("level", "42");
    StoredValue<int> upgraded("level", std::make_shared<BareNumberResolver>());
    EXPECT_EQ(upgraded.Value(), 42);

    store().Set("level", R"({"m_Version":"","m_Value":8})");
    // The same resolver is given a text in the current layout, declines it, and the 8 is read
    // directly.
    EXPECT_EQ(StoredValue<int>("level", std::make_shared<BareNumberResolver>()).Value(), 8);
}

TEST_F(StoredValueTest, ResolverFormWithoutTextGivesAFreshValue) {
    // The resolver form takes no default, so an absent key gives a value-initialised object: 0 for
    // int, but 1 for levelHealth, which the record sets itself. A null resolver is accepted.
    EXPECT_EQ(StoredValue<int>("level", nullptr).Value(), 0);
    EXPECT_EQ(StoredValue<save::CharInfo>("CharInfo", nullptr).Value().levelHealth, 1);
}

TEST_F(StoredValueTest, LogLinesAppearOnlyWhenTheSwitchIsOn) {
    StoredValue<int> level("level", 1);
    level.Save();
    EXPECT_FALSE(log_.Contains(engine::LogLevel::Info, "Save:"));
    EXPECT_EQ(level.Version(), "");

    // The switch is shared by all stored values, so it is turned off again below; left on, it
    // would put a version into the texts other tests compare.
    stored_text::SetLogEnabled(true);
    level.SetValue(3);
    level.Save();
    store().Set("Keys", "2");
    // Building the value is enough to run the resolver and log its line, so this has to happen
    // while the switch is on.
    StoredValue<int> keys("Keys", std::make_shared<BareNumberResolver>());
    stored_text::SetLogEnabled(false);

    const std::string version(engine::AppVersion());
    EXPECT_FALSE(version.empty());
    // The version is stamped on a save while the switch is on; the save before it left the version
    // empty.
    EXPECT_EQ(level.Version(), version);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "Save:  v. " + version + " level = 3"));
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Info,
                              R"(Resolved from: 2 to: {"m_Version":"","m_Value":2})"));
    EXPECT_EQ(Text("level"), R"({"m_Version":")" + version + R"(","m_Value":3})");
}

}  // namespace
}  // namespace game
