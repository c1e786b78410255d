#include "engine/core/coroutine_scheduler.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {
// Sums of 1/60 s drift; a wait that is due within this margin counts as due.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

CoroutineScheduler::~CoroutineScheduler() {
    StopAll();
}

std::uint64_t CoroutineScheduler::Start(const Component* owner, Coroutine coroutine) {
    auto entry = std::make_unique<CoroutineEntry>();
    entry->scheduler = this;
    entry->id = nextId_++;
    entry->hasOwner = owner != nullptr;
    if (owner != nullptr) entry->owner = owner->slotId();
    entry->root = coroutine.Release();
    if (!entry->root) return 0;
    entry->root.promise().entry = entry.get();
    entry->leaf = entry->root;
    CoroutineEntry& ref = *entry;
    entries_.push_back(std::move(entry));
    Resume(ref);
    return ref.id;
}

void CoroutineScheduler::Resume(CoroutineEntry& entry) {
    entry.running = true;
    entry.wait = {};
    entry.leaf.resume();
    entry.running = false;
    if (entry.finished || entry.stopRequested) Destroy(entry);
}

void CoroutineScheduler::Destroy(CoroutineEntry& entry) {
    if (entry.root) entry.root.destroy();  // nested frames die with the frames that await them
    entry.root = {};
    entry.finished = true;
}

void CoroutineScheduler::Stop(std::uint64_t id) {
    for (auto& entry : entries_) {
        if (entry->id != id || entry->finished) continue;
        if (entry->running) {
            entry->stopRequested = true;  // it is on the stack: stop at its next wait
        } else {
            Destroy(*entry);
        }
    }
}

void CoroutineScheduler::StopAllOf(const Component& owner) {
    for (auto& entry : entries_) {
        if (entry->hasOwner && entry->owner == owner.slotId()) Stop(entry->id);
    }
}

void CoroutineScheduler::StopAll() {
    for (auto& entry : entries_) Stop(entry->id);
}

bool CoroutineScheduler::OwnerAllows(const CoroutineEntry& entry) const {
    if (!entry.hasOwner) return true;
    const Component* owner = detail::ResolveComponent(entry.owner);
    // A dying object's sequences end with it, just as when only the component is destroyed.
    return owner != nullptr && owner->isActiveAndEnabled() && !owner->isDestroying() &&
           !owner->gameObject().isDestroying();
}

bool CoroutineScheduler::IsDue(const CoroutineEntry& entry) const {
    const CoroutineWait& wait = entry.wait;
    if (wait.kind != CoroutineWait::Kind::None && time_.frameCount() <= wait.suspendedOnFrame) {
        return false;  // never resumed in the frame it started waiting
    }
    switch (wait.kind) {
        case CoroutineWait::Kind::None:
        case CoroutineWait::Kind::Frame: return true;
        case CoroutineWait::Kind::GameTime: return time_.time() + kTimeEpsilon >= wait.until;
        case CoroutineWait::Kind::UnscaledTime:
            return time_.unscaledTime() + kTimeEpsilon >= wait.until;
        case CoroutineWait::Kind::Condition: return !wait.condition || wait.condition();
    }
    return true;
}

void CoroutineScheduler::Tick() {
    // Coroutines started during this tick wait for the next one.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        CoroutineEntry& entry = *entries_[i];
        if (entry.finished) continue;
        if (!OwnerAllows(entry)) {
            Destroy(entry);
            continue;
        }
        if (IsDue(entry)) Resume(entry);
    }
    std::erase_if(entries_, [](const auto& entry) { return entry->finished; });
}

int CoroutineScheduler::runningCount() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [](const auto& e) { return !e->finished; }));
}

}  // namespace engine
