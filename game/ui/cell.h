#pragma once

#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "engine/core/connections.h"
#include "engine/core/event.h"
#include "engine/ui/button.h"

namespace game {

// One pressable square of an item grid. A press is raised with the cell, so one handler can
// serve a whole grid.
class Cell : public engine::Component {
public:
    engine::assets::Link<engine::ui::Button> button;
    engine::Event<Cell&> onClicked;

    engine::ui::Button* CellButton() const { return button.get(); }

    template <class V>
    void Reflect(V& v) {
        v("button", button);
    }

protected:
    // Links are bound after the cell is made, under a screen already shown.
    void Start() override;

private:
    void OnButtonClicked() { onClicked.Raise(*this); }

    engine::Connections _connections;
};

}  // namespace game
