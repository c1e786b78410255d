#pragma once

#include "engine/core/world.h"
#include "game/persistence/player_data.h"
#include "save_store_fixture.h"

namespace game::testing {

// A world to hold the save data's object, over a store of its own.
class PlayerDataTest : public SaveStoreTest {
protected:
    // A restarted app: the store is opened again and a new world loads the save data anew.
    PlayerData& Restart() {
        world_.reset();
        Reopen();
        world_ = std::make_unique<engine::World>();
        return PlayerData::Instance();
    }

    std::unique_ptr<engine::World> world_ = std::make_unique<engine::World>();
};

}  // namespace game::testing
