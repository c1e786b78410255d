/*
 * Validates a level's scene reference against the asset database without loading the scene, and
 * stops at the first problem it finds.
 */
#include "game/scenes/level_setup.h"

#include "engine/assets/asset_database.h"

namespace game {

engine::Result<void> LevelSetup::Link(engine::assets::AssetDatabase& database) {
    const std::string& name = scene.sceneName;
    if (name.empty())
        return engine::Error{"member 'scene.sceneName': a level needs its scene's name"};
    // The id has the form folder/name, the same form that sceneAsset.id is compared with below, so
    // both fields must lead to one scene.
    const std::string id = std::string(SceneField::kFolder) + "/" + name;
    if (!database.Exists(id)) {
        return engine::Error{"member 'scene.sceneName': no scene named '" + name + "' (no file " +
                             database.FileOf(id).string() + ")"};
    }
    if (scene.sceneAsset.isSet() && scene.sceneAsset.id != id) {
        return engine::Error{"member 'scene.sceneName': '" + name + "' is not the scene '" +
                             scene.sceneAsset.id + "' that sceneAsset names"};
    }
    return {};
}

}  // namespace game
