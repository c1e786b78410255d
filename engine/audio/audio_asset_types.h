#pragma once

namespace engine::assets {
class AssetDatabase;
}

namespace engine::audio {

// Registers the "SoundManifest" asset and the "AudioSource" and "AudioListener" components
// that templates and scenes may hold.
void RegisterAudioAssetTypes(assets::AssetDatabase& database);

}  // namespace engine::audio
