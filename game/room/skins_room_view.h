#pragma once

namespace game {

// What the skins room pictures, when asked from the command line.
enum class SkinsRoomView { Skin, Hat, ChestIdle, ChestOpening };

}  // namespace game
