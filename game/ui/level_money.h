#pragma once

// The money won in the current level: kept aside while the result screens run, tripled by the
// multiply advert, and moved to the wallet when the player leaves the screen.
namespace game::level_money {

int Amount();
// Triples and saves it.
void Triple();
// Adds it to the wallet and empties it, both saved; a won level's pay is then settled.
void Credit();

}  // namespace game::level_money
