#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/debug/autoplay_bot.h"

// The balance report: one CSV row for every level the bot plays, for tables and plots of how
// the level curve plays out.
namespace app::balance_report {

std::string Header();
std::string Row(const game::BotLevelReport& play);

// Starts the file afresh with the header; returns why it cannot, or "".
std::string Start(const std::filesystem::path& file);
// Adds one play's row at the end; returns why it cannot, or "".
std::string Append(const std::filesystem::path& file, const game::BotLevelReport& play);

// One run's report for the merged file of several runs.
struct RunReport {
    int run = 0;
    std::filesystem::path file;
};
// Writes the runs' rows in the order given, each behind its run's number, under one header
// that names the run first; a run whose file is missing adds no rows. Returns why it cannot
// write, or "".
std::string Merge(const std::filesystem::path& file, const std::vector<RunReport>& runs);

}  // namespace app::balance_report
