#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace engine::assets {

class ComponentType;
class TemplateAsset;

// A component as a file describes it: its type and a prototype holding the design-time fields
// that every instance receives.
struct ComponentPrototype {
    const ComponentType* type = nullptr;
    std::unique_ptr<Component> prototype;
};

// One object of a template or a scene, as loaded: either written out in place (components and
// children), or a placed template (instanceOf set; the header then starts from the template's
// root and takes the node's own overrides, and the content is the template's).
struct ObjectNode {
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    Vector3 position{0.0f};
    Vector3 eulerAngles{0.0f};  // degrees
    Vector3 scale{1.0f};

    std::vector<ComponentPrototype> components;
    std::vector<ObjectNode> children;
    std::shared_ptr<const TemplateAsset> instanceOf;
};

// What a node holds once placed templates are looked through.
const ObjectNode& ContentOf(const ObjectNode& node);

}  // namespace engine::assets
