/*
 * Keeps load failures in a world system that the first report creates. The readers go through All,
 * which only looks the system up, so asking about a world without failures adds nothing to it.
 */
#include "engine/core/load_failure.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

void LoadFailure::Report(World& world, const std::string& message) {
    LoadFailure& failure = world.EnsureSystem<LoadFailure>();
    if (std::ranges::find(failure.failures_, message) != failure.failures_.end()) return;
    Log::Error(message);
    failure.failures_.push_back(message);
}

const std::string* LoadFailure::First(const World& world) {
    const std::vector<std::string>& failures = All(world);
    return failures.empty() ? nullptr : &failures.front();
}

const std::vector<std::string>& LoadFailure::All(const World& world) {
    // Static, so the reference returned for a world without the system stays valid after the call.
    static const std::vector<std::string> kNone;
    const LoadFailure* failure = world.System<LoadFailure>();
    return failure != nullptr ? failure->failures_ : kNone;
}

}  // namespace engine
