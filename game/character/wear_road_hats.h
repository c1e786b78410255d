#pragma once

#include <string>

#include "game/core/road_services.h"

namespace game {

// Hat models for the road, the same the fighters wear: the wear library's templates, each
// released with its model.
class WearRoadHats : public RoadHats {
public:
    bool HasHat(const std::string& id) const override;
    engine::Task<engine::ObjectHandle> LoadHat(const std::string& id,
                                               engine::Transform& parent) override;
};

}  // namespace game
