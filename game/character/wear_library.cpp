/*
 * Looks up hats by id and makes their models through the scene's asset loader. Awake obtains the
 * data that the lookups share, unless it was supplied earlier. LoadHat leaves the template held,
 * so its counterpart ReleaseAfterDestroy has to be called on the finished model.
 */
#include "game/character/wear_library.h"

#include "engine/core/log.h"
#include "game/scenes/addressable_assets_loader.h"
#include "game/scenes/game_content.h"

namespace game {

void WearLibrary::Awake() {
    SceneSingleton::Awake();
    if (_data || !wearHatDataSetup.isSet()) return;
    GameContent* content = GameContent::Installed();
    if (content == nullptr) return;
    auto loaded = content->database().Load(wearHatDataSetup);
    if (loaded) {
        // A failed load leaves _data null, after which every id looks unknown.
        _data = std::move(loaded).value();
    } else {
        engine::Log::Error("WearLibrary: " + loaded.error());
    }
}

bool WearLibrary::TryGetWearHat(const std::string& id, WearHatSetup& setup) const {
    const WearHatSetup* found = _data ? _data->TryGetWearHat(id) : nullptr;
    if (found == nullptr) return false;
    setup = *found;
    return true;
}

engine::Task<engine::ObjectHandle> WearLibrary::LoadHat(const std::string& id,
                                                        engine::Transform& parent) {
    WearHatSetup setup;
    // Having no hat to wear is a success with a null handle; a missing loader is an error.
    if (!TryGetWearHat(id, setup) || !setup.hatTemplate.isSet()) {
        return engine::Task<engine::ObjectHandle>::FromResult(engine::ObjectHandle());
    }
    AddressableAssetsLoader* loader = AddressableAssetsLoader::Instance();
    if (loader == nullptr) {
        return engine::Task<engine::ObjectHandle>::FromResult(engine::Error{
            "WearLibrary: no AddressableAssetsLoader to load '" + setup.hatTemplate.id + "' with"});
    }
    return loader->LoadTemplate(setup.hatTemplate, &parent, false);
}

// The template is looked up again by id, so this needs the same id that LoadHat was given. Without
// a loader, a setup or a template it does nothing.
void WearLibrary::ReleaseAfterDestroy(engine::GameObject& hat, const std::string& id) const {
    WearHatSetup setup;
    AddressableAssetsLoader* loader = AddressableAssetsLoader::Instance();
    if (loader && TryGetWearHat(id, setup) && setup.hatTemplate.isSet()) {
        loader->ReleaseAssetAfterDestroy(hat, setup.hatTemplate, false);
    }
}

}  // namespace game
