#pragma once

#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace game {

// Keeps its object on another one at every physics step, optionally turning it to the
// remembered camera yaw. The newest one tells the game its yaw (CameraAngle).
class FollowTransform : public engine::Component {
public:
    engine::assets::Link<engine::GameObject> followTransform;
    bool fallowRotation = false;
    bool IsFollow = true;

    template <class V>
    void Reflect(V& v) {
        v("followTransform", followTransform);
        v("fallowRotation", fallowRotation);
    }

    // The yaw of the newest instance, 0 when there is none.
    static float CameraAngle();
    float cameraAngle() const { return _cameraAngle; }

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    inline static engine::Handle<FollowTransform> _latest;
    float _cameraAngle = 0;
};

}  // namespace game
