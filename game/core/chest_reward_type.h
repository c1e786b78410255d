#pragma once

namespace game {

// What a chest gives; stored and sent as its integer value.
enum class ChestRewardType { None = 0, Money = 1, Hat = 2 };

}  // namespace game
