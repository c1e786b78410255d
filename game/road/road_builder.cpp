/*
 * Turns the road settings into child objects, one per piece of deck or rail. Build takes the
 * current path, works out the range to lay, removes the cuts with RoadPieces and splits what is
 * left into short pieces. Each piece gets a straight mesh, shared between pieces of equal length,
 * and a PathMeshPlacer that holds its distance along the path. Deck pieces also get the ground
 * layer and a collider, while rails get neither.
 */
#include "game/road/road_builder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "game/road/path_manager.h"
#include "game/road/path_mesh_placer.h"
#include "game/road/road_meshes.h"
#include "game/road/road_pieces.h"
#include "game/scenes/game_content.h"

namespace game {
namespace {

using MeshPtr = std::shared_ptr<const engine::render::Mesh>;
using MaterialPtr = std::shared_ptr<const engine::render::Material>;

// Null when unset, or without installed content (a test or tool scene).
MaterialPtr LoadMaterial(const engine::assets::AssetRef<engine::render::Material>& reference) {
    GameContent* content = GameContent::Installed();
    if (!reference.isSet() || content == nullptr) return nullptr;
    auto loaded = content->database().Load(reference);
    // A failed load is logged and then treated like an unset reference, so the road is still laid,
    // without that material.
    if (!loaded) {
        engine::Log::Error("Road material: " + loaded.error());
        return nullptr;
    }
    return std::move(loaded).value();
}

// Splits every stretch into pieces of at most maxLength, evenly.
std::vector<RoadStretch> Split(const std::vector<RoadStretch>& stretches, float maxLength) {
    std::vector<RoadStretch> pieces;
    for (const RoadStretch& stretch : stretches) {
        // Rounding up keeps every piece within maxLength: a stretch of 100 with a limit of 40
        // gives 3 pieces of about 33.3, not two of 40 and one of 20. maxLength must be above zero.
        const int count = std::max(1, static_cast<int>(std::ceil(stretch.length / maxLength)));
        const float each = stretch.length / static_cast<float>(count);
        for (int i = 0; i < count; ++i) {
            pieces.push_back({stretch.distance + each * static_cast<float>(i), each});
        }
    }
    return pieces;
}

// Equal lengths share one straight mesh; the cache lives only while the road is laid.
class PieceMeshes {
public:
    using Make = engine::render::Mesh (*)(const RoadShape&, float);
    PieceMeshes(const RoadShape& shape, Make make) : _shape(shape), _make(make) {}

    const MeshPtr& Of(float length) {
        // A miss inserts a null entry, which the next line fills. The key is the exact float, so
        // lengths that differ only by rounding get separate meshes.
        MeshPtr& mesh = _meshes[length];
        if (!mesh) mesh = std::make_shared<engine::render::Mesh>(_make(_shape, length));
        return mesh;
    }

private:
    // Held by reference, so the shape must outlive this cache. Build passes the component's own
    // field.
    const RoadShape& _shape;
    Make _make;
    std::map<float, MeshPtr> _meshes;
};

}  // namespace

void RoadBuilder::Start() {
    Build();
}

namespace {
constexpr float kEndMargin = 0.01f;
}  // namespace

void RoadBuilder::Build() {
    if (_built) return;
    const PathManager* manager = PathManager::Instance();
    const engine::BezierPath* road = manager ? manager->CurrentPath() : nullptr;
    if (road == nullptr) return;
    // Set only once a path is found, so a call that came too early can be repeated, while a second
    // successful one would lay the road twice.
    _built = true;

    // Distances loop, so a vertex at exactly the length of an open road would land on its
    // start: the laid road stops a hair before the end.
    const float roadEnd = road->closed() ? road->Length() : road->Length() - kEndMargin;
    // The range never runs past the road's end: start 10 and length 50 on an open path of 40 stop
    // at 39.99, not at 60.
    const float end = std::min(length > 0 ? start + length : roadEnd, roadEnd);
    const std::vector<RoadStretch> deck =
        Split(RoadPieces(start, end, gaps), std::max(pieceLength, shape.segmentLength));
    // Rails break at gaps and at open edges, the deck only at gaps. The two lists are therefore
    // split separately, and a rail piece need not line up with the deck piece of the same index.
    std::vector<RoadStretch> cuts = gaps;
    cuts.insert(cuts.end(), openEdges.begin(), openEdges.end());
    const std::vector<RoadStretch> rails =
        Split(RoadPieces(start, end, cuts), std::max(pieceLength, shape.segmentLength));

    world().EnsureSystem<engine::PhysicsWorld>().layers().SetName(groundLayer, kGroundLayerName);
    const MaterialPtr deckLook = LoadMaterial(deckMaterial);
    const MaterialPtr railLook = LoadMaterial(railMaterial);
    PieceMeshes deckMeshes(shape, &road_meshes::Deck);
    PieceMeshes railMeshes(shape, &road_meshes::Rails);

    const auto lay = [&](const RoadStretch& piece, const std::string& name, const MeshPtr& mesh,
                         const MaterialPtr& look) -> PathMeshPlacer& {
        engine::GameObject& object = world().CreateObject(name, &transform());
        object.AddComponent<engine::render::MeshFilter>();
        auto& renderer = object.AddComponent<engine::render::MeshRenderer>();
        // Without a loaded material the renderer keeps whatever it starts with.
        if (look) renderer.SetSharedMaterial(look);
        auto& placer = object.AddComponent<PathMeshPlacer>();
        placer.referenceMesh = mesh;
        // The mesh itself starts at z = 0, so this distance is what sets pieces that share one
        // mesh apart.
        placer.distance = piece.distance;
        placer.meshFilter.Bind(object);
        return placer;
    };
    for (size_t i = 0; i < deck.size(); ++i) {
        PathMeshPlacer& placer =
            lay(deck[i], "Deck " + std::to_string(i), deckMeshes.Of(deck[i].length), deckLook);
        engine::GameObject& object = placer.gameObject();
        object.SetLayer(groundLayer);
        // The sun's shadows fall on the deck; the deck's own would only darken what is below.
        placer.GetComponent<engine::render::MeshRenderer>()->castShadows = false;
        object.AddComponent<engine::MeshCollider>();
        placer.meshCollider.Bind(object);
        _deck.push_back(&placer);
    }
    for (size_t i = 0; i < rails.size(); ++i) {
        _rails.push_back(
            &lay(rails[i], "Rails " + std::to_string(i), railMeshes.Of(rails[i].length), railLook));
    }
}

}  // namespace game
