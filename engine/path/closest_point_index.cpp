/*
 * Finds the spline parameter nearest to a point in two stages, a coarse search over straight
 * chords and a refinement on the curve itself. The constructor replaces each span with the chord
 * between its ends and builds a tree of bounding boxes over the chords. Search walks that tree in
 * floats and yields one span with a fraction along its chord. ClosestParameter turns this into a
 * starting guess for RefineInSpan, which works in doubles, and tries the adjoining span too when
 * the result lands on an end.
 */
#include "engine/path/closest_point_index.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::path_detail {
namespace {

constexpr int kSpansPerLeaf = 8;
constexpr int kMaxRefineSteps = 8;
constexpr double kParameterTolerance = 1e-10;

// Gives a lower bound on the squared distance to the chords inside the box. On an axis where the
// box runs from 0 to 2, a point at 5 gives max(-5, 3) = 3, and one at 1 gives -1, raised to 0.
template <class Box>
float BoxDistanceSquared(const Box& box, const Vector3& point) {
    const Vector3 gap = glm::max(glm::max(box.low - point, point - box.high), Vector3(0.0f));
    return glm::dot(gap, gap);
}

double DistanceSquared(const BezierSpline& spline, double u, const glm::dvec3& point) {
    const glm::dvec3 gap = spline.Point(u) - point;
    return glm::dot(gap, gap);
}

}  // namespace

ClosestPointIndex::ClosestPointIndex(const BezierSpline& spline, std::span<const double> parameters,
                                     bool closed)
    : parameters_(parameters.begin(), parameters.end()), closed_(closed) {
    segments_.reserve(spanCount());
    for (int span = 0; span < spanCount(); ++span) {
        const Vector3 start(spline.Point(parameters_[span]));
        const Vector3 along = Vector3(spline.Point(parameters_[span + 1])) - start;
        const float lengthSquared = glm::dot(along, along);
        // A chord of zero length stores 0 instead of dividing by zero, which makes Search use its
        // start point.
        segments_.push_back({start, along, lengthSquared > 0 ? 1 / lengthSquared : 0});
    }
    // Ranges of more than 8 spans are split, so both halves hold at least 4 and this reserve
    // covers the tree: 20 spans make 4 leaves of 5, 7 nodes in total, with room for 11.
    nodes_.reserve(4 * spanCount() / kSpansPerLeaf + 1);
    Build(0, spanCount());
}

int ClosestPointIndex::Build(int firstSpan, int endSpan) {
    const int index = static_cast<int>(nodes_.size());
    Node node{segments_[firstSpan].start, segments_[firstSpan].start, firstSpan, endSpan, 0};
    for (int span = firstSpan; span < endSpan; ++span) {
        const Segment& segment = segments_[span];
        node.low = glm::min(node.low, glm::min(segment.start, segment.start + segment.along));
        node.high = glm::max(node.high, glm::max(segment.start, segment.start + segment.along));
    }
    // The parent is stored before its children, so the first child sits at index + 1 and just the
    // second needs recording. The root is nobody's child, which frees 0 to mark a leaf.
    nodes_.push_back(node);
    if (endSpan - firstSpan > kSpansPerLeaf) {
        const int middle = (firstSpan + endSpan) / 2;
        Build(firstSpan, middle);
        // Build appends to nodes_, so the parent is reached by index after the call returns, not
        // through a reference held across it.
        nodes_[index].secondChild = Build(middle, endSpan);
    }
    return index;
}

