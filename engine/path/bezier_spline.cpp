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

glm::dvec3 PointOf(const CubicBezier& c, double t) {
    const double s = 1.0 - t;
    return s * s * s * c.p0 + 3.0 * s * s * t * c.p1 + 3.0 * s * t * t * c.p2 + t * t * t * c.p3;
}

glm::dvec3 VelocityOf(const CubicBezier& c, double t) {
    const double s = 1.0 - t;
    return 3.0 * s * s * (c.p1 - c.p0) + 6.0 * s * t * (c.p2 - c.p1) + 3.0 * t * t * (c.p3 - c.p2);
}

glm::dvec3 AccelerationOf(const CubicBezier& c, double t) {
    return 6.0 * (1.0 - t) * (c.p2 - 2.0 * c.p1 + c.p0) + 6.0 * t * (c.p3 - 2.0 * c.p2 + c.p1);
}

}  // namespace

BezierSpline::Local BezierSpline::Locate(double u) const {
    const int last = curveCount() - 1;
    const int index = std::clamp(static_cast<int>(std::floor(u)), 0, last);
    return {curves_[index], u - index};
}

glm::dvec3 BezierSpline::Point(double u) const {
    const Local at = Locate(u);
    return PointOf(at.curve, at.t);
}

glm::dvec3 BezierSpline::Velocity(double u) const {
    const Local at = Locate(u);
    return VelocityOf(at.curve, at.t);
}

glm::dvec3 BezierSpline::Acceleration(double u) const {
    const Local at = Locate(u);
    return AccelerationOf(at.curve, at.t);
}

glm::dvec3 BezierSpline::Direction(double u) const {
    const Local at = Locate(u);
    const glm::dvec3 velocity = VelocityOf(at.curve, at.t);
    const double speed = glm::length(velocity);
    if (speed > kStillSpeed) {
        return velocity / speed;
    }
    // A control sitting on its anchor stops the curve for an instant; the chord around that
    // instant still points the way the road goes.
    const glm::dvec3 chord = PointOf(at.curve, std::min(at.t + kDirectionStep, 1.0)) -
                             PointOf(at.curve, std::max(at.t - kDirectionStep, 0.0));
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
        sum += kWeights[i] * glm::length(VelocityOf(at.curve, middle + half * kNodes[i]));
    }
    return sum * half;
}

}  // namespace engine::path_detail
