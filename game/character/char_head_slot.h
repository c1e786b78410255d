#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/coroutine.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"

namespace engine {
class Transform;
}

namespace game {

// A place on a skin's head that holds one hat. A hat's first child, if it has one, only marks
// the plane under which the skin's hair is hidden while the hat is worn.
class CharHeadSlot : public engine::Component {
public:
    // The skin bone the slot rides on (its placement is then in that bone's space); empty keeps
    // it where the skin has it.
    std::string bone;

    template <class V>
    void Reflect(V& v) {
        v("bone", bone);
    }

    // Puts on the hat of id, or empties the slot for an id without a hat. The latest request
    // wins: a hat whose load ends after a newer request is dropped.
    engine::Task<void> Equip(const std::string& id);

    engine::Transform* CutPlaneTransform() const;
    engine::GameObject* CurrentSlotObject() const { return _currentSlotObject.Get(); }
    const std::string& CurrentHatId() const { return _currentHatId; }

protected:
    void Start() override;

private:
    engine::Coroutine RunEquip(std::string id, int request, engine::TaskSource<void> done);
    void RideOnBone();

    engine::ObjectHandle _currentSlotObject;
    engine::ObjectHandle _cutPlane;
    std::string _currentHatId;
    int _requests = 0;
    bool _isOnBone = false;
};

}  // namespace game
