/*
 * Drives the fill with two coroutines that both write through ShowFill: one creeps by elapsed
 * time, the other follows a load operation. Starting the second stops the first, so they do not
 * compete for the bar.
 */
#include "game/scenes/loading_panel.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace game {

void LoadingPanel::Start() {
    // When the load was handed over before Start ran, creeping would throw the bar back to 0.
    if (!_isFollowingLoad) _firstLoading = StartCoroutine(FillTowardsMax());
}

engine::Coroutine LoadingPanel::FillTowardsMax() {
    ShowFill(0.0f);
    while (_currentFill < maxLoading) {
        ShowFill(std::min(_currentFill + loadingSpeed * world().time().deltaTime(), maxLoading));
        co_await engine::NextFrame();
    }
}

void LoadingPanel::StarSecondLoading(engine::assets::SceneLoadOperation operation) {
    _isFollowingLoad = true;
    if (_firstLoading != 0) StopCoroutine(_firstLoading);
    StartCoroutine(FollowLoad(std::move(operation)));
}

engine::Coroutine LoadingPanel::FollowLoad(engine::assets::SceneLoadOperation operation) {
    while (true) {
        // With maxLoading at 0.7 and progress at 0.5 the fill is 0.7 + 0.3 * 0.5 = 0.85.
        ShowFill(maxLoading + (1.0f - maxLoading) * operation.progress());
        if (operation.isDone()) co_return;
        co_await engine::NextFrame();
    }
}

void LoadingPanel::ShowFill(float fill) {
    _currentFill = fill;
    if (engine::ui::Image* image = fillImage.get()) image->SetFillAmount(fill);
}

void LoadingPanel::HidePanel() {
    gameObject().SetActive(false);
}

}  // namespace game
