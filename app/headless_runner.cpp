/*
 * Boots a session and steps its world in a plain loop until the frames run out, the bot has played
 * enough levels or a load fails. Before each step the scripted taps are fed in; after it,
 * failures, state hashes and level changes are reported. The exit code is 1 for a failed boot, a
 * failed load or a bot that ran out of time, otherwise 0.
 */
#include "app/headless_runner.h"

#include <cstdio>
#include <memory>

#include "app/autoplay_bot_start.h"
#include "app/game_session.h"
#include "app/scripted_taps.h"
#include "app/state_hash.h"
#include "engine/core/load_failure.h"
#include "engine/core/world.h"

namespace app {
namespace {
constexpr float kHeadlessStep = 1.0f / 60.0f;
constexpr long kDefaultFrames = 600;
constexpr int kAutoplayLevels = 3;                    // --autoplay without --levels
constexpr long kFramesPerLevelAtMost = 20 * 60 * 60;  // 20 minutes of play: the bot is stuck
}  // namespace

int RunHeadless(const Options& options, const std::filesystem::path& dataFolder) {
    // Initialization
    auto booted = GameSession::Boot(options, dataFolder, AdvertCloser::Policy);
    if (!booted) {
        std::fprintf(stderr, "game: %s\n", booted.error().c_str());
        return 1;
    }
    engine::World& world = booted.value()->world();

    int won = 0;
    game::AutoplayBot* bot = options.autoplay ? &StartAutoplayBot(world, options, won) : nullptr;
    const int levels = options.levels.value_or(kAutoplayLevels);

    // The loop
    const long frames =
        options.frames.value_or(bot ? levels * kFramesPerLevelAtMost : kDefaultFrames);
    const engine::Scene* shownLevel = nullptr;
    ScriptedTaps taps(options.taps);
    for (long frame = 0; frame < frames; ++frame) {
        // Checked before the step, so no further frame runs once the bot has played its last
        // level.
        if (bot && bot->levelsPlayed() >= levels) break;
        taps.BeforeFrame(world);
        world.Step(kHeadlessStep);
        // Nothing retries a failed load: the run would only idle until its frames ran out.
        if (const auto& failures = engine::LoadFailure::All(world); !failures.empty()) {
            for (const std::string& failed : failures) {
                std::fprintf(stderr, "game: cannot play on: %s\n", failed.c_str());
            }
            return 1;
        }
        // Frames are counted from 1 in the output: with a hash every 60, the first is printed
        // after the 60th step, when the loop counter is 59.
        if (options.hashEvery && (frame + 1) % *options.hashEvery == 0) {
            std::printf("state at frame %ld: %016llx\n", frame + 1,
                        static_cast<unsigned long long>(StateHash(world)));
        }
        const engine::Scene* active = &world.activeScene();
        // Scenes are told apart by address, and the persistent scene is skipped because it is
        // active before a level has loaded.
        if (active != shownLevel && active != &world.persistentScene()) {
            std::printf("level scene '%s' loaded at frame %ld\n", active->name().c_str(),
                        frame + 1);
        }
        shownLevel = active;
    }
    taps.ReportMissed();
    std::printf("ran %ld frames (%.1f s of game time) in scene '%s'\n",
                static_cast<long>(world.time().frameCount()), world.time().time(),
                world.activeScene().name().c_str());
    if (!bot) return 0;
    std::printf("played %d levels: %d won, %d lost\n", bot->levelsPlayed(), won,
                bot->levelsPlayed() - won);
    // An explicit frame count is a chosen length, so stopping short of the level count is then no
    // failure. Without it, the run had 72,000 frames for each level.
    if (!options.frames && bot->levelsPlayed() < levels) {
        std::fprintf(stderr, "game: the bot did not finish level %d in time\n",
                     bot->levelsPlayed() + 1);
        return 1;
    }
    return 0;
}

}  // namespace app
