#pragma once

#include <string>
#include <vector>

#include "engine/core/result.h"
#include "game/core/generation_info.h"
#include "game/scenes/scene_field.h"

namespace engine::assets {
class AssetDatabase;
}

namespace game {

// One level: the scene it plays in, how wide its road is, its visual variant and its designed
// element points.
struct LevelSetup {
    SceneField scene;
    float levelWidth = 3.0f;
    // 1 selects the dark variant of the level's scenery.
    int skinIndex = 0;
    std::vector<GenerationInfo> generationInfos;

    const std::string& SceneName() const { return scene.SceneName(); }
    float LevelWidth() const { return levelWidth; }
    int SkinIndex() const { return skinIndex; }
    const std::vector<GenerationInfo>& GenerationInfos() const { return generationInfos; }

    // Refuses a level whose scene name loads no scene: the name is what the level loads by,
    // so it must name a scene file, the one sceneAsset names when that is set.
    engine::Result<void> Link(engine::assets::AssetDatabase& database);

    template <class V>
    void Reflect(V& v) {
        v("scene", scene);
        v("levelWidth", levelWidth);
        v("skinIndex", skinIndex);
        v("generationInfos", generationInfos);
    }
};

}  // namespace game
