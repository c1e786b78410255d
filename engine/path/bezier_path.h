#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "engine/core/result.h"
#include "engine/math/math.h"
#include "engine/path/bezier_path_setup.h"
#include "engine/path/road_frame.h"

namespace engine {

// A road through 3D space made of cubic bezier curves, addressed by distance along it.
//
// Every lookup takes the looping end rule: a distance is taken modulo the length, so one past
// the end continues from the start and a negative one counts back from the end. On an open
// road that jump is a real gap; on a closed one the end meets the start.
//
// Distances are exact to well under a millimetre on roads of a few kilometres: a table built
// once finds the right span of at most half a unit, and inside it an interpolation checked
// against the curve when the table was built. Copies share the built road.
class BezierPath {
public:
    // Fails when a point is not three finite numbers, the count of points does not fit the
    // closed flag, or the road has no length. The reason names the member below memberPath
    // ("member 'road.points[4]': expected 3 numbers [x, y, z], got 2").
    static Result<BezierPath> Create(const BezierPathSetup& setup,
                                     std::string_view memberPath = {});

    float Length() const;
    bool closed() const;
    int anchorCount() const;

    Vector3 PointAtDistance(float distance) const;
    Vector3 TangentAtDistance(float distance) const;  // unit length
    Quaternion RotationAtDistance(float distance) const;
    RoadFrame FrameAtDistance(float distance) const;

    // The distance of the road point nearest to a world point: in [0, Length()) on a closed
    // road; an open road's far end gives Length() itself.
    float ClosestDistance(const Vector3& point) const;

private:
    struct Road;
    explicit BezierPath(std::shared_ptr<const Road> road) : road_(std::move(road)) {}

    double ParameterAt(float distance) const;

    std::shared_ptr<const Road> road_;
};

}  // namespace engine
