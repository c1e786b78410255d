#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/connections.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "game/core/pumping_type.h"
#include "game/ui/pumping_element.h"

namespace game {

// The row of upgrade buttons on the start screen: one button for each announcement on the bus
// while it is shown. The buttons go when the row is hidden, so a start screen shown again
// gets a fresh set rather than a second one.
class Pumping : public engine::Component {
public:
    // Makes one button of the type under the given parent (named for it), its object inactive
    // until it is set up.
    std::function<PumpingElement&(engine::Transform& parent, PumpingType type)>
        pumpingElementTemplate;

    void Setup(PumpingType type, int price, bool adverBT);
    // The buttons made since the row was shown, in order.
    std::vector<PumpingElement*> Elements() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<engine::Handle<PumpingElement>> _elements;
    engine::Connections _connections;
};

}  // namespace game
