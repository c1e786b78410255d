/*
 * Makes audio content loadable from asset files: sound manifests, which must have a "sounds"
 * member, and the two audio components under the names that object files use.
 */
#include "engine/audio/audio_asset_types.h"

#include "engine/assets/asset_database.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_manifest.h"

namespace engine::audio {

void RegisterAudioAssetTypes(assets::AssetDatabase& database) {
    database.RegisterType<SoundManifest>("SoundManifest", {.required = {"sounds"}});
    database.components().Register<AudioSource>("AudioSource");
    database.components().Register<AudioListener>("AudioListener");
}

}  // namespace engine::audio
