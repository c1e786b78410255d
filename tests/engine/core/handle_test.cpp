/*
 * Checks that a handle reads as null once its object, component or world is gone. Slots are
 * reused, so an index alone cannot tell an old occupant from a new one; the generation in the slot
 * id changes with each reuse in these tests. They destroy something, create a successor in the
 * same slot and make sure the old handle does not find it.
 */
#include <gtest/gtest.h>

#include "tests/engine/core/probe.h"

namespace engine::testing {
namespace {

using HandleTest = WorldTest;

TEST_F(HandleTest, DefaultAndNullHandlesReadAsNull) {
    EXPECT_FALSE(ObjectHandle());
    EXPECT_FALSE(Handle<Probe>(nullptr));
    EXPECT_EQ(ObjectHandle().Get(), nullptr);
}

TEST_F(HandleTest, ObjectHandleReadsAsNullAfterDestructionEvenWhenTheSlotIsReused) {
    GameObject& first = Object("first");
    const ObjectHandle old = first.handle();
    // Copied now, because first must not be touched after it has been destroyed.
    const SlotId oldId = first.slotId();
    EXPECT_EQ(old.Get(), &first);

    world.Destroy(first);
    Step();
    EXPECT_FALSE(old);

    GameObject& second = Object("second");
    ASSERT_EQ(second.slotId().index, oldId.index);  // the case under test: same slot, reused
    EXPECT_NE(second.slotId().generation, oldId.generation);
    EXPECT_FALSE(old);
    EXPECT_EQ(old.Get(), nullptr);
    EXPECT_EQ(second.handle().Get(), &second);
    // Two handles with the same index still differ when their generations do.
    EXPECT_FALSE(old == second.handle());
}

TEST_F(HandleTest, ComponentHandleReadsAsNullAfterDestructionEvenWhenTheSlotIsReused) {
    GameObject& object = Object("a");
    Probe& first = AddProbe(object, "first");
    const Handle<Probe> old(first);
    const SlotId oldId = first.slotId();
    EXPECT_EQ(old.Get(), &first);
    EXPECT_EQ(old->label(), "first");

    world.Destroy(first);
    EXPECT_TRUE(old);  // still answers during the frame
    Step();
    EXPECT_FALSE(old);

    Probe& second = AddProbe(object, "second");
    // If the slot were not reused, the checks below would pass without testing anything, so the
    // test stops here instead.
    ASSERT_EQ(second.slotId().index, oldId.index);
    EXPECT_FALSE(old);
    EXPECT_EQ(Handle<Probe>(second)->label(), "second");
}

// Only the parent is destroyed explicitly; the child and the component on it go along with it.
TEST_F(HandleTest, HandlesToAChildReadAsNullOnceTheParentIsDestroyed) {
    GameObject& parent = Object("parent");
    GameObject& child = Object("child", &parent);
    const Handle<Probe> probe(AddProbe(child, "p"));
    const ObjectHandle childHandle = child.handle();
    world.Destroy(parent);
    Step();
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(probe);
}

// Uses no fixture, so that no world at all exists when the handle is read after the block.
TEST(HandleWithoutWorldTest, ReadsAsNullOnceTheWorldIsGone) {
    ObjectHandle handle;
    {
        World world;
        handle = world.CreateObject("a").handle();
        EXPECT_TRUE(handle);
    }
    EXPECT_FALSE(handle);

    World next;
    GameObject& newcomer = next.CreateObject("b");
    ASSERT_EQ(newcomer.slotId().index, handle.id().index);  // same slot in a different world
    // The index matches an object in the new world, so a lookup by index alone would wrongly
    // return the newcomer.
    EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace engine::testing
