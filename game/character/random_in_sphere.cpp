#include "game/character/random_in_sphere.h"

#include <glm/geometric.hpp>

namespace game {

engine::Vector3 RandomInsideSphere(engine::Random& random, float radius) {
    // Rejection keeps the spread even; a cube sample lands inside the ball over half the time.
    for (;;) {
        const engine::Vector3 point{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f),
                                    random.Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1.0f) return point * radius;
    }
}

}  // namespace game
