/*
 * Forwards soft currency gains and spendings, each with its amount and total, unchanged to the
 * analytics wrapper.
 */
#include "game/remote/publisher_soft_currency.h"

#include "game/remote/brennik_wrapper.h"

namespace game {

void PublisherSoftCurrency::TrackSoftIncome(int amount, int total) {
    BrennikWrapper::TrackSoftIncome(amount, total);
}

void PublisherSoftCurrency::TrackSoftOutcome(int amount, int total) {
    BrennikWrapper::TrackSoftOutcome(amount, total);
}

}  // namespace game
