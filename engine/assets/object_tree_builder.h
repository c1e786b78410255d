#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/build_hooks.h"
#include "engine/assets/object_node.h"

namespace engine {
class Component;
class GameObject;
class Scene;
class Transform;
class World;
}  // namespace engine

namespace engine::assets {

class ComponentType;

// Makes fresh objects from loaded nodes. The top objects of a build stay inactive while it
// runs, so no Awake or OnEnable sees a component before its fields are copied and its links
// bound; Finish binds the links, runs the build hooks and gives each top object its authored
// active flag.
class ObjectTreeBuilder {
public:
    // hooks (may be null) run on each top object in Finish, before it is activated.
    explicit ObjectTreeBuilder(World& world, const BuildHooks* hooks = nullptr)
        : world_(world), hooks_(hooks) {}

    // A top object under parent (keeping the node's placement relative to it), or a root of
    // the world's active scene when parent is null.
    GameObject& AddTop(const ObjectNode& node, Transform* parent);
    // A top object as a root of scene.
    GameObject& AddTopInScene(const ObjectNode& node, Scene& scene);
    void Finish();

private:
    struct Top {
        std::string name;  // the name paths in the file use for it
        GameObject* object;
        bool active;
    };

    GameObject& BeginTop(const ObjectNode& node, GameObject& object);
    void Populate(const ObjectNode& node, GameObject& object);
    void AddContent(const ObjectNode& node, GameObject& object);
    GameObject* FindTarget(const std::string& path) const;
    void BindLinks();

    World& world_;
    const BuildHooks* hooks_;
    std::vector<Top> tops_;
    std::vector<std::pair<const ComponentType*, Component*>> linkedComponents_;
};

}  // namespace engine::assets
