#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "game/economy/inventory_manager.h"
#include "game/elements/element_generator.h"
#include "game/persistence/player_data.h"
#include "tests/support/test_boot.h"

namespace game::testing {

constexpr EElement kFire = EElement::Fire, kStone = EElement::Stone, kIce = EElement::Ice,
                   kLightning = EElement::Lightning, kVoid = EElement::Void,
                   kLight = EElement::Light, kCancel = EElement::Cancel;

inline std::vector<GenerationInfo> Points(const std::string& kinds) {
    std::vector<GenerationInfo> points;
    for (char kind : kinds) points.push_back({kind == 'T', EElement::None});
    return points;
}

// An element stack whose items are all owned from the start.
inline std::shared_ptr<const ItemsStack> OwnedElements(const std::vector<EElement>& elements) {
    auto stack = std::make_shared<ItemsStack>();
    stack->itemType = ItemType::Elements;
    for (EElement element : elements) {
        ItemData item;
        item.id = "element_" + std::to_string(static_cast<int>(element));
        item.elementType = element;
        stack->defaultItemsData.push_back(item);
    }
    return stack;
}

// One level scene's generator over an in-memory save, with the publishing SDK running on a
// given remote configuration. The store survives Restart, as a save survives a new scene.
class GeneratorTest : public ::testing::Test {
protected:
    ~GeneratorTest() override {
        world_.reset();
        ItemsCatalogue::Install({});
    }

    // A new scene: a fresh world whose generator plays a level of the given points.
    ElementGenerator& Restart(const std::string& points = "TNTN",
                              const std::string& remote = "{}") {
        world_.reset();
        world_ = std::make_unique<engine::World>();
        boot_.Start(*world_, boot_.Configuration(), remote);
        ItemsCatalogue::Install({OwnedElements(owned_)});
        InventoryManager::Instance();
        levelPoints_ = Points(points);
        auto& generator = world_->CreateObject("ElementGenerator").AddComponent<ElementGenerator>();
        generator.levelGenerationInfos = [this] { return &levelPoints_; };
        generator.elementLayerType = [this](EElement e) -> std::optional<ELayerType> {
            if (std::find(unset_.begin(), unset_.end(), e) != unset_.end()) return std::nullopt;
            return std::find(lit_.begin(), lit_.end(), e) != lit_.end() ? ELayerType::Lit
                                                                        : ELayerType::Light;
        };
        world_->Step(1.0f / 60.0f);  // Start subscribes to the level's saves
        return generator;
    }

    // What the level flow does after a win.
    static void WinLevel() {
        auto& level = PlayerData::Instance().level;
        level.SetValue(level.Value() + 1);
        level.Save();
    }

    static std::vector<EElement> Elements(const std::vector<ElementSpawnerSetupData>& points) {
        std::vector<EElement> elements;
        for (const auto& point : points) elements.push_back(point.element);
        return elements;
    }

    testing_support::TestBoot boot_{"generator"};
    // Writes a saved value as an earlier run would have left it.
    template <class T>
    static void Store(StoredValue<T>& value, T stored) {
        value.SetValue(std::move(stored));
        value.Save();
    }

    std::unique_ptr<engine::World> world_ = std::make_unique<engine::World>();
    std::vector<GenerationInfo> levelPoints_;
    std::vector<EElement> lit_;    // elements whose layer preset is lit
    std::vector<EElement> unset_;  // elements without a layer preset
    std::vector<EElement> owned_ = {kFire, kStone, kIce, kLightning};
};

}  // namespace game::testing
