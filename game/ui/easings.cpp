/*
 * Computes the easing curves as plain functions of progress, with Interpolate choosing one by its
 * enumeration value. Each runs from 0 at p = 0 to 1 at p = 1, up to float rounding. The InOut
 * variants join two half-size curves that meet at 0.5, so a change to one half must keep that
 * meeting point.
 */
#include "game/ui/easings.h"

#include <cmath>

namespace game {

namespace {

// 13 · HALFPI, the elastic curves' angular speed.
constexpr float kElasticSpeed = 13.0f * Easings::HALFPI;

float Exp2(float exponent) {
    return std::pow(2.0f, exponent);
}

// The back curve's shape, shared by its three variants.
float Back(float f) {
    // Dips below zero before rising: Back(0.5) = 0.125 - 0.5 = -0.375, while Back(1) is 1.
    return f * f * f - f * std::sin(f * Easings::PI);
}

}  // namespace

float Easings::Interpolate(float p, EasingFunctions easingFunction) {
    // There is no default case, so an unknown value drops through to the return after the switch.
    switch (easingFunction) {
        case EasingFunctions::Linear: return Linear(p);
        case EasingFunctions::QuadraticEaseIn: return QuadraticEaseIn(p);
        case EasingFunctions::QuadraticEaseOut: return QuadraticEaseOut(p);
        case EasingFunctions::QuadraticEaseInOut: return QuadraticEaseInOut(p);
        case EasingFunctions::CubicEaseIn: return CubicEaseIn(p);
        case EasingFunctions::CubicEaseOut: return CubicEaseOut(p);
        case EasingFunctions::CubicEaseInOut: return CubicEaseInOut(p);
        case EasingFunctions::QuarticEaseIn: return QuarticEaseIn(p);
        case EasingFunctions::QuarticEaseOut: return QuarticEaseOut(p);
        case EasingFunctions::QuarticEaseInOut: return QuarticEaseInOut(p);
        case EasingFunctions::QuinticEaseIn: return QuinticEaseIn(p);
        case EasingFunctions::QuinticEaseOut: return QuinticEaseOut(p);
        case EasingFunctions::QuinticEaseInOut: return QuinticEaseInOut(p);
        case EasingFunctions::SineEaseIn: return SineEaseIn(p);
        case EasingFunctions::SineEaseOut: return SineEaseOut(p);
        case EasingFunctions::SineEaseInOut: return SineEaseInOut(p);
        case EasingFunctions::CircularEaseIn: return CircularEaseIn(p);
        case EasingFunctions::CircularEaseOut: return CircularEaseOut(p);
        case EasingFunctions::CircularEaseInOut: return CircularEaseInOut(p);
        case EasingFunctions::ExponentialEaseIn: return ExponentialEaseIn(p);
        case EasingFunctions::ExponentialEaseOut: return ExponentialEaseOut(p);
        case EasingFunctions::ExponentialEaseInOut: return ExponentialEaseInOut(p);
        case EasingFunctions::ElasticEaseIn: return ElasticEaseIn(p);
        case EasingFunctions::ElasticEaseOut: return ElasticEaseOut(p);
        case EasingFunctions::ElasticEaseInOut: return ElasticEaseInOut(p);
        case EasingFunctions::BackEaseIn: return BackEaseIn(p);
        case EasingFunctions::BackEaseOut: return BackEaseOut(p);
        case EasingFunctions::BackEaseInOut: return BackEaseInOut(p);
        case EasingFunctions::BounceEaseIn: return BounceEaseIn(p);
        case EasingFunctions::BounceEaseOut: return BounceEaseOut(p);
        case EasingFunctions::BounceEaseInOut: return BounceEaseInOut(p);
    }
    return p;  // a value a file holds that no easing has
}

float Easings::Linear(float p) {
    return p;
}

float Easings::QuadraticEaseIn(float p) {
    return p * p;
}

float Easings::QuadraticEaseOut(float p) {
    return -(p * (p - 2.0f));
}

float Easings::QuadraticEaseInOut(float p) {
    if (p < 0.5f) return 2.0f * p * p;
    // Meets the first half at p = 0.5: -0.5 + 2 - 1 = 0.5.
    return -2.0f * p * p + 4.0f * p - 1.0f;
}

float Easings::CubicEaseIn(float p) {
    return p * p * p;
}

float Easings::CubicEaseOut(float p) {
    const float f = p - 1.0f;
    return f * f * f + 1.0f;
}

float Easings::CubicEaseInOut(float p) {
    if (p < 0.5f) return 4.0f * p * p * p;
    // f runs from -1 to 0 over the second half; p = 0.75 gives f = -0.5 and a result of 0.9375.
    const float f = 2.0f * p - 2.0f;
    return 0.5f * f * f * f + 1.0f;
}

float Easings::QuarticEaseIn(float p) {
    return p * p * p * p;
}

float Easings::QuarticEaseOut(float p) {
    const float f = p - 1.0f;
    // The factor (1 - p) is -f, which makes this 1 - f⁴; a plain fourth power would lose the sign
    // and climb above 1.
    return f * f * f * (1.0f - p) + 1.0f;
}

float Easings::QuarticEaseInOut(float p) {
    if (p < 0.5f) return 8.0f * p * p * p * p;
    const float f = p - 1.0f;
    return -8.0f * f * f * f * f + 1.0f;
}

float Easings::QuinticEaseIn(float p) {
    return p * p * p * p * p;
}

float Easings::QuinticEaseOut(float p) {
    const float f = p - 1.0f;
    // An odd power keeps f's negative sign, so no flipped factor is needed as in the quartic.
    return f * f * f * f * f + 1.0f;
}

float Easings::QuinticEaseInOut(float p) {
    if (p < 0.5f) return 16.0f * p * p * p * p * p;
    const float f = 2.0f * p - 2.0f;
    return 0.5f * f * f * f * f * f + 1.0f;
}

float Easings::SineEaseIn(float p) {
    return std::sin((p - 1.0f) * HALFPI) + 1.0f;
}

float Easings::SineEaseOut(float p) {
    return std::sin(p * HALFPI);
}

float Easings::SineEaseInOut(float p) {
    return 0.5f * (1.0f - std::cos(p * PI));
}

float Easings::CircularEaseIn(float p) {
    // p must stay within -1 to 1; beyond that the root's argument is negative and the result is
    // NaN.
    return 1.0f - std::sqrt(1.0f - p * p);
}

float Easings::CircularEaseOut(float p) {
    return std::sqrt((2.0f - p) * p);
}

float Easings::CircularEaseInOut(float p) {
    if (p < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * p * p));
    // At p = 0.5 the root is 0, giving 0.5; at p = 0.75 it is √0.75, giving about 0.933.
    return 0.5f * (std::sqrt(-(2.0f * p - 3.0f) * (2.0f * p - 1.0f)) + 1.0f);
}

