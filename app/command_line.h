#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/advert_policy.h"
#include "engine/platform/date_time.h"
#include "game/debug/upgrade_policy.h"
#include "game/room/skins_room_view.h"

namespace app {

// What the player or a tool asked for on the command line.
// The cores there are (at least 1).
int DefaultJobs();

// A press the run makes by itself: of a named button, or of a key in the window build, once
// the world's frame count reaches frame.
struct ScriptedPress {
    std::string name;
    long frame = 1;
};

struct Options {
    bool headless = false;
    std::optional<long> frames;     // stop after this many frames
    std::optional<long> hashEvery;  // headless: print the state's fingerprint every N frames
    std::uint64_t seed = 1;
    std::string dataDir;       // empty: the user data folder
    std::string remoteConfig;  // a JSON file of remote game configuration; empty: none
    engine::AdvertPolicy ads = engine::AdvertPolicy::Watch;  // how headless adverts end
    std::optional<engine::DateTime> clock;  // the device clock starts here; none: system time
    std::string assetsDir;  // the design-time assets; empty: this build's assets folder
    bool checkAssets = false;
    bool autoplay = false;       // the bot plays
    std::optional<int> levels;   // with the bot: stop after this many levels
    std::string bot = "steady";  // steady or random
    std::string botPick;         // with the bot: an item it picks in the inventory first
    game::UpgradePolicy upgrades = game::UpgradePolicy::Balanced;  // how the bot spends money
    std::string report;        // with the bot: a CSV row per play into this file; empty: none
    std::optional<int> runs;   // with the bot: this many fresh players, one process each
    int jobs = DefaultJobs();  // with runs: at most this many processes at once
    std::string screenshot;  // window build: write the frame after --frames N as this PNG and exit
    std::string renderModels;  // draw every character and hat model into this PNG and exit
    std::string renderIcons;   // draw every catalogue item's icon into this folder and exit
    std::optional<game::SkinsRoomView> showRoom;  // shows the skins room's picture over the game
    std::string trace;   // a JSON line per sound, screen, bus event, advert, scene and save
    bool debug = false;  // the testers' panel open from the start
    std::vector<ScriptedPress> taps;  // buttons tapped by a finger of their own
    std::vector<ScriptedPress> keys;  // window build: keys pressed
    bool dumpSave = false;
    bool showHelp = false;
    bool showVersion = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the line was understood
};

ParseResult ParseCommandLine(const std::vector<std::string>& arguments);
std::string Usage();

}  // namespace app
