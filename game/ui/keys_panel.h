#pragma once

#include <functional>
#include <vector>

#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "engine/core/connections.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "engine/tween/sequence.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace game {

// The row of keys towards the chest game, one place per key of a full set, the keys held
// filled in. A key picked up pops the row in, fills the new key and folds the row away again.
class KeysPanel : public engine::Component {
public:
    // Makes one key under the given parent: an empty place with the filled key on a child.
    std::function<engine::GameObject&(engine::Transform& parent)> keyTemplate;
    engine::assets::Link<engine::ui::CanvasGroup> canvasGroup;

    // The keys held now, the row open.
    void ShowAllKeys();
    void ShowKeys(int keysCount);
    void OnKeysCountIncreased(int keysCount);
    bool isAnimating() const { return _showSequence.isActive(); }

    template <class V>
    void Reflect(V& v) {
        v("canvasGroup", canvasGroup);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void CreateKeys();
    void SetGroup(float scale, float alpha);

    std::vector<engine::Handle<engine::ui::Image>> _keys;
    engine::tween::Sequence _showSequence;
    engine::Connection _keysIncreased;
};

}  // namespace game
