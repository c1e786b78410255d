/*
 * Builds live objects from ObjectNode trees in two stages. AddTop or AddTopInScene creates an
 * inactive top object and fills in its components and children, noting the components in
 * linkedComponents_. Finish then binds the links, runs the hooks and sets the active flags, so it
 * has to come after the last top is added: links may run from one top to another.
 */
#include "engine/assets/object_tree_builder.h"

#include "engine/assets/component_type.h"
#include "engine/assets/template_asset.h"
#include "engine/core/world.h"

namespace engine::assets {
namespace {

void ApplyHeader(const ObjectNode& node, GameObject& object) {
    object.SetTag(node.tag);
    object.SetLayer(node.layer);
    Transform& transform = object.transform();
    transform.SetLocalPosition(node.position);
    transform.SetLocalEulerAngles(node.eulerAngles);
    transform.SetLocalScale(node.scale);
}

}  // namespace

GameObject& ObjectTreeBuilder::AddTop(const ObjectNode& node, Transform* parent) {
    return BeginTop(node, world_.CreateObject(node.name, parent));
}

GameObject& ObjectTreeBuilder::AddTopInScene(const ObjectNode& node, Scene& scene) {
    return BeginTop(node, world_.CreateObjectInScene(node.name, scene));
}

GameObject& ObjectTreeBuilder::BeginTop(const ObjectNode& node, GameObject& object) {
    // Comes before Populate, since a component added to an active object could wake with its
    // default fields.
    object.SetActive(false);
    ApplyHeader(node, object);
    tops_.push_back({node.name, &object, node.active});
    Populate(node, object);
    return object;
}

void ObjectTreeBuilder::Populate(const ObjectNode& node, GameObject& object) {
    if (!node.instanceOf) {
        AddContent(node, object);
        return;
    }
    // A placed template binds its links among its own objects, by its own root's name.
    const ObjectNode& root = node.instanceOf->root();
    // The nested builder has its own tops_ and linkedComponents_, so in a template whose root is
    // named Barrel the path "Barrel/Lid" still resolves when the placing node is called Crate. It
    // gets no hooks and is not finished, because the outer top's hooks and activation cover this
    // object too.
    ObjectTreeBuilder placed(world_);
    placed.tops_.push_back({root.name, &object, node.active});
    placed.Populate(root, object);
    placed.BindLinks();
}

void ObjectTreeBuilder::AddContent(const ObjectNode& node, GameObject& object) {
    for (const ComponentPrototype& component : node.components) {
        Component& added = component.type->AddCopy(*component.prototype, object);
        linkedComponents_.emplace_back(component.type, &added);
    }
    for (const ObjectNode& childNode : node.children) {
        GameObject& child = world_.CreateObject(childNode.name, &object.transform());
        child.SetActive(childNode.active);  // its top is inactive, so nothing runs yet
        ApplyHeader(childNode, child);
        Populate(childNode, child);
    }
}

GameObject* ObjectTreeBuilder::FindTarget(const std::string& path) const {
    const auto cut = path.find('/');
    const std::string first = path.substr(0, cut);
    // The first top with a matching name settles the answer; a later one of the same name is not
    // tried.
    for (const Top& top : tops_) {
        if (top.name != first) {
            continue;
        }
        if (cut == std::string::npos) {
            return top.object;
        }
        // For "Body/Hand/Finger", first is "Body" and Find receives "Hand/Finger".
        Transform* found = top.object->transform().Find(std::string_view(path).substr(cut + 1));
        return found ? &found->gameObject() : nullptr;
    }
    return nullptr;
}

void ObjectTreeBuilder::BindLinks() {
    const LinkTargetFinder find = [this](const std::string& path) { return FindTarget(path); };
    for (const auto& [type, component] : linkedComponents_) type->BindLinks(*component, find);
    linkedComponents_.clear();
}

void ObjectTreeBuilder::Finish() {
    BindLinks();
    const std::vector<Top> tops = std::exchange(tops_, {});
    if (hooks_ != nullptr) {
        for (const Top& top : tops) {
            for (const BuildHook& hook : *hooks_) hook(*top.object);
        }
    }
    // A separate loop, so the hooks are done with the last top before the first one can wake.
    for (const Top& top : tops) top.object->SetActive(top.active);
}

}  // namespace engine::assets
