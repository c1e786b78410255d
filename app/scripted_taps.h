#pragma once

#include <string>
#include <vector>

#include "app/command_line.h"
#include "engine/core/world.h"

namespace app {

// The command line's --tap presses: each one clicks its button through a finger of its own,
// the way a person's finger reaches it, at the first frame from its own on at which the button
// can be pressed (shown, interactable, not covered).
class ScriptedTaps {
public:
    explicit ScriptedTaps(const std::vector<ScriptedPress>& taps);

    // Before each frame's step.
    void BeforeFrame(engine::World& world);
    // The taps never made, each with why its button could not be pressed; on stderr.
    void ReportMissed() const;

private:
    struct Pending {
        ScriptedPress press;
        std::string reason = "its frame never came";
    };
    std::vector<Pending> pending_;
};

}  // namespace app
