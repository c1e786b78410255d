#pragma once

#include "app/asset_check.h"

namespace engine::assets {
class AssetDatabase;
}

namespace app {

// The sounds by name: the sound list (audio/sounds, every name the game plays and its clips)
// against the audio manager's setups, name for name and clip for clip, and every clip a sound
// file that decodes. Counts the names followed; each failure names the file and member.
AssetCheck<int> CheckSoundReferences(engine::assets::AssetDatabase& database);

}  // namespace app
