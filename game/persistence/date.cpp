#include "game/persistence/date.h"

namespace game::save {

Date DefaultDate() {
    using namespace std::chrono;
    return Date{
        .dateTime = local_days{year{2021} / June / 20} + hours{18} + minutes{30} + seconds{25},
        .dateTimeString = "06/20/2021 18:30:25",
    };
}

}  // namespace game::save
