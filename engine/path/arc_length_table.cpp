#include "engine/path/arc_length_table.h"

#include <algorithm>
#include <cmath>

namespace engine::path_detail {
namespace {

constexpr double kSampleSpacing = 0.5;
constexpr int kMinSamplesPerCurve = 8;
constexpr int kMaxSamplesPerCurve = 4096;
// Far below a millimetre, yet reached in one or two steps from the table's guess.
constexpr double kDistanceTolerance = 1e-7;
constexpr int kMaxRefineSteps = 8;

int SamplesFor(const CubicBezier& curve) {
    const double hull = glm::length(curve.p1 - curve.p0) + glm::length(curve.p2 - curve.p1) +
                        glm::length(curve.p3 - curve.p2);
    const double wanted = std::ceil(hull / kSampleSpacing);
    return static_cast<int>(
        std::clamp(wanted, double{kMinSamplesPerCurve}, double{kMaxSamplesPerCurve}));
}

}  // namespace

ArcLengthTable::ArcLengthTable(const BezierSpline& spline) {
    const int curves = spline.curveCount();
    firstSampleOfCurve_.reserve(curves + 1);
    for (int curve = 0; curve < curves; ++curve) {
        firstSampleOfCurve_.push_back(static_cast<int>(parameters_.size()));
        const int samples = SamplesFor(spline.curve(curve));
        for (int j = 0; j < samples; ++j) {
            parameters_.push_back(curve + static_cast<double>(j) / samples);
        }
    }
    firstSampleOfCurve_.push_back(static_cast<int>(parameters_.size()));
    parameters_.push_back(curves);

    distances_.reserve(parameters_.size());
    distances_.push_back(0.0);
    for (std::size_t i = 1; i < parameters_.size(); ++i) {
        distances_.push_back(distances_.back() + spline.Length(parameters_[i - 1], parameters_[i]));
    }
}

double ArcLengthTable::ParameterAt(const BezierSpline& spline, double distance) const {
    const auto after = std::upper_bound(distances_.begin(), distances_.end(), distance);
    const std::ptrdiff_t last = static_cast<std::ptrdiff_t>(distances_.size()) - 2;
    const std::ptrdiff_t i = std::clamp<std::ptrdiff_t>(after - distances_.begin() - 1, 0, last);
    const double start = parameters_[i];
    const double span = distances_[i + 1] - distances_[i];
    const double target = distance - distances_[i];
    if (span <= 0.0) {
        return start;
    }
    // Newton on the span's own length, kept inside the span; where the speed gives no good
    // step (a control on its anchor), halve the bracket instead.
    double low = start;
    double high = parameters_[i + 1];
    double u = std::clamp(start + (high - start) * target / span, low, high);
    for (int step = 0; step < kMaxRefineSteps; ++step) {
        const double error = spline.Length(start, u) - target;
        if (std::abs(error) < kDistanceTolerance) {
            break;
        }
        (error > 0.0 ? high : low) = u;
        const double speed = glm::length(spline.Velocity(u));
        const double next = speed > 0.0 ? u - error / speed : low;
        u = (next > low && next < high) ? next : 0.5 * (low + high);
    }
    return u;
}

double ArcLengthTable::DistanceAt(const BezierSpline& spline, double u) const {
    const int curves = static_cast<int>(firstSampleOfCurve_.size()) - 1;
    const int curve = std::clamp(static_cast<int>(std::floor(u)), 0, curves - 1);
    const int first = firstSampleOfCurve_[curve];
    const int samples = firstSampleOfCurve_[curve + 1] - first;
    const int j = std::clamp(static_cast<int>((u - curve) * samples), 0, samples - 1);
    return distances_[first + j] + spline.Length(parameters_[first + j], u);
}

}  // namespace engine::path_detail
