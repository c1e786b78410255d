#pragma once

#include <vector>

#include "engine/core/component.h"
#include "game/core/e_char_move_state.h"
#include "game/core/element_spawner_setup_data.h"

namespace game {

class Character;
class CharVisualManager;

// The player's two element layers as numbers: pick-ups fill or drain them, obstacle hits drain
// both. Together they are the fighter's adrenalin, and a layer above 90 % of maxElements may
// change how the fighter moves (its preset's move state).
class CharElements : public engine::Component {
public:
    // The amount that fills one layer.
    float maxElements = 100;

    template <class V>
    void Reflect(V& v) {
        v("maxElements", maxElements);
    }

    // A pick-up: elementIndex names the level's element point, amount what it gives or takes.
    // An index the level does not have changes nothing.
    void ApplyElement(int elementIndex, float amount);
    // A barrel or rocket: both layers lose half the amount each.
    void ApplyDamageFromObstacle(float amount);
    void UpdateMoveState(bool forceApply);
    void SetMoveState(ECharMoveState newState, bool forceApply);

    // The layers as fractions of maxElements.
    float Element01() const { return _element01 / maxElements; }
    float Element02() const { return _element02 / maxElements; }
    ECharMoveState CurrentMoveState() const { return _currentMoveState; }
    const std::vector<ElementSpawnerSetupData>& LevelElements() const { return _levelElements; }
    // The level's elements when they are known before the fighter starts (taken from the
    // generator at start otherwise).
    void SetLevelElements(std::vector<ElementSpawnerSetupData> levelElements) {
        _levelElements = std::move(levelElements);
        _hasLevelElements = true;
    }

protected:
    void Awake() override;
    void Start() override;

private:
    void TakeFromLayers(int firstLayer, float amount);
    // Adrenalin, the look, the bus and the move state follow the two amounts.
    void ShowAmounts();
    CharVisualManager* Visuals() const;

    Character* _character = nullptr;
    float _element01 = 0;
    float _element02 = 0;
    ECharMoveState _currentMoveState = ECharMoveState::Base;
    std::vector<ElementSpawnerSetupData> _levelElements;
    bool _hasLevelElements = false;
};

}  // namespace game
