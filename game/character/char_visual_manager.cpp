/*
 * Swaps the skin under a fighter and keeps the wanted layers and hat, so that whichever skin is
 * worn next starts with them. Initiate stores these values and goes through ReloadSkin, whose
 * coroutine loads a different skin if needed and then initiates the one worn from the stored
 * members. EquipHat and SetElements update the same members, so a change made during a load is not
 * lost. Without a skins library the calls fall back to the HeroController found among the
 * children.
 */
#include "game/character/char_visual_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/platform/trace.h"
#include "game/character/char_armature_setup.h"
#include "game/character/hero_controller.h"
#include "game/character/skin_manager.h"
#include "game/character/skins_library.h"
#include "game/scenes/addressable_assets_loader.h"

namespace game {
namespace {

std::string SkinName(ESkin skin) {
    return "skin " + std::to_string(static_cast<int>(skin));
}

}  // namespace

engine::Task<void> CharVisualManager::Initiate(ESkin skin, const std::vector<EElement>& elements,
                                               const std::vector<float>& amounts,
                                               const std::string& hatId) {
    _elements = elements;
    _amounts = amounts;
    _currentHat = hatId;
    return ReloadSkin(skin);
}

engine::Task<void> CharVisualManager::ReloadSkin(ESkin newSkin) {
    engine::TaskSource<void> done;
    StartCoroutine(RunReloadSkin(newSkin, done));
    // Kept so that EquipHat can tell whether a reload is under way and hand its caller the same
    // task.
    _reloading = done.task();
    return _reloading;
}

engine::Coroutine CharVisualManager::RunReloadSkin(ESkin newSkin, engine::TaskSource<void> done) {
    if (SkinsLibrary::Instance() == nullptr) {
        if (HeroController* look = BuiltLook()) look->Initiate(_elements, _amounts);
        done.Succeed();
        co_return;
    }
    // Asking for the skin already worn skips the load but still initiates it again with the stored
    // layers and hat.
    if (newSkin != _currentSkin) {
        engine::Result<void> loaded;
        co_await LoadSkin(newSkin, loaded);
        if (!loaded) {
            done.Fail(loaded.error());
            co_return;
        }
        // Set only after LoadSkin has returned, because LoadSkin looks up the old skin's setup by
        // _currentSkin in order to release its template.
        _currentSkin = newSkin;
    }
    SkinManager* skin = _skinManager.Get();
    if (skin == nullptr) {
        done.Fail("CharVisualManager on '" + gameObject().name() + "': no skin is worn");
        co_return;
    }
    engine::GameObject* motion = rootMotionTransform.get();
    engine::Transform* motionTransform = motion ? &motion->transform() : nullptr;
    // The members are read here, after the load, so layers or a hat changed while it ran are the
    // ones passed on.
    const engine::Result<void> initiated = co_await skin->Initiate(
        _elements, _amounts, Rig(), isUseRootMotion, motionTransform, _currentHat);
    if (initiated) TraceLook();
    done.Complete(initiated);
}

// Loads the new skin first and removes the old one only when the new one has a SkinManager. The
// outcome goes into loaded, which lives in the awaiting coroutine's frame and so outlasts this
// one.
engine::Coroutine CharVisualManager::LoadSkin(ESkin newSkin, engine::Result<void>& loaded) {
    SkinsLibrary* library = SkinsLibrary::Instance();
    const engine::Result<engine::Handle<SkinManager>> made =
        co_await library->LoadSkin(newSkin, transform());
    SkinManager* fresh = made ? made.value().Get() : nullptr;
    if (fresh == nullptr) {
        // Checked before anything is taken off: the fighter keeps the skin it wears.
        const std::string reason = "CharVisualManager on '" + gameObject().name() +
                                   "': " + SkinName(newSkin) + " cannot be worn (" +
                                   (made ? std::string("it has no setup") : made.error()) +
                                   "); the skin worn stays";
        engine::Log::Warning(reason);
        loaded = engine::Error{reason};
        co_return;
    }
    if (SkinManager* old = _skinManager.Get()) {
        SkinSetup setup;
        SkinsLibrary* skins = SkinsLibrary::Instance();
        AddressableAssetsLoader* loader = AddressableAssetsLoader::Instance();
        if (skins && loader && skins->TryGetSkin(_currentSkin, setup)) {
            // The loader has to be told while the old object still exists; the destroy follows.
            loader->ReleaseAssetAfterDestroy(old->gameObject(), setup.skinTemplate, true);
        }
        world().Destroy(old->gameObject());
    }
    _skinManager = fresh;
}

engine::Task<void> CharVisualManager::EquipHat(const std::string& hatId) {
    if (hatId == _currentHat) return engine::Task<void>::FromResult({});
    // Recorded even when no skin is worn yet, so the first skin to load puts this hat on.
    _currentHat = hatId;
    // The skin on its way puts on the current hat itself; the one it replaces is going.
    if (!_reloading.isDone()) return _reloading;
    SkinManager* skin = _skinManager.Get();
    if (skin == nullptr) return engine::Task<void>::FromResult({});
    engine::TaskSource<void> done;
    // The handle covers a manager destroyed before the hat is on: the trace is then skipped, but
    // the caller's task still completes. The captured source is const inside the lambda, hence the
    // copy that completes it.
    skin->EquipHat(hatId).Then(
        [self = engine::Handle<CharVisualManager>(this), done](const engine::Result<void>& worn) {
            auto source = done;
            if (CharVisualManager* visuals = self.Get(); visuals && worn) visuals->TraceLook();
            source.Complete(worn);
        });
    return done.task();
}

void CharVisualManager::TraceLook() const {
    const engine::Transform* fighter = transform().parent();
    const SkinManager* skin = _skinManager.Get();
    engine::Trace::Write(
        "look", (fighter ? fighter->gameObject() : gameObject()).name(),
        {{"skin", static_cast<int>(_currentSkin)},
         {"skinObject", skin ? std::string_view(skin->gameObject().name()) : std::string_view()},
         {"hat", std::string_view(_currentHat)}});
}

void CharVisualManager::SetElements(float layer01, float layer02) {
    if (SkinManager* skin = _skinManager.Get()) {
        skin->SetElements(layer01, layer02);
    } else if (HeroController* look = BuiltLook()) {
        look->SetFlame(layer01);
        look->SetStone(layer02);
    }
    // Only entries that Initiate supplied are overwritten: with one amount stored, layer02 reaches
    // the look but is not kept.
    if (!_amounts.empty()) _amounts[0] = layer01;
    if (_amounts.size() >= 2) _amounts[1] = layer02;
}

// The skin worn answers first, then the built look; with neither the state is Base.
ECharMoveState CharVisualManager::GetMoveState(int layer) const {
    if (const SkinManager* skin = _skinManager.Get()) return skin->GetMoveState(layer);
    const HeroController* look = BuiltLook();
    return look ? look->GetMoveState(layer) : ECharMoveState::Base;
}

HeroController* CharVisualManager::BuiltLook() const {
    return gameObject().GetComponentInChildren<HeroController>(true);
}

CharArmatureSetup* CharVisualManager::Rig() const {
    return charArmatureSetup ? charArmatureSetup.get()
                             : gameObject().GetComponent<CharArmatureSetup>();
}

}  // namespace game
