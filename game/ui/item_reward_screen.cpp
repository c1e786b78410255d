/*
 * Guards a reward screen with flags that Show resets, so that presses are ignored during an advert
 * and the queue advances at most once per showing.
 */
#include "game/ui/item_reward_screen.h"

#include <string>
#include <utility>

#include "engine/core/handle.h"
#include "game/remote/brennik_wrapper.h"
#include "game/ui/panel_manager.h"

namespace game {

void ItemRewardScreen::Show() {
    _isAdvertOpen = false;
    _isLeft = false;
    _isAdvertDeclined = false;
    UIScreen::Show();
}

void ItemRewardScreen::ShowRewardAdvert(std::string_view placement, std::function<void()> grant) {
    if (_isAdvertOpen || _isLeft) return;
    _isAdvertOpen = true;
    // The screen may be destroyed while the advert plays, so the callback holds a handle and does
    // nothing once it is empty.
    BrennikWrapper::ShowRewarded(placement, [self = engine::Handle<ItemRewardScreen>(this),
                                             grant = std::move(grant)](bool rewarded) {
        if (self) self->OnAdvertClosed(rewarded, grant);
    });
}

void ItemRewardScreen::OnAdvertClosed(bool rewarded, const std::function<void()>& grant) {
    // Cleared before anything else, because Leave returns at once while an advert counts as open.
    _isAdvertOpen = false;
    _isAdvertDeclined = _isAdvertDeclined || !rewarded;
    if (!rewarded || _isLeft) return;
    if (grant) grant();
    Leave();
}

void ItemRewardScreen::Leave() {
    if (_isAdvertOpen || _isLeft) return;
    _isLeft = true;
    if (PanelManager* panels = PanelManager::Instance()) panels->ShowNextScreen();
}

}  // namespace game
