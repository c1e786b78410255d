#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The game's only door to the publishing SDK. It keeps no state of its own; with no SDK
// running, reports are dropped and advert callbacks hear that nothing was shown.
class BrennikWrapper {
public:
    // The SDK has initialised and the game configuration can be built (the start-up scene's
    // DefaultRemoteData is loaded); the configuration exists from then on.
    static bool IsInitialized();

    static void ShowBanner();
    static void HideBanner();
    static void ShowRateAppPopup();
    static bool ShowRateApp();
    static bool ShowCustomRateApp();

    // Returns the SDK's answer; onCloseCallback (may be empty) runs when the advert closes.
    static bool ShowInterstitial(std::string_view placement,
                                 std::function<void()> onCloseCallback = {});
    // onCloseCallback (may be empty) learns whether the advert was watched to the end. After
    // it has run, a closing without reward is reported as the event "rewarded_cancelled".
    static void ShowRewarded(std::string_view place,
                             std::function<void(bool rewarded)> onCloseCallback = {});
    static bool isRewardedAvailable(std::string_view placement);
    static bool isInterstitialAvailable(std::string_view placement);

    static void TrackLevelStarted(int level);
    static void TrackLevelCompleted(int level, int score);
    static void TrackLevelFailed(int level, int score);
    static void TrackChunkStarted(std::string_view chunkName, int sequenceNumber);
    static void TrackChunkCompleted();
    static void TrackChunkFailed();
    static void TrackSoftIncome(int amount, int total);
    static void TrackSoftOutcome(int amount, int total);
    static void TrackEvent(std::string_view eventName);
    static void TrackEvent(std::string_view eventName, int value);
    static void TrackEvent(std::string_view eventName, std::string_view value);
    static void TrackEvent(std::string_view eventName, int value, int value2);
    static void TrackItem(std::string_view itemName);

    // True only when the SDK has an answer and the answer is yes.
    static bool isGdprApplicable();
    static void RevokeGdprConsent();
    static std::string GetLocalizedString(std::string_view key);
    static bool HasLocalizedString(std::string_view key);
    static std::vector<std::string> GetLocalizeKeys();
};

}  // namespace game
