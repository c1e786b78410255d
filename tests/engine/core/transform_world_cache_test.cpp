/*
 * Checks that the world matrix, inverse, position and rotation a transform hands out equal values
 * worked out from scratch, whatever changed above it and whatever was read before. Each test
 * builds a four-deep chain, reads world values so that they may be kept, changes placements, then
 * compares with the Fresh functions, which walk the parents on every call. The first test changes
 * one thing at a time, the second mixes changes and reads in set orders, and the third writes
 * world values under a parent that has just moved. Reading before changing matters: with nothing
 * kept, a stale value could not show.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/core/probe.h"

namespace engine::testing {
namespace {

// The world matrix worked out afresh from the local placements, parent first, in the order the
// transform multiplies: a kept value must match it to the bit.
Matrix4 FreshWorld(const Transform& t) {
    return t.parent() ? FreshWorld(*t.parent()) * t.localMatrix() : t.localMatrix();
}

// Multiplies the local rotations alone, parent first, so scale has no part in the result even
// where the world matrix holds uneven scales.
Quaternion FreshRotation(const Transform& t) {
    return t.parent() ? FreshRotation(*t.parent()) * t.localRotation() : t.localRotation();
}

// Puts the local position through the parent's matrix instead of taking the last column of the
// object's own. The two agree on paper but can round differently, and the comparison is exact. A
// root has no matrix to go through, so its local position is the answer.
Vector3 FreshPosition(const Transform& t) {
    return t.parent() ? Vector3(FreshWorld(*t.parent()) * Vector4(t.localPosition(), 1.0f))
                      : t.localPosition();
}

// Compares with EXPECT_EQ, without tolerance, so the Fresh functions must keep the same order of
// operations as the transform. The trace names the object, which tells the links of a chain apart
// when one fails.
void ExpectFresh(const Transform& t) {
    SCOPED_TRACE(t.gameObject().name());
    const Matrix4 world = FreshWorld(t);
    EXPECT_EQ(t.localToWorldMatrix(), world);
    EXPECT_EQ(t.worldToLocalMatrix(), glm::inverse(world));
    EXPECT_EQ(t.position(), FreshPosition(t));
    EXPECT_EQ(t.rotation(), FreshRotation(t));
}

// Everything a reader may have kept: matrix, inverse, position, rotation.
void ReadAll(const Transform& t) {
    static_cast<void>(t.localToWorldMatrix());
    static_cast<void>(t.worldToLocalMatrix());
    static_cast<void>(t.position());
    static_cast<void>(t.rotation());
}

class TransformWorldCacheTest : public WorldTest {
protected:
    // a > b > c > d, each moved, turned and scaled a little so no matrix is trivial.
    std::vector<Transform*> Chain() {
        // The pointers are good only until DestroyAll, so every case builds its own chain.
        std::vector<Transform*> chain;
        GameObject* parent = nullptr;
        for (const char* name : {"a", "b", "c", "d"}) {
            GameObject& object = Object(name, parent);
            // Runs from 1 to 4, as the size is read before the push. The root gets position (0.3,
            // 1.1, -0.7) and scale (1.1, 0.9, 1.2), and "d" gets (1.2, 1.1, -2.8) and (1.4, 0.9,
            // 1.2), so no two links share a placement.
            const float i = static_cast<float>(chain.size()) + 1;
            object.transform().SetLocalPosition({0.3f * i, 1.1f, -0.7f * i});
            object.transform().SetLocalEulerAngles({7 * i, 31 * i, -13 * i});
            object.transform().SetLocalScale({1.0f + 0.1f * i, 0.9f, 1.2f});
            chain.push_back(&object.transform());
            parent = &object;
        }
        return chain;
    }
};

TEST_F(TransformWorldCacheTest, KeptWorldValuesFollowEveryChangeAbove) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; all they change
        // comes in as arguments. The second transform is used by the reparenting row alone.
        void (*change)(std::vector<Transform*>& chain, Transform& other);
    };
    const Case cases[] = {
        {"the root's position",
         [](std::vector<Transform*>& c, Transform&) {
             c[0]->SetLocalPosition({5, -2, 1});
         }},
        {"a middle rotation", [](std::vector<Transform*>& c,
                                 Transform&) { c[1]->SetLocalRotation(math::Euler(40, -75, 3)); }},
        {"the parent's scale",
         [](std::vector<Transform*>& c, Transform&) {
             c[2]->SetLocalScale({2, 0.5f, 3});
         }},
        {"the object's own world position",
         [](std::vector<Transform*>& c, Transform&) {
             c[3]->SetPosition({9, 8, 7});
         }},
        {"a middle world rotation",
         [](std::vector<Transform*>& c, Transform&) { c[2]->SetRotation(math::Euler(0, 90, 0)); }},
        {"a new parent above",
         [](std::vector<Transform*>& c, Transform& o) { c[1]->SetParent(&o, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Transform*> chain = Chain();
        Transform& other = Object("other").transform();
        other.SetLocalPosition({-4, 0, 2});
        other.SetLocalEulerAngles({0, 60, 10});
        // Gives every link the chance to keep its values before the change. Without this the later
        // reads would all be first reads and would prove nothing.
        for (const Transform* t : chain) ReadAll(*t);
        c.change(chain, other);
        // Checks the links above the change as well as those below it, since neither may end up
        // with a wrong value. After the reparenting row the walk also passes through the other
        // object.
        for (const Transform* t : chain) ExpectFresh(*t);
        DestroyAll();
    }
}

TEST_F(TransformWorldCacheTest, ChangesAndReadsInAnyOrderLeaveNothingStale) {
    // "s2" sets the third object's local position, "r3" reads the fourth's world values.
    const char* const sequences[] = {
        "r3 s0 r3",          "r3 s1 s1 r3",       "r3 s2 s0 r3",    "r3 s0 s2 r3",
        "r3 s3 r1 s1 r3",    "r1 s2 r2 s0 r3",    "r3 s1 r0 s0 r2", "r3 s3 s3 r2 s2 r3",
        "r3 s0 r1 s1 r2 s2", "s1 s2 s3 r3 s0 r3",
    };
    for (const char* sequence : sequences) {
        SCOPED_TRACE(sequence);
        std::vector<Transform*> chain = Chain();
        // Grows with every set, so setting the same link twice never repeats a step: the first set
        // adds (0.25, 0, -0.25) to the position, the second (0.5, 0, -0.5).
        float moved = 0;
        for (size_t i = 0; sequence[i] != '\0'; ++i) {
            if (sequence[i] == ' ') continue;
            Transform& t = *chain[static_cast<size_t>(sequence[i + 1] - '0')];
            if (sequence[i] == 's') {
                moved += 0.25f;
                t.SetLocalPosition(t.localPosition() + Vector3(moved, 0, -moved));
                t.SetLocalRotation(t.localRotation() * math::Euler(0, 10 * moved, 0));
            } else {
                ExpectFresh(t);
            }
            // Skips the digit that was read together with its letter; the loop's own step then
            // lands on the space or the end. In "r3 s0" the index goes from 0 to 1 here, then to
            // the space at 2.
            ++i;
        }
        for (const Transform* t : chain) ExpectFresh(*t);
        DestroyAll();
    }
}

TEST_F(TransformWorldCacheTest, WorldSettersUnderAParentThatMovedUseItsNewPlacement) {
    struct Case {
        const char* name;
        void (*move)(Transform& parent);
    };
    const Case cases[] = {
        {"moved",
         [](Transform& p) {
             p.SetLocalPosition({3, 1, -2});
         }},
        {"turned",
         [](Transform& p) {
             p.SetLocalEulerAngles({0, 120, 30});
         }},
        {"scaled",
         [](Transform& p) {
             p.SetLocalScale({2, 4, 0.5f});
         }},
        {"its own parent moved",
         [](Transform& p) {
             p.parent()->SetLocalPosition({0, 5, 5});
         }},
    };
    const Vector3 target{1, 2, 3};
    const Quaternion turn = math::Euler(10, 20, 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Transform*> chain = Chain();
        Transform& parent = *chain[2];
        Transform& child = *chain[3];
        child.SetPosition(target);  // the parent's inverse is now known
        child.SetRotation(turn);
        c.move(parent);
        // The same target as before the move, yet it needs a new local position, because the
        // parent's placement has changed in between. A kept inverse from the first call would give
        // the old one.
        child.SetPosition(target);
        child.SetRotation(turn);
        // The local values are compared exactly, as they come from one conversion. Going back to
        // world space multiplies by the parent again and rounds once more, so the checks on world
        // values allow a small distance and angle.
        EXPECT_EQ(child.localPosition(),
                  Vector3(glm::inverse(FreshWorld(parent)) * Vector4(target, 1.0f)));
        EXPECT_EQ(child.localRotation(), glm::inverse(FreshRotation(parent)) * turn);
        EXPECT_NEAR(math::Distance(child.position(), target), 0, 1e-4f);
        EXPECT_NEAR(math::Angle(child.rotation(), turn), 0, 1e-2f);
        DestroyAll();
    }
}

}  // namespace
}  // namespace engine::testing
