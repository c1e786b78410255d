/*
 * Ties a handler's stay in an event to one Connection object. A move empties the source, so a
 * single connection answers for each id.
 */
#include "engine/core/connection.h"

#include <utility>

namespace engine {

Connection::Connection(std::weak_ptr<ConnectionSource> source, std::uint64_t id)
    : source_(std::move(source)), id_(id) {}

Connection::Connection(Connection&& other) noexcept
    : source_(std::move(other.source_)), id_(std::exchange(other.id_, 0)) {
    other.source_.reset();
}

Connection& Connection::operator=(Connection&& other) noexcept {
    if (this != &other) {
        // Removes the handler held so far; overwriting source_ alone would leave it subscribed
        // with nothing to disconnect it.
        Reset();
        source_ = std::move(other.source_);
        other.source_.reset();
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void Connection::Reset() {
    if (const auto source = source_.lock()) source->Disconnect(id_);
    source_.reset();
    id_ = 0;
}

bool Connection::connected() const {
    const auto source = source_.lock();
    return source && source->Contains(id_);
}

}  // namespace engine
