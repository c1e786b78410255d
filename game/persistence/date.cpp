#include "game/persistence/date.h"

#include <functional>
#include <set>
#include <string>

#include "engine/core/log.h"

namespace game::save {
namespace {

// A stored date is read every time a cool-down is looked at; saying once per key that it is
// unreadable is enough for the whole run.
bool FirstTimeUnreadable(std::string_view key) {
    static std::set<std::string, std::less<>> warned;
    return warned.emplace(key).second;
}

}  // namespace

Date DefaultDate() {
    const engine::DateTime moment = engine::DateTime::FromParts(2021, 6, 20, 18, 30, 25).value();
    return Date{.dateTime = moment, .dateTimeString = moment.ToString()};
}

engine::DateTime ReadMoment(const Date& date, std::string_view key) {
    auto moment = engine::DateTime::Parse(date.dateTimeString);
    if (moment) return moment.value();
    if (FirstTimeUnreadable(key)) {
        engine::Log::Warning("Stored date \"" + std::string(key) + "\" is unreadable (" +
                             moment.error() + "); counting from " + DefaultDate().dateTimeString);
    }
    return DefaultDate().dateTime;
}

}  // namespace game::save
