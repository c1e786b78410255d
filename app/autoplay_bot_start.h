#pragma once

#include "app/command_line.h"
#include "engine/core/world.h"
#include "game/debug/autoplay_bot.h"

namespace app {

// Puts the bot into the persistent scene, set up from the command line; it prints one line per
// level it ends and counts the levels won into `won`, which must outlive the bot.
game::AutoplayBot& StartAutoplayBot(engine::World& world, const Options& options, int& won);

}  // namespace app
