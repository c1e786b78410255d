/*
 * Keeps an object's active state, parent and scene in step and tells its components about changes.
 * Being active in the hierarchy is not stored but found by walking up the parents, so SetActive
 * and ChangeParent compare the answer before and after and call PropagateActive only if it
 * flipped. That call goes down the tree, components before children.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/world.h"

namespace engine {

GameObject::GameObject(World& world, Scene& scene, std::string name)
    : world_(world), scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::IsGone(const Component& component) {
    return component.destroyed_ || component.destroying_;
}

bool GameObject::isDestroying() const {
    for (const Transform* t = &transform_; t != nullptr; t = t->parent()) {
        if (t->gameObject().destroying_) return true;
    }
    return false;
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t != nullptr; t = t->parent()) {
        if (!t->gameObject().activeSelf_) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    // Under an inactive parent the answer is false both times, so only the flag changes and no
    // callback runs.
    if (activeInHierarchy() != wasActive) PropagateActive(!wasActive);
}

void GameObject::PropagateActive(bool active) {
    // Index loops: a callback may add components or children while we walk.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (active) {
            // Called apart from RunEnable, which returns early for a disabled component: that one
            // must still awake with its object.
            component.RunAwake();
            component.RunEnable();
        } else {
            component.RunDisable();
        }
    }
    for (size_t i = 0; i < transform_.children().size(); ++i) {
        GameObject& child = transform_.children()[i]->gameObject();
        // A child switched off itself was inactive before and stays so, along with everything
        // below it.
        if (child.activeSelf_) child.PropagateActive(active);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref.owner_ = this;
    components_.push_back(std::move(component));
    // Dropped before the callbacks below, so that a GetComponent from Awake already finds the new
    // component.
    lookups_.clear();
    world_.Register(ref);
    if (activeInHierarchy()) {
        ref.RunAwake();
        ref.RunEnable();
    }
}

void GameObject::SetLayer(int layer) {
    if (layer == layer_) return;
    layer_ = layer;
    ++world_.layerChanges_;
}

void GameObject::ChangeParent(Transform* parent) {
    // Read before the parent link changes, as the walk up would otherwise follow the new parents.
    const bool wasActive = activeInHierarchy();
    Transform* old = transform_.parent_;
    if (old != nullptr) {
        old->DetachChild(transform_);
    } else {
        // Only objects without a parent are listed in the scene's roots.
        std::erase(scene_->roots_, this);
    }
    transform_.parent_ = parent;
    transform_.Invalidate();
    if (parent != nullptr) {
        parent->children_.push_back(&transform_);
        // A child lives in its parent's scene.
        Scene* scene = &parent->gameObject().scene();
        if (scene != scene_) {
            // Each object holds its own scene pointer, so the whole subtree is rewritten.
            std::vector<GameObject*> stack{this};
            while (!stack.empty()) {
                GameObject* current = stack.back();
                stack.pop_back();
                current->scene_ = scene;
                for (Transform* child : current->transform_.children()) {
                    stack.push_back(&child->gameObject());
                }
            }
        }
    } else {
        scene_->roots_.push_back(this);
    }
    // Index loop: a callback may add components.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->OnTransformParentChanged();
    if (activeInHierarchy() != wasActive) PropagateActive(!wasActive);
}

}  // namespace engine
