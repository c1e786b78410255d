/*
 * Passes the level flow's requests on to the publishing layer. Yes-or-no questions go to
 * BrennikManager, while analytics events, banners, the rating prompt and interstitials go to
 * BrennikWrapper. The class keeps no state of its own, so the order of calls matters only to the
 * layer behind it.
 */
#include "game/remote/publisher_flow.h"

#include "game/remote/brennik_manager.h"
#include "game/remote/brennik_wrapper.h"

namespace game {

bool PublisherFlow::IsShowBanner() const {
    return BrennikManager::IsShowBanner();
}
bool PublisherFlow::IsRateAppPopup() const {
    return BrennikManager::IsRateAppPopup();
}
bool PublisherFlow::IsInterStartLevelEnded() const {
    return BrennikManager::IsInterStartLevelEnded();
}

void PublisherFlow::TrackLevelStarted(int level) {
    BrennikWrapper::TrackLevelStarted(level);
}
void PublisherFlow::TrackLevelCompleted(int level, int score) {
    BrennikWrapper::TrackLevelCompleted(level, score);
}
void PublisherFlow::TrackLevelFailed(int level, int score) {
    BrennikWrapper::TrackLevelFailed(level, score);
}

// The SDK keeps one chunk open: the names and level only matter when a chunk starts.
void PublisherFlow::TrackChunkStarted(const std::string& chunk, int level) {
    BrennikWrapper::TrackChunkStarted(chunk, level);
}
// The parameters stay unnamed because the FlowPublisher interface demands them but the wrapper's
// call takes none; the caller must have started the chunk it means to end.
void PublisherFlow::TrackChunkCompleted(const std::string&, int) {
    BrennikWrapper::TrackChunkCompleted();
}
void PublisherFlow::TrackChunkFailed(const std::string&, int) {
    BrennikWrapper::TrackChunkFailed();
}

void PublisherFlow::ShowBanner() {
    BrennikWrapper::ShowBanner();
}
void PublisherFlow::HideBanner() {
    BrennikWrapper::HideBanner();
}
void PublisherFlow::ShowRateApp() {
    BrennikWrapper::ShowRateAppPopup();
}

// Translates the flow's own placement into the matching BrennikManager constant. There is no
// default case, so a placement added to FlowInterstitial shows nothing until it gets a case here.
void PublisherFlow::ShowInterstitial(FlowInterstitial placement) {
    switch (placement) {
        case FlowInterstitial::LevelCompletedBefore:
            BrennikWrapper::ShowInterstitial(BrennikManager::InterLevelCompletedBefore);
            break;
        case FlowInterstitial::LevelCompletedAfter:
            BrennikWrapper::ShowInterstitial(BrennikManager::InterLevelCompletedAfter);
            break;
        case FlowInterstitial::LevelFail:
            BrennikWrapper::ShowInterstitial(BrennikManager::InterLevelFail);
            break;
    }
}

}  // namespace game
