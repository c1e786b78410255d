#pragma once

#include <memory>
#include <vector>

#include "engine/assets/asset_ref.h"
#include "game/core/scene_singleton.h"
#include "game/elements/elements_data_setup.h"

namespace game {

// The level scene's catalogue of element design data: pick-up templates, layer presets, HUD
// icons and colours. It also tells the element generator each element's layer type.
class ElementsLibrary : public SceneSingleton<ElementsLibrary> {
public:
    engine::assets::AssetRef<ElementsDataSetup> elementsDataSetup;

    template <class V>
    void Reflect(V& v) {
        v("elementsDataSetup", elementsDataSetup);
    }

    // Data at hand instead of the asset (a scene built in code).
    void SetElementsDataSetup(std::shared_ptr<const ElementsDataSetup> data) {
        _data = std::move(data);
    }
    const ElementsDataSetup* ElementsData() const { return _data.get(); }

    bool TryGetElementSetup(EElement element,
                            std::shared_ptr<const ElementSetup>& elementData) const;
    // The layer presets of the elements, in order; only when every one of them has one.
    bool TryGetElementSetup(
        const std::vector<EElement>& elements,
        std::vector<std::shared_ptr<const CharLayerPreset>>& elementsData) const;

protected:
    void Awake() override;

private:
    std::shared_ptr<const ElementsDataSetup> _data;
};

}  // namespace game
