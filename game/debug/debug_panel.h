#pragma once

#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace game {

// The testers' panel over the game, closed until it is opened: by the "DebugPanel" button
// (F1 in the window build) or from the command line. Closed, none of it is drawn or touched.
class DebugPanel : public engine::Component {
public:
    // Everything the panel shows; the panel itself stays awake to hear its button.
    engine::assets::Link<engine::GameObject> contents;

    void SetOpen(bool open);
    bool isOpen() const;

protected:
    void Update() override;
};

}  // namespace game
