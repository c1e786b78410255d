#pragma once

#include <memory>

#include "engine/assets/asset_ref.h"
#include "engine/core/component.h"
#include "engine/render/material.h"

namespace game {

// A full-screen pass for the camera on the same object: while enabled its picture reaches the
// screen through the material, otherwise unchanged.
class CameraPostProcess : public engine::Component {
public:
    engine::assets::AssetRef<engine::render::Material> material;
    bool isEnable = true;

    template <class V>
    void Reflect(V& v) {
        v("material", material);
        v("isEnable", isEnable);
    }

    // A material made in code instead of the asset.
    void SetMaterial(std::shared_ptr<const engine::render::Material> value);
    void SetEnable(bool enable);

protected:
    void Start() override;

private:
    void Apply();

    std::shared_ptr<const engine::render::Material> _material;
};

}  // namespace game
