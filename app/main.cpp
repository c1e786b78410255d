// The game's entry point: read the command line, run the game, report how it ended.
#include <cstdio>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "app/balance_report.h"
#include "app/balance_runs.h"
#include "app/check_assets.h"
#include "app/command_line.h"
#include "app/data_folder.h"
#include "app/headless_runner.h"
#include "app/item_icons.h"
#include "app/location_icons.h"
#include "app/model_sheet.h"
#include "app/window_runner.h"
#include "engine/platform/device_clock.h"
#include "engine/storage/key_value_store.h"
#include "game/persistence/dump_save.h"
#include "game/remote/assets_root.h"

// Modes are tried in a fixed order and the first one asked for ends the program, so a request for
// help wins over a report that lacks autoplay. Status 2 marks options that cannot be used as
// given, 1 marks work that failed after the options were accepted, and modes with a status of
// their own pass it straight through. The save store and the clock are installed last, just before
// a runner takes over.
int main(int argc, char** argv) {
    // Initialization
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const app::ParseResult parsed = app::ParseCommandLine(arguments);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "game: %s\n%s", parsed.error.c_str(), app::Usage().c_str());
        return 2;
    }
    const app::Options& options = parsed.options;
    if (options.showHelp) {
        std::printf("%s", app::Usage().c_str());
        return 0;
    }
    if (options.showVersion) {
        std::printf("game %s\n", GAME_VERSION);
        return 0;
    }
    if (options.checkAssets) {
        return app::CheckAssets(options.assetsDir.empty()
                                    ? game::DefaultAssetsRoot()
                                    : std::filesystem::path(options.assetsDir));
    }
    // Started ahead of both the balance runs and the normal game, so that either can be reported
    // on. Without autoplay there is no bot play to write, so that case ends before the report is
    // started.
    if (!options.report.empty()) {
        if (!options.autoplay) {
            std::fprintf(stderr, "game: --report writes what the bot plays: add --autoplay\n");
            return 2;
        }
        // An empty string means the report started; other text is the reason it did not.
        if (const std::string error = app::balance_report::Start(options.report); !error.empty()) {
            std::fprintf(stderr, "game: %s\n", error.c_str());
            return 1;
        }
    }
    // Both flags are needed: runs with autoplay but without headless ends here with 2. The raw
    // arguments go along with the parsed options.
    if (options.runs) {
        if (!options.headless || !options.autoplay) {
            std::fprintf(stderr,
                         "game: --runs plays the bot headless: add --headless --autoplay\n");
            return 2;
        }
        return app::PlayBalanceRuns(options, arguments);
    }
    // Only the two picture modes use this path; the runners at the end get the options and the
    // data folder instead.
    const std::filesystem::path assetsRoot = options.assetsDir.empty()
                                                 ? game::DefaultAssetsRoot()
                                                 : std::filesystem::path(options.assetsDir);
    if (!options.renderModels.empty()) {
        return app::RenderModelSheet(assetsRoot, options.renderModels);
    }
    if (!options.renderIcons.empty()) {
        // Both calls write into the same folder. The first returns a status where 0 is success,
        // the second a bool that has to be turned into one. A failure among the items skips the
        // locations.
        if (const int items = app::RenderItemIcons(assetsRoot, options.renderIcons); items != 0) {
            return items;
        }
        return app::RenderLocationIcons(assetsRoot, options.renderIcons) ? 0 : 1;
    }
    const std::filesystem::path dataFolder = app::ResolveDataFolder(options.dataDir);
    if (options.dumpSave) {
        // Only looks: a folder without a save stays without one.
        auto saved = engine::KeyValueStore::ReadSaved(dataFolder);
        if (!saved) {
            std::fprintf(stderr, "game: %s\n", saved.error().c_str());
            return 1;
        }
        // DumpSave is handed only the output stream, so the store has to be installed before the
        // call.
        engine::KeyValueStore::InstallDevice(std::move(saved).value());
        game::DumpSave(std::cout);
        return 0;
    }
    // Opened once, before anything can read a save.
    engine::KeyValueStore::InstallDevice(engine::KeyValueStore::Open(dataFolder));
    // A clock option sets the moment the clock starts at; without one the system's time is used.
    engine::DeviceClock::InstallDevice(options.clock
                                           ? engine::DeviceClock::StartingAt(*options.clock)
                                           : engine::DeviceClock::System());

    // The loop lives in the runner.
    return options.headless ? app::RunHeadless(options, dataFolder)
                            : app::RunWindow(options, dataFolder);
}
