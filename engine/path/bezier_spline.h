#pragma once

#include <utility>
#include <vector>

#include <glm/glm.hpp>

namespace engine::path_detail {

// One cubic curve from p0 to p3, pulled towards p1 and p2.
struct CubicBezier {
    glm::dvec3 p0, p1, p2, p3;

    glm::dvec3 Point(double t) const {
        const double s = 1.0 - t;
        return s * s * s * p0 + 3.0 * s * s * t * p1 + 3.0 * s * t * t * p2 + t * t * t * p3;
    }
    glm::dvec3 Velocity(double t) const {
        const double s = 1.0 - t;
        return 3.0 * s * s * (p1 - p0) + 6.0 * s * t * (p2 - p1) + 3.0 * t * t * (p3 - p2);
    }
    glm::dvec3 Acceleration(double t) const {
        return 6.0 * (1.0 - t) * (p2 - 2.0 * p1 + p0) + 6.0 * t * (p3 - 2.0 * p2 + p1);
    }
};

// Cubic curves joined end to end, evaluated by one parameter u in [0, curveCount]: the integer
// part picks the curve, the fraction runs along it. Kept in doubles so that distances summed
// over a few kilometres stay well inside a millimetre.
class BezierSpline {
public:
    explicit BezierSpline(std::vector<CubicBezier> curves) : curves_(std::move(curves)) {}

    int curveCount() const { return static_cast<int>(curves_.size()); }
    const CubicBezier& curve(int index) const { return curves_[index]; }

    glm::dvec3 Point(double u) const;
    glm::dvec3 Velocity(double u) const;  // d Point / du
    // Unit direction of travel, also where the velocity vanishes (a control on its anchor).
    glm::dvec3 Direction(double u) const;
    // Arc length between two parameters of the same curve.
    double Length(double from, double to) const;

private:
    struct Local {
        const CubicBezier& curve;
        double t;
    };
    Local Locate(double u) const;

    std::vector<CubicBezier> curves_;
};

}  // namespace engine::path_detail
