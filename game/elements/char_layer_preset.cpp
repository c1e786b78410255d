/*
 * Resolves the asset references of a layer preset into loaded materials and templates. Link loads
 * the two materials first and then goes through the slots, using LoadIfSet for single references
 * and LoadTemplates for lists. The first failure ends the work, and its message carries the path
 * of the member that caused it.
 */
#include "game/elements/char_layer_preset.h"

#include <string>

#include "engine/assets/asset_database.h"

namespace game {
namespace {

// An unset reference is a success with a null pointer, so callers can tell "nothing named" from
// "failed to load".
template <class Asset>
engine::Result<std::shared_ptr<const Asset>> LoadIfSet(
    engine::assets::AssetDatabase& database, const engine::assets::AssetRef<Asset>& reference,
    const std::string& member) {
    if (!reference.isSet()) return std::shared_ptr<const Asset>();
    auto loaded = database.Load(reference);
    if (!loaded) return engine::Error{"member '" + member + "': " + loaded.error()};
    return std::move(loaded).value();
}

engine::Result<void> LoadTemplates(
    engine::assets::AssetDatabase& database,
    const std::vector<engine::assets::TemplateRef>& references,
    std::vector<std::shared_ptr<const engine::assets::TemplateAsset>>& loaded,
    const std::string& member) {
    // Cleared first, so that linking a second time does not append to the earlier templates.
    loaded.clear();
    for (std::size_t i = 0; i < references.size(); ++i) {
        const std::string at = member + "[" + std::to_string(i) + "]";
        // LoadIfSet would accept an unset reference and return null. Refusing it here keeps null
        // out of the list and keeps loaded[i] matched to references[i].
        if (!references[i].isSet()) return engine::Error{"member '" + at + "': unset reference"};
        auto asset = LoadIfSet(database, references[i], at);
        if (!asset) return engine::Error{asset.error()};
        loaded.push_back(std::move(asset).value());
    }
    return {};
}

}  // namespace

engine::Result<void> CharLayerPreset::Link(engine::assets::AssetDatabase& database) {
    auto slotsLoaded = LoadIfSet(database, slotsMaterialRef, "slotsMaterialRef");
    if (!slotsLoaded) return engine::Error{slotsLoaded.error()};
    slotsMaterial = std::move(slotsLoaded).value();
    auto patternLoaded = LoadIfSet(database, characterMaterialRef, "characterMaterialRef");
    if (!patternLoaded) return engine::Error{patternLoaded.error()};
    characterMaterial = std::move(patternLoaded).value();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Builds the path for messages: the first effect of the third slot is reported as
        // "slots[2].vfxs[0]".
        const std::string at = "slots[" + std::to_string(i) + "].";
        if (auto objects = LoadTemplates(database, slots[i].layerObjects, slots[i].objectTemplates,
                                         at + "layerObjects");
            !objects) {
            return objects;
        }
        if (auto vfxs = LoadTemplates(database, slots[i].vfxs, slots[i].vfxTemplates, at + "vfxs");
            !vfxs) {
            return vfxs;
        }
    }
    return {};
}

}  // namespace game
