#pragma once

#include <optional>
#include <string>

#include "game/core/level_flow_ports.h"

#include "engine/core/connections.h"

namespace game {

// What a won level settles for the level flow: pieces of the element on the inventory's
// pointer, the skin bar with the next boss, and the inventory's selections passed on.
class LevelProgress : public FlowProgress {
public:
    template <class V>
    void Reflect(V&) {}

    std::optional<ProgressBarInfo> AddElementPieces() override;
    std::optional<ProgressBarInfo> AdvanceEnemyList() override;
    engine::Event<std::string>& ItemSelected() override { return _itemSelected; }

protected:
    void Awake() override;

private:
    void OnItemSelected(const std::string& id) { _itemSelected.Raise(id); }

    engine::Event<std::string> _itemSelected;
    engine::Connections _connections;
};

}  // namespace game
