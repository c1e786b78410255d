#pragma once

#include <string>

#include "engine/core/transform.h"
#include "engine/math/math.h"
#include "game/ui/keys_panel.h"

// The one look of the row of keys on the screens built in code, in the units of ui_kit.
namespace game::ui_kit {

// A row of key places centred at position on parent, the held keys drawn gold in theirs.
KeysPanel& MakeKeysPanel(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                         engine::Vector2 position);

}  // namespace game::ui_kit
