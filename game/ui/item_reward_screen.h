#pragma once

#include <functional>
#include <string_view>

#include "game/ui/ui_screen.h"

namespace game {

// What the new-skin, new-hat and new-element screens share: taking the item for a rewarded
// advert, or passing, each moving the result queue on once. While the advert plays the screen
// takes no other press; an advert closed without the reward leaves the screen open.
class ItemRewardScreen : public UIScreen {
public:
    void Show() override;
    // One of the screen's adverts is playing.
    bool isAdvertOpen() const { return _isAdvertOpen; }
    // The player has taken or passed the item; the queue has moved on.
    bool isLeft() const { return _isLeft; }
    // An advert of this showing closed without the reward.
    bool isAdvertDeclined() const { return _isAdvertDeclined; }

protected:
    // Plays the placement's advert; grant runs only when it was watched to the end, and the
    // queue then moves on.
    void ShowRewardAdvert(std::string_view placement, std::function<void()> grant);
    // The next step of the result queue, once per showing; ignored while an advert plays.
    void Leave();

private:
    void OnAdvertClosed(bool rewarded, const std::function<void()>& grant);

    bool _isAdvertOpen = false;
    bool _isLeft = false;
    bool _isAdvertDeclined = false;
};

}  // namespace game
