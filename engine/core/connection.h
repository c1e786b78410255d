#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// What a connection points back to: the handler list of one event, owned by that event.
class ConnectionSource {
public:
    virtual void Disconnect(std::uint64_t id) = 0;
    virtual bool Contains(std::uint64_t id) const = 0;

protected:
    ~ConnectionSource() = default;
};

// One handler's place in one event. Destroying or resetting it removes the handler, so a
// receiver that holds its connections as members can never be called after it is gone. It
// watches the event's handler list weakly: when the event goes first, the connection is simply
// left with nothing to remove.
class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<ConnectionSource> source, std::uint64_t id);
    Connection(Connection&& other) noexcept;
    Connection& operator=(Connection&& other) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Reset(); }

    void Reset();
    bool connected() const;

private:
    std::weak_ptr<ConnectionSource> source_;
    std::uint64_t id_ = 0;
};

}  // namespace engine
