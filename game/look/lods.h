#pragma once

#include <memory>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "engine/render/material.h"
#include "game/character/copy_pose.h"

namespace game {

// One switched object's levels of detail: per level the objects shown, whether the animator
// and the pose copier run, and the fade materials of its meshes. Driven by the LodsController
// above it.
class Lods : public engine::Component {
public:
    struct LodData {
        std::vector<engine::assets::Link<engine::GameObject>> baseObjects;
        std::vector<engine::assets::Link<engine::GameObject>> meshObjects;
        bool enableAnimator = false;
        bool enableCopyPose = false;

        template <class V>
        void Reflect(V& v) {
            v("baseObjects", baseObjects);
            v("meshObjects", meshObjects);
            v("enableAnimator", enableAnimator);
            v("enableCopyPose", enableCopyPose);
        }
    };

    engine::assets::Link<engine::anim::Animator> animator;
    engine::assets::Link<CopyPose> copyPose;
    engine::assets::Link<engine::GameObject> copyPoseArmature;
    std::vector<LodData> lods;

    template <class V>
    void Reflect(V& v) {
        v("animator", animator);
        v("copyPose", copyPose);
        v("copyPoseArmature", copyPoseArmature);
        v("lods", lods);
    }

    // Once. Levels beyond the controller's are left alone.
    void Initiate(const std::vector<bool>& isUseFade);
    void UpdateLods(const std::vector<bool>& isObjectsActive, const std::vector<bool>& isFaded,
                    float fadeValue);
    bool isInitiated() const { return _isInitiated; }

private:
    struct LodStructure {
        const LodData* data = nullptr;
        std::vector<std::shared_ptr<engine::render::Material>> materials;
        bool wasFaded = false;
    };

    std::vector<LodStructure> _lodsData;
    bool _isUseAnimator = false;
    bool _isUseCopyPose = false;
    bool _isInitiated = false;
};

}  // namespace game
