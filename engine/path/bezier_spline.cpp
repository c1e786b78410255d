#include "engine/path/bezier_spline.h"

#include <algorithm>
#include <cmath>

namespace engine::path_detail {
namespace {

// Five-point Gauss-Legendre on [-1, 1]: exact for polynomials up to degree nine, and the speed
// along a cubic is smooth enough that short spans come out exact to far below a millimetre.
constexpr double kNodes[5] = {0.0, -0.5384693101056831, 0.5384693101056831, -0.9061798459386640,
                              0.9061798459386640};
constexpr double kWeights[5] = {0.5688888888888889, 0.4786286704993665, 0.4786286704993665,
                                0.2369268850561891, 0.2369268850561891};

// Below this speed (units per unit of parameter) the velocity gives no usable direction.
constexpr double kStillSpeed = 1e-9;
constexpr double kDirectionStep = 1e-4;

}  // namespace

BezierSpline::Local BezierSpline::Locate(double u) const {
    const int last = curveCount() - 1;
    const int index = std::clamp(static_cast<int>(std::floor(u)), 0, last);
    return {curves_[index], u - index};
}

glm::dvec3 BezierSpline::Point(double u) const {
    const Local at = Locate(u);
    return at.curve.Point(at.t);
}

glm::dvec3 BezierSpline::Velocity(double u) const {
    const Local at = Locate(u);
    return at.curve.Velocity(at.t);
}

glm::dvec3 BezierSpline::Direction(double u) const {
    const Local at = Locate(u);
    const glm::dvec3 velocity = at.curve.Velocity(at.t);
    const double speed = glm::length(velocity);
    if (speed > kStillSpeed) {
        return velocity / speed;
    }
    // A control sitting on its anchor stops the curve for an instant; the chord around that
    // instant still points the way the road goes.
    const glm::dvec3 chord = at.curve.Point(std::min(at.t + kDirectionStep, 1.0)) -
                             at.curve.Point(std::max(at.t - kDirectionStep, 0.0));
    const double chordLength = glm::length(chord);
    return chordLength > 0.0 ? chord / chordLength : glm::dvec3(0.0);
}

double BezierSpline::Length(double from, double to) const {
    const Local at = Locate(from);
    const double t0 = at.t;
    const double t1 = to - (from - at.t);
    const double half = 0.5 * (t1 - t0);
    const double middle = 0.5 * (t0 + t1);
    double sum = 0.0;
    for (int i = 0; i < 5; ++i) {
        sum += kWeights[i] * glm::length(at.curve.Velocity(middle + half * kNodes[i]));
    }
    return sum * half;
}

}  // namespace engine::path_detail
