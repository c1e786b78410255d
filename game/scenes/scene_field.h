#pragma once

#include <string>

#include "engine/assets/asset_ref.h"
#include "engine/assets/scene_asset.h"

namespace game {

// A level scene named at design time: the scene asset it was picked from, and the name it
// loads by.
struct SceneField {
    // Level scenes are the files of this folder, named by their path below it.
    static constexpr const char* kFolder = "scenes";

    engine::assets::AssetRef<engine::assets::SceneAsset> sceneAsset;
    std::string sceneName;

    const std::string& SceneName() const { return sceneName; }
    operator const std::string&() const { return sceneName; }

    template <class V>
    void Reflect(V& v) {
        v("sceneAsset", sceneAsset);
        v("sceneName", sceneName);
    }
};

}  // namespace game
