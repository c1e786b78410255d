#pragma once

#include <string_view>

#include "engine/core/result.h"
#include "engine/math/math.h"
#include "engine/path/arc_length_table.h"
#include "engine/path/bezier_path_setup.h"
#include "engine/path/bezier_spline.h"
#include "engine/path/closest_point_index.h"
#include "engine/path/road_frame.h"

namespace engine {

// A road through 3D space made of cubic bezier curves, addressed by distance along it.
//
// Every lookup takes the looping end rule: a distance is taken modulo the length, so one past
// the end continues from the start and a negative one counts back from the end. On an open
// road that jump is a real gap; on a closed one the end meets the start.
//
// Distances are exact to well under a millimetre on roads of a few kilometres: a table built
// once finds the right half-unit span and the last stretch is measured, not interpolated.
class BezierPath {
public:
    // Fails when a point is not three finite numbers, the count of points does not fit the
    // closed flag, or the road has no length. The reason names the member below memberPath
    // ("member 'road.points[4]': expected 3 numbers [x, y, z], got 2").
    static Result<BezierPath> Create(const BezierPathSetup& setup,
                                     std::string_view memberPath = {});

    float Length() const { return static_cast<float>(table_.length()); }
    bool closed() const { return closed_; }
    int anchorCount() const { return spline_.curveCount() + (closed_ ? 0 : 1); }

    Vector3 PointAtDistance(float distance) const;
    Vector3 TangentAtDistance(float distance) const;  // unit length
    Quaternion RotationAtDistance(float distance) const;
    RoadFrame FrameAtDistance(float distance) const;

    // The distance of the road point nearest to a world point: in [0, Length()) on a closed
    // road; an open road's far end gives Length() itself.
    float ClosestDistance(const Vector3& point) const;

private:
    BezierPath(path_detail::BezierSpline spline, bool closed);

    double ParameterAt(float distance) const;

    bool closed_;
    path_detail::BezierSpline spline_;
    path_detail::ArcLengthTable table_;
    path_detail::ClosestPointIndex closest_;
};

}  // namespace engine
