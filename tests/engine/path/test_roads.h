#pragma once

#include <cmath>
#include <vector>

#include "engine/path/bezier_path.h"

// Roads the path tests share, and a slow reference walk to measure them by.
namespace engine::test_roads {

inline std::vector<float> P(float x, float y, float z) {
    return {x, y, z};
}

// A straight road along +z whose controls crowd the start, so the curve's own speed varies a
// lot while its distances are known exactly.
inline BezierPathSetup Straight(float length) {
    return {
        .points = {P(0, 0, 0), P(0, 0, 0.05f * length), P(0, 0, 0.1f * length), P(0, 0, length)}};
}

// A closed loop of four quarter curves round the origin, radius r, level.
inline BezierPathSetup Loop(float r) {
    const float k = 0.5522847f * r;  // the handle that makes a quarter curve nearly circular
    return {
        .points = {P(0, 0, -r), P(k, 0, -r), P(r, 0, -k), P(r, 0, 0), P(r, 0, k), P(k, 0, r),
                   P(0, 0, r), P(-k, 0, r), P(-r, 0, k), P(-r, 0, 0), P(-r, 0, -k), P(-k, 0, -r)},
        .closed = true};
}

// About 1.5 km of road through 40 anchors, winding left and right over hills; the controls
// keep the curve smooth through each anchor.
inline BezierPathSetup Winding(int anchors = 40) {
    BezierPathSetup setup;
    auto anchor = [](int i) {
        return glm::vec3(30.0f * std::sin(0.7f * i), 6.0f * std::sin(0.45f * i), 38.0f * i);
    };
    auto along = [&](int i) { return 0.33f * (anchor(i + 1) - anchor(i - 1)) * 0.5f; };
    for (int i = 0; i < anchors; ++i) {
        const glm::vec3 a = anchor(i);
        if (i > 0) {
            const glm::vec3 in = a - along(i);
            setup.points.push_back(P(in.x, in.y, in.z));
        }
        setup.points.push_back(P(a.x, a.y, a.z));
        if (i + 1 < anchors) {
            const glm::vec3 out = a + along(i);
            setup.points.push_back(P(out.x, out.y, out.z));
        }
    }
    return setup;
}

inline BezierPath Make(const BezierPathSetup& setup) {
    return std::move(BezierPath::Create(setup)).value();
}

// The road walked in steps of a thousandth of a unit, chords summed: slow, plain, and good to
// far below a millimetre. Gives the points at the asked distances (rising).
inline std::vector<glm::dvec3> WalkedPoints(const BezierPathSetup& setup,
                                            const std::vector<double>& distances) {
    std::vector<glm::dvec3> p;
    for (const auto& point : setup.points) p.emplace_back(point[0], point[1], point[2]);
    if (setup.closed) p.push_back(p.front());
    std::vector<glm::dvec3> found;
    double walked = 0;
    glm::dvec3 previous = p[0];
    std::size_t next = 0;
    for (std::size_t first = 0; first + 3 < p.size() && next < distances.size(); first += 3) {
        const double hull = glm::length(p[first + 1] - p[first]) +
                            glm::length(p[first + 2] - p[first + 1]) +
                            glm::length(p[first + 3] - p[first + 2]);
        const int steps = static_cast<int>(hull * 1000) + 1;
        for (int step = 1; step <= steps && next < distances.size(); ++step) {
            const double t = static_cast<double>(step) / steps, s = 1 - t;
            const glm::dvec3 point = s * s * s * p[first] + 3 * s * s * t * p[first + 1] +
                                     3 * s * t * t * p[first + 2] + t * t * t * p[first + 3];
            const double chord = glm::length(point - previous);
            while (next < distances.size() && walked + chord >= distances[next]) {
                const double f = chord > 0 ? (distances[next] - walked) / chord : 0;
                found.push_back(previous + (point - previous) * f);
                ++next;
            }
            walked += chord;
            previous = point;
        }
    }
    return found;
}

}  // namespace engine::test_roads
