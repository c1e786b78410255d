#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/math/math.h"

namespace engine {
class Transform;
}
namespace engine::assets {
class AssetDatabase;
}
namespace engine::render {
class Renderer;
}

namespace game {

class AmountDriven;
struct CharLayerSlotSetup;

// An attachment point on a skin. It receives copies of an element's objects and effects and
// shows the objects by amount: switched off at nothing, else scaled from their own size.
class CharLayerSlot : public engine::Component {
public:
    template <class V>
    void Reflect(V&) {}

    // Instantiates the setup's objects and effects as children; with a database their meshes
    // and materials are loaded too.
    void CopyFrom(const CharLayerSlotSetup& setup, engine::assets::AssetDatabase* database);
    // value in [0, 1]: approximately 0 switches the objects off.
    void SetValue(float value);

    bool IsHasObjects() const { return _isHasObjects; }
    bool IsActive() const { return _isActive; }
    std::vector<engine::render::Renderer*> Renderers() const;
    // The amount-driven components at the roots of the copied effects.
    std::vector<AmountDriven*> ParticleControllers() const;
    // The copied objects, in copy order.
    std::vector<engine::Transform*> LayerObjects() const;

private:
    struct LayerObject {
        engine::ObjectHandle object;
        engine::Vector3 initialScale{1, 1, 1};
    };

    std::vector<LayerObject> _objects;
    std::vector<engine::Handle<engine::render::Renderer>> _renderers;
    std::vector<engine::Handle<AmountDriven>> _particleControllers;
    bool _isHasObjects = false;
    bool _isActive = true;
};

}  // namespace game
