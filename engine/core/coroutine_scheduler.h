#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/slot_id.h"

namespace engine {

class Component;
class CoroutineScheduler;
class Time;

struct CoroutineEntry {
    const CoroutineScheduler* scheduler = nullptr;
    std::uint64_t id = 0;
    SlotId owner;  // null: owned by the world itself
    bool hasOwner = false;
    Coroutine::HandleType root;
    std::coroutine_handle<> leaf;  // the innermost coroutine, the one to resume
    CoroutineWait wait;
    bool running = false;
    bool finished = false;
    bool stopRequested = false;
};

// Runs every started coroutine. Owned by the world; reached through Component::StartCoroutine.
class CoroutineScheduler {
public:
    explicit CoroutineScheduler(const Time& time) : time_(time) {}
    ~CoroutineScheduler();
    CoroutineScheduler(const CoroutineScheduler&) = delete;
    CoroutineScheduler& operator=(const CoroutineScheduler&) = delete;

    // Runs the coroutine until its first wait. owner may be null for a world-owned sequence.
    std::uint64_t Start(const Component* owner, Coroutine coroutine);
    void Stop(std::uint64_t id);
    void StopAllOf(const Component& owner);
    void StopAll();

    // Resumes every coroutine whose wait is over; drops those whose owner is gone or disabled.
    void Tick();

    int runningCount() const;
    const Time& time() const { return time_; }

private:
    void Resume(CoroutineEntry& entry);
    bool IsDue(const CoroutineEntry& entry) const;
    bool OwnerAllows(const CoroutineEntry& entry) const;
    static void Destroy(CoroutineEntry& entry);

    const Time& time_;
    std::uint64_t nextId_ = 1;
    std::vector<std::unique_ptr<CoroutineEntry>> entries_;
};

}  // namespace engine
