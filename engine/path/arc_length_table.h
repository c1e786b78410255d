#pragma once

#include <span>
#include <vector>

#include "engine/path/bezier_spline.h"

namespace engine::path_detail {

// Distance along a spline against its parameter, sampled once: every curve is cut into spans
// of about half a unit, and each span's length summed into a running distance. A lookup finds
// its span in the table and finishes the few centimetres inside it exactly, so the answer does
// not depend on how fine the table is.
class ArcLengthTable {
public:
    explicit ArcLengthTable(const BezierSpline& spline);

    double length() const { return distances_.back(); }
    // The sample parameters, rising from 0 to the curve count; every curve starts on one.
    std::span<const double> parameters() const { return parameters_; }

    // The parameter at a distance in [0, length].
    double ParameterAt(const BezierSpline& spline, double distance) const;
    // The distance at a parameter in [0, curve count].
    double DistanceAt(const BezierSpline& spline, double u) const;

private:
    std::vector<double> parameters_;
    std::vector<double> distances_;
    std::vector<int> firstSampleOfCurve_;  // one more than there are curves
};

}  // namespace engine::path_detail