float Easings::ExponentialEaseIn(float p) {
    // The power alone would start at 2⁻¹⁰, about 0.001, so zero is returned exactly.
    return p == 0.0f ? 0.0f : Exp2(10.0f * (p - 1.0f));
}

float Easings::ExponentialEaseOut(float p) {
    // Mirrors the ease-in: without the test the curve would end at about 0.999.
    return p == 1.0f ? 1.0f : 1.0f - Exp2(-10.0f * p);
}

float Easings::ExponentialEaseInOut(float p) {
    // Both ends need the exact value, as each half only comes within about 0.0005 of it.
    if (p == 0.0f || p == 1.0f) return p;
    if (p < 0.5f) return 0.5f * Exp2(20.0f * p - 10.0f);
    return -0.5f * Exp2(-20.0f * p + 10.0f) + 1.0f;
}

float Easings::ElasticEaseIn(float p) {
    // The sine swings under a growing envelope; 13 quarter turns end on a peak of +1, so p = 1
    // gives 1.
    return std::sin(kElasticSpeed * p) * Exp2(10.0f * (p - 1.0f));
}

float Easings::ElasticEaseOut(float p) {
    // At p = 0 the sine is -1 and cancels the added 1; at p = 1 it has made whole half turns and
    // is about 0, leaving 1.
    return std::sin(-kElasticSpeed * (p + 1.0f)) * Exp2(-10.0f * p) + 1.0f;
}

float Easings::ElasticEaseInOut(float p) {
    if (p < 0.5f) {
        return 0.5f * std::sin(kElasticSpeed * (2.0f * p)) * Exp2(10.0f * (2.0f * p - 1.0f));
    }
    // At p = 0.5 the sine is -1, so this gives 0.5 · (-1 + 2) = 0.5, where the first half ends.
    return 0.5f * (std::sin(-kElasticSpeed * ((2.0f * p - 1.0f) + 1.0f)) *
                       Exp2(-10.0f * (2.0f * p - 1.0f)) +
                   2.0f);
}

float Easings::BackEaseIn(float p) {
    return Back(p);
}

float Easings::BackEaseOut(float p) {
    // The ease-in turned by half a turn, so it overshoots: p = 0.5 gives 1.375.
    return 1.0f - Back(1.0f - p);
}

float Easings::BackEaseInOut(float p) {
    if (p < 0.5f) return 0.5f * Back(2.0f * p);
    // Leaves [0, 1] on both sides: p = 0.25 gives -0.1875 and p = 0.75 gives 1.1875.
    return 0.5f * (1.0f - Back(1.0f - (2.0f * p - 1.0f))) + 0.5f;
}

float Easings::BounceEaseIn(float p) {
    return 1.0f - BounceEaseOut(1.0f - p);
}

float Easings::BounceEaseOut(float p) {
    // Four parabolas that touch 1 at 4/11, 8/11, 0.9 and 1. Between those points the curve dips to
    // about 0.7, 0.91 and 0.973, each bounce shallower. The limits and coefficients belong
    // together; changing one alone makes the curve jump.
    if (p < 4.0f / 11.0f) return 121.0f * p * p / 16.0f;
    if (p < 8.0f / 11.0f) return 9.075f * p * p - 9.9f * p + 3.4f;
    if (p < 0.9f) return 12.066482f * p * p - 19.635458f * p + 8.898061f;
    return 10.8f * p * p - 20.52f * p + 10.72f;
}

float Easings::BounceEaseInOut(float p) {
    // p = 0.25 takes BounceEaseIn(0.5) = 1 - 0.71875 and halves it to about 0.14.
    if (p < 0.5f) return 0.5f * BounceEaseIn(2.0f * p);
    return 0.5f * BounceEaseOut(2.0f * p - 1.0f) + 0.5f;
}

}  // namespace game
