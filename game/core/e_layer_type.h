#pragma once

namespace game {

// The kind of an element layer on a fighter; stored and sent as its integer value.
enum class ELayerType { Light = 0, Lit = 1 };

}  // namespace game
