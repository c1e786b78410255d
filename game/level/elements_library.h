#pragma once

#include <memory>
#include <vector>

#include "engine/assets/asset_ref.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "game/core/scene_singleton.h"
#include "game/level/elements_data_setup.h"

namespace engine {
class Transform;
}

namespace game {

class Element;

// The level scene's catalogue of element design data: pick-up templates, layer presets, HUD
// icons and colours. It also tells the element generator each element's layer type and the
// scene's effects layer each element's pick-up burst.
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

    // The element's pick-up made under parent through the scene's asset loader, released with
    // its instance. Nothing (a null handle) for an element without a setup; fails when the
    // template cannot be loaded.
    engine::Task<engine::Handle<Element>> LoadElement(EElement element, engine::Transform* parent);

protected:
    void Awake() override;

private:
    std::shared_ptr<const ElementsDataSetup> _data;
};

}  // namespace game
