/*
 * Checks the lines that the event bus writes to a trace file. The fixture starts a trace on a new
 * world in its own temporary folder; the tests raise events on the bus and then read the file back
 * as text. One test fixes the exact JSON for each kind of raise listed in its table, and the other
 * fixes the order between a raise and what its handlers write. The world is not stepped here, so
 * every expected record carries frame 0.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/connection.h"
#include "engine/core/world.h"
#include "engine/platform/trace.h"
#include "game/core/game_event_manager.h"
#include "tests/support/file_lines.h"

namespace game {
namespace {

class EventBusTraceTest : public ::testing::Test {
protected:
    EventBusTraceTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bus-XXXXXX").string();
        // mkdtemp overwrites the six X characters in place, so it needs a writable buffer, and it
        // creates the folder under a unique name. Tests running at the same time therefore do not
        // share a trace file.
        folder_ = mkdtemp(pattern.data());
        path_ = folder_ / "trace.jsonl";
        // An EXPECT is used because the ASSERT macros contain a return statement and cannot stand
        // in a constructor.
        EXPECT_TRUE(engine::Trace::Start(world_, path_));
    }
    ~EventBusTraceTest() override { std::filesystem::remove_all(folder_); }

    // Reads the file while the trace is still open, so a record must have reached the file by the
    // time the raise returns.
    std::vector<std::string> Lines() const { return testing_support::FileLines(path_); }

    std::filesystem::path folder_;
    std::filesystem::path path_;
    engine::World world_;
    GameEventManager& bus = GameEventManager::Instance();
};

TEST_F(EventBusTraceTest, EveryRaiseButTheFrameTicksIsARecordWithItsArguments) {
    // Pairs one raise with the tail of the line it must write; the shared head is added in the
    // comparison.
    struct Case {
        std::function<void(GameEventManager&)> raise;
        std::string record;  // the line after {"frame":0,"kind":"bus",
    };
    // The recorded name is the event's own and can differ from the method: OnIncome writes
    // IncomeEnable and SetPumping writes SetupPumping. Enum values appear by name, a null target
    // as hasTarget false, and 0.1f as 0.1 without extra float digits. Whoever reads traces depends
    // on these spellings and on the order of the keys.
    const std::vector<Case> cases = {
        {[](auto& b) { b.OnPlayerAdrenalinUpdated(0.5f); },
         R"("name":"PlayerAdrenalinUpdated","adrenalin":0.5})"},
        {[](auto& b) { b.OnPlayerElementsUpdated(0.25f, 0.1f); },
         R"("name":"PlayerElementsUpdated","fire":0.25,"stone":0.1})"},
        {[](auto& b) { b.OnPlayerSpeedUpdated(7.5f); },
         R"("name":"PlayerSpeedUpdated","speed":7.5})"},
        {[](auto& b) { b.OnPlayerDead(true); }, R"("name":"PlayerDead","bySelf":true})"},
        {[](auto& b) { b.OnEnemyDead(false); }, R"("name":"EnemyDead","bySelf":false})"},
        {[](auto& b) { b.OnGamePlayStarted(); }, R"("name":"GamePlayStarted"})"},
        {[](auto& b) { b.OnFirstTapDetected(); }, R"("name":"FirstTapDetected"})"},
        {[](auto& b) { b.OnPlayerGroundedOnFinish(nullptr); },
         R"("name":"PlayerGroundedOnFinish","hasTarget":false})"},
        {[](auto& b) { b.OnCombatStarted(); }, R"("name":"CombatStarted"})"},
        {[](auto& b) { b.OnLevelContinueButtonClicked(); },
         R"("name":"LevelContinueButtonClicked"})"},
        {[](auto& b) { b.OnLevelRestartButtonClicked(); },
         R"("name":"LevelRestartButtonClicked"})"},
        {[](auto& b) { b.OnIncome(); }, R"("name":"IncomeEnable"})"},
        {[](auto& b) { b.OnPlayerHealthUpdated(80, 100); },
         R"("name":"PlayerHealthUpdated","health":80,"maxHealth":100})"},
        {[](auto& b) { b.OnEnemyHealthUpdated(12.5f, 50); },
         R"("name":"EnemyHealthUpdated","health":12.5,"maxHealth":50})"},
        {[](auto& b) { b.ShowPumpingEnabled(true); }, R"("name":"PumpingShow","active":true})"},
        {[](auto& b) { b.SetPumping(PumpingType::DAMAGE, 150, false); },
         R"("name":"SetupPumping","type":"DAMAGE","price":150,"adverBT":false})"},
        {[](auto& b) { b.OnPumpingButtonClicked(); }, R"("name":"PumpingButtonClicked"})"},
        {[](auto& b) { b.OnPumpingLevelRaised(PumpingType::HEALTH); },
         R"("name":"PumpingLevelRaised","type":"HEALTH"})"},
        {[](auto& b) { b.OnStartReward(); }, R"("name":"StartReward"})"},
        {[](auto& b) { b.OnReviveAvailable(); }, R"("name":"ReviveAvailable"})"},
        {[](auto& b) { b.OnReviveClicked(true); }, R"("name":"ReviveClicked","isRevived":true})"},
    };
    // All cases share one bus and one file, so line i belongs to case i only if each raise writes
    // exactly one line.
    for (const Case& c : cases) {
        c.raise(bus);
        // The three ticks run every frame; they would bury everything else.
        bus.OnBeforeUpdated();
        bus.OnUpdated();
        bus.OnAfterUpdated();
    }
    const std::vector<std::string> lines = Lines();
    // The 21 cases also raise 63 ticks, so a recorded tick would show up as a wrong count here.
    // Stopping on a mismatch also keeps lines[i] below within bounds.
    ASSERT_EQ(lines.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(lines[i], R"({"frame":0,"kind":"bus",)" + cases[i].record);
    }
}

// A handler that writes its own record stands in for game code reacting to a death. The cause must
// come first in the file, so the bus has to write its line before it calls any handler.
TEST_F(EventBusTraceTest, TheRecordComesBeforeWhatTheHandlersDo) {
    struct Writer {
        void OnEnemyDead(bool) { engine::Trace::Write("save", "level"); }
    } writer;
    const engine::Connection written = bus.EnemyDead.Subscribe<&Writer::OnEnemyDead>(&writer);
    bus.OnEnemyDead(false);
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           R"({"frame":0,"kind":"bus","name":"EnemyDead","bySelf":false})",
                           R"({"frame":0,"kind":"save","name":"level"})"}));
}

}  // namespace
}  // namespace game
