/*
 * Supplies the types the asset tests share: two components, one plain record, and the function
 * that registers them with a database. Each type's Reflect hands its fields by name and reference
 * to a visitor, which is how values from a file reach them. The components also record what they
 * find when they wake, and the tests read those notes afterwards.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/assets/asset_ref.h"
#include "engine/assets/link.h"
#include "engine/assets/template_asset.h"
#include "engine/core/component.h"
#include "engine/core/transform.h"

// Small component and record types that the fixture files under data/ are written with.
namespace assets_test {

// ASSETS_TEST_DATA has to be defined as a string by the build; the result is a folder such as its
// value followed by "/valid".
inline std::string DataRoot(const std::string& folder) {
    return std::string(ASSETS_TEST_DATA) + "/" + folder;
}

struct Spinner : engine::Component {
    float speed = 0;
    int turns = 0;
    std::vector<std::string> labels;
    // What the lifecycle saw, to prove the fields were in place before it ran.
    float speedAtAwake = -1;
    // The single value fills x, y and z. Reflect leaves these notes out, so a file cannot set
    // them.
    engine::Vector3 positionAtAwake{-1.0f};
    int enables = 0;

    template <class V>
    void Reflect(V& v) {
        v("speed", speed);
        v("turns", turns);
        v("labels", labels);
    }

protected:
    void Awake() override {
        speedAtAwake = speed;
        positionAtAwake = transform().position();
    }
    void OnEnable() override { ++enables; }
};

struct Follower : engine::Component {
    engine::assets::Link<engine::GameObject> target;
    engine::assets::Link<Spinner> spinner;
    bool linkedAtAwake = false;

    template <class V>
    void Reflect(V& v) {
        v("target", target);
        v("spinner", spinner);
    }

protected:
    // Stays false when the link was not set by the time the component woke.
    void Awake() override { linkedAtAwake = bool(target); }
};

struct LevelSetup {
    std::string sceneName;
    int reward = 0;
    engine::assets::AssetRef<engine::assets::TemplateAsset> boss;
    std::vector<engine::assets::AssetRef<engine::assets::TemplateAsset>> extras;

    template <class V>
    void Reflect(V& v) {
        v("sceneName", sceneName);
        v("reward", reward);
        v("boss", boss);
        v("extras", extras);
    }
};

// Must run before the first load that uses these types. The required names are the strings that
// Reflect passes, so a renamed field has to change in both places.
inline void RegisterTestTypes(engine::assets::AssetDatabase& database) {
    database.RegisterType<LevelSetup>("LevelSetup", {.required = {"sceneName"}});
    database.components().Register<Spinner>("Spinner", {.required = {"speed"}});
    database.components().Register<Follower>("Follower");
}

}  // namespace assets_test
