#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "engine/core/world.h"
#include "engine/json/json.h"
#include "engine/platform/analytics_log.h"
#include "engine/platform/sdk_configuration.h"

namespace engine {

enum class AdvertFormat { Interstitial, Rewarded };

// The advert on screen, for the renderer's full-screen overlay and its close button.
struct ShowingAdvert {
    AdvertFormat format;
    std::string placement;
    double elapsed;   // real seconds since it appeared
    double duration;  // closing before this counts as closing early
};

// The publishing service: adverts, analytics, the rating prompt and the remote game
// configuration. It is our own local service, since the game runs with no network: adverts
// are simulated, and every call is recorded as one line of analytics.jsonl.
//
// It runs inside a world (a system of it) and lives as long as that world. Advert outcomes
// reach their callbacks at the end of a frame, never inside the call that asked for them.
class PublishingSdk final : public WorldSystem {
public:
    // Starts the service in world, once per world; callers reach it as
    // world.System<PublishingSdk>().
    static PublishingSdk& Start(World& world, SdkConfiguration configuration);

    PublishingSdk(World& world, SdkConfiguration configuration);

    // True once initializationDelay real seconds have passed since Start.
    bool isInitialized() const;

    // --- Remote game configuration ---
    // The remote values as a JSON object text; "{}" when there are none.
    const std::string& remoteConfigText() const { return remoteConfigText_; }
    // Replaces the members of config that the remote configuration has.
    template <class Config>
    Result<void> ApplyRemoteConfig(Config& config) const {
        return json::FromJsonOverwrite(remoteConfigText_, config);
    }

    // --- Adverts ---
    void ShowBanner();
    void HideBanner();
    bool isBannerShowing() const { return bannerShowing_; }

    bool isInterstitialAvailable(std::string_view placement) const;
    bool isRewardedAvailable(std::string_view placement) const;
    // Shows the advert when one is available and answers whether it did. onClosed runs when
    // it closes, or at the end of this frame when none was available.
    bool ShowInterstitial(std::string_view placement, std::function<void()> onClosed);
    // onClosed learns whether the advert was watched to the end; false when none was
    // available or it was closed early.
    bool ShowRewarded(std::string_view placement, std::function<void(bool rewarded)> onClosed);
    const ShowingAdvert* showingAdvert() const { return showing_ ? &*showing_ : nullptr; }
    // The overlay's close button.
    void CloseAdvert();

    // --- Rating prompt ---
    bool ShowRatePrompt();
    bool ShowCustomRatePrompt();

    // --- Analytics ---
    void TrackLevelStarted(int level);
    void TrackLevelCompleted(int level, int score);
    void TrackLevelFailed(int level, int score);
    void TrackChunkStarted(std::string_view name, int sequence);
    void TrackChunkCompleted();
    void TrackChunkFailed();
    void TrackSoftIncome(int amount, int total);
    void TrackSoftOutcome(int amount, int total);
    void TrackEvent(std::string_view name);
    void TrackEvent(std::string_view name, int value);
    void TrackEvent(std::string_view name, std::string_view value);
    void TrackEvent(std::string_view name, int value, int value2);
    void TrackItem(std::string_view name);

    // --- Consent and remote messages ---
    std::optional<bool> consentApplicable() const { return configuration_.consentApplicable; }
    void RevokeConsent() { consentRevoked_ = true; }
    bool isConsentRevoked() const { return consentRevoked_; }
    std::optional<std::string> GetLocalizedString(std::string_view key) const;
    bool HasLocalizedString(std::string_view key) const;
    std::vector<std::string> GetLocalizeKeys() const;

    void LateFrame() override;

private:
    struct Showing : ShowingAdvert {
        double startedAt;
        std::function<void(bool watched)> onClosed;
    };

    double Now() const;
    std::uint64_t Frame() const;
    bool IsAvailable(AdvertFormat format) const;
    bool Show(AdvertFormat format, std::string_view placement,
              std::function<void(bool watched)> onClosed);
    void Close(bool watched);
    void TrackLevel(std::string_view event, int level, int score);
    void TrackChunkEnd(std::string_view event);

    const Time& time_;
    SdkConfiguration configuration_;
    AnalyticsLog analytics_;
    std::string remoteConfigText_ = "{}";
    double startedAt_;
    std::array<double, 2> advertReadyAt_;  // by AdvertFormat
    std::optional<Showing> showing_;
    std::vector<std::function<void()>> outcomes_;  // delivered at the end of the frame
    std::string openChunk_;
    bool bannerShowing_ = false;
    bool consentRevoked_ = false;
};

}  // namespace engine
