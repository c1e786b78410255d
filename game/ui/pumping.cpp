/*
 * Turns each SetupPumping announcement into a button made by pumpingElementTemplate, filled in and
 * remembered by handle. The subscription lasts from OnEnable to OnDisable, which also destroys the
 * buttons, so announcements count only while the row is enabled.
 */
#include "game/ui/pumping.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "game/core/game_event_manager.h"

namespace game {

void Pumping::OnEnable() {
    _connections += GameEventManager::Instance().SetupPumping.Subscribe<&Pumping::Setup>(this);
}

void Pumping::OnDisable() {
    _connections.Reset();
    for (const engine::Handle<PumpingElement>& element : _elements) {
        if (element) world().Destroy(element->gameObject());
    }
    _elements.clear();
}

void Pumping::Setup(PumpingType type, int price, bool adverBT) {
    if (!pumpingElementTemplate) return;
    PumpingElement& element = pumpingElementTemplate(transform(), type);
    // The scale is set to 1 after the button has its parent, whatever scale it arrived with.
    if (auto* placed = element.GetComponent<engine::ui::RectTransform>()) {
        placed->SetLocalScale(engine::Vector3(1.0f));
    }
    element.gameObject().SetActive(true);
    element.Setup(type, price, adverBT);
    _elements.emplace_back(element);
}

std::vector<PumpingElement*> Pumping::Elements() const {
    std::vector<PumpingElement*> elements;
    for (const engine::Handle<PumpingElement>& element : _elements) {
        // Buttons that no longer exist are left out, so the result can be shorter than _elements.
        if (element) elements.push_back(element.Get());
    }
    return elements;
}

}  // namespace game
