#pragma once

#include <string_view>

#include "engine/core/handle.h"
#include "game/remote/brennik_wrapper.h"

namespace game {

// Plays a rewarded advert for a screen and hands whether it was watched to one of its methods,
// unless the screen is gone by the time the advert closes.
template <auto OnClosed, class T>
void ShowRewardedFor(std::string_view placement, T& receiver) {
    BrennikWrapper::ShowRewarded(placement, [self = engine::Handle<T>(&receiver)](bool rewarded) {
        if (T* alive = self.Get()) (alive->*OnClosed)(rewarded);
    });
}

}  // namespace game
