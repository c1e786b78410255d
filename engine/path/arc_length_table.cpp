/*
 * Converts distance along a spline to its parameter and back, using spans measured once at
 * construction. The constructor walks the curves in order, and AddSpans appends finished spans
 * left to right, each starting at the distance where the one before ended. A distance lookup finds
 * its span by binary search, while a parameter lookup is given the span by its caller. Either one
 * evaluates a cubic if the span passed its check, and measures the curve otherwise. The spline is
 * not stored, so lookups must be passed the one the table was built from.
 */
#include "engine/path/arc_length_table.h"

#include <algorithm>
#include <cmath>

namespace engine::path_detail {
namespace {

constexpr double kSampleSpacing = 0.5;
constexpr int kMinSamplesPerCurve = 8;
constexpr int kMaxSamplesPerCurve = 4096;
// How far the interpolation may stray from the measured curve, and how often a span may be
// halved to get there (a thousandth of its first width).
constexpr double kInterpolationTolerance = 1e-6;
constexpr int kMaxSplits = 10;
// Where a span is measured on every lookup: far below a millimetre, yet reached in one or two
// Newton steps.
constexpr double kDistanceTolerance = 1e-7;
constexpr int kMaxDistanceSteps = 8;

// The control polygon is at least as long as the curve, so its length sets the number of equal
// parameter steps: 10 units give 20 samples, while 1 unit asks for 2 and is raised to 8.
int SamplesFor(const CubicBezier& curve) {
    const double hull = glm::length(curve.p1 - curve.p0) + glm::length(curve.p2 - curve.p1) +
                        glm::length(curve.p3 - curve.p2);
    const double wanted = std::ceil(hull / kSampleSpacing);
    return static_cast<int>(
        std::clamp(wanted, double{kMinSamplesPerCurve}, double{kMaxSamplesPerCurve}));
}

// The cubic Hermite piece on [0, 1] through a and b with slopes da and db (per unit of x).
double Hermite(double a, double b, double da, double db, double x) {
    const double x2 = x * x;
    const double x3 = x2 * x;
    return (2 * x3 - 3 * x2 + 1) * a + (x3 - 2 * x2 + x) * da + (-2 * x3 + 3 * x2) * b +
           (x3 - x2) * db;
}

}  // namespace

// Divides by the span's length and both end speeds, so none may be zero; AddSpans leaves
// interpolates false for such spans. A length of 0.5 with start speed 10 gives a start slope of
// 0.05.
double ArcLengthTable::Span::InterpolatedParameter(double distance) const {
    // d(parameter)/d(distance) is one over the speed; scaled here to the span's unit interval.
    const double length = endDistance - startDistance;
    return Hermite(start, end, length / startSpeed, length / endSpeed,
                   (distance - startDistance) / length);
}

double ArcLengthTable::Span::InterpolatedDistance(double u) const {
    const double width = end - start;
    return Hermite(startDistance, endDistance, width * startSpeed, width * endSpeed,
                   (u - start) / width);
}

ArcLengthTable::ArcLengthTable(const BezierSpline& spline) {
    distances_.push_back(0.0);
    for (int curve = 0; curve < spline.curveCount(); ++curve) {
        const int samples = SamplesFor(spline.curve(curve));
        for (int j = 0; j < samples; ++j) {
            // In the last step j + 1 equals samples, so the span ends exactly on the next whole
            // parameter and no span crosses from one curve into another.
            AddSpans(spline, curve + static_cast<double>(j) / samples,
                     curve + static_cast<double>(j + 1) / samples, 0);
        }
    }
    parameters_.push_back(spline.curveCount());
}

void ArcLengthTable::AddSpans(const BezierSpline& spline, double start, double end, int splits) {
    const int index = static_cast<int>(std::floor(start));
    const CubicBezier& curve = spline.curve(index);
    // Both speeds come from this span's own curve. At a join, asking the spline for the speed at
    // end would pick the next curve, whose speed can differ.
    Span span{start,
              end,
              distances_.back(),
              distances_.back() + spline.Length(start, end),
              glm::length(curve.Velocity(start - index)),
              glm::length(curve.Velocity(end - index))};
    const double length = span.endDistance - span.startDistance;
    span.interpolates = span.startSpeed > 0.0 && span.endSpeed > 0.0 && length > 0.0;
    for (double fraction : {0.25, 0.5, 0.75}) {
        if (!span.interpolates) {
            break;
        }
        const double u = start + fraction * (end - start);
        const double distance = span.startDistance + fraction * length;
        // The parameter error is turned back into a length, so one tolerance in distance serves
        // both directions.
        const double parameterError =
            spline.Length(start, span.InterpolatedParameter(distance)) - fraction * length;
        const double distanceError =
            span.InterpolatedDistance(u) - span.startDistance - spline.Length(start, u);
        span.interpolates = std::abs(parameterError) < kInterpolationTolerance &&
                            std::abs(distanceError) < kInterpolationTolerance;
    }
    if (!span.interpolates && splits < kMaxSplits && length > 0.0) {
        const double middle = 0.5 * (start + end);
        // The left half goes first because the right half starts at the last distance it pushes.
        // Ten levels cut a first span into at most 1024 pieces.
        AddSpans(spline, start, middle, splits + 1);
        AddSpans(spline, middle, end, splits + 1);
        return;
    }
    parameters_.push_back(start);
    distances_.push_back(span.endDistance);
    spans_.push_back(span);
}

int ArcLengthTable::SpanAtDistance(double distance) const {
    // With distances 0, 0.5 and 1, looking up 0.5 finds index 2 and so span 1, which starts there;
    // looking up 1 finds the end, index 3, and is clamped back to span 1.
    const auto after = std::upper_bound(distances_.begin(), distances_.end(), distance);
    const int last = static_cast<int>(spans_.size()) - 1;
    return std::clamp(static_cast<int>(after - distances_.begin()) - 1, 0, last);
}

double ArcLengthTable::MeasuredParameter(const BezierSpline& spline, const Span& span,
                                         double distance) const {
    const double length = span.endDistance - span.startDistance;
    const double target = distance - span.startDistance;
    if (length <= 0.0) {
        return span.start;
    }
    // Newton on the span's own length, kept inside the span; where the speed gives no good
    // step, halve the bracket instead.
    double low = span.start;
    double high = span.end;
    double u = std::clamp(low + (high - low) * target / length, low, high);
    for (int step = 0; step < kMaxDistanceSteps; ++step) {
        const double error = spline.Length(span.start, u) - target;
        if (std::abs(error) < kDistanceTolerance) {
            break;
        }
        (error > 0.0 ? high : low) = u;
        const double speed = glm::length(spline.Velocity(u));
        // Length grows with u at the rate of the speed, so error / speed is the Newton step. At
        // zero speed next becomes low, which fails the test below and forces a halving.
        const double next = speed > 0.0 ? u - error / speed : low;
        u = (next > low && next < high) ? next : 0.5 * (low + high);
    }
    return u;
}

double ArcLengthTable::ParameterAt(const BezierSpline& spline, double distance) const {
    const Span& span = spans_[SpanAtDistance(distance)];
    return span.interpolates ? span.InterpolatedParameter(distance)
                             : MeasuredParameter(spline, span, distance);
}

double ArcLengthTable::DistanceAt(const BezierSpline& spline, int index, double u) const {
    const Span& span = spans_[index];
    return span.interpolates ? span.InterpolatedDistance(u)
                             : span.startDistance + spline.Length(span.start, u);
}

}  // namespace engine::path_detail
