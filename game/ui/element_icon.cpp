#include "game/ui/element_icon.h"

#include <memory>

#include "game/elements/elements_library.h"

namespace game {

void ShowElement(engine::ui::Image* image, EElement element, bool iconToo, bool colourToo) {
    if (image == nullptr) return;
    const ElementsLibrary* library = ElementsLibrary::Instance();
    std::shared_ptr<const ElementSetup> setup;
    if (library == nullptr || !library->TryGetElementSetup(element, setup) || !setup) return;
    if (iconToo) image->sprite = setup->elementHudIcon;
    if (iconToo || colourToo) image->color = setup->hudColor;
}

}  // namespace game
