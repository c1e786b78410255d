/*
 * Builds the CSV text of the bot's level reports and writes it to disk. Start truncates the file
 * and writes the header, Append adds one row per call, and Merge joins several such files under
 * one header. No stream stays open between calls, so each writer reopens the file by path.
 */
#include "app/balance_report.h"

#include <cstdio>
#include <fstream>

namespace app::balance_report {
namespace {

std::string Number(float value) {
    // Two fixed decimals: 3.14159 becomes "3.14" and 7 becomes "7.00".
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

std::string CannotWrite(const std::filesystem::path& file) {
    return "cannot write the report " + file.string();
}

}  // namespace

std::string Header() {
    return "level,scene,attempt,won,seconds,road_seconds,walk_seconds,fight_seconds,"
           "money_earned,money_spent,wallet,upgrades_bought,health_level,damage_level,"
           "elements_picked,boss_health,boss_max_health,player_damage";
}

std::string Row(const game::BotLevelReport& play) {
    const auto whole = [](int value) { return std::to_string(value); };
    // The fields must stay in the order of Header(), because nothing but position ties a value to
    // its column.
    return whole(play.level) + "," + play.scene + "," + whole(play.attempt) + "," +
           (play.won ? "1" : "0") + "," + Number(play.seconds) + "," + Number(play.roadSeconds) +
           "," + Number(play.walkSeconds) + "," + Number(play.fightSeconds) + "," +
           whole(play.moneyEarned) + "," + whole(play.moneySpent) + "," + whole(play.money) + "," +
           whole(play.upgradesBought) + "," + whole(play.healthLevel) + "," +
           whole(play.damageLevel) + "," + whole(play.elementsPicked) + "," +
           Number(play.bossHealth) + "," + Number(play.bossMaxHealth) + "," +
           Number(play.playerDamage);
}

std::string Start(const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::trunc);
    out << Header() << "\n";
    return out ? std::string() : CannotWrite(file);
}

std::string Append(const std::filesystem::path& file, const game::BotLevelReport& play) {
    // Creates a missing file but writes no header, so Start has to come first.
    std::ofstream out(file, std::ios::app);
    out << Row(play) << "\n";
    return out ? std::string() : CannotWrite(file);
}

std::string Merge(const std::filesystem::path& file, const std::vector<RunReport>& runs) {
    // This empties the target before any run is read, so the target must not be one of the runs'
    // files.
    std::ofstream out(file, std::ios::trunc);
    out << "run," << Header() << "\n";
    for (const RunReport& run : runs) {
        std::ifstream in(run.file);
        std::string line;
        std::getline(in, line);  // the run's own header
        while (std::getline(in, line)) {
            // A row "3,..." from run 2 becomes "2,3,...".
            if (!line.empty()) out << run.run << "," << line << "\n";
        }
    }
    return out ? std::string() : CannotWrite(file);
}

}  // namespace app::balance_report
