#pragma once

namespace game {

// What a fighter is doing; Pawn turns it into the animator's "state" and "moveState".
enum class ECharState {
    Run = 0,
    GiantRun = 1,
    Fly = 2,
    Combat = 3,
    Result = 4,
    Revive = 5,
    Jump = 6,
};

}  // namespace game
