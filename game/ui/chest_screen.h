#pragma once

#include <functional>
#include <vector>

#include "engine/assets/link.h"
#include "engine/core/connections.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "game/ui/chest_cell.h"
#include "game/ui/keys_panel.h"
#include "game/ui/reward_button.h"
#include "game/ui/ui_screen.h"

namespace game {

// The chest game: a grid of closed chests, one key opens one. Out of keys with chests still
// closed, the player may buy a full set of keys with an advert or go on; once every chest is
// open only continuing is left.
class ChestScreen : public UIScreen {
public:
    enum class ChestGameState { Active = 0, AddKeys = 1, Finished = 2 };

    engine::assets::Link<KeysPanel> keysPanel;
    engine::assets::Link<ChestCell> bestPrize;
    engine::assets::Link<engine::GameObject> tapToOpenRoot;
    engine::assets::Link<RewardButton> addKeysButton;
    engine::assets::Link<engine::ui::Text> addKeysText;
    engine::assets::Link<engine::GameObject> noThanksButton;
    engine::assets::Link<engine::GameObject> continueButton;
    engine::assets::Link<engine::GameObject> chestsRoot;
    // Makes one closed chest under the given parent.
    std::function<ChestCell&(engine::Transform& parent)> chestTemplate;

    void Show() override;
    // From the no-thanks and the continue buttons: the next step of the result queue.
    void OnClickContinueButton();
    void OnClickChestButton(ChestCell& cell);
    void OnClickAddKeysButton();
    void SetState(ChestGameState state);
    void InitializeChests();

    ChestGameState state() const { return _state; }
    // The chests of this showing, in the grid's order.
    std::vector<ChestCell*> Chests() const;
    bool isAdvertOpen() const { return _isAdvertOpen; }
    bool isLeft() const { return _isLeft; }
    // An add-keys advert of this showing closed without the reward.
    bool isAdvertDeclined() const { return _isAdvertDeclined; }

    template <class V>
    void Reflect(V& v) {
        v("keysPanel", keysPanel);
        v("bestPrize", bestPrize);
        v("tapToOpenRoot", tapToOpenRoot);
        v("addKeysButton", addKeysButton);
        v("addKeysText", addKeysText);
        v("noThanksButton", noThanksButton);
        v("continueButton", continueButton);
        v("chestsRoot", chestsRoot);
    }

protected:
    void Awake() override;

private:
    void OnCellClicked(Cell& cell);
    void OnAddKeysClosed(bool rewarded);
    bool AreAllOpened() const;

    ChestGameState _state = ChestGameState::Active;
    bool _isAdvertOpen = false;
    bool _isLeft = false;
    bool _isAdvertDeclined = false;
    std::vector<engine::Handle<ChestCell>> _chests;
    engine::Connections _connections;
    engine::Connections _cellConnections;
};

}  // namespace game
