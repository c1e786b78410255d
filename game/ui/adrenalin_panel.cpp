/*
 * Feeds the HUD's adrenalin bars: bus handlers store the target values, and the per-frame update
 * moves the shown fills towards them. The first enabling picks layout A or B and sets up its
 * icons, texts and marks; later enablings subscribe again and snap the bars to the stored targets.
 * Each bar thus has two numbers, a target written by the handlers and a shown fill written by the
 * slide or the snap. Disabling drops the subscriptions, so the targets stand still until the panel
 * is enabled again.
 */
#include "game/ui/adrenalin_panel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/world.h"
#include "game/character/character.h"
#include "game/combat/player_pumping_controller.h"
#include "game/core/game_controller.h"
#include "game/core/game_event_manager.h"
#include "game/elements/element_generator.h"
#include "game/remote/brennik_manager.h"
#include "game/ui/element_icon.h"

namespace game {
namespace {

// "x2", "x2.5": the shortest form that reads back as the same number.
std::string MultiplierText(float multiplier) {
    // to_chars writes no terminating zero, so the text is cut at the end pointer it returns: 2.5f
    // gives "x2.5".
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, multiplier).ptr;
    return "x" + std::string(digits, end);
}

// Without a generator two elements are assumed, so both layouts take their two-element form.
std::vector<EElement> WantedElements() {
    if (ElementGenerator* generator = ElementGenerator::Instance()) {
        return generator->TargetElements();
    }
    return {EElement::Fire, EElement::Stone};
}

// The fighter's own multiplier; before a fighter is spawned, the one its upgrades will give.
float PlayerMaxDamageMult() {
    if (const Character* player = GameController::Player()) return player->MaxDamageMult();
    if (PlayerPumpingController* pumping = PlayerPumpingController::Instance()) {
        return pumping->InitialAdrenalinMultiplier();
    }
    // With neither source, 1 yields no marks in layout A and "x1" in layout B.
    return 1.0f;
}

void SetActive(const engine::assets::Link<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// For a component the whole object it sits on is switched, not the component alone.
template <class T>
void SetActive(const engine::assets::Link<T>& component, bool active) {
    if (component) component->gameObject().SetActive(active);
}

}  // namespace

void AdrenalinPanel::OnEnable() {
    // Has to come before the branch below, because Initiate decides _isElementsUi.
    if (!_isInitiated) Initiate();
    GameEventManager& bus = GameEventManager::Instance();
    // The bus replays the value already known, so the stored target is current here.
    if (_isElementsUi) {
        _connections += bus.PlayerElementsUpdated.Subscribe<&AdrenalinPanel::UpdateElements>(this);
        // Snaps the bars, so that a panel enabled again does not slide up from the fill it had
        // when it was disabled.
        UpdateElementsImmediately();
    } else {
        _connections +=
            bus.PlayerAdrenalinUpdated.Subscribe<&AdrenalinPanel::UpdateAdrenalin>(this);
        UpdateAdrenalinImmediately();
    }
}

void AdrenalinPanel::OnDisable() {
    // Pairs with the subscription in OnEnable; without it every new enabling would add one more
    // handler.
    _connections.Reset();
}

// Reads the setup and the remote choice once and keeps the results. OnEnable guards it with
// _isInitiated; a direct second call in layout A would append a second set of marks.
void AdrenalinPanel::Initiate() {
    _slidingTime = adrenalinPanelSetup.SlidingTime();
    _multiplierStep = adrenalinPanelSetup.MultiplyStep();
    _isElementsUi = BrennikManager::IsUseElementsHud();
    SetActive(root, !_isElementsUi);
    SetActive(rootB, _isElementsUi);
    const std::vector<EElement> elements = WantedElements();
    // Set before either layout is built, as both read it. With three or more wanted elements the
    // first two are shown.
    _isTwoElement = elements.size() >= 2;
    const float maxDamageMult = PlayerMaxDamageMult();
    if (_isElementsUi) {
        InitiateLayoutB(elements, maxDamageMult);
    } else {
        InitiateLayoutA(elements, maxDamageMult);
    }
    _isInitiated = true;
}

void AdrenalinPanel::InitiateLayoutA(const std::vector<EElement>& elements, float maxDamageMult) {
    SetActive(layer01Icon, !elements.empty());
    SetActive(layer02Icon, _isTwoElement);
    if (!elements.empty()) ShowElement(layer01Icon.get(), elements[0], true, false);
    if (_isTwoElement) ShowElement(layer02Icon.get(), elements[1], true, false);
    SetupMultipliers(maxDamageMult);
}

// One wanted element uses icon 1 and multiplier zone 1; two use icons 2 and 3 and zone 2. The
// first fill bar serves both cases, and whatever belongs to the other case is switched off.
void AdrenalinPanel::InitiateLayoutB(const std::vector<EElement>& elements, float maxDamageMult) {
    // A level that wants nothing has no bar to fill: its icons would be blank.
    if (elements.empty()) {
        SetActive(rootB, false);
        return;
    }
    const std::string multiplier = MultiplierText(maxDamageMult);
    if (!_isTwoElement) {
        ShowElement(layer01IconB.get(), elements[0], true, false);
        ShowElement(adrenalinFill01BImage.get(), elements[0], false, true);
        if (multZoneText01) multZoneText01->text = multiplier;
        SetActive(layer02IconB, false);
        SetActive(layer03IconB, false);
        SetActive(adrenalinFill02B, false);
        SetActive(multZone02, false);
        SetActive(multZone02Bg, false);
        return;
    }
    ShowElement(layer02IconB.get(), elements[0], true, false);
    ShowElement(adrenalinFill01BImage.get(), elements[0], false, true);
    ShowElement(layer03IconB.get(), elements[1], true, false);
    ShowElement(adrenalinFill02BImage.get(), elements[1], false, true);
    if (multZoneText02) multZoneText02->text = multiplier;
    SetActive(layer01IconB, false);
    SetActive(multZone01, false);
    SetActive(multZone01Bg, false);
}

void AdrenalinPanel::SetupMultipliers(float maxDamageMult) {
    if (!multiplierMarkTemplate || !adrenalinFill) return;
    // A step of 0 would ask for endless marks; such a bar shows none.
    if (_multiplierStep <= 0.0f) return;
    // One mark per whole step above 1: a maximum of 3 with a step of 0.5 gives (3 - 1) / 0.5 = 4
    // marks, x1.5 to x3. A part step is dropped, and a maximum below 1 counts as none.
    const int count =
        static_cast<int>(std::floor(std::max(0.0f, (maxDamageMult - 1.0f) / _multiplierStep)));
    auto* fillRect = adrenalinFill->GetComponent<engine::ui::RectTransform>();
    if (fillRect == nullptr) return;
    const engine::Vector2 size = fillRect->rect().size();
    for (int i = 1; i <= count; ++i) {
        engine::ui::Text& mark = multiplierMarkTemplate(fillRect->transform());
        mark.text = MultiplierText(1.0f + static_cast<float>(i) * _multiplierStep);
        if (auto* placed = mark.GetComponent<engine::ui::RectTransform>()) {
            // Spreads the marks evenly, with the last at 85% of the bar's height: four marks stand
            // at 0.2125, 0.425, 0.6375 and 0.85.
            const float height = static_cast<float>(i) / static_cast<float>(count) * 0.85f;
            placed->SetAnchoredPosition(engine::Vector2(0.0f, height) * size);
        }
        _multipliersMarks.emplace_back(mark);
    }
}

// Stores the target and leaves the bar alone; Update slides the fill to it.
void AdrenalinPanel::UpdateAdrenalin(float adrenalin) {
    _adrenalin = adrenalin;
}

void AdrenalinPanel::UpdateElements(float element1, float element2) {
    _element1 = element1;
    _element2 = element2;
}

void AdrenalinPanel::UpdateAdrenalinImmediately() {
    _fillAdrenalin = _adrenalin;
    if (adrenalinFill) adrenalinFill->SetFillAmount(_fillAdrenalin);
}

void AdrenalinPanel::UpdateElementsImmediately() {
    _fillElement1 = _element1;
    _fillElement2 = _element2;
    if (adrenalinFill01BImage) adrenalinFill01BImage->SetFillAmount(_fillElement1);
    if (adrenalinFill02BImage) adrenalinFill02BImage->SetFillAmount(_fillElement2);
}

void AdrenalinPanel::SetHudEnable(bool newEnable) {
    gameObject().SetActive(newEnable);
}

void AdrenalinPanel::Update() {
    ConfigureSliderFilling();
}

void AdrenalinPanel::ConfigureSliderFilling() {
    if (_isElementsUi) {
        Slide(_element1, _fillElement1, adrenalinFill01BImage.get());
        if (_isTwoElement) Slide(_element2, _fillElement2, adrenalinFill02BImage.get());
    } else {
        Slide(_adrenalin, _fillAdrenalin, adrenalinFill.get());
    }
}

// Rising at a steady pace (it may pass the target by one step); falling at once.
void AdrenalinPanel::Slide(float target, float& shown, engine::ui::Image* bar) const {
    if (target > shown) {
        // Gaps under 5 count as 5, so a small rise keeps a constant pace: 0.7 * 5 = 3.5 per
        // second, or 0.07 in a 0.02 s frame. From 0.98 towards 1 that shows 1.05, and the next
        // frame takes the other branch and lands on 1.
        shown += _slidingTime * world().time().deltaTime() * std::max(target - shown, 5.0f);
    } else {
        shown = target;
    }
    if (bar) bar->SetFillAmount(shown);
}

}  // namespace game
