/*
 * Checks when a world calls its systems and how it finds and owns them. Recorder and Probe write
 * to one shared log, so the order of its entries is the order of the phases within a Step. Counted
 * covers the other half: lookup by type, separate worlds, and destruction together with the world.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/coroutine.h"
#include "engine/core/world.h"

namespace engine::testing {
namespace {

// Records its calls; the first LateFrame of a spawning system adds another system.
class Recorder : public WorldSystem {
public:
    Recorder(World& world, std::vector<std::string>& log, std::string name, bool spawns)
        : world_(world), log_(log), name_(std::move(name)), spawns_(spawns) {}

    void Animate() override { log_.push_back(name_ + " animate"); }
    void FixedStep(float step) override {
        log_.push_back(name_ + " fixed " + std::to_string(step));
    }
    void LateFrame() override {
        log_.push_back(name_ + " late");
        // The flag is cleared before the new system is added, so later frames add no more. The new
        // one is built with false and does not spawn in turn.
        if (std::exchange(spawns_, false)) {
            world_.AddSystem<Recorder>(world_, log_, name_ + "+", false);
        }
    }

private:
    World& world_;
    std::vector<std::string>& log_;
    std::string name_;
    bool spawns_;
};

TEST(WorldSystemTest, PhasesRunInOrderOfAddingAndAddingWhileRunningIsSafe) {
    World world({.fixedDeltaTime = 0.5f});
    std::vector<std::string> log;
    world.AddSystem<Recorder>(world, log, "a", true);
    world.AddSystem<Recorder>(world, log, "b", false);

    world.Step(0.5f);
    // The system added during the late phase still gets its own late call in this frame, but has
    // missed the animate and fixed phases. It takes part in animate from the next Step on.
    EXPECT_EQ(log, (std::vector<std::string>{"a animate", "b animate", "a fixed 0.500000",
                                             "b fixed 0.500000", "a late", "b late", "a+ late"}));
    log.clear();
    world.Step(0.25f);  // half a fixed step: none runs
    EXPECT_EQ(log, (std::vector<std::string>{"a animate", "b animate", "a+ animate", "a late",
                                             "b late", "a+ late"}));
}

// Systems animate between the coroutines and the continuations posted in the frame, and before
// LateUpdate.
class Probe : public Component {
public:
    std::vector<std::string>* log = nullptr;

    void Start() override { StartCoroutine(EveryFrame()); }
    void Update() override {
        log->push_back("update");
        // Copies the log pointer into the lambda, so the continuation does not depend on the
        // component when it runs.
        world().Post([into = log] { into->push_back("continuation"); });
    }
    void LateUpdate() override { log->push_back("late update"); }

private:
    Coroutine EveryFrame() {
        while (true) {
            // Waits before it logs, so starting the coroutine writes nothing; the first entry
            // comes a frame later.
            co_await NextFrame();
            log->push_back("coroutine");
        }
    }
};

TEST(WorldSystemTest, SystemsAnimateAfterCoroutinesAndBeforeContinuationsAndLateUpdate) {
    World world({.fixedDeltaTime = 1.0f});  // no fixed step in these frames
    std::vector<std::string> log;
    // The log must be set before the first Step, because Update writes through it without a check.
    world.CreateObject("probe").AddComponent<Probe>().log = &log;
    world.AddSystem<Recorder>(world, log, "tweens", false);
    world.Step(0.01f);
    // The first frame is dropped because it also starts the component and its coroutine. The
    // second one shows the steady order.
    log.clear();

    world.Step(0.01f);
    EXPECT_EQ(log, (std::vector<std::string>{"update", "coroutine", "tweens animate",
                                             "continuation", "late update", "tweens late"}));
}

// A service that knows its world and counts the living ones of its kind.
class Counted : public WorldSystem {
public:
    explicit Counted(World& world) : world_(world) { ++living; }
    ~Counted() override { --living; }
    World& world() const { return world_; }

    // Shared by all worlds and goes up and down with each object, so it shows both a service built
    // twice and one left behind.
    inline static int living = 0;

private:
    World& world_;
};

TEST(WorldSystemTest, AServiceIsFoundByTypeInItsOwnWorldAndIsGoneWithIt) {
    auto first = std::make_unique<World>();
    EXPECT_EQ(first->System<Counted>(), nullptr);
    Counted& added = first->AddSystem<Counted>(*first);
    EXPECT_EQ(first->System<Counted>(), &added);
    // Another system is present, so this null shows that the lookup goes by type and does not
    // return whatever it finds.
    EXPECT_EQ(first->System<Recorder>(), nullptr);
    {
        World second;
        EXPECT_EQ(second.System<Counted>(), nullptr) << "a second world shares nothing";
        // No arguments are given, so the world passes itself to the constructor, which the next
        // check confirms.
        Counted& own = second.EnsureSystem<Counted>();
        EXPECT_EQ(&own.world(), &second);
        EXPECT_EQ(&second.EnsureSystem<Counted>(), &own) << "built once";
        // One service in each world: the second EnsureSystem call has returned the existing one.
        EXPECT_EQ(Counted::living, 2);
    }
    // Leaving the block destroyed the second world and its service, and the first world's is
    // untouched.
    EXPECT_EQ(Counted::living, 1);
    EXPECT_EQ(first->System<Counted>(), &added);
    first.reset();
    EXPECT_EQ(Counted::living, 0);
}

}  // namespace
}  // namespace engine::testing
