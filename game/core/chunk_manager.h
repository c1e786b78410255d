#pragma once

#include <string>

#include "game/core/scene_singleton.h"

namespace game {

// The chunk names sent to analytics.
namespace ChunkType {
inline constexpr const char* Road = "road";
inline constexpr const char* Combat = "combat";
inline constexpr const char* Result = "result";
inline constexpr const char* NewSkin = "new_skin";
inline constexpr const char* NewElement = "new_element";
inline constexpr const char* NewHat = "new_hat";
inline constexpr const char* Chest = "chest";
}  // namespace ChunkType

// Reports the stages of a level to analytics; at most one chunk is open at a time.
class ChunkManager : public SceneSingleton<ChunkManager> {
public:
    void TrackChunkStarted(const std::string& chunkName, bool isPreviousFailed);
    void TrackChunkCompleted(bool isFailed);
    const std::string& currentChunkName() const { return _currentChunkName; }

private:
    std::string _currentChunkName;
};

}  // namespace game
