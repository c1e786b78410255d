/*
 * Plays several runs by starting this same executable once per run and collecting what each child
 * prints through a pipe. PlayBalanceRuns prepares a folder and seed per run, keeps up to
 * options.jobs children going, and reports them in run order whatever order they end in. Start,
 * ReadUntilOneEnds and Report each handle one stage and share the Run records, which hold the
 * pipe, the text so far and the exit status. Once all runs are reported, their CSV files are
 * merged and a temporary parent folder is removed.
 */
#include "app/balance_runs.h"

#include "app/balance_report.h"

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <system_error>

extern char** environ;

namespace app {
namespace {

namespace fs = std::filesystem;

struct Run {
    int number = 0;
    std::uint64_t seed = 0;
    fs::path folder;
    pid_t pid = -1;
    int output = -1;  // the read end of the run's stdout
    std::string text;
    // The raw status from waitpid. The -1 stays when a run never started, and WIFEXITED rejects
    // it, so such a run counts as failed.
    int status = -1;
    bool done = false;
};

// The arguments of one run: the parent's, without what only the parent reads, with the run's
// own seed and folder. "--flag value" and "--flag=value" are both taken out.
fs::path RunReportFile(const Run& run) {
    // RunArguments hands this path to the child and PlayBalanceRuns merges from it, so both must
    // get it here.
    return run.folder / "report.csv";
}

std::vector<std::string> RunArguments(const std::vector<std::string>& arguments, const Run& run,
                                      const std::string& reportFile) {
    // Each name here takes a value, and the loop below relies on that: a plain switch in this list
    // would swallow the argument after it.
    static const std::vector<std::string> kParentOnly = {"--runs", "--jobs", "--seed", "--data-dir",
                                                         "--report"};
    std::vector<std::string> kept;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Without '=' the name is the whole argument, which is how the two spellings are told
        // apart below. From "--runs 4 --seed=9 --headless" only "--headless" is kept.
        const std::string name = argument.substr(0, argument.find('='));
        if (std::find(kParentOnly.begin(), kParentOnly.end(), name) == kParentOnly.end()) {
            kept.push_back(argument);
        } else if (name == argument) {
            ++i;  // its value follows
        }
    }
    kept.insert(kept.end(), {"--seed", std::to_string(run.seed), "--data-dir", run.folder});
    // Each run writes its own report beside its save; the parent merges them.
    if (!reportFile.empty()) kept.insert(kept.end(), {"--report", RunReportFile(run)});
    return kept;
}

std::string Start(Run& run, const std::vector<std::string>& arguments,
                  const std::string& reportFile) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return "cannot make a pipe for run " + std::to_string(run.number);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only stdout goes into the pipe; the child's stderr stays the parent's, so its errors show at
    // once.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    std::vector<std::string> words = {"/proc/self/exe"};
    for (const std::string& argument : RunArguments(arguments, run, reportFile))
        words.push_back(argument);
    std::vector<char*> argv;
    // argv points into the strings of words, so words must be complete before this loop and stay
    // unchanged until the spawn returns.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    // posix_spawn returns the error number itself, so the message below is made from failed and
    // not from errno.
    const int failed =
        posix_spawn(&run.pid, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its write end, or read would never see end of file after the child
    // exits.
    close(pipeEnds[1]);
    if (failed != 0) {
        close(pipeEnds[0]);
        return "cannot start run " + std::to_string(run.number) + ": " +
               std::generic_category().message(failed);
    }
    run.output = pipeEnds[0];
    return {};
}

// Reads what the running runs print until one of them ends.
void ReadUntilOneEnds(std::vector<Run*>& running) {
    // Does one round of poll and one read per ready run, so it may return with nobody finished;
    // the caller's loop calls it again. The list must not be empty, since poll without descriptors
    // or a timeout would wait forever. watched and running share their indexes.
    std::vector<pollfd> watched;
    for (const Run* run : running) watched.push_back({run->output, POLLIN, 0});
    if (poll(watched.data(), watched.size(), -1) < 0) return;
    for (size_t i = 0; i < watched.size(); ++i) {
        if ((watched[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
        Run& run = *running[i];
        char buffer[4096];
        const ssize_t got = read(run.output, buffer, sizeof buffer);
        if (got > 0) {
            run.text.append(buffer, static_cast<size_t>(got));
            continue;
        }
        // Zero bytes means the child's stdout is closed, and a read error is treated the same way.
        // All output has been collected by then, and waitpid reaps the child and fetches its
        // status.
        close(run.output);
        waitpid(run.pid, &run.status, 0);
        run.done = true;
    }
    // Removed only after the loop, because erasing earlier would shift running against watched.
    std::erase_if(running, [](const Run* run) { return run->done; });
}

void Report(const Run& run, int& levels, int& won) {
    static const std::regex kLevel(R"(^level \d+ \(.*\): (won|lost) in .*)");
    std::istringstream lines(run.text);
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        // Anything else a child printed is dropped, so only level lines are counted and passed on.
        if (!std::regex_match(line, match, kLevel)) continue;
        ++levels;
        if (match[1] == "won") ++won;
        std::printf("run %d: %s\n", run.number, line.c_str());
    }
    const bool exited = WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0;
    if (!exited)
        std::fprintf(stderr, "game: run %d (seed %llu) failed\n", run.number,
                     static_cast<unsigned long long>(run.seed));
    std::fflush(stdout);
}

}  // namespace

int PlayBalanceRuns(const Options& options, const std::vector<std::string>& arguments) {
    const bool temporary = options.dataDir.empty();
    fs::path parent = options.dataDir;
    if (temporary) {
        // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
        std::string pattern = (fs::temp_directory_path() / "game-runs-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::fprintf(stderr, "game: cannot make a folder for the runs\n");
            return 1;
        }
        parent = pattern;
    }
    const int count = options.runs.value_or(1);
    // Sized once and never grown, because running keeps pointers to its elements.
    std::vector<Run> runs(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k) {
        Run& run = runs[static_cast<size_t>(k)];
        run.number = k + 1;
        // With --seed 5 and three runs, runs 1, 2 and 3 get seeds 5, 6 and 7.
        run.seed = options.seed + static_cast<std::uint64_t>(k);
        run.folder = parent / ("run-" + std::to_string(run.number));
        std::error_code error;
        if (fs::exists(run.folder, error)) {
            std::fprintf(stderr, "game: %s already exists; each run starts a fresh player\n",
                         run.folder.c_str());
            return 1;
        }
        fs::create_directories(run.folder, error);
    }

    int failed = 0, levels = 0, won = 0;
    size_t next = 0, reported = 0;
    std::vector<Run*> running;
    while (reported < runs.size()) {
        // Needs jobs to be at least 1, which the command line parser ensures; with 0 no run would
        // start and the outer loop would never end.
        while (next < runs.size() && running.size() < static_cast<size_t>(options.jobs)) {
            Run& run = runs[next++];
            if (const std::string error = Start(run, arguments, options.report); !error.empty()) {
                std::fprintf(stderr, "game: %s\n", error.c_str());
                // Marked done so that reporting can move past it; the untouched status makes it
                // count as failed.
                run.done = true;
                continue;
            }
            running.push_back(&run);
        }
        if (!running.empty()) ReadUntilOneEnds(running);
        // In run order, each as soon as it and every run before it have ended.
        while (reported < runs.size() && runs[reported].done) {
            // If run 2 ends first, it waits here until run 1 is done, and then both are reported
            // in one go.
            Report(runs[reported], levels, won);
            const int status = runs[reported].status;
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
            ++reported;
        }
    }
    std::printf("played %d levels in %d runs: %d won, %d lost\n", levels, count, won, levels - won);
    if (!options.report.empty()) {
        std::vector<balance_report::RunReport> reports;
        for (const Run& run : runs) reports.push_back({run.number, RunReportFile(run)});
        if (const std::string error = balance_report::Merge(options.report, reports);
            !error.empty()) {
            std::fprintf(stderr, "game: %s\n", error.c_str());
            ++failed;
        }
    }
    // Comes after the merge, because the runs' reports lie inside this folder. Folders under a
    // given --data-dir are kept.
    if (temporary) {
        std::error_code error;
        fs::remove_all(parent, error);
    }
    return failed == 0 ? 0 : 1;
}

}  // namespace app
