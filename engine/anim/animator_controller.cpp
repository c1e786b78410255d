/*
 * Looks up states and parameters by name with a linear scan that yields the index of the first
 * match or -1, so callers must check the sign before indexing.
 */
#include "engine/anim/animator_controller.h"

#include <algorithm>

namespace engine::anim {
namespace {
template <class Items>
int IndexByName(const Items& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Items::value_type::name);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}
}  // namespace

int AnimatorLayer::FindState(std::string_view stateName) const {
    return IndexByName(states, stateName);
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
    return IndexByName(parameters, parameterName);
}

}  // namespace engine::anim
