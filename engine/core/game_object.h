#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/slot_id.h"
#include "engine/core/transform.h"

namespace engine {

class Component;
class Scene;
class World;

// A thing in a scene: a name, a tag, a layer, an active flag, a transform and components.
// Made and destroyed through World; reach it across frames through an ObjectHandle.
class GameObject {
public:
    GameObject(World& world, Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }
    World& world() const { return world_; }
    SlotId slotId() const { return id_; }
    ObjectHandle handle() { return ObjectHandle(this); }
    // Destroyed at the end of this frame, itself or with one of its parents.
    bool isDestroying() const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        const TypeLookup& lookup = LookUp<T>();
        for (const TypeLookup::Match& match : lookup.matches) {
            if (!IsGone(*match.component)) return static_cast<T*>(match.typed);
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        ForEachComponent<T>([&](T& typed) { found.push_back(&typed); });
        return found;
    }

    // Calls visit with every live component that is a T, in order, without building a list and
    // without a cast: the interface asks this of its elements every frame. visit takes the T,
    // or the T and the same object as a Component (for a T that is an interface). The
    // components are those the object had when the visit began; visit may add or remove some.
    template <class T, class Visit>
    void ForEachComponent(Visit&& visit) const {
        const std::vector<TypeLookup::Match>& matches = LookUp<T>().matches;
        if (matches.size() == 1) {  // the common case, and nothing to keep if visit changes them
            const TypeLookup::Match only = matches.front();
            if (!IsGone(*only.component)) VisitMatch<T>(only, visit);
            return;
        }
        // A copy, since visit may change them; on the stack for the few an object has.
        constexpr std::size_t kFew = 8;
        if (matches.size() <= kFew) {
            std::array<TypeLookup::Match, kFew> taken;
            const std::size_t count = matches.size();
            std::copy(matches.begin(), matches.end(), taken.begin());
            for (std::size_t i = 0; i < count; ++i) {
                if (!IsGone(*taken[i].component)) VisitMatch<T>(taken[i], visit);
            }
            return;
        }
        const std::vector<TypeLookup::Match> taken = matches;
        for (const TypeLookup::Match& match : taken) {
            if (!IsGone(*match.component)) VisitMatch<T>(match, visit);
        }
    }

    // ForEachComponent on this object and every object below it, depth-first, in the order
    // GetComponentsInChildren lists them, without building the list. visit must not add,
    // remove or move objects below this one.
    template <class T, class Visit>
    void ForEachComponentInChildren(Visit&& visit, bool includeInactive = false) const {
        if (includeInactive || activeInHierarchy()) ForEachComponent<T>(visit);
        for (Transform* child : transform_.children()) {
            child->gameObject().ForEachComponentInChildren<T>(visit, includeInactive);
        }
    }

    // Whether a component is a T, counting one destroyed this frame: a quick no before a walk
    // over the components.
    template <class T>
    bool MayHaveComponent() const {
        return !LookUp<T>().matches.empty();
    }

    // This object first, then its children depth-first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        if (includeInactive || activeInHierarchy()) {
            if (T* found = GetComponent<T>()) return found;
        }
        for (Transform* child : transform_.children()) {
            if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    // This object first, then its parents.
    template <class T>
    T* GetComponentInParent() {
        for (Transform* t = &transform_; t != nullptr; t = t->parent()) {
            if (T* found = t->gameObject().GetComponent<T>()) return found;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Transform;
    friend class World;

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) {
        if (includeInactive || activeInHierarchy()) {
            ForEachComponent<T>([&](T& c) { found.push_back(&c); });
        }
        for (Transform* child : transform_.children()) {
            child->gameObject().CollectInChildren(found, includeInactive);
        }
    }

    // What the components are as one type: found once with dynamic_cast and kept until a
    // component is added or removed, since the user interface and the game ask the same
    // objects for the same types every frame.
    struct TypeLookup {
        struct Match {
            Component* component;  // destroyed this frame or not
            void* typed;           // component as that type: a base may lie at an offset
        };
        const void* key;
        std::vector<Match> matches;  // in the order of the components
    };
    template <class T>
    static constexpr char kTypeKey = 0;  // its address names T

    template <class T>
    const TypeLookup& LookUp() const {
        const void* key = &kTypeKey<T>;
        for (const TypeLookup& lookup : lookups_) {
            if (lookup.key == key) return lookup;
        }
        TypeLookup made{key, {}};
        for (const auto& component : components_) {
            if (auto* typed = dynamic_cast<T*>(component.get())) {
                made.matches.push_back({component.get(), typed});
            }
        }
        lookups_.push_back(std::move(made));
        return lookups_.back();
    }

    template <class T, class Visit>
    static void VisitMatch(const TypeLookup::Match& match, Visit& visit) {
        if constexpr (std::is_invocable_v<Visit&, T&, Component&>) {
            visit(*static_cast<T*>(match.typed), *match.component);
        } else {
            visit(*static_cast<T*>(match.typed));
        }
    }
    static bool IsGone(const Component& component);
    void Attach(std::unique_ptr<Component> component);
    void ChangeParent(Transform* parent);
    void PropagateActive(bool active);

    World& world_;
    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroying_ = false;
    SlotId id_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::vector<TypeLookup> lookups_;  // forgotten whenever components_ changes
};

}  // namespace engine
