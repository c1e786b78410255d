/*
 * Fills a card with the room's texture and the item's name in capitals, skipping either part if
 * its link is unbound.
 */
#include "game/ui/room_picture_panel.h"

#include "game/ui/upper_case_name.h"

namespace game {

void RoomPicturePanel::Initiate(const std::string& texture, const std::string& itemName) {
    if (image) image->texture = texture;
    if (nameText) nameText->text = UpperCaseName(itemName);
}

}  // namespace game
