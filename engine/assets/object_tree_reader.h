#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/object_node.h"
#include "engine/core/result.h"

namespace engine::assets {

class AssetDatabase;

// Reads one object of a template or a scene file. path names it in messages ("root",
// "objects[2]"); placed templates load through the database.
Result<ObjectNode> ReadObjectNode(const nlohmann::ordered_json& value, const std::string& path,
                                  AssetDatabase& database);

// A top-level object of a file and where the file holds it.
struct TopNode {
    std::string path;
    const ObjectNode* node;
};

// Checks that every set link in the objects written out in this file names an object of the
// file (placed templates checked their own links when they loaded).
Result<void> CheckLinks(const std::vector<TopNode>& tops);

}  // namespace engine::assets
