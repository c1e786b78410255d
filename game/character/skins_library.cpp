/*
 * Finds the setup of a skin and makes its object under a fighter. Awake fetches the setup data
 * unless it was handed over beforehand, and TryGetSkin copies entries out of it. LoadSkin joins
 * that lookup to the scene's asset loader and turns the loaded object into a handle to its
 * SkinManager, settling its own task from the loader's callback.
 */
#include "game/character/skins_library.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/character/skin_manager.h"
#include "game/scenes/addressable_assets_loader.h"
#include "game/scenes/game_content.h"

namespace game {

void SkinsLibrary::Awake() {
    SceneSingleton::Awake();
    // Data set before Awake wins over the asset. If loading fails, _data stays null and each
    // lookup reports no setup.
    if (_data || !skinsDataSetup.isSet()) return;
    GameContent* content = GameContent::Installed();
    if (content == nullptr) return;
    auto loaded = content->database().Load(skinsDataSetup);
    if (loaded) {
        _data = std::move(loaded).value();
    } else {
        engine::Log::Error("SkinsLibrary: " + loaded.error());
    }
}

bool SkinsLibrary::TryGetSkin(ESkin skin, SkinSetup& setup) const {
    const SkinSetup* found = _data ? _data->TryGetSkin(skin) : nullptr;
    if (found == nullptr) return false;
    setup = *found;
    return true;
}

engine::Task<engine::Handle<SkinManager>> SkinsLibrary::LoadSkin(ESkin skin,
                                                                 engine::Transform& parent) {
    engine::TaskSource<engine::Handle<SkinManager>> done;
    SkinSetup setup;
    if (!TryGetSkin(skin, setup)) {
        // An unknown skin counts as success with a null handle, so callers have to test the handle
        // as well as the result.
        done.Succeed(engine::Handle<SkinManager>());
        return done.task();
    }
    AddressableAssetsLoader* loader = AddressableAssetsLoader::Instance();
    if (loader == nullptr) {
        done.Fail("SkinsLibrary: no AddressableAssetsLoader to load '" + setup.skinTemplate.id +
                  "' with");
        return done.task();
    }
    loader->LoadTemplate(setup.skinTemplate, &parent, false)
        .Then([done,
               reference = setup.skinTemplate](const engine::Result<engine::ObjectHandle>& made) {
            const std::string& id = reference.id;
            // Captures are const inside this lambda, so a copy of the task source is made to
            // settle the task.
            auto source = done;
            if (!made) return source.Fail(made.error());
            engine::GameObject* instance = made.value().Get();
            if (instance == nullptr) return source.Fail("skin '" + id + "' was destroyed");
            SkinManager* manager = instance->GetComponent<SkinManager>();
            if (manager == nullptr) {
                // Not a skin: it would stand on the fighter with nothing driving it.
                if (AddressableAssetsLoader* owner = AddressableAssetsLoader::Instance()) {
                    // The release is arranged while the instance still exists, and thus has to
                    // come before Destroy.
                    owner->ReleaseAssetAfterDestroy(*instance, reference, true);
                }
                instance->world().Destroy(*instance);
                return source.Fail("skin '" + id + "' has no SkinManager at its root");
            }
            source.Succeed(engine::Handle<SkinManager>(manager));
        });
    return done.task();
}

}  // namespace game
