/*
 * Places the parts of the simulated advert's card on a screen and turns the advert's elapsed time
 * and duration into its title, countdown and progress share. The layout is worked out from the
 * screen size on each call and nothing is stored, so drawing and press handling agree as long as
 * they pass the same size. Once the card's width is fixed, the sizes inside it are shares of that
 * width, and y grows upwards.
 */
#include "engine/gl/advert_overlay.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/publishing_sdk.h"

namespace engine::gl {
namespace {

// Shares of the card's width.
constexpr float kCardWidth = 0.86f;  // of the shorter side
constexpr float kCardHeight = 1.2f;
constexpr float kMostOfHeight = 0.92f;  // of the screen's height, for a landscape window
constexpr float kHeaderHeight = 0.17f;
constexpr float kCloseSize = 0.12f;
constexpr float kCardPadding = 0.05f;
constexpr float kPictureSize = 0.5f;
constexpr float kCaptionHeight = 0.09f;
constexpr float kCountdownHeight = 0.09f;
constexpr float kTrackHeight = 0.04f;

bool IsWatched(const ShowingAdvert& advert) {
    return advert.elapsed >= advert.duration;
}

}  // namespace

AdvertCardLayout LayOutAdvertCard(Vector2 screenSize) {
    // A 1080 by 1920 screen gives min(928.8, 1472) = 928.8. Turned to 1920 by 1080 it gives
    // min(928.8, 828) = 828, and the height of 993.6 is then 92% of the screen's.
    const float width = std::min(std::min(screenSize.x, screenSize.y) * kCardWidth,
                                 screenSize.y * kMostOfHeight / kCardHeight);
    const float height = width * kCardHeight;
    const float pad = width * kCardPadding;
    AdvertCardLayout layout;
    layout.card = {(screenSize.x - width) * 0.5f, (screenSize.y - height) * 0.5f, width, height};
    const ui::Rect& card = layout.card;
    const float top = card.y + card.height;
    const float headerHeight = width * kHeaderHeight;
    layout.header = {card.x, top - headerHeight, width, headerHeight};
    const float close = width * kCloseSize;
    // Taking off half of both heights puts the button's centre on the header's centre line.
    layout.close = {card.x + width - pad - close, top - (headerHeight + close) * 0.5f, close,
                    close};
    // The title keeps clear of the close button on both sides, so it stays centred.
    const float titleInset = pad * 2.0f + close;
    layout.title = {card.x + titleInset, layout.header.y, width - 2.0f * titleInset, headerHeight};

    layout.track = {card.x + pad * 2.0f, card.y + pad * 1.5f, width - pad * 4.0f,
                    width * kTrackHeight};
    const float countdownHeight = width * kCountdownHeight;
    layout.countdown = {card.x + pad, layout.track.y + layout.track.height + pad * 0.5f,
                        width - pad * 2.0f, countdownHeight};

    const float below = layout.countdown.y + countdownHeight;
    const float captionHeight = width * kCaptionHeight;
    const float picture = width * kPictureSize;
    // The picture and its caption share the room between the header and the countdown.
    const float room = layout.header.y - below;
    // The shares leave 0.8 of the width as room; less 0.5 for the picture and 0.09 for the
    // caption, that makes three gaps of 0.07. Shares that add up to more than the room turn the
    // gap negative and the parts overlap.
    const float gap = (room - picture - captionHeight) / 3.0f;
    layout.caption = {card.x + pad, below + gap, width - pad * 2.0f, captionHeight};
    layout.picture = {card.x + (width - picture) * 0.5f, layout.caption.y + captionHeight + gap,
                      picture, picture};
    return layout;
}

ui::Rect AdvertCloseButton(Vector2 screenSize) {
    return LayOutAdvertCard(screenSize).close;
}

std::string AdvertTitle(const ShowingAdvert& advert) {
    return advert.format == AdvertFormat::Rewarded ? "REWARDED ADVERT" : "ADVERT";
}

std::string AdvertCountdown(const ShowingAdvert& advert) {
    const bool rewarded = advert.format == AdvertFormat::Rewarded;
    // Tested before the rounding, so the seconds shown never fall below 1: 25.8 left reads 26, 0.2
    // left reads 1.
    if (IsWatched(advert)) return rewarded ? "Reward earned!" : "Close to go on";
    const int seconds = static_cast<int>(std::ceil(advert.duration - advert.elapsed));
    return (rewarded ? "Reward in " : "Ends in ") + std::to_string(seconds) + " s";
}

float AdvertProgress(const ShowingAdvert& advert) {
    // Avoids a division by zero: an advert without length counts as fully played.
    if (advert.duration <= 0.0) return 1.0f;
    return static_cast<float>(std::clamp(advert.elapsed / advert.duration, 0.0, 1.0));
}

}  // namespace engine::gl
