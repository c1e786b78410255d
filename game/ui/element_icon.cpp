#include "game/ui/element_icon.h"

#include <memory>

#include "engine/ui/picture_sprite.h"
#include "game/elements/elements_library.h"

namespace game {

void ShowElement(engine::ui::Image* image, EElement element, bool iconToo, bool colourToo) {
    if (image == nullptr) return;
    const ElementsLibrary* library = ElementsLibrary::Instance();
    std::shared_ptr<const ElementSetup> setup;
    if (library == nullptr || !library->TryGetElementSetup(element, setup) || !setup) return;
    if (iconToo) image->sprite = setup->elementHudIcon;
    if (iconToo && engine::ui::IsPicture(setup->elementHudIcon)) {
        // A picture is already in the element's colours; tinting it again would muddy them.
        image->color = {1, 1, 1, setup->hudColor.a};
    } else if (iconToo || colourToo) {
        image->color = setup->hudColor;
    }
}

}  // namespace game
