#pragma once

#include <string>

#include "engine/math/math.h"
#include "engine/ui/rect.h"

namespace engine {
struct ShowingAdvert;
}

namespace engine::gl {

// Where the parts of the simulated advert's card sit on a screen of this size (pixels from the
// bottom left). The card is centred and sized by the screen's shorter side, so it reads alike
// on any phone: a header band with the title and the round close button in its right corner,
// the advert's picture, a caption, and at the bottom the countdown over its progress track.
struct AdvertCardLayout {
    ui::Rect card;
    ui::Rect header;
    ui::Rect title;
    ui::Rect close;
    ui::Rect picture;
    ui::Rect caption;
    ui::Rect countdown;
    ui::Rect track;
};
AdvertCardLayout LayOutAdvertCard(Vector2 screenSize);

// The close button of the card: the renderer draws it there and the window closes the advert
// on a press inside it.
ui::Rect AdvertCloseButton(Vector2 screenSize);

// The card's words. What the player is told, never which placement asked for the advert.
std::string AdvertTitle(const ShowingAdvert& advert);
// The whole seconds left, counted up to the next one, then what closing now gives.
std::string AdvertCountdown(const ShowingAdvert& advert);
// 0 to 1: how much of the advert has played.
float AdvertProgress(const ShowingAdvert& advert);

}  // namespace engine::gl
