#include "engine/core/load_failure.h"

#include "engine/core/log.h"

namespace engine {

void LoadFailure::Report(World& world, const std::string& message) {
    LoadFailure& failure = world.EnsureSystem<LoadFailure>();
    if (!failure.first_.empty()) return;
    Log::Error(message);
    failure.first_ = message;
}

const std::string* LoadFailure::First(const World& world) {
    const LoadFailure* failure = world.System<LoadFailure>();
    return failure != nullptr && !failure->first_.empty() ? &failure->first_ : nullptr;
}

}  // namespace engine
