#pragma once

#include <optional>

#include "engine/audio/audio_backend.h"
#include "engine/math/math.h"

namespace engine::audio {

// Where the ears are: the listener's position and its right-hand direction.
struct Ears {
    Vector3 position{0.0f};
    Vector3 right = math::kRight;
};

// A sound as heard from the ears. At spatial blend 0 it is plain (its own volume, centred);
// at 1 it falls off with distance as minDistance / distance, held at full volume inside
// minDistance and at the level of maxDistance beyond it, and pans towards its side.
struct SoundPlacement {
    Vector3 position{0.0f};
    float volume = 1.0f;
    float spatialBlend = 0.0f;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
};

// With no ears to hear it every sound is plain.
VoiceMix MixFor(const SoundPlacement& sound, const std::optional<Ears>& ears);

}  // namespace engine::audio
