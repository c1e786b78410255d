// One balancing record from the remote configuration, read over its empty default the way its
// consumer reads it: the first byte picks the record, the rest is its text. The level
// sequence's pay rule is then asked for the pay of levels far and near.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

#include "engine/json/json.h"
#include "game/remote/add_hats_manager_data.h"
#include "game/remote/chests_manager_data.h"
#include "game/remote/element_generator_data.h"
#include "game/remote/enemies_list_data.h"
#include "game/remote/enemy_pumping_data.h"
#include "game/remote/level_sequence_data.h"
#include "game/remote/player_pumping_data.h"
#include "game/scenes/currency_setup.h"
#include "game/scenes/level_sequence_data_check.h"

namespace {

template <class Record>
void Decode(std::string_view text) {
    Record record;
    if (engine::json::FromJsonOverwrite(text, record)) (void)engine::json::ToJson(record);
}

void PayOfLevels(std::string_view text) {
    game::LevelSequenceData data;
    if (!engine::json::FromJsonOverwrite(text, data)) return;
    if (!game::CheckLevelSequenceData(data)) return;
    const game::CurrencySetup pay = game::CurrencySetup::From(data);
    for (int level : {std::numeric_limits<int>::min(), -1, 0, 1, 2, 3, 10, 1000, 1 << 20,
                      std::numeric_limits<int>::max()}) {
        (void)pay.GetLevelCurrency(level, true);
        (void)pay.GetLevelCurrency(level, false);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 7) {
        case 0: Decode<game::EnemyPumpingData>(text); break;
        case 1: Decode<game::PlayerPumpingData>(text); break;
        case 2: Decode<game::ElementGeneratorData>(text); break;
        case 3: Decode<game::EnemiesListData>(text); break;
        case 4: PayOfLevels(text); break;
        case 5: Decode<game::ChestsManagerData>(text); break;
        default: Decode<game::AddHatsManagerData>(text); break;
    }
    return 0;
}
