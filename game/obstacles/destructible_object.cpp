/*
 * Hides the intact object, activates its pieces and, after a delay, bakes them.
 */
#include "game/obstacles/destructible_object.h"

#include "engine/core/game_object.h"
#include "game/obstacles/piece.h"

namespace game {

void DestructibleObject::Awake() {
    // Kept as handles so that a piece destroyed before Activate or during the bake delay is
    // skipped.
    for (const auto& piece : piecesArray) _pieces.emplace_back(piece.get());
}

void DestructibleObject::Activate() {
    if (_isActivated) return;
    // Set before the event is raised, so a listener that calls Activate again returns at once.
    _isActivated = true;
    if (engine::GameObject* intact = objectTransform.get()) intact->SetActive(false);
    for (const auto& handle : _pieces) {
        if (Piece* piece = handle.Get()) piece->Activate();
    }
    StartCoroutine(BakeLater());
    OnDestroyed.Raise(&gameObject());
}

engine::Coroutine DestructibleObject::BakeLater() {
    co_await engine::WaitSeconds(bakeDelay);
    for (const auto& handle : _pieces) {
        if (Piece* piece = handle.Get()) piece->Bake(disableOnBake);
    }
}

}  // namespace game
