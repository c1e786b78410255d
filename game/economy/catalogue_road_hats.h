#pragma once

#include <string>

#include "game/core/road_services.h"

namespace game {

// Hat models for the road: each hat of the catalogue names its template, loaded through the
// scene's AddressableAssetsLoader and released with the model.
class CatalogueRoadHats : public RoadHats {
public:
    // The catalogue knows the hat and its template is among the game's assets.
    bool HasHat(const std::string& id) const override;
    engine::Task<engine::ObjectHandle> LoadHat(const std::string& id,
                                               engine::Transform& parent) override;

private:
    static std::string TemplateOf(const std::string& id);
};

}  // namespace game
