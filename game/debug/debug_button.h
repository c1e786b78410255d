#pragma once

#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "engine/core/connections.h"
#include "engine/ui/button.h"
#include "game/debug/debug_tools.h"

namespace game {

// One button of the testers' panel: its press runs one operation of the panel's DebugTools.
class DebugButton : public engine::Component {
public:
    using Operation = void (DebugTools::*)();

    engine::assets::Link<DebugTools> tools;
    Operation operation = nullptr;

protected:
    void Awake() override;

private:
    void OnClick();

    engine::Connections _connections;
};

}  // namespace game
