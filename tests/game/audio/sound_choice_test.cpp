/*
 * Checks which clip of a sound each play picks and how clips become audio sources. The first test
 * runs a table of rules, building a manager with one sound per row and comparing the recorded
 * clips with the expected indices. The second inspects the child objects that a manager creates
 * for its clips.
 */
#include <gtest/gtest.h>

#include "audio_fixture.h"

namespace game::testing {
namespace {

struct ChoiceCase {
    const char* name;
    // Extra JSON members for the setup, which select the rule; empty means the default of taking
    // clips in turn.
    std::string members;
    int clipCount;
    double secondsBefore;  // of quiet before the first play
    double secondsApart;
    // Clip indices, one for each play, so the length also sets how many plays are made.
    std::vector<int> expected;
};

class SoundChoiceTest : public AudioManagerTest {};

TEST_F(SoundChoiceTest, EachPlayPicksTheClipItsRuleGives) {
    // In turn, the index moves on before a clip is picked, so three clips give 1, 2, 0, 1. With
    // the timer, 1.2 seconds of quiet exceed resetAfter and the first play gives 0; plays 0.2
    // apart then climb and stay at the last clip, 2, while plays 1.1 apart reset every time.
    // Random never repeats the previous clip when there is another, so two clips must alternate
    // and the row stays predictable.
    const ChoiceCase cases[] = {
        {"in turn", "", 3, 0.0, 0.2, {1, 2, 0, 1}},
        {"climbing with a timer",
         R"("isResetByTimer": true, "resetAfter": 1)",
         3,
         1.2,
         0.2,
         {0, 1, 2, 2, 2}},
        {"timer restarts after quiet",
         R"("isResetByTimer": true, "resetAfter": 1)",
         3,
         1.2,
         1.1,
         {0, 0, 0}},
        {"at random between two", R"("random": true)", 2, 0.0, 0.2, {1, 0, 1, 0}},
        {"one clip", R"("random": true)", 1, 0.0, 0.2, {0, 0}},
    };
    int file = 0;
    for (const ChoiceCase& c : cases) {
        std::string clips;
        for (int i = 0; i < c.clipCount; ++i) {
            clips += (i ? ", " : "") + Clip("sfx_punch_" + std::to_string(i));
        }
        // A new id for each row keeps its setup apart from those of earlier rows.
        const std::string id = "sfx_case" + std::to_string(file);
        AudioManager& manager = Manager({Setup(id, id, clips, c.members)});
        manager.SetSoundsEnabled(true);
        recorder().ClearRecords();
        Seconds(c.secondsBefore);

        std::vector<std::string> expected;
        for (std::size_t play = 0; play < c.expected.size(); ++play) {
            if (play > 0) Seconds(c.secondsApart);
            manager.PlaySound(id);
            expected.push_back("sfx_punch_" + std::to_string(c.expected[play]));
        }
        EXPECT_EQ(Played(), expected) << c.name;
        world_->Destroy(manager.gameObject());
        Frames(1);
        ++file;
    }
}

TEST_F(SoundChoiceTest, ClipsAreChildSourcesWithTheMasterVolumeApplied) {
    AudioManager& manager = Manager(
        {Setup(
            "step", "sfx_step",
            R"({"clip": "sfx_step_0", "volume": 0.5, "pitch": 1.5}, {"clip": "sfx_step_1", "loop": true})")},
        0.8f);
    engine::Transform* first = manager.transform().Find("Audio_sfx_step0");
    engine::Transform* second = manager.transform().Find("Audio_sfx_step1");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const auto* source = first->gameObject().GetComponent<engine::audio::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->clip(), "sfx_step_0");
    // The clip's own 0.5 times the manager's master volume of 0.8.
    EXPECT_FLOAT_EQ(source->volume(), 0.4f);
    EXPECT_FLOAT_EQ(source->pitch(), 1.5f);
    EXPECT_FALSE(source->loop());
    EXPECT_TRUE(second->gameObject().GetComponent<engine::audio::AudioSource>()->loop());
    Frames(2);
    EXPECT_TRUE(Played().empty());  // nothing plays on its own
}

}  // namespace
}  // namespace game::testing
