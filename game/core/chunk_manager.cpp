#include "game/core/chunk_manager.h"

#include "game/core/level_flow_ports.h"

namespace game {
namespace {
int CurrentLevel() {
    const FlowSaveData* save = FlowSaveData::Instance();
    return save ? save->Level() : 0;
}
}  // namespace

void ChunkManager::TrackChunkStarted(const std::string& chunkName, bool isPreviousFailed) {
    TrackChunkCompleted(isPreviousFailed);
    _currentChunkName = chunkName;
    if (FlowPublisher* publisher = FlowPublisher::Instance()) {
        publisher->TrackChunkStarted(chunkName, CurrentLevel());
    }
}

void ChunkManager::TrackChunkCompleted(bool isFailed) {
    if (_currentChunkName.empty()) return;
    if (FlowPublisher* publisher = FlowPublisher::Instance()) {
        if (isFailed) {
            publisher->TrackChunkFailed(_currentChunkName, CurrentLevel());
        } else {
            publisher->TrackChunkCompleted(_currentChunkName, CurrentLevel());
        }
    }
    _currentChunkName.clear();
}

}  // namespace game
