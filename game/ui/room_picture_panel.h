#pragma once

#include <string>

#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"

namespace game {

// A reward screen's picture of the skins room, with the item's name under it.
class RoomPicturePanel : public engine::Component {
public:
    engine::assets::Link<engine::ui::RawImage> image;
    engine::assets::Link<engine::ui::Text> nameText;

    // texture: the name of the room's render texture.
    void Initiate(const std::string& texture, const std::string& itemName);

    template <class V>
    void Reflect(V& v) {
        v("image", image);
        v("nameText", nameText);
    }
};

// The new-skin screen's picture: the fighter in the won skin.
class NewSkinPanel : public RoomPicturePanel {};

// The new-hat screen's picture: the hat alone.
class NewHatPanel : public RoomPicturePanel {};

}  // namespace game
