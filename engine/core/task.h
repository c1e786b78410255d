#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/coroutine_scheduler.h"
#include "engine/core/main_thread.h"
#include "engine/core/result.h"

namespace engine {

namespace detail {
template <class T>
struct TaskState {
    std::optional<Result<T>> result;
    std::vector<std::function<void(const Result<T>&)>> continuations;
};
}  // namespace detail

// The far end of an asynchronous operation: completes once with a value or a failure.
// Continuations always run later on the main thread, never inside the completing call.
template <class T>
class Task {
public:
    Task() : state_(std::make_shared<detail::TaskState<T>>()) {}

    static Task FromResult(Result<T> result) {
        Task task;
        task.state_->result.emplace(std::move(result));
        return task;
    }

    bool isDone() const { return state_->result.has_value(); }
    bool isFaulted() const { return isDone() && !state_->result->ok(); }
    // Valid once isDone().
    const Result<T>& result() const { return *state_->result; }

    void Then(std::function<void(const Result<T>&)> continuation) const {
        if (isDone()) {
            PostToMainThread([state = state_, continuation = std::move(continuation)] {
                continuation(*state->result);
            });
        } else {
            state_->continuations.push_back(std::move(continuation));
        }
    }

    // co_await task inside a Coroutine yields the Result<T>.
    bool await_ready() const noexcept { return isDone(); }
    void await_suspend(Coroutine::HandleType handle) const noexcept {
        CoroutineEntry& entry = *handle.promise().entry;
        entry.leaf = handle;
        entry.wait = {};
        entry.wait.kind = CoroutineWait::Kind::Condition;
        entry.wait.suspendedOnFrame = 0;  // a task that is already done may resume this frame
        entry.wait.condition = [state = state_] { return state->result.has_value(); };
    }
    Result<T> await_resume() const { return *state_->result; }

private:
    template <class U>
    friend class TaskSource;
    std::shared_ptr<detail::TaskState<T>> state_;
};

// The near end: whoever does the work completes the task through it. Copies share the task;
// when the last copy goes without completing it (the coroutine doing the work was destroyed
// with its component, say), the task fails, so that nothing waits for it for ever.
template <class T>
class TaskSource {
public:
    TaskSource() : guard_(std::make_shared<Guard>(task_)) {}

    Task<T> task() const { return task_; }
    bool isDone() const { return task_.isDone(); }

    template <class... Args>
    void Succeed(Args&&... value) {
        if constexpr (std::is_void_v<T>) {
            static_assert(sizeof...(Args) == 0);
            Complete(Result<void>());
        } else {
            Complete(Result<T>(T(std::forward<Args>(value)...)));
        }
    }
    void Fail(std::string reason) { Complete(Result<T>(Error{std::move(reason)})); }

    void Complete(Result<T> result) { Settle(task_, std::move(result)); }

private:
    static void Settle(const Task<T>& task, Result<T> result) {
        auto& state = *task.state_;
        if (state.result.has_value()) return;  // a task completes once
        state.result.emplace(std::move(result));
        for (auto& continuation : std::exchange(state.continuations, {})) {
            PostToMainThread([s = task.state_, c = std::move(continuation)] { c(*s->result); });
        }
    }

    struct Guard {
        explicit Guard(Task<T> watched) : task(std::move(watched)) {}
        ~Guard() {
            if (task.isDone()) return;
            if (!IsMainThreadRunning()) {
                // The world is going: nothing is left to continue; waiting coroutines go too.
                task.state_->continuations.clear();
            }
            Settle(task, Result<T>(Error{"the work was stopped before it finished"}));
        }
        Task<T> task;
    };

    Task<T> task_;
    std::shared_ptr<Guard> guard_;
};

}  // namespace engine
