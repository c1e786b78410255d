#pragma once

#include <memory>

#include "engine/platform/date_time.h"

namespace engine {

// The device's local date and time. The game reads it through Device(); the app installs a
// clock that starts at a fixed moment for reproducible runs, else the system clock is used.
class DeviceClock {
public:
    // The local time of the operating system.
    static std::unique_ptr<DeviceClock> System();
    // Starts at start and advances with the current world's real time since start-up, so a
    // headless run at a fixed frame time always sees the same moments.
    static std::unique_ptr<DeviceClock> StartingAt(DateTime start);

    static DeviceClock& Device();
    static void InstallDevice(std::unique_ptr<DeviceClock> clock);

    virtual ~DeviceClock() = default;
    virtual DateTime Now() const = 0;
};

}  // namespace engine
