#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"

namespace game {

class Element;

// A marker on the road for one element point of the level: when the level starts it puts the
// point's generated element there as a pick-up and hides itself.
class ElementSpawner : public engine::Component {
public:
    // The point's index in the level's generation list.
    int spawnerIndex = 0;

    template <class V>
    void Reflect(V& v) {
        v("spawnerIndex", spawnerIndex);
    }

    // The pick-up of point index, beside the marker; nothing for a point the level does not
    // have (a negative index or one past the generated points). The marker is hidden unless
    // the load fails.
    engine::Task<engine::Handle<Element>> Spawn(int index);

protected:
    void Start() override;
    virtual bool IsSpawnedOnStart() const { return true; }
};

}  // namespace game
