#pragma once

#include "engine/core/component.h"

namespace game {

// A testing aid: the "Jump" button toggles slow motion.
class Timescale : public engine::Component {
public:
    float timeScale = 0.5f;

    template <class V>
    void Reflect(V& v) {
        v("timeScale", timeScale);
    }

    bool isTimeScaleApplied() const { return _isTimeScaleApplied; }

protected:
    void Update() override;

private:
    float _initialScale = 1.0f;
    bool _isTimeScaleApplied = false;
};

}  // namespace game
