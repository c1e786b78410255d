#pragma once

#include <optional>

#include "engine/assets/build_hooks.h"
#include "engine/assets/instance_placement.h"
#include "engine/assets/template_asset.h"

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace engine::assets {

// Makes a fresh copy of the template's objects under parent, keeping the root's placement
// relative to the parent (a root of the active scene when parent is null). Every component
// receives its template's fields and links before its Awake and OnEnable run.
// The database's build hooks run on the copy before it wakes, when hooks is given. With at, the
// root stands there in the world from the start instead.
GameObject& Instantiate(World& world, const TemplateAsset& asset, Transform* parent = nullptr,
                        const BuildHooks* hooks = nullptr,
                        const std::optional<InstancePlacement>& at = std::nullopt);

}  // namespace engine::assets
