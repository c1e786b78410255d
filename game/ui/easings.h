#pragma once

#include "game/ui/easing_functions.h"

namespace game {

// The animation kit's own easing curves, in single precision. They are not the tween
// library's eases: Back and Elastic here have their own shapes (BackEaseIn is p³ − p·sin(pπ)).
// Each takes the progress p, normally in [0, 1].
struct Easings {
    static constexpr float PI = 3.1415927f;
    static constexpr float HALFPI = 1.5707964f;

    // p unchanged for Linear and for any value outside the enumeration.
    static float Interpolate(float p, EasingFunctions easingFunction);

    static float Linear(float p);
    static float QuadraticEaseIn(float p);
    static float QuadraticEaseOut(float p);
    static float QuadraticEaseInOut(float p);
    static float CubicEaseIn(float p);
    static float CubicEaseOut(float p);
    static float CubicEaseInOut(float p);
    static float QuarticEaseIn(float p);
    static float QuarticEaseOut(float p);
    static float QuarticEaseInOut(float p);
    static float QuinticEaseIn(float p);
    static float QuinticEaseOut(float p);
    static float QuinticEaseInOut(float p);
    static float SineEaseIn(float p);
    static float SineEaseOut(float p);
    static float SineEaseInOut(float p);
    static float CircularEaseIn(float p);
    static float CircularEaseOut(float p);
    static float CircularEaseInOut(float p);
    static float ExponentialEaseIn(float p);
    static float ExponentialEaseOut(float p);
    static float ExponentialEaseInOut(float p);
    static float ElasticEaseIn(float p);
    static float ElasticEaseOut(float p);
    static float ElasticEaseInOut(float p);
    static float BackEaseIn(float p);
    static float BackEaseOut(float p);
    static float BackEaseInOut(float p);
    static float BounceEaseIn(float p);
    static float BounceEaseOut(float p);
    static float BounceEaseInOut(float p);
};

}  // namespace game
