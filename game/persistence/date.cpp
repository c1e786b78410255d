#include "game/persistence/date.h"

#include "engine/core/log.h"

namespace game::save {

Date DefaultDate() {
    const engine::DateTime moment = engine::DateTime::FromParts(2021, 6, 20, 18, 30, 25).value();
    return Date{.dateTime = moment, .dateTimeString = moment.ToString()};
}

engine::DateTime ReadMoment(const Date& date, std::string_view key) {
    auto moment = engine::DateTime::Parse(date.dateTimeString);
    if (moment) return moment.value();
    engine::Log::Warning("Stored date \"" + std::string(key) + "\" is unreadable (" +
                         moment.error() + "); counting from " + DefaultDate().dateTimeString);
    return DefaultDate().dateTime;
}

}  // namespace game::save
