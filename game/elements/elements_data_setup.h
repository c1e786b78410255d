#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/addressables.h"
#include "engine/assets/asset_ref.h"
#include "engine/core/result.h"
#include "engine/math/math.h"
#include "game/core/e_element.h"
#include "game/elements/char_layer_preset.h"

namespace engine::assets {
class AssetDatabase;
}

namespace game {

// One element's design data (asset type "ElementSetup"): its pick-up, the layer it gives the
// fighter, its HUD icon and colour, and the particles played when it is picked up.
struct ElementSetup {
    EElement element = EElement::None;
    engine::assets::AssetRef<CharLayerPreset> characterPreset;
    engine::assets::TemplateRef elementAsset;
    std::string elementHudIcon;  // how the icon is drawn, as the catalogue writes icons
    engine::Color hudColor;
    engine::assets::TemplateRef applyParticles;

    // Loaded with the setup; null when characterPreset is unset.
    std::shared_ptr<const CharLayerPreset> preset;

    template <class V>
    void Reflect(V& v) {
        v("element", element);
        v("characterPreset", characterPreset);
        v("elementAsset", elementAsset);
        v("elementHudIcon", elementHudIcon);
        v("hudColor", hudColor);
        v("applyParticles", applyParticles);
    }

    engine::Result<void> Link(engine::assets::AssetDatabase& database);
};

// Every element's setup (asset type "ElementsDataSetup"), each element at most once.
struct ElementsDataSetup {
    std::vector<engine::assets::AssetRef<ElementSetup>> characterElementsSetup;

    // Loaded with the asset, in list order.
    std::vector<std::shared_ptr<const ElementSetup>> setups;

    template <class V>
    void Reflect(V& v) {
        v("characterElementsSetup", characterElementsSetup);
    }

    engine::Result<void> Link(engine::assets::AssetDatabase& database);
    // Indexes setups by element; an element listed twice is refused.
    engine::Result<void> BuildElementsList();
    bool TryGetElementSetup(EElement element,
                            std::shared_ptr<const ElementSetup>& elementSetup) const;

private:
    std::map<EElement, std::shared_ptr<const ElementSetup>> _elementsList;
};

}  // namespace game
