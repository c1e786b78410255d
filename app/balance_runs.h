#pragma once

#include <string>
#include <vector>

#include "app/command_line.h"

namespace app {

// Plays options.runs independent autoplay runs, each a fresh player with its own seed (the
// given one, then one more per run) in its own process, at most options.jobs at once. Prints
// every run's level lines in run order ("run K: level ...") and a summary of them all. Returns
// the exit code: 1 when any run failed. arguments is the command line the runs are made from.
int PlayBalanceRuns(const Options& options, const std::vector<std::string>& arguments);

}  // namespace app
