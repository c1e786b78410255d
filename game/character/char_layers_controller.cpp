/*
 * Builds up to two element layers on a skin and drives their materials, slot objects and effects
 * by amount. Initiate turns elements into presets, builds a CharLayer for each, composes one body
 * material and then sends the starting amounts through SetAmount, which is also the entry for
 * later changes. The order matters: the body material is chosen by the types of the built layers,
 * and SetAmount needs the material indices assigned along with it. _charLayers, _amounts and the
 * presets share one index, 0 or 1.
 */
#include "game/character/char_layers_controller.h"

#include <algorithm>

#include "engine/assets/asset_database.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/character/amount_driven.h"
#include "game/character/layer_pattern.h"
#include "game/elements/char_layer_preset.h"
#include "game/elements/elements_library.h"
#include "game/scenes/game_content.h"

namespace game {
namespace {

using engine::render::Material;

engine::assets::AssetDatabase* Database() {
    GameContent* content = GameContent::Installed();
    return content ? &content->database() : nullptr;
}

// An unset reference, an absent database and a failed load all give null, so callers need a
// fallback; only the failed load is logged.
std::shared_ptr<const Material> LoadMaterial(const engine::assets::AssetRef<Material>& reference) {
    engine::assets::AssetDatabase* database = Database();
    if (!reference.isSet() || !database) return nullptr;
    auto loaded = database->Load(reference);
    if (!loaded) {
        engine::Log::Warning("CharLayersController: " + loaded.error());
        return nullptr;
    }
    return std::move(loaded).value();
}

// The skin's own look that every body material template takes over.
void CopyBaseLook(const Material& from, Material& to) {
    for (const char* texture : {"_MainTex", "_DetailTex", "_NormalTex", "_ReflectionTex"}) {
        to.SetTexture(texture, from.GetTexture(texture));
    }
    for (const char* color : {"_MainColor", "_CameraDistGradientColor"}) {
        to.SetColor(color, from.GetColor(color));
    }
    for (const char* number :
         {"_MainTextureWeight", "_Specular", "_Reflectivity", "_ShadowIntensity",
          "_CameraDistGradientStart", "_CameraDistGradientEnd"}) {
        to.SetFloat(number, from.GetFloat(number));
    }
}

}  // namespace

void CharLayersController::Initiate(const std::vector<EElement>& elements,
                                    const std::vector<float>& initialAmounts) {
    // A skin has slots for two layers, so further elements are ignored.
    std::vector<EElement> used(elements.begin(),
                               elements.begin() + std::min<std::size_t>(elements.size(), 2));
    std::vector<std::shared_ptr<const CharLayerPreset>> presets;
    ElementsLibrary* library = ElementsLibrary::Instance();
    // A failed lookup may have left some presets behind. Clearing them gives a fighter with no
    // layers, which the other overload handles.
    if (!library || !library->TryGetElementSetup(used, presets)) presets.clear();
    Initiate(presets, initialAmounts);
}

void CharLayersController::Initiate(
    const std::vector<std::shared_ptr<const CharLayerPreset>>& presets,
    const std::vector<float>& initialAmounts) {
    // Stored before any SetAmount call, because the first layer's strength also reads the second
    // layer's amount.
    _amounts = initialAmounts;
    _charLayers.clear();
    const std::size_t count = std::min<std::size_t>(presets.size(), 2);
    // Both layers have to exist before the loop below, as a painted pattern is copied to slot
    // materials of layers on either side of it.
    for (std::size_t i = 0; i < count; ++i) BuildLayer(*presets[i], static_cast<int>(i));

    // A painted pattern also shows on the objects of every attached layer.
    for (std::size_t light = 0; light < count; ++light) {
        if (presets[light]->layerType != ELayerType::Light || !presets[light]->characterMaterial) {
            continue;
        }
        for (CharLayer& layer : _charLayers) {
            if (layer.LayerType == ELayerType::Lit && layer.slotsMaterial) {
                layer_pattern::CopyLayer01(*presets[light]->characterMaterial, *layer.slotsMaterial,
                                           ELayerType::Light, 1);
            }
        }
    }
    // Only the presets that became layers are passed on, since the callee uses the same index for
    // _charLayers.
    BuildCharacterMaterial({presets.begin(), presets.begin() + static_cast<long>(count)});

    if (isDebugMode) {
        SetDebugAmount();
    } else {
        for (std::size_t i = 0; i < _charLayers.size(); ++i) {
            // A layer without a starting amount begins empty.
            SetAmount(static_cast<int>(i), i < initialAmounts.size() ? initialAmounts[i] : 0.0f);
        }
    }
    _isInitiated = true;
}

const std::vector<engine::assets::Link<CharLayerSlot>>& CharLayersController::SkinSlots(
    int layer) const {
    return layer == 0 ? slotL01 : slotL02;
}

void CharLayersController::BuildLayer(const CharLayerPreset& preset, int layer) {
    const auto& skinSlots = SkinSlots(layer);
    std::vector<engine::Handle<CharLayerSlot>> slots;
    // Empty links are kept as empty handles, so slot positions still match the skin's list and the
    // scale ranges dealt out by CharLayer.
    for (const auto& link : skinSlots) slots.emplace_back(link.get());
    // The reference stays valid because nothing more is added to _charLayers within this method.
    CharLayer& built = _charLayers.emplace_back(preset, slots, world().random());

    // The shorter list decides: five slot setups on a skin with three slots fill three.
    const std::size_t copies = std::min(preset.slots.size(), skinSlots.size());
    for (std::size_t j = 0; j < copies; ++j) {
        if (CharLayerSlot* slot = skinSlots[j].get()) slot->CopyFrom(preset.slots[j], Database());
    }

    // The layer gets its own instance, so the amounts and patterns written to it later don't
    // change the preset's material.
    if (preset.slotsMaterial) built.slotsMaterial = preset.slotsMaterial->Instantiate();
    engine::Transform* space =
        particlesSpaceRoot ? &particlesSpaceRoot.get()->transform() : nullptr;
    for (const auto& link : skinSlots) {
        CharLayerSlot* slot = link.get();
        if (!slot) continue;
        if (built.slotsMaterial) {
            for (engine::render::Renderer* renderer : slot->Renderers()) {
                // The slot's material replaces every entry of the renderer, and one without
                // entries gets a single one. The renderers exist only because CopyFrom ran in the
                // loop above.
                std::vector<std::shared_ptr<const Material>> entries(
                    std::max<std::size_t>(renderer->sharedMaterials().size(), 1),
                    built.slotsMaterial);
                renderer->SetSharedMaterials(std::move(entries));
            }
        }
        for (AmountDriven* controller : slot->ParticleControllers()) {
            if (space) controller->SetCustomSpaceRoot(*space);
            built.AddParticleController(*controller);
        }
    }
}

const engine::assets::AssetRef<engine::render::Material>&
CharLayersController::BodyMaterialTemplate() const {
    // The template follows the number and types of the layers: none keeps the skin's material, one
    // takes litMat or lightMat, two alike take litLitMat or lightLightMat, and a mixed pair takes
    // litLightMat in either order.
    if (_charLayers.empty()) return materialRef;
    const ELayerType first = _charLayers[0].LayerType;
    if (_charLayers.size() == 1) return first == ELayerType::Lit ? litMat : lightMat;
    const ELayerType second = _charLayers[1].LayerType;
    if (first == second) return first == ELayerType::Light ? lightLightMat : litLitMat;
    return litLightMat;
}

void CharLayersController::BuildCharacterMaterial(
    const std::vector<std::shared_ptr<const CharLayerPreset>>& presets) {
    const auto bodyTemplate = LoadMaterial(BodyMaterialTemplate());
    // Even without a loadable template there is a material, so the steps below can write to it
    // unconditionally.
    _characterMaterial = bodyTemplate ? bodyTemplate->Instantiate()
                                      : std::make_shared<Material>("Character", "Character");
    if (const auto skin = LoadMaterial(materialRef)) CopyBaseLook(*skin, *_characterMaterial);

    int litCount = 0;
    int lightCount = 0;
    for (std::size_t i = 0; i < presets.size(); ++i) {
        // Each type counts for itself. Two Lit layers get the indices 0 and 1 and are copied as
        // numbers 1 and 2; one Lit and one Light layer both get index 0 and number 1.
        int& typeCount = presets[i]->layerType == ELayerType::Lit ? litCount : lightCount;
        _charLayers[i].materialIndex = typeCount++;
        if (presets[i]->characterMaterial) {
            layer_pattern::CopyLayer01(*presets[i]->characterMaterial, *_characterMaterial,
                                       presets[i]->layerType, typeCount);
        }
    }
    for (const CharLayerMaterialSetup& setup : materialSetups) {
        engine::render::Renderer* renderer = setup.renderer.get();
        if (!renderer) continue;
        auto entries = renderer->sharedMaterials();
        for (int index : setup.targetRenders) {
            if (index < 0) continue;
            // A target entry past the end lengthens the list: index 2 on a renderer with one entry
            // makes three, the middle one left null. Other existing entries stay as they were.
            if (entries.size() <= static_cast<std::size_t>(index)) entries.resize(index + 1);
            entries[index] = _characterMaterial;
        }
        renderer->SetSharedMaterials(std::move(entries));
    }
}

void CharLayersController::SetAmount(int layer, float value) {
    // Layers that weren't built are ignored, so callers may set both amounts whatever the number
    // of layers.
    if (layer < 0 || layer >= static_cast<int>(_charLayers.size())) return;
    if (_amounts.size() <= static_cast<std::size_t>(layer)) _amounts.resize(layer + 1, 0.0f);
    _amounts[layer] = value;
    CharLayer& charLayer = _charLayers[layer];
    // The value is clamped for the curve, while _amounts keeps it as given. The curve's result
    // then feeds three separate ranges, so pattern, objects and effects can start and finish at
    // different amounts.
    const float shown = charLayer.amountCurve.Evaluate(engine::math::Clamp01(value));
    float material = LayerRangeFraction(shown, charLayer.materialRange);
    const float slots = LayerRangeFraction(shown, charLayer.slotsRange);
    const float vfx = LayerRangeFraction(shown, charLayer.vfxRange);
    // A full second layer shows the first one's pattern up to twice as strong.
    if (layer == 0 && _amounts.size() >= 2 && _charLayers.size() >= 2) {
        // A material value of 0.6 becomes 0.9 with the second layer halfway through its range and
        // 1.2 with it full. That amount is read without its curve, and the result may exceed 1.
        material += material * LayerRangeFraction(_amounts[1], _charLayers[1].materialRange);
    }

    const engine::render::PropertyId* bodyProperty = nullptr;
    if (charLayer.LayerType == ELayerType::Lit) {
        charLayer.SetSlotsAmount(slots);
        bodyProperty = &layer_pattern::LayerLitAmount[charLayer.materialIndex];
    } else {
        for (CharLayer& other : _charLayers) {
            if (other.LayerType == ELayerType::Lit && other.slotsMaterial) {
                // The pattern copied onto the Lit layer's objects in Initiate sits in the first
                // light set, hence index 0 here whatever the layer's own index on the body.
                other.slotsMaterial->SetFloat(layer_pattern::LayerLightAmount[0], material);
            }
        }
        bodyProperty = &layer_pattern::LayerLightAmount[charLayer.materialIndex];
    }
    if (_characterMaterial) _characterMaterial->SetFloat(*bodyProperty, material);
    charLayer.SetVfxAmount(vfx);
}

ECharMoveState CharLayersController::GetMoveState(int layer) const {
    // An absent layer has no say in movement and answers Base.
    if (layer < 0 || layer >= static_cast<int>(_charLayers.size())) return ECharMoveState::Base;
    return _charLayers[layer].moveState;
}

void CharLayersController::DebugInitiate() {
    if (!isDebugMode) return;
    // Takes the same path as a normal start; with isDebugMode set, Initiate finishes through
    // SetDebugAmount.
    Initiate({layer01, layer02}, {amountLayer01, amountLayer02});
}

void CharLayersController::SetDebugAmount() {
    // Goes through SetAmount, so changed debug amounts show without rebuilding the layers.
    SetAmount(0, amountLayer01);
    SetAmount(1, amountLayer02);
}

}  // namespace game
