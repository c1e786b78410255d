/*
 * Turns the parsed options into a configured bot and hooks its level-ended callback, which counts
 * a win, appends the CSV row when a report was asked for and then prints the level line.
 */
#include "app/autoplay_bot_start.h"

#include <cstdio>

#include "app/balance_report.h"

namespace app {
namespace {

void PrintLevel(const game::BotLevelReport& report) {
    // The pattern in balance_runs.cpp matches this wording, so changing the start or "won"/"lost"
    // makes levels vanish from the merged totals.
    std::printf("level %d (%s): %s in %.1f s, ran %.1f from %.1f, money %d\n", report.level,
                report.scene.c_str(), report.won ? "won" : "lost", report.seconds, report.distance,
                report.start, report.money);
    std::fflush(stdout);
}

}  // namespace

game::AutoplayBot& StartAutoplayBot(engine::World& world, const Options& options, int& won) {
    auto& bot = world.CreateObjectInScene("Autoplay Bot", world.persistentScene())
                    .AddComponent<game::AutoplayBot>();
    bot.style = options.bot == "random" ? game::BotStyle::Random : game::BotStyle::Steady;
    bot.seed = options.seed;
    bot.tryAdverts = options.ads != engine::AdvertPolicy::Unavailable;
    bot.pickItem = options.botPick;
    bot.upgrades = options.upgrades;
    // The win counter is captured by reference but the report path is copied, so the callback does
    // not need options to stay alive.
    bot.onLevelEnded = [&won, file = options.report](const game::BotLevelReport& report) {
        if (report.won) ++won;
        // The row first: whoever reads the printed line finds the play in the report.
        if (!file.empty()) {
            if (const std::string error = balance_report::Append(file, report); !error.empty()) {
                std::fprintf(stderr, "game: %s\n", error.c_str());
            }
        }
        PrintLevel(report);
    };
    return bot;
}

}  // namespace app
