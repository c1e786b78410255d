/*
 * Checks clips at two levels: the sampling functions and play-time mapping on clips built in
 * memory, then the loading of clip files through the asset database. Key and event times are
 * fractions of the clip, from 0 to 1, whatever its length in seconds. The loading cases write
 * their JSON to the scratch folder first and match refusals by file and member.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "anim_fixture.h"
#include "engine/anim/animation_clip.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using engine::anim::AnimationClip;
using engine::anim::PositionKey;
using engine::anim::RotationKey;
using testing::HasSubstr;

// The keys sampled with this turn about x alone, so one angle in degrees tells the whole rotation.
float AngleX(const Quaternion& rotation) {
    return engine::math::EulerAngles(rotation).x;
}

TEST(ClipSampling, SlerpsBetweenNeighbouringKeysAndHoldsTheEnds) {
    // The first key is not at 0 and the last not at 1, which leaves room on both sides to test
    // that the ends hold.
    const std::vector<RotationKey> keys{{0.2f, engine::math::Euler(0, 0, 0)},
                                        {0.6f, engine::math::Euler(80, 0, 0)}};
    struct Case {
        float time;
        float angle;
    };
    // At 0.3 a quarter of the way from 0.2 to 0.6 has passed, so the angle is 80 / 4 = 20; 0.0 and
    // 1.0 lie outside the keys and take the nearest one.
    for (const Case c :
         {Case{0.0f, 0}, {0.2f, 0}, {0.3f, 20}, {0.4f, 40}, {0.6f, 80}, {1.0f, 80}}) {
        EXPECT_NEAR(AngleX(engine::anim::SampleRotation(keys, c.time)), c.angle, 0.01f) << c.time;
    }
    const std::vector<PositionKey> positions{{0, Vector3(0)}, {1, Vector3(0, 2, 0)}};
    EXPECT_FLOAT_EQ(engine::anim::SamplePosition(positions, 0.25f).y, 0.5f);
    // With no keys at all the result is the identity rotation, not an error.
    EXPECT_EQ(engine::anim::SampleRotation({}, 0.5f), Quaternion(1, 0, 0, 0));
}

TEST(ClipSampling, LoopsWrapPlayTimeAndOthersClampIt) {
    // Neither clip needs tracks or events, as only length and looping decide the clip time.
    const AnimationClip loop(1, true, {}, {});
    const AnimationClip once(1, false, {}, {});
    struct Case {
        double time;
        float looped;
        float clamped;
    };
    // A loop drops whole passes, so 2.75 becomes 0.75 and exactly 1.0 is already the start of the
    // next pass, 0. A negative time counts back from the end: -0.5 gives 0.5. The clip that plays
    // once stops at 0 and 1 instead.
    for (const Case c :
         {Case{0.25, 0.25f, 0.25f}, {2.75, 0.75f, 1}, {1.0, 0, 1}, {-0.5, 0.5f, 0}}) {
        EXPECT_FLOAT_EQ(loop.ClipTime(c.time), c.looped) << c.time;
        EXPECT_FLOAT_EQ(once.ClipTime(c.time), c.clamped) << c.time;
    }
}

class ClipAssetTest : public anim_test::AnimFixture {};

TEST_F(ClipAssetTest, LoadsKeysAsRotationsAndSortsEvents) {
    // An event at 0.9 is accepted in a clip of 0.5 s because it is a fraction, 0.45 s in. The
    // events are written latest first so that the sorting shows.
    Write("c/clip", R"({"type": "AnimationClip", "length": 0.5, "loop": true,
      "tracks": [{"bone": "hips", "rotations": [{"time": 0, "rotation": [0, 90, 0]}],
                  "positions": [{"time": 0.5, "position": [0, 1, 0]}]}],
      "events": [{"time": 0.9, "function": "B"}, {"time": 0.1, "function": "A"}]})");
    auto clip = database.Load<AnimationClip>("c/clip");
    ASSERT_TRUE(clip.ok()) << clip.error();
    EXPECT_FLOAT_EQ(clip.value()->length(), 0.5f);
    EXPECT_TRUE(clip.value()->loop());
    ASSERT_EQ(clip.value()->tracks().size(), 1u);
    const auto& track = clip.value()->tracks()[0];
    // The file gives Euler angles in degrees and the track holds a quaternion, so the angle is
    // read back with a tolerance.
    EXPECT_NEAR(engine::math::EulerAngles(track.rotations[0].rotation).y, 90.0f, 1e-3f);
    EXPECT_EQ(track.positions[0].position, Vector3(0, 1, 0));
    EXPECT_EQ(clip.value()->events()[0].function, "A");
}

TEST_F(ClipAssetTest, RefusesBadClipsNamingFileAndMember) {
    struct Case {
        const char* body;
        const char* message;
    };
    // Each body has one fault. Equal key times are refused as well as falling ones, and the event
    // case has an empty track list yet is refused for its event. The last case matches only the
    // member's name, leaving the wording of a type mismatch open.
    const Case cases[] = {
        {R"("tracks": [])", "member 'length': missing required field"},
        {R"("length": 0, "tracks": [])", "member 'length': a clip lasts longer than 0 seconds"},
        {R"("length": 1, "tracks": [{"bone": "a", "rotations": [{"time": 0, "rotation": [1, 2]}]}])",
         "member 'tracks[0].rotations[0].rotation': expected three numbers"},
        {R"("length": 1, "tracks": [{"bone": "a", "rotations": [{"time": 0.5, "rotation": [0, 0, 0]},
            {"time": 0.5, "rotation": [0, 0, 0]}]}])",
         "member 'tracks[0].rotations[1].time': times must rise from key to key"},
        {R"("length": 1, "tracks": [{"bone": "a", "positions": [{"time": 1.5, "position": [0, 0, 0]}]}])",
         "member 'tracks[0].positions[0].time': normalised times lie in [0, 1]"},
        {R"("length": 1, "tracks": [{"bone": "a"}])",
         "member 'tracks[0]': track of 'a' has no keys"},
        {R"("length": 1, "tracks": [{"rotations": [{"time": 0, "rotation": [0, 0, 0]}]}])",
         "member 'tracks[0].bone': a track names its bone"},
        {R"("length": 1, "tracks": [{"bone": "a", "rotations": [{"time": 0, "rotation": [0, 0, 0]}]},
            {"bone": "a", "rotations": [{"time": 0, "rotation": [0, 0, 0]}]}])",
         "member 'tracks[1].bone': 'a' has two tracks"},
        {R"("length": 1, "tracks": [], "events": [{"time": 0.5}])",
         "member 'events[0].function': an event names the method it calls"},
        {R"("length": "long", "tracks": [])", "member 'length'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        Write("c/bad", std::string(R"({"type": "AnimationClip", )") + c.body + "}");
        auto clip = database.Load<AnimationClip>("c/bad");
        ASSERT_FALSE(clip.ok());
        EXPECT_THAT(clip.error(), HasSubstr("c/bad.json: "));
        EXPECT_THAT(clip.error(), HasSubstr(c.message));
        // The next case writes the same id, so nothing kept from this one should answer for it.
        database.ReleaseUnused();
    }
}

}  // namespace
