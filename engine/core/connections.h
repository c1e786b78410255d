#pragma once

#include <vector>

#include "engine/core/connection.h"

namespace engine {

// The connections of one receiver, dropped together when it is destroyed or reset:
//   connections_ += bus.PlayerDead.Subscribe<&Hud::OnPlayerDead>(this);
class Connections {
public:
    Connections& operator+=(Connection connection);
    void Reset() { connections_.clear(); }
    bool empty() const { return connections_.empty(); }

private:
    std::vector<Connection> connections_;
};

}  // namespace engine
