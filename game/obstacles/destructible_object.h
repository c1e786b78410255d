#pragma once

#include <vector>

#include "engine/assets/link.h"
#include "engine/core/coroutine.h"
#include "engine/core/event.h"
#include "game/road/trigger.h"

namespace game {

class Piece;

// Something on the road that breaks when the runner reaches it: the intact object is hidden,
// its pieces fly, and after bakeDelay seconds they freeze or vanish.
class DestructibleObject : public Trigger {
public:
    engine::assets::Link<engine::GameObject> objectTransform;
    std::vector<engine::assets::Link<Piece>> piecesArray;
    float bakeDelay = 5;
    bool disableOnBake = true;

    template <class V>
    void Reflect(V& v) {
        Trigger::Reflect(v);
        v("objectTransform", objectTransform);
        v("piecesArray", piecesArray);
        v("bakeDelay", bakeDelay);
        v("disableOnBake", disableOnBake);
    }

    // Raised once, with the destructible's own object, when it breaks.
    engine::Event<engine::GameObject*> OnDestroyed;

    void Apply() override { Activate(); }
    void Activate();
    bool IsActivated() const { return _isActivated; }

protected:
    void Awake() override;

private:
    engine::Coroutine BakeLater();

    bool _isActivated = false;
    std::vector<engine::Handle<Piece>> _pieces;
};

}  // namespace game
