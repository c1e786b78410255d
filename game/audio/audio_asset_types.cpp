/*
 * Ties the audio types to the names asset files use for them: SoundSetup as an asset of its own,
 * the rest as components. Fields listed as required are the ones a sound cannot be identified or
 * played without.
 */
#include "game/audio/audio_asset_types.h"

#include "engine/assets/asset_database.h"
#include "game/audio/audio_manager.h"
#include "game/audio/audio_player.h"
#include "game/audio/audio_road_sounds.h"
#include "game/audio/flow_audio_bridge.h"
#include "game/audio/sound_setup.h"

namespace game {

void RegisterGameAudioAssetTypes(engine::assets::AssetDatabase& database) {
    database.RegisterType<SoundSetup>("SoundSetup", {.required = {"id", "clips"}});
    auto& components = database.components();
    components.Register<AudioManager>("AudioManager", {.required = {"sounds"}});
    components.Register<AudioPlayer>("AudioPlayer", {.required = {"soundId"}});
    components.Register<FlowAudioBridge>("FlowAudioBridge");
    components.Register<AudioRoadSounds>("AudioRoadSounds");
}

}  // namespace game
