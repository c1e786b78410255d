/*
 * Declares the adapter that lets the level flow reach the publisher through the FlowPublisher
 * interface, without depending on the publishing classes itself.
 */
#pragma once

#include "game/core/level_flow_ports.h"

namespace game {

// The level flow's analytics, adverts and remote flags, through BrennikWrapper and
// BrennikManager.
class PublisherFlow : public FlowPublisher {
public:
    bool IsShowBanner() const override;
    bool IsRateAppPopup() const override;
    bool IsInterStartLevelEnded() const override;
    void TrackLevelStarted(int level) override;
    void TrackLevelCompleted(int level, int score) override;
    void TrackLevelFailed(int level, int score) override;
    void TrackChunkStarted(const std::string& chunk, int level) override;
    // Chunk and level are accepted for the interface's sake; the implementations of this method
    // and TrackChunkFailed ignore both.
    void TrackChunkCompleted(const std::string& chunk, int level) override;
    void TrackChunkFailed(const std::string& chunk, int level) override;
    void ShowBanner() override;
    void HideBanner() override;
    void ShowRateApp() override;
    void ShowInterstitial(FlowInterstitial placement) override;
};

}  // namespace game
