#pragma once

#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "engine/ui/text.h"

namespace game {

// "LEVEL 7": the stored level number plus Offset, written when the scene starts.
class LevelCounter : public engine::Component {
public:
    engine::assets::Link<engine::ui::Text> levelText;
    int Offset = 0;

    void SetLevelText(int levelNumber);

    template <class V>
    void Reflect(V& v) {
        v("levelText", levelText);
        v("Offset", Offset);
    }

protected:
    void Start() override;
};

}  // namespace game
