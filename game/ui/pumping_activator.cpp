/*
 * Holds a PumpingShow subscription between OnEnable and OnDisable; the handler's body is empty, so
 * the announced flag is dropped.
 */
#include "game/ui/pumping_activator.h"

#include "game/core/game_event_manager.h"

namespace game {

void PumpingActivator::OnEnable() {
    _connections +=
        GameEventManager::Instance().PumpingShow.Subscribe<&PumpingActivator::Show>(this);
}

void PumpingActivator::OnDisable() {
    _connections.Reset();
}

void PumpingActivator::Show(bool) {}

}  // namespace game
