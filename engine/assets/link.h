#pragma once

#include <string>
#include <type_traits>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace engine::assets {

// A design-time link from a component to another object (Target = GameObject) or to a
// component of another object (Target = that component's type) in the same file: the same
// template, or the same scene. Written as {"path": "Body/Hand"}: object names from the top of
// the file, the first being a root object of the file (the template's root, or one of the
// scene's objects). An empty path is an unset link.
//
// Loading checks that the path names an object (holding a Target, for component links);
// building the objects binds the link to the new instance.
template <class Target>
class Link {
public:
    std::string path;

    Target* get() const { return target_.Get(); }
    Target* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool isSet() const { return !path.empty(); }

    // Whether a component on the object the path names makes this link resolvable.
    static bool Accepts(const Component& component) {
        if constexpr (std::is_same_v<Target, GameObject>) {
            return true;
        } else {
            return dynamic_cast<const Target*>(&component) != nullptr;
        }
    }
    static constexpr bool kNeedsComponent = !std::is_same_v<Target, GameObject>;

    void Bind(GameObject& object) {
        if constexpr (std::is_same_v<Target, GameObject>) {
            target_ = Handle<GameObject>(object);
        } else {
            target_ = Handle<Target>(object.GetComponent<Target>());
        }
    }

    template <class V>
    void Reflect(V& v) {
        v("path", path);
    }

private:
    Handle<Target> target_;
};

template <class T>
struct IsLink : std::false_type {};
template <class Target>
struct IsLink<Link<Target>> : std::true_type {};

}  // namespace engine::assets
