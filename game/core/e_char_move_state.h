#pragma once

namespace game {

// How an almost full element layer makes the fighter move; stored as its integer value.
enum class ECharMoveState { Base = 0, Fly = 1, Giant = 2 };

}  // namespace game
