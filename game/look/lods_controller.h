#pragma once

#include <vector>

#include "engine/core/component.h"

namespace game {

class Lods;

// Switches the detail of the Lods below it by the distance to the main camera, cross-fading
// neighbouring levels over their fade distances. Level i shows from distance[i] (from
// distance[i] - fadeDistance[i], fading in) up to the next level's distance.
class LodsController : public engine::Component {
public:
    struct LodData {
        float distance = 0;
        float fadeDistance = 0;

        template <class V>
        void Reflect(V& v) {
            v("distance", distance);
            v("fadeDistance", fadeDistance);
        }
    };
    using LodStructure = LodData;

    // Which levels show at one camera distance, which of them fade, and the fade of the last
    // level in range that fades (0 when none does).
    struct LodState {
        std::vector<bool> isObjectsActive;
        std::vector<bool> isFaded;
        float fadeValue = 0;

        bool operator==(const LodState&) const = default;
    };
    static LodState Evaluate(const std::vector<LodStructure>& levels, float cameraDistance);
    // The same into a state whose lists keep their room: the switch runs every frame.
    static void Evaluate(const std::vector<LodStructure>& levels, float cameraDistance,
                         LodState& state);

    std::vector<LodData> lods;
    bool initiateOnAwake = false;

    template <class V>
    void Reflect(V& v) {
        v("lods", lods);
        v("initiateOnAwake", initiateOnAwake);
    }

    // Nothing with fewer than two levels, or without Lods below.
    void Initiate();
    void InitiateComponent();
    bool isInitiated() const { return _isInitiated; }
    // One switch for a camera at this distance. The Lods below hear of it only when the levels
    // shown or their fade differ from the last switch: a camera moving inside one band leaves
    // every object as it is.
    void UpdateLods(float cameraDistance);

protected:
    void Awake() override;
    void Update() override;

private:
    std::vector<LodStructure> _lodsData;
    std::vector<Lods*> _lodsComponents;
    LodState _state;
    LodState _appliedState;
    bool _isApplied = false;  // _appliedState holds what the Lods below were last given
    bool _isInitiated = false;
};

}  // namespace game
