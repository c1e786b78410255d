#pragma once

namespace game {

// How the element bar fills: the pieces a won level or the boost advert adds, and how many
// make one element.
struct AddElementsManagerSetup {
    int addPerLevel = 25;  // when no level sequence says otherwise
    int maxPieces = 100;
    int boostPiecesCount = 25;
    int boostMinLevel = 1;  // the boost is offered only on levels above this

    int AddPerLevel() const { return addPerLevel; }
    int MaxPieces() const { return maxPieces; }
    int BoostPiecesCount() const { return boostPiecesCount; }
    int BoostMinLevel() const { return boostMinLevel; }

    template <class V>
    void Reflect(V& v) {
        v("addPerLevel", addPerLevel);
        v("maxPieces", maxPieces);
        v("boostPiecesCount", boostPiecesCount);
        v("boostMinLevel", boostMinLevel);
    }
};

}  // namespace game
