/*
 * Turns a sound's distance and direction from the ears into a volume and a pan.
 */
#include "engine/audio/spatial_mix.h"

#include <algorithm>

namespace engine::audio {

VoiceMix MixFor(const SoundPlacement& sound, const std::optional<Ears>& ears) {
    const float volume = std::clamp(sound.volume, 0.0f, 1.0f);
    const float blend = math::Clamp01(sound.spatialBlend);
    if (!ears || blend == 0.0f) return {volume, 0.0f};
    const Vector3 offset = sound.position - ears->position;
    const float distance = math::Magnitude(offset);
    // The floor keeps falloff above zero, and farthest is raised to match because clamp needs
    // ordered bounds.
    const float nearest = std::max(sound.minDistance, 0.01f);
    const float farthest = std::max(sound.maxDistance, nearest);
    // With distances 2 and 10, a sound 8 away gets 0.25, and one 50 away gets 0.2.
    const float falloff = nearest / std::clamp(distance, nearest, farthest);
    // The cosine of the angle to the right-hand direction, from -1 to 1; a sound exactly at the
    // ears has no direction and stays centred.
    const float side =
        distance > 0.0f ? glm::dot(offset / distance, math::Normalized(ears->right)) : 0.0f;
    return {volume * math::Lerp(1.0f, falloff, blend), side * blend};
}

}  // namespace engine::audio
