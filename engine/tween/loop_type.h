#pragma once

namespace engine::tween {

// What a tween does at the end of each loop: start again from its start value, play back
// towards it (every other loop runs backwards), or carry on from where it ended.
enum class LoopType { Restart, Yoyo, Incremental };

}  // namespace engine::tween