void ClosestPointIndex::Search(int index, const Vector3& point, SpanHit& best) const {
    const Node& node = nodes_[index];
    if (node.secondChild == 0) {
        for (int span = node.firstSpan; span < node.endSpan; ++span) {
            const Segment& segment = segments_[span];
            const Vector3 fromStart = point - segment.start;
            // Projects the point onto the chord: for a chord of length 2 and a point 3 units along
            // it, 6 * 0.25 = 1.5 is clamped to 1, the chord's end.
            const float fraction = std::clamp(
                glm::dot(fromStart, segment.along) * segment.inverseLengthSquared, 0.0f, 1.0f);
            const Vector3 gap = fromStart - segment.along * fraction;
            const float distanceSquared = glm::dot(gap, gap);
            if (distanceSquared < best.distanceSquared) {
                best = {span, fraction, distanceSquared};
            }
        }
        return;
    }
    // Nearer box first: its spans usually shrink the best enough to skip the other.
    int near = index + 1;
    int far = node.secondChild;
    float nearBound = BoxDistanceSquared(nodes_[near], point);
    float farBound = BoxDistanceSquared(nodes_[far], point);
    if (farBound < nearBound) {
        std::swap(near, far);
        std::swap(nearBound, farBound);
    }
    if (nearBound < best.distanceSquared) {
        Search(near, point, best);
    }
    if (farBound < best.distanceSquared) {
        Search(far, point, best);
    }
}

double ClosestPointIndex::RefineInSpan(const BezierSpline& spline, const glm::dvec3& point,
                                       int span, double guess) const {
    // A span lies within one curve: work on that curve's own parameter.
    const int index = static_cast<int>(std::floor(parameters_[span]));
    const CubicBezier& curve = spline.curve(index);
    const double low = parameters_[span] - index;
    const double high = parameters_[span + 1] - index;
    // Newton on the slope of the squared distance; where the curve bends away from the point
    // the slope gives no minimum, so walk downhill to the span's end instead.
    double t = std::clamp(guess - index, low, high);
    bool settled = false;
    for (int step = 0; step < kMaxRefineSteps && !settled; ++step) {
        const glm::dvec3 gap = curve.Point(t) - point;
        const glm::dvec3 velocity = curve.Velocity(t);
        const double slope = glm::dot(gap, velocity);
        // Slope and curvature are each half the true derivative of the squared distance; the
        // factor of two cancels in slope / curvature.
        const double curvature =
            glm::dot(velocity, velocity) + glm::dot(gap, curve.Acceleration(t));
        const double next = curvature > 0.0 ? std::clamp(t - slope / curvature, low, high)
                                            : (slope > 0 ? low : high);
        // A step that is clamped to the end where t already stands moves nothing, so it counts as
        // settled.
        settled = std::abs(next - t) < kParameterTolerance;
        t = next;
    }
    // Newton can still be moving after its last step, so both ends are compared as well and the
    // result is no farther away than either.
    if (!settled) {
        const auto distanceSquared = [&](double at) {
            const glm::dvec3 gap = curve.Point(at) - point;
            return glm::dot(gap, gap);
        };
        for (double end : {low, high}) {
            if (distanceSquared(end) < distanceSquared(t)) {
                t = end;
            }
        }
    }
    return index + t;
}

ClosestPointIndex::Nearest ClosestPointIndex::ClosestParameter(const BezierSpline& spline,
                                                               const Vector3& point) const {
    // Starting from infinity lets the first chord measured at a finite distance become the best.
    SpanHit best{.distanceSquared = std::numeric_limits<float>::infinity()};
    Search(0, point, best);

    const glm::dvec3 target(point);
    const int span = best.span;
    const double low = parameters_[span];
    const double high = parameters_[span + 1];
    Nearest nearest{span, RefineInSpan(spline, target, span, low + (high - low) * best.fraction)};
    // The nearest point may lie just over the span's end, in the neighbouring span (on a
    // closed road, over the seam too).
    int neighbour = -1;
    // Exact comparison works here: clamp returns the bound itself, and taking off the whole curve
    // number and adding it back leaves it unchanged.
    if (nearest.u == low) {
        neighbour = span > 0 ? span - 1 : (closed_ ? spanCount() - 1 : -1);
    } else if (nearest.u == high) {
        neighbour = span + 1 < spanCount() ? span + 1 : (closed_ ? 0 : -1);
    }
    if (neighbour >= 0) {
        const double guess = 0.5 * (parameters_[neighbour] + parameters_[neighbour + 1]);
        const double other = RefineInSpan(spline, target, neighbour, guess);
        // On a tie, as when both refinements stop at the shared end, the span from the search is
        // kept.
        if (DistanceSquared(spline, other, target) < DistanceSquared(spline, nearest.u, target)) {
            nearest = {neighbour, other};
        }
    }
    return nearest;
}

}  // namespace engine::path_detail
