/*
 * Collects connections by move, since a Connection cannot be copied.
 */
#include "engine/core/connections.h"

#include <utility>

namespace engine {

Connections& Connections::operator+=(Connection connection) {
    connections_.push_back(std::move(connection));
    return *this;
}

}  // namespace engine
