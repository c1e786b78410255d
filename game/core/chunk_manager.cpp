/*
 * Keeps the name of the level stage now open, empty when there is none, and reports its start and
 * its outcome to the publisher; starting a stage first closes the one before.
 */
#include "game/core/chunk_manager.h"

#include "game/core/level_flow_ports.h"

namespace game {

void ChunkManager::TrackChunkStarted(const std::string& chunkName, bool isPreviousFailed) {
    TrackChunkCompleted(isPreviousFailed);
    _currentChunkName = chunkName;
    if (FlowPublisher* publisher = FlowPublisher::Instance()) {
        publisher->TrackChunkStarted(chunkName, SavedLevel());
    }
}

void ChunkManager::TrackChunkCompleted(bool isFailed) {
    if (_currentChunkName.empty()) return;
    if (FlowPublisher* publisher = FlowPublisher::Instance()) {
        if (isFailed) {
            publisher->TrackChunkFailed(_currentChunkName, SavedLevel());
        } else {
            publisher->TrackChunkCompleted(_currentChunkName, SavedLevel());
        }
    }
    // Cleared even without a publisher, so a repeated completion reports nothing.
    _currentChunkName.clear();
}

}  // namespace game
