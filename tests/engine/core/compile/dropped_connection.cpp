// Compiled by a test that expects the compiler to refuse it: a subscription whose connection
// is dropped at once would end the handler on the spot, so it must not build. With KEEP the
// connection is kept and the same file builds, which shows the refusal is for that alone.
#include "engine/core/connection.h"
#include "engine/core/event.h"

struct Listener {
    void OnValue(int) {}
};

int main() {
    engine::Event<int> event;
    Listener listener;
#ifdef KEEP
    const engine::Connection kept = event.Subscribe<&Listener::OnValue>(&listener);
#else
    event.Subscribe<&Listener::OnValue>(&listener);
#endif
    event.Raise(1);
}
