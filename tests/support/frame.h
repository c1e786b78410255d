#pragma once

// One frame of the game's fixed 60 Hz step, the step the tests advance worlds by.
inline constexpr float kFrame = 1.0f / 60.0f;
