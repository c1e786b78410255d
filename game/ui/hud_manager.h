#pragma once

#include <map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace game {

// Hides groups of HUD objects by kind. Hiding counts: each call that hides a kind needs a
// matching call that shows it before its objects come back. The registry and the counts are
// shared by every HUD object and outlive scenes.
class HudManager : public engine::Component {
public:
    enum class EHudType { All = 0, GamePlay = 1, Menu = 2 };

    EHudType hudType = EHudType::All;

    // All touches GamePlay and Menu both.
    static void SetActive(EHudType type, bool newActive);
    static void ResetBlocks();
    // False exactly while its kind is hidden by at least one call.
    bool IsActive() const;

    template <class V>
    void Reflect(V& v) {
        v("hudType", hudType);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    inline static std::vector<engine::Handle<HudManager>> _levelHuds;
    inline static std::map<EHudType, int> _hudBlocks;
};

}  // namespace game
