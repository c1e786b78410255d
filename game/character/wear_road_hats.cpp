/*
 * Serves hat models to the road from the scene's wear library. A loaded model is marked to release
 * its template on destruction before the caller receives it, so the caller has no release step of
 * its own.
 */
#include "game/character/wear_road_hats.h"

#include "engine/core/game_object.h"
#include "game/character/wear_library.h"

namespace game {

bool WearRoadHats::HasHat(const std::string& id) const {
    const WearLibrary* wear = WearLibrary::Instance();
    WearHatSetup setup;
    return wear && wear->TryGetWearHat(id, setup) && setup.hatTemplate.isSet();
}

engine::Task<engine::ObjectHandle> WearRoadHats::LoadHat(const std::string& id,
                                                         engine::Transform& parent) {
    WearLibrary* wear = WearLibrary::Instance();
    engine::TaskSource<engine::ObjectHandle> done;
    // The library reports a hat without a template as success with a null handle. Testing HasHat
    // first turns that case into a failure here.
    if (wear == nullptr || !HasHat(id)) {
        done.Fail("hat '" + id + "': no model to load");
        return done.task();
    }
    wear->LoadHat(id, parent).Then([done, id](const engine::Result<engine::ObjectHandle>& made) {
        auto source = done;
        if (!made) return source.Fail(made.error());
        engine::GameObject* model = made.value().Get();
        if (model == nullptr) return source.Fail("hat '" + id + "' was destroyed");
        if (WearLibrary* owner = WearLibrary::Instance()) owner->ReleaseAfterDestroy(*model, id);
        source.Succeed(made.value());
    });
    return done.task();
}

}  // namespace game
