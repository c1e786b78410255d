#pragma once

#include <string>

#include "engine/core/transform.h"
#include "engine/math/math.h"
#include "game/ui/reward_button.h"

// The one look of a rewarded-advert button on the screens built in code, in the units of
// ui_kit.
namespace game::ui_kit {

// A button with an advert mark while an advert is ready and a note while none is, placed by
// its centre below the top of screen at y; the no-adverts message sits under it, on the screen.
RewardButton& MakeRewardButton(const std::string& name, engine::Transform& screen,
                               const std::string& text, engine::Color color, float y);

}  // namespace game::ui_kit
