#include "engine/path/closest_point_index.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::path_detail {
namespace {

constexpr int kSpansPerRun = 16;
constexpr int kMaxRefineSteps = 8;
constexpr double kParameterTolerance = 1e-12;

// Squared distance from point to the segment a-b, and where along it the nearest point lies.
float SegmentDistanceSquared(const Vector3& a, const Vector3& b, const Vector3& point,
                             float& fraction) {
    const Vector3 along = b - a;
    const float lengthSquared = glm::dot(along, along);
    fraction = lengthSquared > 0.0f
                   ? std::clamp(glm::dot(point - a, along) / lengthSquared, 0.0f, 1.0f)
                   : 0.0f;
    const Vector3 gap = a + along * fraction - point;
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
    points_.reserve(parameters_.size());
    for (double u : parameters_) {
        points_.push_back(Vector3(spline.Point(u)));
    }
    for (int first = 0; first < spanCount(); first += kSpansPerRun) {
        const int end = std::min(first + kSpansPerRun, spanCount());
        Vector3 low = points_[first];
        Vector3 high = points_[first];
        for (int i = first; i <= end; ++i) {
            low = glm::min(low, points_[i]);
            high = glm::max(high, points_[i]);
        }
        const Vector3 center = 0.5f * (low + high);
        float radius = 0.0f;
        for (int i = first; i <= end; ++i) {
            radius = std::max(radius, glm::length(points_[i] - center));
        }
        runs_.push_back({center, radius, first, end});
    }
}

void ClosestPointIndex::SearchRun(const Run& run, const Vector3& point, SpanHit& best) const {
    for (int span = run.firstSpan; span < run.endSpan; ++span) {
        float fraction = 0.0f;
        const float distanceSquared =
            SegmentDistanceSquared(points_[span], points_[span + 1], point, fraction);
        if (distanceSquared < best.distanceSquared) {
            best = {span, fraction, distanceSquared};
        }
    }
}

double ClosestPointIndex::RefineInSpan(const BezierSpline& spline, const glm::dvec3& point,
                                       int span, double guess) const {
    const double low = parameters_[span];
    const double high = parameters_[span + 1];
    // Newton on the slope of the squared distance; where the curve bends away from the point
    // the slope gives no minimum, so walk downhill to the span's end instead.
    double u = std::clamp(guess, low, high);
    for (int step = 0; step < kMaxRefineSteps; ++step) {
        const glm::dvec3 gap = spline.Point(u) - point;
        const glm::dvec3 velocity = spline.Velocity(u);
        const double slope = glm::dot(gap, velocity);
        const double curvature =
            glm::dot(velocity, velocity) + glm::dot(gap, spline.Acceleration(u));
        const double next = curvature > 0.0 ? std::clamp(u - slope / curvature, low, high)
                                            : (slope > 0 ? low : high);
        const bool settled = std::abs(next - u) < kParameterTolerance;
        u = next;
        if (settled) {
            break;
        }
    }
    double best = u;
    for (double end : {low, high}) {
        if (DistanceSquared(spline, end, point) < DistanceSquared(spline, best, point)) {
            best = end;
        }
    }
    return best;
}

double ClosestPointIndex::ClosestParameter(const BezierSpline& spline, const Vector3& point) const {
    const auto lowerBound = [&point](const Run& run) {
        return glm::length(point - run.center) - run.radius;
    };
    const auto nearestRun =
        std::min_element(runs_.begin(), runs_.end(),
                         [&](const Run& a, const Run& b) { return lowerBound(a) < lowerBound(b); });
    SpanHit best{.distanceSquared = std::numeric_limits<float>::infinity()};
    SearchRun(*nearestRun, point, best);
    for (auto run = runs_.begin(); run != runs_.end(); ++run) {
        const float bound = lowerBound(*run);
        if (run != nearestRun && (bound <= 0.0f || bound * bound < best.distanceSquared)) {
            SearchRun(*run, point, best);
        }
    }

    const glm::dvec3 target(point);
    const int span = best.span;
    const double low = parameters_[span];
    const double high = parameters_[span + 1];
    double u = RefineInSpan(spline, target, span, low + (high - low) * best.fraction);
    // The nearest point may lie just over the span's end, in the neighbouring span (on a
    // closed road, over the seam too).
    int neighbour = -1;
    if (u == low) {
        neighbour = span > 0 ? span - 1 : (closed_ ? spanCount() - 1 : -1);
    } else if (u == high) {
        neighbour = span + 1 < spanCount() ? span + 1 : (closed_ ? 0 : -1);
    }
    if (neighbour >= 0) {
        const double guess = 0.5 * (parameters_[neighbour] + parameters_[neighbour + 1]);
        const double other = RefineInSpan(spline, target, neighbour, guess);
        if (DistanceSquared(spline, other, target) < DistanceSquared(spline, u, target)) {
            u = other;
        }
    }
    return u;
}

}  // namespace engine::path_detail
