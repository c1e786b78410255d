#pragma once

#include <vector>

#include "engine/assets/asset_ref.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/material.h"
#include "game/road/road_ground_layer.h"
#include "game/road/road_shape.h"
#include "game/road/road_stretch.h"

namespace game {

class PathMeshPlacer;

// Lays the scene's road: deck pieces with a rail along each edge, bent along the current path
// by PathMeshPlacer children. The deck is solid ground for the fighters' rays (a MeshCollider
// on groundLayer); the rails are only seen. A gap leaves a stretch without deck (and rails);
// an open edge leaves one without rails, where nothing keeps a falling fighter on the road.
class RoadBuilder : public engine::Component {
public:
    RoadShape shape;
    float start = 0;
    // 0 lays the road to the path's end.
    float length = 0;
    // Pieces are at most this long, so each one's bounds stay tight for culling.
    float pieceLength = 40;
    std::vector<RoadStretch> gaps;
    std::vector<RoadStretch> openEdges;
    engine::assets::AssetRef<engine::render::Material> deckMaterial;
    engine::assets::AssetRef<engine::render::Material> railMaterial;
    int groundLayer = kGroundLayer;

    template <class V>
    void Reflect(V& v) {
        shape.Reflect(v);
        v("start", start);
        v("length", length);
        v("pieceLength", pieceLength);
        v("gaps", gaps);
        v("openEdges", openEdges);
        v("deckMaterial", deckMaterial);
        v("railMaterial", railMaterial);
        v("groundLayer", groundLayer);
    }

    // Makes the pieces under this object, once; nothing without a road in the scene.
    void Build();
    // The laid pieces in road order (null once destroyed).
    const std::vector<engine::Handle<PathMeshPlacer>>& deckPieces() const { return _deck; }
    const std::vector<engine::Handle<PathMeshPlacer>>& railPieces() const { return _rails; }

protected:
    void Start() override;

private:
    bool _built = false;
    std::vector<engine::Handle<PathMeshPlacer>> _deck;
    std::vector<engine::Handle<PathMeshPlacer>> _rails;
};

}  // namespace game
