#pragma once

#include <string>

namespace engine::anim {

// A call placed in a clip: at the normalised time, the animator calls the method named
// `function` on its object's components, with whichever argument that method takes.
struct AnimationEvent {
    float time = 0;
    std::string function;
    int intParameter = 0;
    float floatParameter = 0;
    std::string stringParameter;
};

}  // namespace engine::anim
