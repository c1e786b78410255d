#pragma once

#include <string>
#include <vector>

#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "engine/core/connections.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"

namespace game {

class Character;

// The testers' overlay: the frame rate, averaged over the last FramesCount frames and worked
// out once per FramesCount frames so it can be read, and the two fighters' numbers.
class GameDebugInfo : public engine::Component {
public:
    static constexpr int FramesCount = 30;

    engine::assets::Link<engine::ui::Text> text;
    bool isDebugCharacters = false;

    float fps() const { return _fps; }

protected:
    void Start() override;
    void Update() override;

private:
    void OnLevelLoaded();
    void FindFighters();
    std::string StatisticsLines() const;

    engine::Handle<Character> _enemy;
    engine::Handle<Character> _player;
    std::vector<float> _frames;
    int _frame = 0;
    float _fps = 0;
    engine::Connections _connections;
};

}  // namespace game
