#pragma once

#include "engine/core/component.h"

namespace engine::audio {

// The ears of the world, usually on the camera. Spatial sounds are heard from the last
// listener enabled; with none, every sound is plain.
class AudioListener : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine::audio
