#pragma once

#include <string>

#include "engine/core/world.h"

namespace engine {

// Something the game needs to play could not be loaded: a level scene, a template, a font, a
// clip. Nothing retries a failed load, so the game would only idle behind its loading screen;
// the failure is kept instead (the first one, with the file and member it names) and the
// runner ends the run with it.
class LoadFailure final : public WorldSystem {
public:
    explicit LoadFailure(World&) {}

    // The first failure reported in world is kept and logged as an error; the run is ending by
    // then, so later ones are dropped unsaid.
    static void Report(World& world, const std::string& message);
    // The first failure reported in world, or null when everything loaded.
    static const std::string* First(const World& world);

private:
    std::string first_;
};

}  // namespace engine
