#include "game/ui/pumping_activator.h"

#include "game/core/game_event_manager.h"

namespace game {

void PumpingActivator::OnEnable() {
    GameEventManager::Instance().PumpingShow.Subscribe<&PumpingActivator::Show>(this);
}

void PumpingActivator::OnDisable() {
    if (GameEventManager::IsExist()) {
        GameEventManager::Instance().PumpingShow.Unsubscribe<&PumpingActivator::Show>(this);
    }
}

void PumpingActivator::Show(bool) {}

}  // namespace game
