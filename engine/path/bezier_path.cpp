/*
 * Builds a road from level-file points and answers lookups on it. Create checks the points, joins
 * them into curves, builds the shared Road and then rejects it if its measured length is unusable.
 * Lookups by distance go through ParameterAt, which wraps the distance and asks the table for a
 * spline parameter, and then evaluate the spline there. ClosestDistance runs the other way, from a
 * point through the index to a parameter and on to a distance.
 */
#include "engine/path/bezier_path.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/path/arc_length_table.h"
#include "engine/path/bezier_spline.h"
#include "engine/path/closest_point_index.h"

namespace engine {

struct BezierPath::Road {
    Road(path_detail::BezierSpline curves, bool isClosed)
        : closed(isClosed),
          spline(std::move(curves)),
          table(spline),
          closest(spline, table.parameters(), isClosed) {}

    bool closed;
    // Members are initialised in declaration order: the table measures the finished spline, and
    // the index reads the table's parameters, so these three must stay in this order.
    path_detail::BezierSpline spline;
    path_detail::ArcLengthTable table;
    path_detail::ClosestPointIndex closest;
};

namespace {

using path_detail::BezierSpline;
using path_detail::CubicBezier;

std::string Member(std::string_view prefix, std::string_view name) {
    return prefix.empty() ? std::string(name) : std::string(prefix) + "." + std::string(name);
}

// Below this the road runs too near to straight up for a level right axis.
constexpr float kSteepest = 1e-6f;

Error Failure(const std::string& member, const std::string& reason) {
    return Error{"member '" + member + "': " + reason};
}

Result<std::vector<glm::dvec3>> ReadPoints(const BezierPathSetup& setup,
                                           const std::string& member) {
    std::vector<glm::dvec3> points;
    points.reserve(setup.points.size());
    for (std::size_t i = 0; i < setup.points.size(); ++i) {
        const std::vector<float>& p = setup.points[i];
        const std::string at = member + "[" + std::to_string(i) + "]";
        if (p.size() != 3) {
            return Failure(at, "expected 3 numbers [x, y, z], got " + std::to_string(p.size()));
        }
        // Stops NaN and infinity before they reach the length sums and the sample counts taken
        // from them.
        if (!std::isfinite(p[0]) || !std::isfinite(p[1]) || !std::isfinite(p[2])) {
            return Failure(at, "expected finite numbers");
        }
        points.emplace_back(p[0], p[1], p[2]);
    }
    return points;
}

Result<std::vector<CubicBezier>> CurvesOf(const std::vector<glm::dvec3>& points, bool closed,
                                          const std::string& member) {
    const std::size_t n = points.size();
    if (closed && (n < 3 || n % 3 != 0)) {
        return Failure(
            member, "a closed road needs 3k points (anchor, control, control, anchor, ...), got " +
                        std::to_string(n));
    }
    if (!closed && (n < 4 || (n - 1) % 3 != 0)) {
        return Failure(member,
                       "an open road needs 3k + 1 points (anchor, control, control, anchor, ...), "
                       "got " +
                           std::to_string(n));
    }
    const std::size_t count = closed ? n / 3 : (n - 1) / 3;
    std::vector<CubicBezier> curves;
    curves.reserve(count);
    for (std::size_t curve = 0; curve < count; ++curve) {
        const std::size_t first = 3 * curve;
        // Neighbouring curves share an anchor. With 6 points on a closed road, the second curve
        // takes points 3, 4, 5 and then 6 % 6 = 0, the first anchor; on an open road first + 3
        // stays below n and the modulo changes nothing.
        curves.push_back(
            {points[first], points[first + 1], points[first + 2], points[(first + 3) % n]});
    }
    return curves;
}

}  // namespace

Result<BezierPath> BezierPath::Create(const BezierPathSetup& setup, std::string_view memberPath) {
    const std::string member = Member(memberPath, "points");
    auto points = ReadPoints(setup, member);
    if (!points) {
        return Error{points.error()};
    }
    auto curves = CurvesOf(points.value(), setup.closed, member);
    if (!curves) {
        return Error{curves.error()};
    }
    auto road = std::make_shared<const Road>(BezierSpline(std::move(curves).value()), setup.closed);
    const double length = road->table.length();
    // The negated test makes NaN fail too. Points that all coincide give length 0, which
    // ParameterAt could not wrap by.
    if (!(length > 0.0) || !std::isfinite(length)) {
        return Failure(member,
                       "the road needs a positive, finite length, got " + std::to_string(length));
    }
    return BezierPath(std::move(road));
}

float BezierPath::Length() const {
    return static_cast<float>(road_->table.length());
}

bool BezierPath::closed() const {
    return road_->closed;
}

int BezierPath::anchorCount() const {
    // A closed road's last curve ends on the first anchor, so two curves have 3 anchors when open
    // and 2 when closed.
    return road_->spline.curveCount() + (road_->closed ? 0 : 1);
}

double BezierPath::ParameterAt(float distance) const {
    // Loop by the length callers see, so that Length() itself and its negative land exactly on
    // the start.
    const double length = Length();
    // fmod keeps the sign of the distance: on a road of length 100, 250 gives 50, and -30 stays
    // -30 until the next step makes it 70.
    double wrapped = std::fmod(static_cast<double>(distance), length);
    if (wrapped < 0.0) {
        wrapped += length;
    }
    if (wrapped >= length) {
        wrapped = 0.0;  // a hair below zero, pushed up to the end by rounding
    }
    return road_->table.ParameterAt(road_->spline, wrapped);
}

Vector3 BezierPath::PointAtDistance(float distance) const {
    return Vector3(road_->spline.Point(ParameterAt(distance)));
}

Vector3 BezierPath::TangentAtDistance(float distance) const {
    return Vector3(road_->spline.Direction(ParameterAt(distance)));
}

Quaternion BezierPath::RotationAtDistance(float distance) const {
    return FrameAtDistance(distance).rotation;
}

RoadFrame BezierPath::FrameAtDistance(float distance) const {
    const double u = ParameterAt(distance);
    RoadFrame frame;
    frame.position = Vector3(road_->spline.Point(u));
    frame.forward = Vector3(road_->spline.Direction(u));
    // For a unit forward, the length of this cross product is the sine of its angle to the
    // vertical. It shrinks to nothing on a vertical road, so it is checked before the division.
    const Vector3 level = glm::cross(math::kUp, frame.forward);
    const float levelLength = glm::length(level);
    if (levelLength < kSteepest) {
        // Straight up or down there is no level right; take whatever the look rotation picks.
        frame.rotation = math::LookRotation(frame.forward, math::kUp);
        frame.right = frame.rotation * math::kRight;
        frame.up = frame.rotation * math::kUp;
        return frame;
    }
    frame.right = level / levelLength;
    // Forward and right are perpendicular unit vectors, so up needs no normalizing; it leans with
    // the slope while right stays level.
    frame.up = glm::cross(frame.forward, frame.right);
    frame.rotation =
        glm::normalize(glm::quat_cast(glm::mat3(frame.right, frame.up, frame.forward)));
    return frame;
}

float BezierPath::ClosestDistance(const Vector3& point) const {
    const auto nearest = road_->closest.ClosestParameter(road_->spline, point);
    // The span is passed along with the parameter because a parameter on a boundary belongs to two
    // spans.
    const auto distance =
        static_cast<float>(road_->table.DistanceAt(road_->spline, nearest.span, nearest.u));
    // Compared after rounding to float, as Length() is: a spot just before the seam can round up
    // to the full length, which is the start again.
    return road_->closed && distance >= Length() ? 0.0f : distance;
}

}  // namespace engine
