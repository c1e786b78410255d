/*
 * Looks for the world's RenderEnvironment before making one, so repeated calls share the same
 * settings and globals instead of adding a second object.
 */
#include "engine/render/render_environment.h"

#include "engine/core/world.h"

namespace engine::render {

RenderEnvironment& RenderEnvironment::Of(World& world) {
    if (auto* found = world.FindObjectOfType<RenderEnvironment>(true)) return *found;
    GameObject& object = world.CreateObjectInScene("[RenderEnvironment]", world.persistentScene());
    return object.AddComponent<RenderEnvironment>();
}

}  // namespace engine::render
