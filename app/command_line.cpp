/*
 * Turns the argument list into Options through one table, in which each flag's entry says whether
 * it takes a value and holds the function that checks and stores it. ParseCommandLine splits an
 * argument into name and value, looks the name up and runs that function, stopping at the first
 * error. Rules that involve two flags wait until the whole line is read. Errors travel as strings,
 * empty meaning success, so a caller must look at ParseResult::error before using the options.
 * Usage holds the help text, written separately from the table.
 */
#include "app/command_line.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>
#include <thread>

namespace app {
namespace {

template <class Number>
bool ParseNumber(const std::string& text, Number& out) {
    // The whole text must be the number: from_chars stops at the first character that does not
    // fit, so "12x" fails because ptr is short of end. Empty text, a leading space or "+", and a
    // value too large for the type fail as well. After a failure out may already be changed, as
    // "12x" leaves 12 in it.
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// NAME@FRAME, frame 1 or more.
std::string ParsePress(const std::string& flag, const std::string& text,
                       std::vector<ScriptedPress>& presses) {
    // Splits at the last '@', so a name may contain one: "a@b@30" gives the name "a@b" and frame
    // 30. "@30" is refused for its empty name, and "a@" because no number follows.
    const size_t at = text.rfind('@');
    ScriptedPress press;
    if (at == std::string::npos || at == 0 || !ParseNumber(text.substr(at + 1), press.frame) ||
        press.frame < 1) {
        return flag + " takes NAME@FRAME with a frame of 1 or more, not '" + text + "'";
    }
    press.name = text.substr(0, at);
    // Appends instead of replacing, which is what makes --tap and --press-key repeatable; for the
    // other flags that take a value, the last one given wins.
    presses.push_back(std::move(press));
    return std::string();
}

// One table entry. The parser looks at takesValue before it calls apply, so apply can count on a
// value having been given, though that value may be empty.
struct Flag {
    bool takesValue;
    std::function<std::string(Options&, const std::string&)> apply;  // returns an error or ""
};

// A flag that only switches something on.
Flag Switch(bool Options::*member) {
    // Takes a pointer to member, so one function serves every bool in Options. The value is
    // ignored, and the flag can only set true: giving it twice changes nothing.
    return {false, [member](Options& o, const std::string&) {
                o.*member = true;
                return std::string();
            }};
}

const std::map<std::string, Flag>& Flags() {
    // Built on the first call and shared by later ones, so the iterators the parser gets from
    // separate calls to Flags() belong to the same map and can be compared.
    static const std::map<std::string, Flag> flags = {
        {"--headless", Switch(&Options::headless)},
        {"--dump-save", Switch(&Options::dumpSave)},
        {"--autoplay", Switch(&Options::autoplay)},
        {"--debug", Switch(&Options::debug)},
        {"--tap",
         {true, [](Options& o, const std::string& v) { return ParsePress("--tap", v, o.taps); }}},
        {"--press-key",
         {true,
          [](Options& o, const std::string& v) { return ParsePress("--press-key", v, o.keys); }}},
        {"--levels",
         {true,
          [](Options& o, const std::string& v) {
              // Parsed into a local first, so the optional stays empty unless the value is good.
              int levels = 0;
              if (!ParseNumber(v, levels) || levels < 1) {
                  return "--levels takes a whole number of levels, 1 or more, not '" + v + "'";
              }
              o.levels = levels;
              return std::string();
          }}},
        {"--bot",
         {true,
          [](Options& o, const std::string& v) {
              // Checked here because StartAutoplayBot takes anything but "random" as steady, and a
              // misspelt name would otherwise pass unnoticed.
              if (v != "steady" && v != "random") {
                  return "--bot takes steady or random, not '" + v + "'";
              }
              o.bot = v;
              return std::string();
          }}},
        {"--bot-pick",
         {true,
          [](Options& o, const std::string& v) {
              // Spelled as std::string because all returns of a lambda without a declared return
              // type must have the same type; a bare literal here would not compile beside the
              // other return.
              if (v.empty()) return std::string("--bot-pick needs an item id");
              o.botPick = v;
              return std::string();
          }}},
        {"--upgrades",
         {true,
          [](Options& o, const std::string& v) {
              // The accepted words live in ParseUpgradePolicy, but the message repeats them, so a
              // new policy needs both changed, and the help text too.
              const auto policy = game::ParseUpgradePolicy(v);
              if (!policy) return "--upgrades takes none, greedy or balanced, not '" + v + "'";
              o.upgrades = *policy;
              return std::string();
          }}},
        {"--report",
         {true,
          [](Options& o, const std::string& v) {
              // Reached with "--report=" or an empty argument. An empty path means no report
              // elsewhere, so it is refused here instead of silently switching the report off.
              if (v.empty()) return std::string("--report needs a file");
              o.report = v;
              return std::string();
          }}},
        {"--check-assets", Switch(&Options::checkAssets)},
        {"--help", Switch(&Options::showHelp)},
        {"--version", Switch(&Options::showVersion)},
        {"--frames",
         {true,
          [](Options& o, const std::string& v) {
              long frames = 0;
              // Zero is allowed here, unlike for --levels and --runs; only negative numbers are
              // refused.
              if (!ParseNumber(v, frames) || frames < 0) {
                  return "--frames takes a whole number of frames, not '" + v + "'";
              }
              o.frames = frames;
              return std::string();
          }}},
        {"--runs",
         {true,
          [](Options& o, const std::string& v) {
              int runs = 0;
              // At least 1, since PlayBalanceRuns makes its list of runs from this number.
              if (!ParseNumber(v, runs) || runs < 1) {
                  return "--runs takes a whole number of runs, 1 or more, not '" + v + "'";
              }
              o.runs = runs;
              return std::string();
          }}},
        {"--jobs",
         {true,
          [](Options& o, const std::string& v) {
              // Parsed straight into the option, which is never empty because it starts at
              // DefaultJobs(). A refused value may stay there, but the error ends the parse. The
              // lower limit of 1 matters to PlayBalanceRuns, whose loop could not start a run with
              // 0.
              if (!ParseNumber(v, o.jobs) || o.jobs < 1) {
                  return "--jobs takes a whole number of processes, 1 or more, not '" + v + "'";
              }
              return std::string();
          }}},
        {"--hash-every",
         {true,
          [](Options& o, const std::string& v) {
              long every = 0;
              // At least 1, because the value is a distance in frames between two fingerprints.
              if (!ParseNumber(v, every) || every < 1) {
                  return "--hash-every takes a whole number of frames, 1 or more, not '" + v + "'";
              }
              o.hashEvery = every;
              return std::string();
          }}},
        {"--seed",
         {true,
          [](Options& o, const std::string& v) {
              // The seed is unsigned 64-bit, so "-1" is refused and not wrapped round to a huge
              // number, and 18446744073709551615 is the largest accepted.
              if (!ParseNumber(v, o.seed)) {
                  return "--seed takes a whole number, not '" + v + "'";
              }
              return std::string();
          }}},
        {"--data-dir",
         {true,
          [](Options& o, const std::string& v) {
              // An empty folder name stands for the default folder, so it cannot be asked for
              // explicitly.
              if (v.empty()) return std::string("--data-dir needs a folder");
              o.dataDir = v;
              return std::string();
          }}},
        {"--assets-dir",
         {true,
          [](Options& o, const std::string& v) {
              if (v.empty()) return std::string("--assets-dir needs a folder");
              o.assetsDir = v;
              return std::string();
          }}},
        {"--screenshot",
         {true,
          [](Options& o, const std::string& v) {
              if (v.empty()) return std::string("--screenshot needs a file");
              o.screenshot = v;
              return std::string();
          }}},
        {"--render-models",
         {true,
          [](Options& o, const std::string& v) {
              if (v.empty()) return std::string("--render-models needs a file");
              o.renderModels = v;
              return std::string();
          }}},
        {"--render-icons",
         {true,
          [](Options& o, const std::string& v) {
              if (v.empty()) return std::string("--render-icons needs a folder");
              o.renderIcons = v;
              return std::string();
          }}},
        {"--show-room",
         {true,
          [](Options& o, const std::string& v) {
              // The words on the command line differ from the enum's names: "chest" is the idle
              // chest. A new view needs its word here, in the message below and in Usage.
              static const std::map<std::string, game::SkinsRoomView> kViews = {
                  {"skin", game::SkinsRoomView::Skin},
                  {"hat", game::SkinsRoomView::Hat},
                  {"chest", game::SkinsRoomView::ChestIdle},
                  {"chest-opening", game::SkinsRoomView::ChestOpening}};
              const auto found = kViews.find(v);
              if (found == kViews.end()) {
                  return "--show-room takes skin, hat, chest or chest-opening, not '" + v + "'";
              }
              o.showRoom = found->second;
              return std::string();
          }}},
        {"--trace",
         {true,
          [](Options& o, const std::string& v) {
              if (v.empty()) return std::string("--trace needs a file");
              o.trace = v;
              return std::string();
          }}},
        {"--remote-config",
         {true,
          [](Options& o, const std::string& v) {
              if (v.empty()) return std::string("--remote-config needs a file");
              o.remoteConfig = v;
              return std::string();
          }}},
        {"--ads",
         {true,
          [](Options& o, const std::string& v) {
              // The parser of the policy decides which words count; the message only lists them.
              const auto policy = engine::ParseAdvertPolicy(v);
              if (!policy) return "--ads takes watch, cancel or unavailable, not '" + v + "'";
              o.ads = policy.value();
              return std::string();
          }}},
        {"--clock",
         {true,
          [](Options& o, const std::string& v) {
              const auto start = engine::DateTime::Parse(v);
              // Passes on the reason DateTime::Parse gives, with the flag's name in front so the
              // user sees which option was wrong.
              if (!start) return "--clock: " + start.error();
              o.clock = start.value();
              return std::string();
          }}},
    };
    return flags;
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
    ParseResult result;
    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::string value;
        bool hasInlineValue = false;
        // Splits at the first '=' only, so "--data-dir=a=b" gives the value "a=b". An argument
        // that does not begin with "--" is left whole.
        if (const size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            hasInlineValue = true;
        }
        const auto flag = Flags().find(name);
        // There are no positional arguments, so a stray word ends up here too. The message quotes
        // the argument as typed, with any "=value".
        if (flag == Flags().end()) {
            result.error = "unknown option '" + arguments[i] + "'";
            return result;
        }
        // hasInlineValue is kept apart from value so that "--report=" counts as given but empty
        // and is left to the flag's own check.
        if (flag->second.takesValue && !hasInlineValue) {
            if (i + 1 >= arguments.size()) {
                result.error = name + " needs a value";
                return result;
            }
            // Takes the next argument whatever it looks like, even one starting with "--", and
            // moves i past it. RunArguments in balance_runs.cpp skips values by the same rule, so
            // the two must change together.
            value = arguments[++i];
        } else if (!flag->second.takesValue && hasInlineValue) {
            result.error = name + " takes no value";
            return result;
        }
        // Flags are applied in the order given, and the first error ends the parse; the options
        // set before it remain in the result.
        result.error = flag->second.apply(result.options, value);
        if (!result.error.empty()) return result;
    }
    // Checked after the loop because the two flags may come in either order. A line with only
    // --help gets past these checks, as neither option is set.
    if (result.options.headless && !result.options.screenshot.empty()) {
        result.error =
            "--screenshot needs the window build and cannot be used with --headless (a headless "
            "run draws nothing)";
    }
    // If this and the check above both fail, this message replaces the other one.
    if (result.options.headless && !result.options.keys.empty()) {
        result.error = "--press-key needs the window build: a headless run has no keyboard";
    }
    return result;
}

int DefaultJobs() {
    // hardware_concurrency may return 0 when the number is unknown, hence the lower limit. The
    // literal is 1u because std::max needs both arguments to have the same type.
    return std::max(1u, std::thread::hardware_concurrency());
}

std::string Usage() {
    // One literal joined from adjacent pieces, so each line needs its own "\n". Nothing ties it to
    // Flags(): a new flag or a changed default has to be entered here by hand.
    return "usage: game [options]\n"
           "  --headless            run without a window, at a fixed 1/60 s per frame\n"
           "  --frames N            stop after N frames\n"
           "  --seed N              seed for random numbers (same seed, same run)\n"
           "  --hash-every N        headless: print a fingerprint of the game's state every N\n"
           "                        frames, to compare runs that should be the same\n"
           "  --data-dir DIR        where saves and logs live (default: the user data folder)\n"
           "  --autoplay            the bot plays (taps, steers, fights, presses buttons)\n"
           "  --levels N            with --autoplay: stop after N levels\n"
           "  --bot steady|random   how the bot plays (default steady)\n"
           "  --bot-pick ID         with --autoplay: on the first start screen the bot opens\n"
           "                        the inventory and presses the item's cell (skin_shark)\n"
           "  --upgrades POLICY     how the bot buys upgrades: none, greedy (the cheapest it\n"
           "                        can pay) or balanced (the lagging one, else the cheaper;\n"
           "                        the default)\n"
           "  --report FILE         with --autoplay: one CSV row per level played\n"
           "  --runs N              with --headless --autoplay: N fresh players, seeds from\n"
           "                        --seed on, each in its own process; their level lines merged\n"
           "  --jobs N              with --runs: at most N processes at once (default: the cores)\n"
           "  --dump-save           print every stored key and its text, then exit\n"
           "  --check-assets        validate every asset file, list every bad one\n"
           "  --assets-dir DIR      the design-time assets (default: this build's assets)\n"
           "  --screenshot FILE     window: write the frame after --frames N (default 1) as PNG\n"
           "  --render-models FILE  draw every character and hat model side by side into a PNG\n"
           "  --render-icons DIR    draw every catalogue item's icon and silhouette, and every\n"
           "                        location's picture, as PNGs\n"
           "  --show-room VIEW      show the skins room's picture over the game: skin, hat,\n"
           "                        chest or chest-opening\n"
           "  --debug               open the testers' panel from the start (F1 in the window\n"
           "                        opens and closes it): item, key and level cheats, speed,\n"
           "                        the frame rate and the fighters' numbers\n"
           "  --tap NAME@FRAME      tap the named button from frame FRAME on, as soon as a\n"
           "                        finger can reach it (DebugNextLevel); repeatable\n"
           "  --press-key KEY@FRAME window: press the key at frame FRAME (F1); repeatable\n"
           "  --trace FILE          write what the run does (sounds, screens, events, adverts,\n"
           "                        scenes, saves) as one JSON line each\n"
           "  --remote-config FILE  remote game configuration (JSON); default: none\n"
           "  --ads MODE            how adverts end without a window: watch, cancel, unavailable\n"
           "  --clock TEXT          start the device clock at \"YYYY-MM-DD HH:MM:SS\"\n"
           "  --version             print the version\n"
           "  --help                print this text\n";
}

}  // namespace app
