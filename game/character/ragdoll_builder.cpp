/*
 * Turns a fixed table of humanoid body parts into rigid bodies, colliders and joints on the bones
 * of a rig. One pass over the table does the work: each row finds its bone, gives it a body and a
 * collider, then ties it to the body of its parent bone. That tie relies on the table's order,
 * since the parent's body has to exist by the time the child's row is reached. Limb sizes come
 * from the rig itself, while boxes and the sphere use the table's measures.
 */
#include "game/character/ragdoll_builder.h"

#include <cmath>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/cone_twist_joint.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "game/character/char_armature_setup.h"

namespace game {
namespace {

// Box and Sphere take size and centre from the table; Limb takes just its radius there and
// measures length, direction and centre from the rig.
enum class Shape { Box, Sphere, Limb };
enum class Join { None, ConeTwist, Hinge };

// One row of the table. A parent's row has to stand above the rows that name it, because the joint
// looks for a rigid body already added to the parent bone; moving leftLeg above leftUpLeg would
// leave the shin without its joint.
struct RagdollPart {
    std::string_view bone;
    Shape shape;
    float mass;
    std::string_view parent;  // the body it hangs from
    Join join;
    std::string_view limbEnd;  // a limb reaches to this bone
    engine::Vector3 size;      // box size; x is the radius of a sphere or a limb
    engine::Vector3 center;
};

// Masses add up to about 70.
constexpr RagdollPart kParts[] = {
    {"hips", Shape::Box, 12, "", Join::None, "", {0.32f, 0.2f, 0.2f}, {0, 0, 0}},
    {"spine2", Shape::Box, 14, "hips", Join::ConeTwist, "", {0.34f, 0.3f, 0.2f}, {0, 0.1f, 0}},
    {"head", Shape::Sphere, 5, "spine2", Join::ConeTwist, "", {0.12f, 0, 0}, {0, 0.1f, 0}},
    {"leftUpLeg", Shape::Limb, 7, "hips", Join::ConeTwist, "leftLeg", {0.08f, 0, 0}, {}},
    {"leftLeg", Shape::Limb, 4, "leftUpLeg", Join::Hinge, "leftFoot", {0.065f, 0, 0}, {}},
    {"leftFoot",
     Shape::Box,
     1,
     "leftLeg",
     Join::Hinge,
     "",
     {0.1f, 0.08f, 0.22f},
     {0, -0.03f, 0.05f}},
    {"rightUpLeg", Shape::Limb, 7, "hips", Join::ConeTwist, "rightLeg", {0.08f, 0, 0}, {}},
    {"rightLeg", Shape::Limb, 4, "rightUpLeg", Join::Hinge, "rightFoot", {0.065f, 0, 0}, {}},
    {"rightFoot",
     Shape::Box,
     1,
     "rightLeg",
     Join::Hinge,
     "",
     {0.1f, 0.08f, 0.22f},
     {0, -0.03f, 0.05f}},
    {"leftArm", Shape::Limb, 2.5f, "spine2", Join::ConeTwist, "leftForeArm", {0.055f, 0, 0}, {}},
    {"leftForeArm", Shape::Limb, 1.5f, "leftArm", Join::Hinge, "leftHand", {0.05f, 0, 0}, {}},
    {"leftHand",
     Shape::Box,
     0.5f,
     "leftForeArm",
     Join::Hinge,
     "",
     {0.08f, 0.1f, 0.05f},
     {0, -0.05f, 0}},
    {"rightArm", Shape::Limb, 2.5f, "spine2", Join::ConeTwist, "rightForeArm", {0.055f, 0, 0}, {}},
    {"rightForeArm", Shape::Limb, 1.5f, "rightArm", Join::Hinge, "rightHand", {0.05f, 0, 0}, {}},
    {"rightHand",
     Shape::Box,
     0.5f,
     "rightForeArm",
     Join::Hinge,
     "",
     {0.08f, 0.1f, 0.05f},
     {0, -0.05f, 0}},
};

// A limb's capsule runs from its bone to the next bone along the bone's own axis.
void AddLimb(engine::GameObject& object, const engine::Vector3& toEnd, float radius) {
    auto& capsule = object.AddComponent<engine::CapsuleCollider>();
    const engine::Vector3 reach = glm::abs(toEnd);
    // A capsule can lie along one of three axes, so the largest component of the offset picks it,
    // with ties going to X before Y and Y before Z. An offset of (0.02, -0.4, 0.03) gives Y, a
    // height of about 0.402 and a centre at (0.01, -0.2, 0.015).
    const auto direction = reach.x >= reach.y && reach.x >= reach.z ? engine::CapsuleDirection::X
                           : reach.y >= reach.z                     ? engine::CapsuleDirection::Y
                                                                    : engine::CapsuleDirection::Z;
    capsule.SetDirection(direction);
    capsule.SetRadius(radius);
    capsule.SetHeight(engine::math::Magnitude(toEnd));
    capsule.SetCenter(toEnd * 0.5f);
}

void AddJoint(const RagdollPart& part, engine::GameObject& object, engine::Rigidbody& parent,
              const engine::Vector3& along) {
    // Parts without a measured limb arrive with a zero offset, which has no direction to
    // normalize, so they twist around the downward axis instead.
    const engine::Vector3 axis =
        engine::math::Magnitude(along) > 0 ? engine::math::Normalized(along) : -engine::math::kUp;
    // A hinge turns around the fixed right axis and makes no use of the direction worked out
    // above.
    if (part.join == Join::Hinge) {
        auto& hinge = object.AddComponent<engine::HingeJoint>();
        hinge.SetAxis(engine::math::kRight);
        hinge.SetLimits(-90.0f, 10.0f);
        hinge.SetConnectedBody(&parent);
        return;
    }
    auto& joint = object.AddComponent<engine::ConeTwistJoint>();
    joint.SetAxis(axis);
    // The swing axis must not run parallel to the twist axis. Once the twist axis is within about
    // 26 degrees of vertical (a y beyond 0.9 either way), forward replaces up: (0, -1, 0) swings
    // around forward, (1, 0, 0) around up.
    joint.SetSwingAxis(std::abs(axis.y) > 0.9f ? engine::math::kForward : engine::math::kUp);
    joint.SetSwingLimits(40.0f, 35.0f);
    joint.SetTwistLimits(-20.0f, 20.0f);
    joint.SetConnectedBody(&parent);
}

}  // namespace

int BuildRagdoll(CharArmatureSetup& armature) {
    int built = 0;
    for (const RagdollPart& part : kParts) {
        engine::Transform* bone = armature.Bone(part.bone);
        if (bone == nullptr) continue;
        engine::GameObject& object = bone->gameObject();
        object.SetLayer(kRagdollLayer);
        auto& body = object.AddComponent<engine::Rigidbody>();
        body.SetMass(part.mass);
        body.SetIsKinematic(true);
        body.SetDetectCollisions(false);
        body.SetAngularDrag(0.5f);
        engine::Vector3 along{0.0f};
        // The local position is relative to the end bone's own parent, so it equals the reach from
        // this bone when the end bone is its direct child. It stays zero when no end bone is
        // found.
        if (engine::Transform* end = armature.Bone(part.limbEnd)) along = end->localPosition();
        switch (part.shape) {
            case Shape::Box: {
                auto& box = object.AddComponent<engine::BoxCollider>();
                box.SetSize(part.size);
                box.SetCenter(part.center);
                break;
            }
            case Shape::Sphere: {
                auto& sphere = object.AddComponent<engine::SphereCollider>();
                sphere.SetRadius(part.size.x);
                sphere.SetCenter(part.center);
                break;
            }
            case Shape::Limb: AddLimb(object, along, part.size.x); break;
        }
        engine::Transform* parentBone = armature.Bone(part.parent);
        auto* parentBody =
            parentBone ? parentBone->gameObject().GetComponent<engine::Rigidbody>() : nullptr;
        // A part whose parent bone is absent still gets its body and collider and is counted, but
        // has no joint.
        if (part.join != Join::None && parentBody != nullptr) {
            AddJoint(part, object, *parentBody, along);
        }
        ++built;
    }
    return built;
}

}  // namespace game
