/*
 * Provides the local time through one process-wide clock slot. Device fills an empty slot with the
 * system clock on first use, and InstallDevice replaces what the slot holds. The system clock
 * combines the operating system's calendar fields with the fraction of a second, while the other
 * clock adds the current world's real time to a fixed start.
 */
#include "engine/platform/device_clock.h"

#include <chrono>
#include <ctime>

#include "engine/core/world.h"

namespace engine {
namespace {

class SystemClock final : public DeviceClock {
public:
    DateTime Now() const override {
        const auto now = std::chrono::system_clock::now();
        const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
        std::tm local{};
        localtime_r(&seconds, &local);
        // tm counts years from 1900 and months from 0.
        const Result<DateTime> whole =
            DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                local.tm_hour, local.tm_min, local.tm_sec);
        if (!whole) return DateTime();
        // The calendar fields hold whole seconds, so the remainder is added back here.
        const auto fraction =
            std::chrono::duration<double>(now - std::chrono::system_clock::from_time_t(seconds));
        return whole.value().AddSeconds(fraction.count());
    }
};

class StartingAtClock final : public DeviceClock {
public:
    explicit StartingAtClock(DateTime start) : start_(start) {}

    DateTime Now() const override {
        World* world = World::Current();
        // With no current world, time stands still at the start.
        return world ? start_.AddSeconds(world->time().realtimeSinceStartup()) : start_;
    }

private:
    DateTime start_;
};

std::unique_ptr<DeviceClock>& Installed() {
    static std::unique_ptr<DeviceClock> clock;
    return clock;
}

}  // namespace

std::unique_ptr<DeviceClock> DeviceClock::System() {
    return std::make_unique<SystemClock>();
}

std::unique_ptr<DeviceClock> DeviceClock::StartingAt(DateTime start) {
    return std::make_unique<StartingAtClock>(start);
}

DeviceClock& DeviceClock::Device() {
    std::unique_ptr<DeviceClock>& clock = Installed();
    if (!clock) clock = System();
    return *clock;
}

// This destroys the previous clock, so references from Device() end here. Installing null makes
// the next Device() call create a system clock.
void DeviceClock::InstallDevice(std::unique_ptr<DeviceClock> clock) {
    Installed() = std::move(clock);
}

}  // namespace engine
