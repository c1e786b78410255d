#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// A multicast event whose handlers are (receiver, method) pairs:
//   event.Subscribe<&Hud::OnHealth>(this);  event.Unsubscribe<&Hud::OnHealth>(this);
// Subscribing appends; unsubscribing removes the most recent equal pair. The handler list is
// replaced as a whole on every change, so a raise in progress calls exactly the handlers that
// were there when it began; changes made by a handler take effect from the next raise.
template <class... Args>
class Event {
public:
    using Thunk = void (*)(void* receiver, Args... args);

    template <auto Method, class Receiver>
    void Subscribe(Receiver* receiver) {
        Add({receiver, &Call<Method, Receiver>});
    }
    template <auto Method, class Receiver>
    void Unsubscribe(Receiver* receiver) {
        Remove({receiver, &Call<Method, Receiver>});
    }
    // A free function or a static method.
    template <auto Function>
    void Subscribe() {
        Add({nullptr, &CallFree<Function>});
    }
    template <auto Function>
    void Unsubscribe() {
        Remove({nullptr, &CallFree<Function>});
    }

    void Raise(Args... args) const {
        const auto handlers = handlers_;  // keeps this raise's list alive whatever handlers do
        if (!handlers) return;
        for (const Handler& handler : *handlers) handler.thunk(handler.receiver, args...);
    }

    int handlerCount() const { return handlers_ ? static_cast<int>(handlers_->size()) : 0; }
    void Clear() { handlers_.reset(); }

    // Calls one handler directly, without adding it (used to replay stored values).
    template <auto Method, class Receiver>
    static void Invoke(Receiver* receiver, Args... args) {
        Call<Method, Receiver>(receiver, args...);
    }

private:
    struct Handler {
        void* receiver;
        Thunk thunk;
        bool operator==(const Handler&) const = default;
    };

    template <auto Method, class Receiver>
    static void Call(void* receiver, Args... args) {
        std::invoke(Method, static_cast<Receiver*>(receiver), args...);
    }
    template <auto Function>
    static void CallFree(void*, Args... args) {
        std::invoke(Function, args...);
    }

    void Add(Handler handler) {
        auto next = handlers_ ? std::make_shared<std::vector<Handler>>(*handlers_)
                              : std::make_shared<std::vector<Handler>>();
        next->push_back(handler);
        handlers_ = std::move(next);
    }

    void Remove(Handler handler) {
        if (!handlers_) return;
        const auto last = std::find(handlers_->rbegin(), handlers_->rend(), handler);
        if (last == handlers_->rend()) return;
        auto next = std::make_shared<std::vector<Handler>>(*handlers_);
        next->erase(next->begin() + (std::distance(last, handlers_->rend()) - 1));
        handlers_ = next->empty() ? nullptr : std::shared_ptr<const std::vector<Handler>>(next);
    }

    std::shared_ptr<const std::vector<Handler>> handlers_;
};

}  // namespace engine
