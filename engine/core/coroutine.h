#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// What a running coroutine is waiting for before the scheduler resumes it.
struct CoroutineWait {
    enum class Kind { None, Frame, GameTime, UnscaledTime, Condition };
    Kind kind = Kind::None;
    double until = 0.0;
    std::uint64_t suspendedOnFrame = 0;
    std::function<bool()> condition;
};

struct CoroutineEntry;

// A timed sequence written as a C++20 coroutine:
//   Coroutine Blink() { while (true) { Toggle(); co_await WaitSeconds{0.5f}; } }
// Started by Component::StartCoroutine, resumed by the world once per frame after Update, and
// destroyed mid-way when its owner is disabled or destroyed. A coroutine may co_await another
// Coroutine (it runs to its end first) or a Task (see task.h).
class Coroutine {
public:
    struct promise_type;
    using HandleType = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(HandleType self) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        CoroutineEntry* entry = nullptr;
        std::coroutine_handle<> parent;

        Coroutine get_return_object() { return Coroutine(HandleType::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Coroutine& operator=(Coroutine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Coroutine() { Reset(); }

    HandleType Release() { return std::exchange(handle_, {}); }

    // Awaiting a coroutine runs it inside the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(HandleType parent) noexcept;
    void await_resume() noexcept { Reset(); }

private:
    explicit Coroutine(HandleType handle) : handle_(handle) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    HandleType handle_;
};

namespace detail {
// Records the wait on the coroutine's scheduler entry and suspends.
struct WaitAwaiter {
    CoroutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::HandleType handle) noexcept;
    void await_resume() const noexcept {}
};
}  // namespace detail

// Seconds of game time (slowed or stopped by the time scale).
inline detail::WaitAwaiter WaitSeconds(float seconds) {
    return {{CoroutineWait::Kind::GameTime, seconds, 0, {}}};
}
// Seconds that pass whatever the time scale.
inline detail::WaitAwaiter WaitUnscaledSeconds(float seconds) {
    return {{CoroutineWait::Kind::UnscaledTime, seconds, 0, {}}};
}
inline detail::WaitAwaiter NextFrame() {
    return {{CoroutineWait::Kind::Frame, 0, 0, {}}};
}
// Checked once per frame, from the next frame on.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {{CoroutineWait::Kind::Condition, 0, 0, std::move(condition)}};
}

}  // namespace engine
