#pragma once

#include "engine/core/result.h"

namespace engine {
class GameObject;
}
namespace engine::assets {
class AssetDatabase;
}

namespace engine::anim {

// Registers the asset types "AnimationClip", "AnimatorController" and "Armature", and the
// component "Animator" (field "controller").
void RegisterAnimationAssets(assets::AssetDatabase& database);

// Gives every animator at or below root (active or not) the controller its design-time
// reference names. Run once an object with animators has been built from a template or scene;
// an animator whose reference is unset is left alone. The first load failure is returned,
// after the other animators were served.
Result<void> LoadAnimatorControllers(assets::AssetDatabase& database, GameObject& root);

}  // namespace engine::anim
