#pragma once

#include "engine/assets/link.h"
#include "engine/assets/scene_loader.h"
#include "engine/core/component.h"
#include "engine/core/coroutine.h"
#include "engine/ui/image.h"

namespace game {

// The loading bar of the first level load: it creeps towards maxLoading on its own while the
// game starts, then follows the scene load over the rest of the way. The fill image shows the
// fill every frame.
class LoadingPanel : public engine::Component {
public:
    engine::assets::Link<engine::ui::Image> fillImage;
    float loadingSpeed = 0.15f;  // fill per second before the load begins
    float maxLoading = 0.7f;

    float FillAmount() const { return _currentFill; }
    // The fill from here on shows the load's progress.
    void StarSecondLoading(engine::assets::SceneLoadOperation operation);
    void HidePanel();

    template <class V>
    void Reflect(V& v) {
        v("fillImage", fillImage);
        v("loadingSpeed", loadingSpeed);
        v("maxLoading", maxLoading);
    }

protected:
    void Start() override;

private:
    engine::Coroutine FillTowardsMax();
    engine::Coroutine FollowLoad(engine::assets::SceneLoadOperation operation);
    void ShowFill(float fill);

    float _currentFill = 0.0f;
    bool _isFollowingLoad = false;
    engine::CoroutineId _firstLoading = 0;
};

}  // namespace game
