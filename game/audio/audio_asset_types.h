#pragma once

namespace engine::assets {
class AssetDatabase;
}

namespace game {

// Registers the "SoundSetup" asset and the AudioManager, AudioPlayer and FlowAudioBridge
// components that scenes and templates may hold.
void RegisterGameAudioAssetTypes(engine::assets::AssetDatabase& database);

}  // namespace game
