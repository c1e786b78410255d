/*
 * Registers the sound manifest as an asset type whose "sounds" field must be present.
 */
#include "engine/audio/sound_manifest.h"

#include "engine/assets/asset_database.h"

namespace engine::audio {

void RegisterAudioAssetTypes(assets::AssetDatabase& database) {
    database.RegisterType<SoundManifest>("SoundManifest", {.required = {"sounds"}});
}

}  // namespace engine::audio
