#pragma once

#include <functional>

namespace engine {

// Queues work for the main thread's continuation phase of the running world's frame (the
// phase where coroutines resume). Work queued during that phase runs in the next frame.
void PostToMainThread(std::function<void()> work);
// Whether posted work can still run: a world is running and is not tearing down.
bool IsMainThreadRunning();

}  // namespace engine
