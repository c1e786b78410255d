#pragma once

#include "engine/render/mesh.h"
#include "game/road/road_shape.h"

// Straight road pieces modelled along +z from z = 0 to z = length, centred on x = 0, ready to
// be bent along the road (PathMeshPlacer). Coloured per vertex; one submesh each.
namespace game::road_meshes {

// The deck: its top at y = 0, painted with edge lines and a dashed centre line.
engine::render::Mesh Deck(const RoadShape& shape, float length);
// Both rails, standing on the deck's edges.
engine::render::Mesh Rails(const RoadShape& shape, float length);

}  // namespace game::road_meshes
