#pragma once

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/math/math.h"

namespace engine::render {

// The sun of a level: parallel light shining along its object's forward.
class Light : public Component {
public:
    Color color{1.0f, 0.96f, 0.84f, 1.0f};
    float intensity = 1.0f;
    bool shadows = true;

    template <class V>
    void Reflect(V& v) {
        v("color", color);
        v("intensity", intensity);
        v("shadows", shadows);
    }

    Vector3 direction() const { return transform().forward(); }
};

}  // namespace engine::render
