#include "app/scripted_taps.h"

#include <cstdio>

#include "engine/ui/pointer.h"

namespace app {
namespace {
// Apart from the finger the mouse and the bot press with, so a tap never lifts theirs.
constexpr int kTapFinger = 1;
}  // namespace

ScriptedTaps::ScriptedTaps(const std::vector<ScriptedPress>& taps) {
    for (const ScriptedPress& press : taps) pending_.push_back({press});
}

void ScriptedTaps::BeforeFrame(engine::World& world) {
    const long next = static_cast<long>(world.time().frameCount()) + 1;
    std::erase_if(pending_, [&](Pending& tap) {
        if (next < tap.press.frame) return false;
        const engine::Result<void> clicked =
            engine::ui::Pointer(world, kTapFinger).Click(tap.press.name);
        if (!clicked) tap.reason = clicked.error();
        return clicked.ok();
    });
}

void ScriptedTaps::ReportMissed() const {
    for (const Pending& tap : pending_) {
        std::fprintf(stderr, "game: --tap %s@%ld was never made: %s\n", tap.press.name.c_str(),
                     tap.press.frame, tap.reason.c_str());
    }
}

}  // namespace app
