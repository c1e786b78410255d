/*
 * Draws the held keys as a row of places and animates the gain of one. Awake makes the places,
 * folds the row and subscribes to the chest manager's count. Each increase first sets the keys to
 * the count before it, then runs a single sequence that opens the row, grows the new key, waits
 * and folds the row again. Places are indexed from zero, so the key that brings the count to n is
 * at n - 1.
 */
#include "game/ui/keys_panel.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/value_tweens.h"
#include "engine/ui/rect_transform.h"
#include "game/economy/chests_manager.h"
#include "game/remote/brennik_manager.h"

namespace game {
namespace {

constexpr float kPopSeconds = 0.25f;
constexpr float kBeforeKeySeconds = 0.25f;
constexpr float kShownSeconds = 1.5f;

// Through the element's rectangle, so a finger held over the panel sees it grow.
void SetScale(engine::Component& part, float scale) {
    if (auto* element = part.GetComponent<engine::ui::RectTransform>()) {
        element->SetLocalScale({scale, scale, scale});
    } else {
        part.transform().SetLocalScale({scale, scale, scale});
    }
}

engine::tween::Tween ScaleTo(engine::Component& part, float scale, float seconds) {
    auto* placed = part.GetComponent<engine::ui::RectTransform>();
    if (placed == nullptr) return engine::tween::Scale(part.transform(), scale, seconds);
    const engine::Handle<engine::ui::RectTransform> element(placed);
    // The tween reads and writes through a handle, so an element destroyed partway is skipped
    // instead of being touched.
    return engine::tween::To(
               [element] {
                   return element ? element->transform().localScale() : engine::Vector3(0.0f);
               },
               [element](const engine::Vector3& value) {
                   if (element) element->SetLocalScale(value);
               },
               engine::Vector3(scale), seconds)
        .SetTarget(part.gameObject());
}

}  // namespace

void KeysPanel::Awake() {
    // Returning here leaves the row without keys and without a subscription, so no pickup can
    // start the animation.
    if (!BrennikManager::IsChestsAvailable()) {
        gameObject().SetActive(false);
        return;
    }
    CreateKeys();
    // Folds the row by scale alone and keeps the alpha it was set up with.
    SetGroup(0.0f, canvasGroup ? canvasGroup->alpha : 1.0f);
    if (ChestsManager* chests = ChestsManager::Instance()) {
        _keysIncreased =
            chests->OnKeysCountIncreased.Subscribe<&KeysPanel::OnKeysCountIncreased>(this);
    }
}

void KeysPanel::OnDestroy() {
    _keysIncreased.Reset();
    _showSequence.Kill();
}

void KeysPanel::CreateKeys() {
    for (engine::Transform* child : transform().children()) world().Destroy(child->gameObject());
    _keys.clear();
    ChestsManager* chests = ChestsManager::Instance();
    if (!keyTemplate || chests == nullptr) return;
    for (int i = 0; i < chests->KeysToChestGame(); ++i) {
        engine::GameObject& key = keyTemplate(transform());
        // The filled key is the first image below the copy's own root.
        engine::ui::Image* filled = nullptr;
        for (engine::ui::Image* image : key.GetComponentsInChildren<engine::ui::Image>(true)) {
            if (&image->gameObject() != &key) {
                filled = image;
                break;
            }
        }
        // A place with no child image still adds an empty handle, so later indexes keep matching
        // the places.
        _keys.emplace_back(filled);
    }
}

void KeysPanel::SetGroup(float scale, float alpha) {
    engine::ui::CanvasGroup* group = canvasGroup.get();
    if (group == nullptr) return;
    SetScale(*group, scale);
    group->alpha = alpha;
}

void KeysPanel::ShowKeys(int keysCount) {
    // Ended before the new values are set, or a running sequence would go on to overwrite them.
    _showSequence.Kill(true);
    for (size_t i = 0; i < _keys.size(); ++i) {
        if (engine::ui::Image* key = _keys[i].Get()) {
            // With three places, a count of 2 gives scales 1, 1 and 0; a count above the number of
            // places fills them all.
            SetScale(*key, static_cast<int>(i) < keysCount ? 1.0f : 0.0f);
        }
    }
    SetGroup(1.0f, 1.0f);
}

void KeysPanel::ShowAllKeys() {
    const ChestsManager* chests = ChestsManager::Instance();
    ShowKeys(chests ? chests->KeysCount() : 0);
}

void KeysPanel::OnKeysCountIncreased(int keysCount) {
    if (keysCount == 0) return;
    ShowKeys(keysCount - 1);
    // ShowKeys has just opened the row, so it is folded again for the sequence to start from
    // nothing.
    SetGroup(0.0f, 0.0f);
    engine::ui::CanvasGroup* group = canvasGroup.get();
    if (group == nullptr) return;
    const engine::Handle<engine::ui::CanvasGroup> fading(group);
    const auto alpha = [fading] { return fading ? fading->alpha : 0.0f; };
    const auto setAlpha = [fading](float value) {
        if (fading) fading->alpha = value;
    };
    _showSequence = engine::tween::Sequence::Create();
    _showSequence.Append(engine::tween::To(alpha, setAlpha, 1.0f, kPopSeconds).SetTarget(*group))
        .Join(ScaleTo(*group, 1.0f, kPopSeconds))
        .AppendInterval(kBeforeKeySeconds);
    const size_t newKey = static_cast<size_t>(keysCount - 1);
    // A count beyond the places made has no key to grow; the row still opens and folds, without
    // that step.
    if (engine::ui::Image* key = newKey < _keys.size() ? _keys[newKey].Get() : nullptr) {
        _showSequence.Append(
            ScaleTo(*key, 1.0f, kPopSeconds).SetEase(engine::tween::Ease::OutBack));
    }
    // With a key to grow the whole run lasts 0.25 + 0.25 + 0.25 + 1.5 + 0.25 = 2.5 seconds.
    _showSequence.AppendInterval(kShownSeconds)
        .Append(engine::tween::To(alpha, setAlpha, 0.0f, kPopSeconds).SetTarget(*group))
        .Join(ScaleTo(*group, 0.0f, kPopSeconds));
}

}  // namespace game
