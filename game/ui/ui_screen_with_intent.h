#pragma once

#include <utility>

#include "game/ui/ui_screen.h"

namespace game {

// A screen that is handed a value before it is shown.
template <class TIntent>
class UIScreenWithIntent : public UIScreen {
public:
    void SetIntent(TIntent intent) { _intent = std::move(intent); }

protected:
    TIntent& Intent() { return _intent; }

private:
    TIntent _intent{};
};

}  // namespace game
