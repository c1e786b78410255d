/*
 * Loads the replacement template, builds it beside this object and then destroys this object. If
 * an early check or the load fails, the original stays where it is.
 */
#include "game/look/replace_object.h"

#include "engine/assets/instantiate.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/scenes/game_content.h"

namespace game {

engine::GameObject* ReplaceObject::Place() {
    GameContent* content = GameContent::Installed();
    if (!isReplace || !replacementTemplate.isSet() || content == nullptr) return nullptr;
    auto loaded = content->database().Load(replacementTemplate);
    if (!loaded) {
        engine::Log::Error("Replacing '" + gameObject().name() + "': " + loaded.error());
        return nullptr;
    }
    engine::Transform& here = transform();
    engine::GameObject& made = engine::assets::Instantiate(world(), *loaded.value(), here.parent(),
                                                           &content->database().buildHooks());
    // Set in world space, after the parent is known, so the copy matches the original's pose.
    made.transform().SetPositionAndRotation(here.position(), here.rotation());
    // Comes last because here, read just above, belongs to the object being destroyed.
    world().Destroy(gameObject());
    return &made;
}

}  // namespace game
