#pragma once

#include "engine/assets/addressables.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace game {

// Marks an instance made from an addressable template, and reports its destruction so the
// template can be released with its last instance.
class AddressableAsset : public engine::Component {
public:
    engine::assets::TemplateRef AssetReference;
    engine::Event<const engine::assets::TemplateRef&, AddressableAsset*> OnDestroyed;

protected:
    void OnDestroy() override { OnDestroyed.Raise(AssetReference, this); }
};

}  // namespace game
