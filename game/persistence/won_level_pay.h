#pragma once

// A won level's pay is kept with the level number from the moment the win is saved, so it is
// paid exactly once even when the app ends before the result screens credit it.
namespace game::won_level_pay {

// The win is saved: the level's pay and the wallet it goes into first, then the level number.
// Ended between the two, the level is not won and its pay is dropped with it.
void SaveWithLevel(int nextLevel);
// The result screens have credited the level's pay.
void Settle();
// At start-up: the pay of a saved win that the result screens did not credit goes into the
// wallet now; a pay already credited, or one whose win was not saved, is only cleared.
void CreditUnsettled();

}  // namespace game::won_level_pay
