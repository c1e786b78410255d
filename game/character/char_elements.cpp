/*
 * Turns pick-ups and obstacle hits into changes of two stored amounts, then passes the result to
 * the character, its visuals, the event bus and the move state. ApplyElement and
 * ApplyDamageFromObstacle both end their arithmetic with ShowAmounts, which in turn leads through
 * UpdateMoveState to SetMoveState. Awake looks up the Character; without one the amounts still
 * change and the bus still hears of them, but hit reactions, visuals and state changes are
 * skipped. As long as amounts aren't negative, the clamps keep each layer at zero or more and
 * their sum within maxElements.
 */
#include "game/character/char_elements.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/haptics.h"
#include "game/character/char_visual_manager.h"
#include "game/character/character.h"
#include "game/character/pawn.h"
#include "game/core/game_event_manager.h"
#include "game/core/level_flow_ports.h"
#include "game/elements/element_generator.h"

namespace game {
namespace {

// A level scene started on its own has no generator: two wanted layers and a wrong one each.
std::vector<ElementSpawnerSetupData> FixedLevelElements() {
    // ApplyElement's elementIndex is the position in this list, so a new order changes which
    // element a pick-up stands for.
    return {{EElement::Fire, true, 0},
            {EElement::Ice, false, 0},
            {EElement::Stone, true, 0},
            {EElement::Lightning, false, 0}};
}

ECharState CharStateFor(ECharMoveState moveState) {
    switch (moveState) {
        case ECharMoveState::Fly: return ECharState::Fly;
        case ECharMoveState::Giant: return ECharState::GiantRun;
        case ECharMoveState::Base: break;
    }
    return ECharState::Run;
}

void PlaySound(const std::string& name) {
    if (FlowAudio* audio = FlowAudio::Instance()) audio->PlaySound(name);
}

}  // namespace

void CharElements::Awake() {
    _character = GetComponent<Character>();
}

void CharElements::Start() {
    // Elements handed over through SetLevelElements before this point must survive; the assignment
    // below would replace them.
    if (_hasLevelElements) return;
    ElementGenerator* generator = ElementGenerator::Instance();
    _levelElements = generator ? generator->LevelElementsData() : FixedLevelElements();
}

void CharElements::ApplyElement(int elementIndex, float amount) {
    if (elementIndex < 0 || elementIndex >= static_cast<int>(_levelElements.size())) {
        engine::Log::Warning("CharElements: no element point " + std::to_string(elementIndex));
        return;
    }
    const ElementSpawnerSetupData& element = _levelElements[elementIndex];
    const float max = maxElements;
    // Level 0 concerns both layers: each takes half the amount and stops at half of maxElements.
    // With a maximum of 100 and an amount of 20, layers of 45 and 10 become 50 and 20.
    if (element.targetLevel == 0) {
        const float half = amount * 0.5f;
        if (element.isTarget) {
            _element01 = std::min(_element01 + half, max * 0.5f);
            _element02 = std::min(_element02 + half, max * 0.5f);
        } else {
            _element01 = std::max(_element01 - half, 0.0f);
            _element02 = std::max(_element02 - half, 0.0f);
        }
    } else if (element.isTarget) {
        // The filling layer pushes the other one back so that both never exceed one layer.
        float& filled = element.targetLevel == 1 ? _element01 : _element02;
        float& other = element.targetLevel == 1 ? _element02 : _element01;
        // With a maximum of 100, an amount of 20 takes layers of 70 and 40 to 90 and 10.
        filled = std::min(filled + amount, max);
        if (filled + other > max) other = max - filled;
    } else {
        // targetLevel counts layers from 1, the helper from 0.
        TakeFromLayers(element.targetLevel == 1 ? 0 : 1, amount);
    }

    if (!element.isTarget && _character) {
        if (Pawn* pawn = _character->GetPawn()) pawn->MakeHit();
    }
    ShowAmounts();
    engine::Haptics::Device().Impact(element.isTarget ? engine::ImpactStyle::Light
                                                      : engine::ImpactStyle::Medium);
    // Named once: the longer name would take the heap at every pick-up.
    static const std::string kUp = "sfx_element_up", kDown = "sfx_element_down";
    PlaySound(element.isTarget ? kUp : kDown);
}

void CharElements::TakeFromLayers(int firstLayer, float amount) {
    float& first = firstLayer == 0 ? _element01 : _element02;
    float& second = firstLayer == 0 ? _element02 : _element01;
    // What the first layer can't cover comes out of the second: 20 taken from 5 and 30 leaves 0
    // and 15.
    const float fromFirst = std::clamp(amount, 0.0f, first);
    first -= fromFirst;
    second = std::max(second - (amount - fromFirst), 0.0f);
}

// Unlike in TakeFromLayers, the share that a drained layer can't pay is not passed on: 20 taken
// from 4 and 50 leaves 0 and 40.
void CharElements::ApplyDamageFromObstacle(float amount) {
    const float half = amount * 0.5f;
    _element01 = std::max(_element01 - half, 0.0f);
    _element02 = std::max(_element02 - half, 0.0f);
    if (_character) {
        if (Pawn* pawn = _character->GetPawn()) pawn->MakeHit();
    }
    ShowAmounts();
    engine::Haptics::Device().Impact(engine::ImpactStyle::Heavy);
}

void CharElements::ShowAmounts() {
    if (_character) _character->SetAdrenalin(Element01() + Element02());
    if (CharVisualManager* visuals = Visuals()) visuals->SetElements(Element01(), Element02());
    GameEventManager::Instance().OnPlayerElementsUpdated(Element01(), Element02());
    UpdateMoveState(false);
}

void CharElements::UpdateMoveState(bool forceApply) {
    const CharVisualManager* visuals = Visuals();
    ECharMoveState state = ECharMoveState::Base;
    // The two fractions together stay within one full layer, so both can't be above 0.9 at once
    // and the order of these tests decides nothing. Exactly 0.9 is still Base.
    if (Element01() > 0.9f) {
        state = visuals ? visuals->GetMoveState(0) : ECharMoveState::Base;
    } else if (Element02() > 0.9f) {
        state = visuals ? visuals->GetMoveState(1) : ECharMoveState::Base;
    }
    SetMoveState(state, forceApply);
}

void CharElements::SetMoveState(ECharMoveState newState, bool forceApply) {
    // ShowAmounts leads here after every change of the amounts, so an unchanged state stops here
    // instead of being set on the character again; forceApply sends it regardless.
    if (!forceApply && newState == _currentMoveState) return;
    _currentMoveState = newState;
    if (_character) _character->SetState(CharStateFor(newState));
}

CharVisualManager* CharElements::Visuals() const {
    return _character ? _character->VisualManager() : nullptr;
}

}  // namespace game
