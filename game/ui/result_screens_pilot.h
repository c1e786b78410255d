#pragma once

#include <string>

namespace engine {
class World;
}

// How an automatic player gets through the result screens and the offline income panel: the
// name of the button to press next on whichever of them is shown. With tryAdverts it takes
// every advert that is ready (whether the advert is then watched is the advert service's
// affair); without, it goes straight on.
namespace game::result_pilot {

// Empty while no such screen waits for a press (none is shown, an advert plays, or the
// screen moves on by itself).
std::string NextButton(engine::World& world, bool tryAdverts);

}  // namespace game::result_pilot
