#pragma once

#include "engine/core/result.h"

namespace engine::assets {
class AssetDatabase;
}

namespace app {

// The sounds by name: the sound list (audio/sounds, every name the game plays and its clips)
// against the audio manager's setups, name for name and clip for clip, and every clip a sound
// file that decodes. Returns how many names were followed; a failure names the file and member.
engine::Result<int> CheckSoundReferences(engine::assets::AssetDatabase& database);

}  // namespace app
