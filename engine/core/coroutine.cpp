/*
 * Passes control between nested coroutines and records their waits. A whole chain shares its
 * root's entry, whose leaf is the frame the scheduler resumes: awaiting a child moves leaf down,
 * and the child's end moves it back up.
 */
#include "engine/core/coroutine.h"

#include "engine/core/coroutine_scheduler.h"
#include "engine/core/time.h"

namespace engine {

std::coroutine_handle<> Coroutine::FinalAwaiter::await_suspend(HandleType self) noexcept {
    promise_type& promise = self.promise();
    if (promise.parent) {
        // Hand control back to the awaiting coroutine; it destroys this frame when it resumes.
        promise.entry->leaf = promise.parent;
        return promise.parent;
    }
    // Without a parent this is the root, so the entry is done; the scheduler destroys the frame
    // once resume returns.
    if (promise.entry != nullptr) promise.entry->finished = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Coroutine::await_suspend(HandleType parent) noexcept {
    promise_type& child = handle_.promise();
    child.entry = parent.promise().entry;
    child.parent = parent;
    child.entry->leaf = handle_;
    return handle_;
}

namespace detail {
void WaitAwaiter::await_suspend(Coroutine::HandleType handle) noexcept {
    CoroutineEntry& entry = *handle.promise().entry;
    const Time& time = entry.scheduler->time();
    entry.leaf = handle;
    entry.wait = std::move(wait);
    entry.wait.suspendedOnFrame = time.frameCount();
    if (entry.wait.kind == CoroutineWait::Kind::GameTime) {
        // Turns a duration into a deadline: 0.5 awaited at time 12.0 gives 12.5.
        entry.wait.until += time.time();
    } else if (entry.wait.kind == CoroutineWait::Kind::UnscaledTime) {
        entry.wait.until += time.unscaledTime();
    }
}
}  // namespace detail

}  // namespace engine
