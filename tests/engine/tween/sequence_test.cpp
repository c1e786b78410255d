/*
 * Checks sequences, which place tweens, pauses and callbacks on one timeline and play them as a
 * single tween. The tests build a sequence, step the world by quarter seconds or by one long step,
 * and compare the values and the order of the journal. Once inside, a tween follows its sequence
 * rather than its own handle, though killing by target still reaches it. Building has to be
 * finished before the first step, since a started sequence takes no more entries.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/core/log.h"
#include "engine/tween/sequence.h"
#include "tests/engine/tween/tween_fixture.h"

namespace engine::tween::testing {
namespace {

using SequenceTest = TweenTest;

TEST_F(SequenceTest, AppendJoinInsertAndIntervalsLayOutTheTimeline) {
    std::array<float, 4> v{};  // a: 1 s, b: 0.5 s joined to a, c: 1 s after a pause, d: inserted
    Sequence sequence = Sequence::Create();
    // Before the last call, a runs 0 to 1 s, b 0 to 0.5, c 1.5 to 2.5 and d 0.25 to 0.75.
    // PrependInterval then moves them all by 0.5 s, d included, so the whole lasts 3 s.
    sequence.Append(Linear(v[0], 1.0f, 1.0f))
        .Join(Linear(v[1], 1.0f, 0.5f))
        .AppendInterval(0.5f)
        .Append(Linear(v[2], 1.0f, 1.0f))
        .Insert(0.25f, Linear(v[3], 1.0f, 0.5f))
        .PrependInterval(0.5f);
    EXPECT_FLOAT_EQ(sequence.Duration(), 3.0f);
    struct Sample {
        int frames;
        std::array<float, 4> values;
    };
    // Frame 4 is 1 s: a is half done, b has just ended, and d, now running from 0.75 to 1.25 s, is
    // at half. Frame 7 is 1.75 s, between the end of a at 1.5 and the start of c at 2.
    const Sample samples[] = {
        {2, {0.0f, 0.0f, 0.0f, 0.0f}},   // the prepended interval
        {4, {0.5f, 1.0f, 0.0f, 0.5f}},   //
        {7, {1.0f, 1.0f, 0.0f, 1.0f}},   // the appended interval
        {10, {1.0f, 1.0f, 0.5f, 1.0f}},  //
        {12, {1.0f, 1.0f, 1.0f, 1.0f}},  // the end
    };
    int frame = 0;
    for (const Sample& sample : samples) {
        Step(sample.frames - frame);
        frame = sample.frames;
        for (size_t i = 0; i < v.size(); ++i) {
            EXPECT_FLOAT_EQ(v[i], sample.values[i]) << "tween " << i << " at frame " << frame;
        }
    }
    EXPECT_FALSE(sequence.isActive());
}

TEST_F(SequenceTest, CallbacksRunInTimelineOrderAndTheSequenceEndsAfterThem) {
    float value = 0.0f;
    Sequence sequence = Sequence::Create();
    sequence.AppendCallback(Note("start"))
        .Append(Linear(value, 1.0f, 0.5f).OnComplete(Note("tween done")))
        .AppendCallback(Note("middle"))
        .AppendInterval(0.5f)
        .AppendCallback(Note("end"));
    sequence.OnComplete(Note("complete")).OnKill(Note("kill"));
    Step();
    // A callback at time 0 waits for the first frame and does not run while the sequence is built.
    EXPECT_EQ(journal, std::vector<std::string>{"start"});
    Step();
    // The tween's end and "middle" both fall at 0.5 s; what was appended first runs first.
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "tween done", "middle"}));
    Step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "tween done", "middle", "end", "complete",
                                                 "kill"}));
}

TEST_F(SequenceTest, ALongStepFinishesEverythingItPassesInOrder) {
    float value = 0.0f;
    Sequence sequence = Sequence::Create();
    sequence.Append(Linear(value, 1.0f, 0.5f).OnComplete(Note("first")))
        .Append(Linear(value, 3.0f, 0.5f).OnComplete(Note("second")))
        .AppendCallback(Note("callback"));
    // One step of 10 s passes the whole timeline of 1 s. Both tweens write the same value, so it
    // ends at 3 only if they are finished in order.
    world.Step(10.0f);
    EXPECT_FLOAT_EQ(value, 3.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second", "callback"}));
}

TEST_F(SequenceTest, LoopsRestartOrPlayTheTimelineBackwards) {
    struct Case {
        LoopType type;
        std::vector<std::pair<int, float>> valueAfterFrames;
    };
    // One value: to 1 in 0.5 s, then to 3 in 0.5 s (read from where the first ended).
    const Case cases[] = {
        {LoopType::Restart, {{2, 1.0f}, {3, 2.0f}, {5, 0.5f}, {6, 1.0f}, {8, 3.0f}}},
        {LoopType::Yoyo, {{2, 1.0f}, {3, 2.0f}, {5, 2.0f}, {6, 1.0f}, {7, 0.5f}, {8, 0.0f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type == LoopType::Restart ? "restart" : "yoyo");
        float value = 0.0f;
        Sequence sequence = Sequence::Create();
        sequence.Append(Linear(value, 1.0f, 0.5f)).Append(Linear(value, 3.0f, 0.5f));
        sequence.SetLoops(2, c.type);
        int frame = 0;
        for (const auto& [frames, expected] : c.valueAfterFrames) {
            Step(frames - frame);
            frame = frames;
            EXPECT_FLOAT_EQ(value, expected) << "after " << frames << " frames";
        }
        EXPECT_FALSE(sequence.isActive());
    }
}

TEST_F(SequenceTest, SequencesNestAndTheirTweensAnswerOnlyToThem) {
    float inner = 0.0f;
    float outer = 0.0f;
    Tween innerTween = Linear(inner, 1.0f, 0.5f);
    Sequence nested = Sequence::Create();
    nested.Append(innerTween);
    Sequence sequence = Sequence::Create();
    sequence.Append(Linear(outer, 1.0f, 0.5f)).Append(nested);
    // This and the Pause below must have no effect, or inner would not move in the steps that
    // follow.
    innerTween.Kill();  // played by its sequence, not by itself
    nested.Pause();
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
    // At 0.75 s outer has finished and the nested sequence, which begins at 0.5 s, is half done.
    Step(3);
    EXPECT_FLOAT_EQ(outer, 1.0f);
    EXPECT_FLOAT_EQ(inner, 0.5f);
    EXPECT_TRUE(innerTween.isActive());
    Step();
    EXPECT_FLOAT_EQ(inner, 1.0f);
    EXPECT_FALSE(innerTween.isActive());  // died with the sequence
}

TEST_F(SequenceTest, TweensThatCannotGoInAreRefusedWithAWarning) {
    LogCapture log;
    float value = 0.0f;
    Tween running = Linear(value, 1.0f, 1.0f);
    Step();
    Sequence sequence = Sequence::Create();
    // The interval goes in. The three refused are a tween that has already started, the sequence
    // itself, and an empty handle; each leaves a warning and no length on the timeline.
    sequence.AppendInterval(1.0f).Append(running).Append(sequence).Append(Tween());
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
    EXPECT_TRUE(running.isPlaying());  // still on its own
    // This starts the sequence, which is what makes the next append fail.
    Step();
    sequence.AppendInterval(1.0f);  // too late: it has started
    EXPECT_EQ(log.Count(LogLevel::Warning), 4);
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
}

TEST_F(SequenceTest, KillingATargetStopsItsTweensInsideASequenceWhichPlaysOn) {
    GameObject& box = world.CreateObject("box");
    float value = 0.0f;
    float boxValue = 0.0f;
    Sequence sequence = Sequence::Create();
    sequence.Append(Linear(boxValue, 1.0f, 0.5f).SetTarget(box)).Join(Linear(value, 1.0f, 1.0f));
    Step();
    // The search by target looks inside sequences and counts only the tween tied to the box.
    EXPECT_EQ(KillTweensOf(box), 1);
    Step();
    // The killed tween stays at the 0.5 it reached in the first frame, while the joined one moves
    // on from 0.25.
    EXPECT_FLOAT_EQ(boxValue, 0.5f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    Step(2);
    EXPECT_FLOAT_EQ(value, 1.0f);
}

}  // namespace
}  // namespace engine::tween::testing
