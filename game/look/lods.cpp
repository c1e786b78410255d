/*
 * Applies the level states computed by a controller to one object's meshes, materials, animator
 * and pose copier. Initiate runs first and gathers, per level, the materials that can fade;
 * UpdateLods then walks the levels, switches their objects and writes the fade. Both work by
 * index, so the flag lists must follow the order of lods.
 */
#include "game/look/lods.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/property_id.h"
#include "engine/render/renderer.h"

namespace game {
namespace {

const engine::render::PropertyId& LodFade() {
    static const engine::render::PropertyId id{"_LodFade"};
    return id;
}

// Null entries are skipped, and an empty list makes this a no-op, which is what happens for levels
// that gathered no materials.
void SetFade(const std::vector<std::shared_ptr<engine::render::Material>>& materials, float fade) {
    for (const auto& material : materials) {
        if (material) material->SetFloat(LodFade(), fade);
    }
}

}  // namespace

void Lods::Initiate(const std::vector<bool>& isUseFade) {
    if (_isInitiated) return;
    _isInitiated = true;
    // Only what is linked at this moment is ever switched; an animator or pose copier linked later
    // is left alone.
    _isUseAnimator = static_cast<bool>(animator);
    _isUseCopyPose = static_cast<bool>(copyPose);
    if (lods.size() > isUseFade.size()) {
        engine::Log::Warning("Lods on '" + gameObject().name() +
                             "' has more levels than its controller; the extra ones stay as "
                             "they are");
    }
    const size_t levels = std::min(lods.size(), isUseFade.size());
    for (size_t i = 0; i < levels; ++i) {
        LodStructure& level = _lodsData.emplace_back();
        // Points into lods itself, so that vector must not grow, shrink or be reassigned after
        // Initiate.
        level.data = &lods[i];
        if (!isUseFade[i]) continue;
        for (const auto& mesh : lods[i].meshObjects) {
            if (!mesh) continue;
            for (auto* renderer : mesh->GetComponentsInChildren<engine::render::Renderer>(true)) {
                for (const auto& own : renderer->materials()) level.materials.push_back(own);
            }
        }
    }
}

void Lods::UpdateLods(const std::vector<bool>& isObjectsActive, const std::vector<bool>& isFaded,
                      float fadeValue) {
    bool animatorOn = false;
    bool copyPoseOn = false;
    // Before Initiate this is zero levels and both use flags are false, so an early call changes
    // nothing.
    const size_t levels = std::min({_lodsData.size(), isObjectsActive.size(), isFaded.size()});
    for (size_t i = 0; i < levels; ++i) {
        LodStructure& level = _lodsData[i];
        const bool active = isObjectsActive[i];
        for (const auto* objects : {&level.data->baseObjects, &level.data->meshObjects}) {
            for (const auto& object : *objects) {
                // Levels are applied in order, so an object listed under two of them ends in the
                // state of the later one.
                if (object) object->SetActive(active);
            }
        }
        if (active && isFaded[i]) {
            SetFade(level.materials, 1 - fadeValue);
            // The flag survives while the level is hidden: one that vanished in mid-fade is set
            // back to 1 when it next shows unfaded. Levels that never faded are not written to.
            level.wasFaded = true;
        } else if (active && level.wasFaded) {
            // A level that stopped fading shows whole, not at its last fade.
            SetFade(level.materials, 1);
            level.wasFaded = false;
        }
        animatorOn = animatorOn || active == level.data->enableAnimator;
        copyPoseOn = copyPoseOn || active == level.data->enableCopyPose;
    }
    if (_isUseAnimator && animator) animator->SetEnabled(animatorOn);
    if (_isUseCopyPose && copyPose) {
        copyPose->SetEnabled(copyPoseOn);
        if (copyPoseArmature) copyPoseArmature->SetActive(copyPoseOn);
    }
}

}  // namespace game
