#pragma once

#include <utility>

#include "game/core/scene_singleton.h"
#include "game/economy/add_elements_manager_setup.h"

namespace game {

// Fills the element bar: every won level adds pieces towards the element on the inventory's
// pointer, the win screen's boost advert adds more, and a full bar grants the element.
class AddElementsManager : public SceneSingleton<AddElementsManager> {
public:
    AddElementsManagerSetup setup;

    // A bar of fewer than one piece could never be shown or filled: the default size is used.
    int MaxPieces() const;
    int BoostPiecesCount() const { return setup.BoostPiecesCount(); }
    int BoostMinLevel() const { return setup.BoostMinLevel(); }

    // Adds one level's pieces (or the boost's) and saves them; returns the bar's fill before
    // and after as fractions. A full bar grants the element and starts empty again: pieces
    // beyond it are dropped. Called only while an element is on the pointer.
    std::pair<float, float> AddItemPieces(bool& isNewElement, bool isBoost);

    template <class V>
    void Reflect(V& v) {
        v("setup", setup);
    }

private:
    int LevelGain() const;
};

}  // namespace game
