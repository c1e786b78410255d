#pragma once

#include "engine/assets/link.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "game/remote/chests_manager_data.h"
#include "game/ui/cell.h"

namespace game {

// One chest of the chest game: closed until tapped, then the skins room's opening chest with
// what it gave over it, money or a hat. The best prize is shown apart on a cell of its own,
// which turns into a check mark once it is won.
class ChestCell : public Cell {
public:
    engine::assets::Link<engine::GameObject> chestIdleRoot;
    engine::assets::Link<engine::GameObject> chesOpeningRoot;
    engine::assets::Link<engine::GameObject> hatRoot;
    engine::assets::Link<engine::GameObject> moneyRoot;
    engine::assets::Link<engine::GameObject> checkRoot;
    engine::assets::Link<engine::ui::RawImage> chesOpening;
    engine::assets::Link<engine::ui::Image> hatIcon;
    engine::assets::Link<engine::ui::Text> moneyText;

    engine::ui::Button* ChestButton() const { return CellButton(); }
    bool IsOpened() const { return _isOpened; }

    // Shows what the content is: a check mark for none, the money, or the hat to be won.
    void InitializeReward(const ChestGenerationData& data);
    // Opens the chest and gives its content: money into the wallet, a hat owned and worn.
    void OpenChest(const ChestGenerationData& data);

    template <class V>
    void Reflect(V& v) {
        v("chestIdleRoot", chestIdleRoot);
        v("chesOpeningRoot", chesOpeningRoot);
        v("hatRoot", hatRoot);
        v("moneyRoot", moneyRoot);
        v("checkRoot", checkRoot);
        v("chesOpening", chesOpening);
        v("hatIcon", hatIcon);
        v("moneyText", moneyText);
        v("chestButton", button);
    }

protected:
    void Awake() override;

private:
    void HideAllRoots();

    bool _isOpened = false;
};

}  // namespace game
