#pragma once

#include <span>
#include <vector>

#include "engine/math/math.h"
#include "engine/path/bezier_spline.h"

namespace engine::path_detail {

// Finds the spline parameter nearest to a world point. The sampled points form a polyline,
// grouped in runs with a bounding sphere each: runs that cannot beat the best span found so
// far are skipped, the nearest span is found on the polyline, and the curve itself is then
// searched around it.
class ClosestPointIndex {
public:
    // parameters: the sample parameters, rising from 0 to the curve count.
    ClosestPointIndex(const BezierSpline& spline, std::span<const double> parameters, bool closed);

    double ClosestParameter(const BezierSpline& spline, const Vector3& point) const;

private:
    struct Run {
        Vector3 center;
        float radius;
        int firstSpan;
        int endSpan;
    };
    struct SpanHit {
        int span = 0;
        float fraction = 0;
        float distanceSquared = 0;
    };

    void SearchRun(const Run& run, const Vector3& point, SpanHit& best) const;
    // The nearest parameter of the curve within one span, starting from a guess.
    double RefineInSpan(const BezierSpline& spline, const glm::dvec3& point, int span,
                        double guess) const;
    int spanCount() const { return static_cast<int>(parameters_.size()) - 1; }

    std::vector<double> parameters_;
    std::vector<Vector3> points_;
    std::vector<Run> runs_;
    bool closed_;
};

}  // namespace engine::path_detail
