#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What the player or a tool asked for on the command line.
struct Options {
    bool headless = false;
    std::optional<long> frames;  // stop after this many frames
    std::uint64_t seed = 1;
    std::string dataDir;  // empty: the user data folder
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
