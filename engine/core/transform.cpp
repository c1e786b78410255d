/*
 * Places objects in a tree, storing local values and caching world ones. A change marks the cached
 * placement stale and passes that on to the children; the next read recomputes it, parent first.
 * World-space setters convert into the parent's space and then go through the local setters.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

// Walks down one name per path segment, taking the first child that matches and never going back
// to try a sibling of the same name. "arm/hand" looks for "arm" here, then for "hand" under it.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current != nullptr) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            if (child->gameObject().name() == name) {
                next = child;
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path leaves current at this transform, which is reported as not found.
    return const_cast<Transform*>(current == this ? nullptr : current);
}

// A transform counts as a child of itself, which is how SetParent also refuses to parent one to
// itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_ != nullptr) t = t->parent_;
    return *t;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent != nullptr && parent->IsChildOf(*this)) return;  // would make a loop
    // Read before the parent changes, because all three are worked out through the current parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    owner_.ChangeParent(parent);

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3(1.0f);
        // The local scale is the world scale divided by the parent's: 6 under a parent of 2
        // becomes 3. An axis where the parent's scale is zero keeps the world value, avoiding a
        // division by zero.
        SetLocalScale({parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                       parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                       parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z});
    }
}

void Transform::DetachChild(Transform& child) {
    std::erase(children_, &child);
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

Quaternion Transform::rotation() const {
    UpdateWorld();
    return worldRotation_;
}

Vector3 Transform::lossyScale() const {
    // Multiplies scales axis by axis and ignores rotations, so it is approximate when a rotated
    // child sits under an unevenly scaled parent.
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const Vector3& position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quaternion& rotation) {
    // World rotation is parent times local, so the parent's inverse must be applied on the left.
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Matrix4 Transform::localMatrix() const {
    // Translation, rotation, scale in this order means a point is scaled first, then rotated, then
    // moved.
    Matrix4 m = glm::translate(Matrix4(1.0f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

void Transform::ComputeWorld() const {
    if (parent_ != nullptr) {
        // The parent's cached fields are read directly below, so they must be brought up to date
        // first.
        parent_->UpdateWorld();
        worldMatrix_ = parent_->worldMatrix_ * localMatrix();
        worldRotation_ = parent_->worldRotation_ * localRotation_;
    } else {
        worldMatrix_ = localMatrix();
        worldRotation_ = localRotation_;
    }
    // The inverse is only marked stale; worldToLocalMatrix computes it when asked, sparing
    // transforms that never need it.
    inverseValid_ = false;
    worldValid_ = true;
}

void Transform::SetNotesMoves(bool notes) {
    notesMoves_ = notes;
    // A change is noted when a known placement is forgotten; knowing it now makes the next
    // change count.
    UpdateWorld();
}

void Transform::InvalidateKnown() {
    worldValid_ = false;
    if (notesMoves_ && !moveNoted_) {
        moveNoted_ = true;  // once until taken, however often it moves meanwhile
        // Records an id rather than a pointer, so an entry for an object destroyed in the meantime
        // resolves to null.
        owner_.world().movedObjects_.push_back(owner_.slotId());
    }
    for (Transform* child : children_) child->Invalidate();
}

const Matrix4& Transform::worldToLocalMatrix() const {
    UpdateWorld();
    if (!inverseValid_) {
        worldInverse_ = glm::inverse(worldMatrix_);
        inverseValid_ = true;
    }
    return worldInverse_;
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    return Vector3(localToWorldMatrix() * Vector4(point, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return Vector3(worldToLocalMatrix() * Vector4(point, 1.0f));
}

Vector3 Transform::TransformDirection(const Vector3& direction) const {
    // Uses rotation alone, so position and scale have no effect and the direction keeps its
    // length.
    return rotation() * direction;
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return glm::inverse(rotation()) * direction;
}

}  // namespace engine
