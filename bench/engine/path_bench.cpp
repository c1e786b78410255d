// Road lookups as the runner makes them every frame: the point, and the point with its frame,
// at a distance, and the closest distance to a point beside the road, on a 1 km road of 40 and
// of 200 anchors.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/path/bezier_path.h"

namespace {

using engine::BezierPath;
using engine::BezierPathSetup;
using engine::Vector3;

constexpr float kRoadLength = 1000;
constexpr int kQueries = 1024;

// Builds a cubic Bezier chain in the order anchor, handle out, handle in, anchor, so n anchors
// give 3n - 2 points: 118 for 40 anchors, 598 for 200.
BezierPath WindingRoad(int anchors) {
    // The anchors span 1000 units along z whatever their count: about 25.6 apart for 40, about 5.0
    // for 200. The curve itself is longer, since it also swings in x and y.
    const float spacing = kRoadLength / static_cast<float>(anchors - 1);
    auto anchor = [spacing](int i) {
        return Vector3(30.0f * std::sin(0.7f * i), 6.0f * std::sin(0.45f * i), spacing * i);
    };
    BezierPathSetup setup;
    auto add = [&setup](const Vector3& p) { setup.points.push_back({p.x, p.y, p.z}); };
    for (int i = 0; i < anchors; ++i) {
        // The neighbours are two spacings apart, so 0.165 of their difference puts each handle
        // about a third of a spacing from its anchor along z. Both handles use the same vector,
        // which keeps the tangent continuous. At the ends this asks for anchors -1 and n, which
        // works because anchor is a formula, not a table.
        const Vector3 handle = 0.165f * (anchor(i + 1) - anchor(i - 1));
        if (i > 0) add(anchor(i) - handle);
        add(anchor(i));
        if (i + 1 < anchors) add(anchor(i) + handle);
    }
    return std::move(BezierPath::Create(setup)).value();
}

std::vector<float> Distances(const BezierPath& road) {
    // The fixed seed gives the same distances on every run with the same standard library, so
    // timings stay comparable.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> along(0, road.Length());
    std::vector<float> distances(kQueries);
    for (float& d : distances) d = along(random);
    return distances;
}

// Points where a runner or a mover would be: up to 4 units to either side, up to 1 above.
std::vector<Vector3> PointsBeside(const BezierPath& road) {
    // A seed other than the one in Distances keeps the offsets from repeating the sequence that
    // chose the distances.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> side(-4, 4), lift(0, 1);
    std::vector<Vector3> points;
    for (float d : Distances(road)) {
        const engine::RoadFrame frame = road.FrameAtDistance(d);
        points.push_back(frame.position + frame.right * side(random) + frame.up * lift(random));
    }
    return points;
}

void BM_PointAtDistance(benchmark::State& state) {
    const BezierPath road = WindingRoad(static_cast<int>(state.range(0)));
    const std::vector<float> distances = Distances(road);
    std::size_t i = 0;
    for (auto _ : state) {
        // Cycles through queries drawn before the loop, so no random generation is timed; after
        // index 1023 it starts again at 0.
        benchmark::DoNotOptimize(road.PointAtDistance(distances[i++ % kQueries]));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PointAtDistance)->Arg(40)->Arg(200);

void BM_PointAndRotationAtDistance(benchmark::State& state) {
    const BezierPath road = WindingRoad(static_cast<int>(state.range(0)));
    const std::vector<float> distances = Distances(road);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(road.FrameAtDistance(distances[i++ % kQueries]));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PointAndRotationAtDistance)->Arg(40)->Arg(200);

void BM_ClosestDistance(benchmark::State& state) {
    const BezierPath road = WindingRoad(static_cast<int>(state.range(0)));
    const std::vector<Vector3> points = PointsBeside(road);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(road.ClosestDistance(points[i++ % kQueries]));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ClosestDistance)->Arg(40)->Arg(200);

}  // namespace
