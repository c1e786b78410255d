#include "game/ui/start_elements_panel.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/layout_rebuild.h"
#include "game/elements/element_generator.h"
#include "game/remote/brennik_manager.h"
#include "game/ui/element_icon.h"

namespace game {

void StartElementsPanel::Start() {
    if (BrennikManager::IsCancelElementEnabled()) {
        gameObject().SetActive(false);
        return;
    }
    ElementGenerator* generator = ElementGenerator::Instance();
    if (generator == nullptr) return;
    const std::vector<EElement> targets = generator->TargetElements();
    // Nothing to collect: an empty panel would only show blank icons.
    if (targets.empty()) {
        gameObject().SetActive(false);
        return;
    }
    if (targets.size() == 1 && secondIcon) secondIcon->gameObject().SetActive(false);
    const engine::assets::Link<engine::ui::Image>* icons[] = {&firstIcon, &secondIcon};
    for (size_t i = 0; i < targets.size() && i < 2; ++i) {
        ShowElement(icons[i]->get(), targets[i], true, false);
    }
    // The icons are placed before the screen is first drawn, one icon centred alone.
    if (layer) engine::ui::RebuildLayout(layer->gameObject());
}

}  // namespace game
