#pragma once

#include <tuple>

#include "engine/core/event.h"

namespace game {

// A display value on the bus (health, adrenalin, ...): a late subscriber is first called with
// the last value raised, so a screen that opens mid-level shows the right numbers at once.
template <class... Values>
class ReplayedEvent {
public:
    template <auto Method, class Receiver>
    [[nodiscard]] engine::Connection Subscribe(Receiver* receiver) {
        Replay<Method>(receiver);
        return _event.template Subscribe<Method>(receiver);
    }

    // Handlers hear the new value first; it is stored afterwards.
    void Raise(Values... values) {
        _event.Raise(values...);
        _current = {values...};
    }

    const std::tuple<Values...>& current() const { return _current; }
    int handlerCount() const { return _event.handlerCount(); }

private:
    template <auto Method, class Receiver>
    void Replay(Receiver* receiver) const {
        std::apply(
            [receiver](const Values&... values) {
                engine::Event<Values...>::template Invoke<Method>(receiver, values...);
            },
            _current);
    }

    engine::Event<Values...> _event;
    std::tuple<Values...> _current{};
};

}  // namespace game
