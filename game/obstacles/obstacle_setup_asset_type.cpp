/*
 * Loads an obstacle setup as the struct that suits its kind. Load peeks at the raw "obstacle"
 * number to choose the struct, and Read then fills it from the same body, checks it and returns it
 * with its type erased.
 */
#include "game/obstacles/obstacle_setup_asset_type.h"

#include <string>

#include "engine/assets/read_fields.h"
#include "game/obstacles/obstacle_setup.h"

namespace game {
namespace {

// Fills a new Kind from the body; an error in its fields goes back to the caller and the partly
// filled setup is dropped.
template <class Kind>
engine::Result<std::shared_ptr<const void>> Read(const nlohmann::ordered_json& body,
                                                 engine::assets::AssetDatabase& database) {
    auto setup = std::make_shared<Kind>();
    const engine::assets::FieldRules rules{.required = {"obstacle", "obstacleAsset"}};
    if (auto read = engine::assets::ReadFields(body, *setup, rules, database); !read) {
        return engine::Error{read.error()};
    }
    // An explicit 0 counts as a present field, so the required rule alone would let it through.
    if (setup->obstacle == EObstacle::None) {
        return engine::Error{"member 'obstacle': None has no setup"};
    }
    // Through the base first, so the database's cast back to ObstacleSetup finds the right
    // address.
    std::shared_ptr<const ObstacleSetup> base = std::move(setup);
    // Erasing the type does not affect destruction: the shared control block still deletes the
    // Kind made above.
    return std::shared_ptr<const void>(std::move(base));
}

class ObstacleSetupAssetType final : public engine::assets::AssetType {
public:
    ObstacleSetupAssetType() : AssetType("ObstacleSetup", typeid(ObstacleSetup)) {}

    engine::Result<std::shared_ptr<const void>> Load(
        const nlohmann::ordered_json& body,
        engine::assets::AssetDatabase& database) const override {
        const auto kind = body.find("obstacle");
        // A missing or non-integer kind becomes 0 and takes the default branch, which leaves it to
        // Read to judge the body.
        const int value = kind != body.end() && kind->is_number_integer() ? kind->get<int>() : 0;
        // A value of 1 reads a BarrelSetup with its damageAmount and rotationSpeed; 5, a Key,
        // reaches the default and gets just the shared fields.
        switch (static_cast<EObstacle>(value)) {
            case EObstacle::Barrel: return Read<BarrelSetup>(body, database);
            case EObstacle::Rocket: return Read<RocketSetup>(body, database);
            case EObstacle::Roulette: return Read<RouletteSetup>(body, database);
            case EObstacle::Trampoline: return Read<TrampolineSetup>(body, database);
            default: return Read<ObstacleSetup>(body, database);
        }
    }
};

}  // namespace

std::unique_ptr<engine::assets::AssetType> MakeObstacleSetupAssetType() {
    return std::make_unique<ObstacleSetupAssetType>();
}

}  // namespace game
