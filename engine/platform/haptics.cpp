/*
 * Counts impact pulses by style on one shared instance while it is enabled.
 */
#include "engine/platform/haptics.h"

namespace engine {

Haptics& Haptics::Device() {
    static Haptics haptics;
    return haptics;
}

void Haptics::Impact(ImpactStyle style) {
    if (enabled_) ++counts_[static_cast<int>(style)];
}

}  // namespace engine
