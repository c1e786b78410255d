#pragma once

#include <array>

namespace engine {

enum class ImpactStyle { Light, Medium, Heavy };

// Impact pulses of the device's vibration motor behind one global switch. Desktop and headless
// builds have no motor: the pulses are counted, which is what tests and tools read.
class Haptics {
public:
    static Haptics& Device();

    void Impact(ImpactStyle style);
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Pulses given (while enabled) since start-up or the last ResetCounts.
    int pulseCount(ImpactStyle style) const { return counts_[static_cast<int>(style)]; }
    void ResetCounts() { counts_ = {}; }

private:
    bool enabled_ = true;
    std::array<int, 3> counts_{};
};

}  // namespace engine
