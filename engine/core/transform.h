#pragma once

#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace engine {

class GameObject;

// Where an object is: local placement relative to its parent, and the world placement derived
// from the chain of parents. World values are computed when asked and kept until the object
// or one of its parents moves, so they are never stale and a deep bone chain is walked once.
// The inverse of the world matrix is kept the same way, from its first use: every child placed
// by a world position asks its parent for it.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    Transform* parent() const { return parent_; }
    // Keeps the world placement by default, as re-parenting in a scene editor does.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    Transform& root();

    const Vector3& localPosition() const { return localPosition_; }
    const Quaternion& localRotation() const { return localRotation_; }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalPosition(const Vector3& position) {
        localPosition_ = position;
        Invalidate();
    }
    void SetLocalRotation(const Quaternion& rotation) {
        localRotation_ = rotation;
        Invalidate();
    }
    void SetLocalScale(const Vector3& scale) {
        localScale_ = scale;
        Invalidate();
    }
    Vector3 localEulerAngles() const { return math::EulerAngles(localRotation_); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(math::Euler(degrees)); }

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 lossyScale() const;
    Vector3 eulerAngles() const { return math::EulerAngles(rotation()); }
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    void SetEulerAngles(const Vector3& degrees) { SetRotation(math::Euler(degrees)); }
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 forward() const { return rotation() * math::kForward; }
    Vector3 right() const { return rotation() * math::kRight; }
    Vector3 up() const { return rotation() * math::kUp; }

    Matrix4 localMatrix() const;
    const Matrix4& localToWorldMatrix() const {
        UpdateWorld();
        return worldMatrix_;
    }
    const Matrix4& worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;

    // While set, the world notes each change of this object's world placement (its own or a
    // parent's) for World::TakeMovedObjects.
    void SetNotesMoves(bool notes);

private:
    friend class GameObject;
    friend class World;
    void DetachChild(Transform& child);
    // Forgets the world placement of this object and everything below it. An object whose
    // world placement is unknown has none known below it, so the walk stops there: a bone set
    // three times in a row, or a chain set from its root down, is walked once.
    void Invalidate() {
        if (worldValid_) InvalidateKnown();
    }
    void InvalidateKnown();
    void UpdateWorld() const {
        if (!worldValid_) ComputeWorld();
    }
    void ComputeWorld() const;

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{0.0f};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1.0f};
    mutable Matrix4 worldMatrix_{1.0f};
    mutable Matrix4 worldInverse_{1.0f};
    mutable Quaternion worldRotation_{1, 0, 0, 0};
    mutable bool worldValid_ = false;
    mutable bool inverseValid_ = false;  // of the world matrix now known
    bool notesMoves_ = false;
    bool moveNoted_ = false;  // waiting in the world's list of moved objects
};

}  // namespace engine
