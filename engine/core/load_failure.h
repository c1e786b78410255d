#pragma once

#include <string>
#include <vector>

#include "engine/core/world.h"

namespace engine {

// Something the game needs to play could not be loaded: a level scene, a template, a font, a
// clip. Nothing retries a failed load, so the game would only idle behind its loading screen;
// the failures are kept instead (each with the file and member it names) and the runner ends
// the run with them, all of them at once, so that several damaged files need one look.
class LoadFailure final : public WorldSystem {
public:
    explicit LoadFailure(World&) {}

    // Each failure reported in world is kept, in order, and logged as an error; one already
    // kept (a clip two players asked for) is not repeated.
    static void Report(World& world, const std::string& message);
    // The first failure reported in world, or null when everything loaded.
    static const std::string* First(const World& world);
    // Every failure reported in world, first first; empty when everything loaded.
    static const std::vector<std::string>& All(const World& world);

private:
    std::vector<std::string> failures_;
};

}  // namespace engine
