#pragma once

#include <string>

#include "engine/core/transform.h"
#include "engine/math/math.h"
#include "game/ui/reward_button.h"

// The one look of a rewarded-advert button on the screens built in code, in the units of
// ui_kit.
namespace game::ui_kit {

// A button with an advert mark while an advert is ready and a tag across its bottom edge while
// none is, placed on parent like any element; the no-adverts message a press brings sits just
// under it, on the same parent.
RewardButton& MakeRewardButton(const std::string& name, engine::Transform& parent,
                               const std::string& text, engine::Color color, engine::Vector2 anchor,
                               engine::Vector2 position, engine::Vector2 size);

// The screens' usual one: 680 wide, its centre below the top of screen at y.
RewardButton& MakeRewardButton(const std::string& name, engine::Transform& screen,
                               const std::string& text, engine::Color color, float y);

}  // namespace game::ui_kit
