#pragma once

#include <string>

#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "engine/ui/text.h"

namespace game {

// A label naming the active scene, so a tester's capture says which level it shows.
class DebugInfo : public engine::Component {
public:
    bool isShowSceneName = false;
    engine::assets::Link<engine::ui::Text> sceneNameText;

protected:
    void Start() override;
    void Update() override;

private:
    std::string _sceneName;
};

}  // namespace game
