#pragma once

#include <span>
#include <vector>

#include "engine/math/math.h"
#include "engine/path/bezier_spline.h"

namespace engine::path_detail {

// Finds the spline parameter nearest to a world point. The sampled points form a polyline; a
// tree of boxes over runs of it (a road's spans lie in order, so halving the run halves the
// ground too) skips every run that cannot beat the nearest span found so far. The curve
// itself is then searched around that span.
class ClosestPointIndex {
public:
    // parameters: the sample parameters, rising from 0 to the curve count.
    ClosestPointIndex(const BezierSpline& spline, std::span<const double> parameters, bool closed);

    // The nearest parameter, and the span it lies in (the spans of the given parameters).
    struct Nearest {
        int span;
        double u;
    };
    Nearest ClosestParameter(const BezierSpline& spline, const Vector3& point) const;

private:
    // A box round the sample points of spans [firstSpan, endSpan); a branch has two
    // children, the first at the next index.
    struct Node {
        Vector3 low;
        Vector3 high;
        int firstSpan;
        int endSpan;
        int secondChild;  // 0 for a leaf
    };
    struct SpanHit {
        int span = 0;
        float fraction = 0;
        float distanceSquared = 0;
    };

    int Build(int firstSpan, int endSpan);
    void Search(int node, const Vector3& point, SpanHit& best) const;
    // The nearest parameter of the curve within one span, starting from a guess.
    double RefineInSpan(const BezierSpline& spline, const glm::dvec3& point, int span,
                        double guess) const;
    int spanCount() const { return static_cast<int>(parameters_.size()) - 1; }

    std::vector<double> parameters_;
    // The polyline's pieces, ready for projecting a point onto them.
    struct Segment {
        Vector3 start;
        Vector3 along;
        float inverseLengthSquared;  // 0 for a piece of no length
    };
    std::vector<Segment> segments_;
    std::vector<Node> nodes_;
    bool closed_;
};

}  // namespace engine::path_detail
