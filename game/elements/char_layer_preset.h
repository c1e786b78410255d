#pragma once

#include <memory>
#include <vector>

#include "engine/assets/addressables.h"
#include "engine/assets/asset_ref.h"
#include "engine/core/result.h"
#include "engine/math/math.h"
#include "engine/render/material.h"
#include "game/core/e_char_move_state.h"
#include "game/core/e_layer_type.h"
#include "game/elements/char_layer_curve.h"

namespace engine::assets {
class AssetDatabase;
}

namespace game {

// What one attachment point of a skin receives from an element: object templates (plates,
// spikes, flames) and effect templates.
struct CharLayerSlotSetup {
    std::vector<engine::assets::TemplateRef> layerObjects;
    std::vector<engine::assets::TemplateRef> vfxs;

    // Loaded with the preset, in the same order.
    std::vector<std::shared_ptr<const engine::assets::TemplateAsset>> objectTemplates;
    std::vector<std::shared_ptr<const engine::assets::TemplateAsset>> vfxTemplates;

    template <class V>
    void Reflect(V& v) {
        v("layerObjects", layerObjects);
        v("vfxs", vfxs);
    }
};

// How an element looks as a layer on a fighter (asset type "CharLayerPreset"): painted into
// the body (Light) or attached objects with a lit pattern (Lit), the move state a full layer
// gives, and over which part of the shown amount objects, pattern and effects appear.
struct CharLayerPreset {
    // The attached objects' material; the element's pattern sits in the "01" set of
    // characterMaterialRef's properties.
    engine::assets::AssetRef<engine::render::Material> slotsMaterialRef;
    engine::assets::AssetRef<engine::render::Material> characterMaterialRef;
    ELayerType layerType = ELayerType::Light;
    ECharMoveState moveState = ECharMoveState::Base;
    CharLayerCurve amountCurve;
    engine::Vector2 slotsRange{0, 1};
    engine::Vector2 materialRange{0, 1};
    engine::Vector2 vfxRange{0, 1};
    std::vector<CharLayerSlotSetup> slots;

    // Loaded with the preset; null for an unset reference.
    std::shared_ptr<const engine::render::Material> slotsMaterial;
    std::shared_ptr<const engine::render::Material> characterMaterial;

    template <class V>
    void Reflect(V& v) {
        v("slotsMaterialRef", slotsMaterialRef);
        v("characterMaterialRef", characterMaterialRef);
        v("layerType", layerType);
        v("moveState", moveState);
        v("amountCurve", amountCurve);
        v("slotsRange", slotsRange);
        v("materialRange", materialRange);
        v("vfxRange", vfxRange);
        v("slots", slots);
    }

    // Loads the materials and templates the preset names.
    engine::Result<void> Link(engine::assets::AssetDatabase& database);
};

}  // namespace game
