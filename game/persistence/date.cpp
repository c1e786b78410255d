#include "game/persistence/date.h"

namespace game::save {

Date DefaultDate() {
    const engine::DateTime moment = engine::DateTime::FromParts(2021, 6, 20, 18, 30, 25).value();
    return Date{.dateTime = moment, .dateTimeString = moment.ToString()};
}

}  // namespace game::save
