/*
 * Simulates adverts and records service calls, timed by the world's real time. An accepted advert
 * sits in showing_ until CloseAdvert or LateFrame hands it to Close, which starts the loading wait
 * for that format. Callbacks are queued in outcomes_ and run from LateFrame, so that method has to
 * run each frame for results to arrive. The tracking methods write straight to the analytics log,
 * and the remote configuration text is read once, at construction.
 */
#include "engine/platform/publishing_sdk.h"

#include <memory>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/app_version.h"
#include "engine/platform/remote_config_file.h"
#include "engine/platform/trace.h"

namespace engine {
namespace {

std::string_view AdvertEventName(AdvertFormat format) {
    return format == AdvertFormat::Interstitial ? "interstitial" : "rewarded";
}

}  // namespace

PublishingSdk& PublishingSdk::Start(World& world, SdkConfiguration configuration) {
    return world.AddSystem<PublishingSdk>(world, std::move(configuration));
}

// Members initialise in declaration order, which matters here: Now() needs time_, and analytics_
// reads the folder from configuration_ because the parameter has been moved from.
PublishingSdk::PublishingSdk(World& world, SdkConfiguration configuration)
    : time_(world.time()),
      configuration_(std::move(configuration)),
      analytics_(configuration_.dataFolder),
      startedAt_(Now()) {
    // Loading counts from the end of initialization: a start at 0 with a delay of 2 and a load
    // time of 3 makes both formats ready at 5.
    const double firstAdvertAt =
        startedAt_ + configuration_.initializationDelay + configuration_.advertLoadTime;
    advertReadyAt_ = {firstAdvertAt, firstAdvertAt};
    // With no file named, or after a failed read, remoteConfigText_ stays "{}".
    if (!configuration_.remoteConfigFile.empty()) {
        Result<std::string> remote = ReadRemoteConfigFile(configuration_.remoteConfigFile);
        if (remote) {
            remoteConfigText_ = std::move(remote).value();
        } else {
            Log::Error(remote.error() + "; the default game configuration applies");
        }
    }
    // Analytics values hold std::string but not string_view, hence the explicit copies here and in
    // the tracking methods.
    analytics_.Append(Frame(), "init",
                      {{"version", std::string(AppVersion())},
                       {"delay", configuration_.initializationDelay},
                       {"adverts", std::string(AdvertPolicyName(configuration_.advertPolicy))}});
}

double PublishingSdk::Now() const {
    return time_.realtimeSinceStartup();
}

std::uint64_t PublishingSdk::Frame() const {
    return time_.frameCount();
}

bool PublishingSdk::isInitialized() const {
    return Now() - startedAt_ >= configuration_.initializationDelay;
}

void PublishingSdk::ShowBanner() {
    bannerShowing_ = true;
    analytics_.Append(Frame(), "banner_show");
    Trace::Write("ad", "banner", {{"format", "banner"}, {"result", "shown"}});
}

void PublishingSdk::HideBanner() {
    bannerShowing_ = false;
    analytics_.Append(Frame(), "banner_hide");
    Trace::Write("ad", "banner", {{"format", "banner"}, {"result", "hidden"}});
}

// An advert on screen blocks both formats, while the loading time is kept for each format
// separately.
bool PublishingSdk::IsAvailable(AdvertFormat format) const {
    return configuration_.advertPolicy != AdvertPolicy::Unavailable && isInitialized() &&
           !showing_ && Now() >= advertReadyAt_[static_cast<int>(format)];
}

// Availability depends on the format alone; the placement is ignored.
bool PublishingSdk::isInterstitialAvailable(std::string_view) const {
    return IsAvailable(AdvertFormat::Interstitial);
}

bool PublishingSdk::isRewardedAvailable(std::string_view) const {
    return IsAvailable(AdvertFormat::Rewarded);
}

bool PublishingSdk::ShowInterstitial(std::string_view placement, std::function<void()> onClosed) {
    // The wrapper drops the watched flag. It is itself never empty, so an empty onClosed has to be
    // caught inside it.
    return Show(AdvertFormat::Interstitial, placement, [onClosed = std::move(onClosed)](bool) {
        if (onClosed) onClosed();
    });
}

bool PublishingSdk::ShowRewarded(std::string_view placement,
                                 std::function<void(bool rewarded)> onClosed) {
    return Show(AdvertFormat::Rewarded, placement, std::move(onClosed));
}

bool PublishingSdk::Show(AdvertFormat format, std::string_view placement,
                         std::function<void(bool watched)> onClosed) {
    // Taken once, so the logged value and the branch below agree.
    const bool available = IsAvailable(format);
    analytics_.Append(Frame(), AdvertEventName(format),
                      {{"placement", std::string(placement)}, {"available", available}});
    if (!available) {
        Trace::Write("ad", placement,
                     {{"format", AdvertEventName(format)}, {"result", "unavailable"}});
        // Queued instead of called, so the caller has the return value before its callback runs.
        if (onClosed) outcomes_.push_back([onClosed = std::move(onClosed)] { onClosed(false); });
        return false;
    }
    Showing showing{{format, std::string(placement), 0.0, configuration_.advertDuration},
                    Now(),
                    std::move(onClosed)};
    showing_ = std::move(showing);
    return true;
}

void PublishingSdk::CloseAdvert() {
    if (!showing_) return;
    // With a duration of 30, closing after 12 seconds reports false and closing after 30 reports
    // true. The advert policy is not consulted here.
    Close(Now() - showing_->startedAt >= showing_->duration);
}

// Requires an advert in showing_, which both callers check first.
void PublishingSdk::Close(bool watched) {
    // Moved out before the reset, since the placement and callback are still needed below.
    Showing closed = std::move(*showing_);
    showing_.reset();
    // The wait applies to the closed format: closing at 40 with a load time of 3 makes it ready at
    // 43, and the other format keeps its own time.
    advertReadyAt_[static_cast<int>(closed.format)] = Now() + configuration_.advertLoadTime;
    Trace::Write("ad", closed.placement,
                 {{"format", AdvertEventName(closed.format)},
                  {"result", watched ? "watched" : "cancelled"}});
    if (closed.onClosed) {
        outcomes_.push_back(
            [onClosed = std::move(closed.onClosed), watched] { onClosed(watched); });
    }
}

void PublishingSdk::LateFrame() {
    // Closing comes before delivery, so an advert that ends in this frame also reports in this
    // frame.
    if (showing_) {
        showing_->elapsed = Now() - showing_->startedAt;
        // The policy chooses the reported outcome, not the moment: under Cancel the advert also
        // runs for its full duration. With advertsWaitForClose set, it stays until CloseAdvert.
        if (!configuration_.advertsWaitForClose && showing_->elapsed >= showing_->duration) {
            Close(configuration_.advertPolicy == AdvertPolicy::Watch);
        }
    }
    // A callback may ask for the next advert; its outcome waits for the next frame.
    for (auto& outcome : std::exchange(outcomes_, {})) outcome();
}

// Records the request and reports success; no prompt is drawn here.
bool PublishingSdk::ShowRatePrompt() {
    analytics_.Append(Frame(), "rate_prompt", {{"custom", false}});
    return true;
}

bool PublishingSdk::ShowCustomRatePrompt() {
    analytics_.Append(Frame(), "rate_prompt", {{"custom", true}});
    return true;
}

void PublishingSdk::TrackLevel(std::string_view event, int level, int score) {
    analytics_.Append(Frame(), event, {{"level", level}, {"score", score}});
}

void PublishingSdk::TrackLevelStarted(int level) {
    analytics_.Append(Frame(), "level_started", {{"level", level}});
}

void PublishingSdk::TrackLevelCompleted(int level, int score) {
    TrackLevel("level_completed", level, score);
}

void PublishingSdk::TrackLevelFailed(int level, int score) {
    TrackLevel("level_failed", level, score);
}

void PublishingSdk::TrackChunkStarted(std::string_view name, int sequence) {
    // Kept because the calls that end a chunk carry no name. Starting another chunk first replaces
    // it.
    openChunk_ = name;
    analytics_.Append(Frame(), "chunk_started",
                      {{"name", std::string(name)}, {"sequence", sequence}});
}

void PublishingSdk::TrackChunkEnd(std::string_view event) {
    // The exchange clears the name as it is logged, so a second end without a new start records an
    // empty name.
    analytics_.Append(Frame(), event, {{"name", std::exchange(openChunk_, {})}});
}

void PublishingSdk::TrackChunkCompleted() {
    TrackChunkEnd("chunk_completed");
}
void PublishingSdk::TrackChunkFailed() {
    TrackChunkEnd("chunk_failed");
}

void PublishingSdk::TrackSoftIncome(int amount, int total) {
    analytics_.Append(Frame(), "soft_income", {{"amount", amount}, {"total", total}});
}

void PublishingSdk::TrackSoftOutcome(int amount, int total) {
    analytics_.Append(Frame(), "soft_outcome", {{"amount", amount}, {"total", total}});
}

void PublishingSdk::TrackEvent(std::string_view name) {
    analytics_.Append(Frame(), "custom", {{"name", std::string(name)}});
}

void PublishingSdk::TrackEvent(std::string_view name, int value) {
    analytics_.Append(Frame(), "custom", {{"name", std::string(name)}, {"value", value}});
}

void PublishingSdk::TrackEvent(std::string_view name, std::string_view value) {
    analytics_.Append(Frame(), "custom",
                      {{"name", std::string(name)}, {"value", std::string(value)}});
}

// The TrackEvent overloads share the event "custom"; a log reader tells them apart by the members
// present.
void PublishingSdk::TrackEvent(std::string_view name, int value, int value2) {
    analytics_.Append(Frame(), "custom",
                      {{"name", std::string(name)}, {"value", value}, {"value2", value2}});
}

void PublishingSdk::TrackItem(std::string_view name) {
    analytics_.Append(Frame(), "item", {{"name", std::string(name)}});
}

std::optional<std::string> PublishingSdk::GetLocalizedString(std::string_view key) const {
    const auto found = configuration_.localizedMessages.find(key);
    // nullopt marks a missing key, which keeps it distinct from a message whose text is empty.
    if (found == configuration_.localizedMessages.end()) return std::nullopt;
    return found->second;
}

bool PublishingSdk::HasLocalizedString(std::string_view key) const {
    return configuration_.localizedMessages.contains(key);
}

std::vector<std::string> PublishingSdk::GetLocalizeKeys() const {
    std::vector<std::string> keys;
    // The keys are copied, so the list stays valid independently of the configuration.
    for (const auto& [key, text] : configuration_.localizedMessages) keys.push_back(key);
    return keys;
}

}  // namespace engine
