#pragma once

#include <string>

#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

// The new-element screen's picture: the element's icon and its name.
class NewElementPanel : public engine::Component {
public:
    engine::assets::Link<engine::ui::Image> image;
    engine::assets::Link<engine::ui::Text> nameText;

    // element: the icon's sprite, as the catalogue names it.
    void Initiate(const std::string& element, const std::string& elementName);

    template <class V>
    void Reflect(V& v) {
        v("image", image);
        v("nameText", nameText);
    }
};

}  // namespace game
