/*
 * Drives three small components, each in a World of its own. StateSwitcher is called directly or
 * left to its start, Timescale reacts to the Jump button through world steps, and ChunkManager
 * reports to fakes that share one call log. The expected log therefore fixes the order of the
 * reports as well as their content.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/core/chunk_manager.h"
#include "game/core/state_switcher.h"
#include "game/core/timescale.h"
#include "tests/game/core/flow_fakes.h"

namespace game {
namespace {

// Builds one switcher state. Each entry is first added empty and then bound to its object, so the
// objects must exist before the state does.
StateSwitcherData StateOf(std::initializer_list<engine::GameObject*> members) {
    StateSwitcherData state;
    for (engine::GameObject* member : members) state.stateObjects.emplace_back().Bind(*member);
    return state;
}

TEST(StateSwitcherTest, ShowsExactlyTheTargetStatesObjects) {
    engine::World world;
    engine::GameObject& a = world.CreateObject("a");
    engine::GameObject& b = world.CreateObject("b");
    engine::GameObject& c = world.CreateObject("c");
    auto& switcher = world.CreateObject("switcher").AddComponent<StateSwitcher>();
    switcher.objects = {StateOf({&a}), StateOf({&b, &c})};

    EXPECT_FALSE(switcher.SwitchState(0, false));  // already state 0: nothing changes
    // New objects start active, so all three being on shows that the refused switch touched none
    // of them. Passing true next forces the same state through, which is what hides b and c.
    EXPECT_TRUE(a.activeSelf() && b.activeSelf() && c.activeSelf());
    EXPECT_TRUE(switcher.SwitchState(0, true));
    EXPECT_TRUE(a.activeSelf());
    EXPECT_FALSE(b.activeSelf() || c.activeSelf());
    EXPECT_TRUE(switcher.SwitchState(1, false));
    EXPECT_FALSE(a.activeSelf());
    EXPECT_TRUE(b.activeSelf() && c.activeSelf());
    EXPECT_EQ(switcher.currentState(), 1);
}

TEST(StateSwitcherTest, InitiatesOnStartWhenAsked) {
    engine::World world;
    engine::GameObject& a = world.CreateObject("a");
    engine::GameObject& b = world.CreateObject("b");
    auto& switcher = world.CreateObject("switcher").AddComponent<StateSwitcher>();
    switcher.objects = {StateOf({&a}), StateOf({&b})};
    // State 1 is chosen because the default is 0: the outcome then shows that initialState was
    // read. The fields are set before the first step, as the switch happens during it.
    switcher.initialState = 1;
    switcher.initiateOnStart = true;
    world.Step(1.0f / 60.0f);
    EXPECT_FALSE(a.activeSelf());
    EXPECT_TRUE(b.activeSelf());
}

TEST(TimescaleTest, JumpTogglesSlowMotionAndRestoresTheScale) {
    engine::World world;
    // A scale other than 1 tells restoring the earlier value (0.8) apart from resetting to normal
    // speed.
    world.time().SetTimeScale(0.8f);
    auto& slowMotion = world.CreateObject("slow").AddComponent<Timescale>();
    slowMotion.timeScale = 0.25f;
    world.input().SetButton("Jump", true);
    world.Step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(world.time().timeScale(), 0.25f);
    EXPECT_TRUE(slowMotion.isTimeScaleApplied());
    world.Step(1.0f / 60.0f);  // held, not pressed again: no change
    EXPECT_FLOAT_EQ(world.time().timeScale(), 0.25f);
    // The release needs a step of its own. Without it the button would still count as held, and
    // setting it again would be no new press.
    world.input().SetButton("Jump", false);
    world.Step(1.0f / 60.0f);
    world.input().SetButton("Jump", true);
    world.Step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(world.time().timeScale(), 0.8f);
    EXPECT_FALSE(slowMotion.isTimeScaleApplied());
}

TEST(ChunkManagerTest, KeepsOneChunkOpenAndClosesItAsAsked) {
    engine::World world;
    testing::CallLog log;
    engine::GameObject& services = world.CreateObject("services");
    auto& publisher = services.AddComponent<testing::FakePublisher>();
    auto& save = services.AddComponent<testing::FakeSaveData>();
    publisher.log = &log;
    save.log = &log;
    // The level number ends each log line, so 9 shows that it came from the save data.
    save.level = 9;
    auto& chunks = world.CreateObject("chunks").AddComponent<ChunkManager>();

    chunks.TrackChunkCompleted(false);  // nothing open: nothing reported
    chunks.TrackChunkStarted(ChunkType::Road, false);
    // Starting a chunk closes the one still open, and the flag says how: true logs road as failed
    // here, while false on the next line logs combat as completed.
    chunks.TrackChunkStarted(ChunkType::Combat, true);
    chunks.TrackChunkStarted(ChunkType::Result, false);
    chunks.TrackChunkCompleted(false);
    // Result was closed by the call before, so this one adds nothing and the log stays at six
    // entries.
    chunks.TrackChunkCompleted(false);
    const testing::CallLog expected = {"ChunkStarted road 9",   "ChunkFailed road 9",
                                       "ChunkStarted combat 9", "ChunkCompleted combat 9",
                                       "ChunkStarted result 9", "ChunkCompleted result 9"};
    EXPECT_EQ(log, expected);
    EXPECT_TRUE(chunks.currentChunkName().empty());
}

}  // namespace
}  // namespace game
