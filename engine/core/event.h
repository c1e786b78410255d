#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/connection.h"

namespace engine {

// A multicast event whose handlers are (receiver, method) pairs. Subscribe returns the
// handler's connection; the handler stays until that connection is destroyed or reset, and a
// connection dropped on the spot does not compile:
//   connections_ += event.Subscribe<&Hud::OnHealth>(this);
// The handler list is replaced as a whole on every change, so a raise in progress calls exactly
// the handlers that were there when it began; changes made by a handler take effect from the
// next raise. The list is shared with the connections, which watch it weakly, so either side
// may be destroyed first.
template <class... Args>
class Event {
public:
    using Thunk = void (*)(void* receiver, Args... args);

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    // Moving takes the handlers and their connections along; the moved-from event starts empty.
    Event(Event&& other) : list_(std::exchange(other.list_, std::make_shared<HandlerList>())) {}
    Event& operator=(Event&& other) {
        if (this != &other) list_ = std::exchange(other.list_, std::make_shared<HandlerList>());
        return *this;
    }

    template <auto Method, class Receiver>
    [[nodiscard]] Connection Subscribe(Receiver* receiver) {
        return Connection(list_, list_->Add(receiver, &Call<Method, Receiver>));
    }
    // A free function or a static method.
    template <auto Function>
    [[nodiscard]] Connection Subscribe() {
        return Connection(list_, list_->Add(nullptr, &CallFree<Function>));
    }

    void Raise(Args... args) const {
        const auto handlers =
            list_->handlers;  // keeps this raise's list alive whatever handlers do
        if (!handlers) return;
        for (const Handler& handler : *handlers) handler.thunk(handler.receiver, args...);
    }

    int handlerCount() const {
        return list_->handlers ? static_cast<int>(list_->handlers->size()) : 0;
    }
    void Clear() { list_->handlers.reset(); }

    // Calls one handler directly, without adding it (used to replay stored values).
    template <auto Method, class Receiver>
    static void Invoke(Receiver* receiver, Args... args) {
        Call<Method, Receiver>(receiver, args...);
    }

private:
    struct Handler {
        std::uint64_t id;
        void* receiver;
        Thunk thunk;
    };
    using Handlers = std::vector<Handler>;

    class HandlerList final : public ConnectionSource {
    public:
        std::uint64_t Add(void* receiver, Thunk thunk) {
            const std::uint64_t id = ++lastId_;
            auto next =
                handlers ? std::make_shared<Handlers>(*handlers) : std::make_shared<Handlers>();
            next->push_back({id, receiver, thunk});
            handlers = std::move(next);
            return id;
        }
        void Disconnect(std::uint64_t id) override {
            if (!handlers) return;
            const auto found = std::ranges::find(*handlers, id, &Handler::id);
            if (found == handlers->end()) return;
            auto next = std::make_shared<Handlers>(*handlers);
            next->erase(next->begin() + (found - handlers->begin()));
            handlers = next->empty() ? nullptr : std::shared_ptr<const Handlers>(next);
        }
        bool Contains(std::uint64_t id) const override {
            return handlers &&
                   std::ranges::any_of(*handlers, [id](const Handler& h) { return h.id == id; });
        }

        std::shared_ptr<const Handlers> handlers;

    private:
        std::uint64_t lastId_ = 0;
    };

    template <auto Method, class Receiver>
    static void Call(void* receiver, Args... args) {
        std::invoke(Method, static_cast<Receiver*>(receiver), args...);
    }
    template <auto Function>
    static void CallFree(void*, Args... args) {
        std::invoke(Function, args...);
    }

    std::shared_ptr<HandlerList> list_ = std::make_shared<HandlerList>();
};

}  // namespace engine
