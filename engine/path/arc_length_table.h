#pragma once

#include <span>
#include <vector>

#include "engine/path/bezier_spline.h"

namespace engine::path_detail {

// Distance along a spline against its parameter, sampled once: every curve is cut into spans
// of at most half a unit and each span measured. Inside a span the two are interpolated by
// cubic Hermite pieces matched to the curve's speed at both ends. Building the table checks
// each span and halves it until the interpolation is within a micrometre; where halving does
// not get there (a control on its anchor stops the curve dead) lookups measure that span.
class ArcLengthTable {
public:
    explicit ArcLengthTable(const BezierSpline& spline);

    double length() const { return distances_.back(); }
    // The sample parameters, rising from 0 to the curve count; every curve starts on one.
    std::span<const double> parameters() const { return parameters_; }

    // The parameter at a distance in [0, length].
    double ParameterAt(const BezierSpline& spline, double distance) const;
    // The distance at a parameter in [0, curve count] that lies in the given span (spans run
    // between consecutive parameters()).
    double DistanceAt(const BezierSpline& spline, int span, double u) const;

private:
    // One span from parameter start to end and from distance startDistance to endDistance,
    // with the curve's speed at either end (both taken on the span's own curve).
    struct Span {
        double start, end;
        double startDistance, endDistance;
        double startSpeed, endSpeed;
        bool interpolates = false;  // whether the Hermite pieces are good enough here

        double InterpolatedParameter(double distance) const;
        double InterpolatedDistance(double u) const;
    };

    void AddSpans(const BezierSpline& spline, double start, double end, int splits);
    int SpanAtDistance(double distance) const;
    double MeasuredParameter(const BezierSpline& spline, const Span& span, double distance) const;

    std::vector<double> parameters_;  // every span's start, then the end of the last
    std::vector<double> distances_;   // the same for distances
    std::vector<Span> spans_;
};

}  // namespace engine::path_detail
