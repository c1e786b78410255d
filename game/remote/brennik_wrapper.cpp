/*
 * Forwards the game's advert, tracking, consent and text calls to the publishing SDK of the
 * current world. Every call finds the SDK afresh through Sdk(), so no pointer outlives a change of
 * world. Without an SDK the calls do nothing or give false or empty results, but advert callbacks
 * still run, so game flow waiting on them goes on.
 */
#include "game/remote/brennik_wrapper.h"

#include "engine/platform/publishing_sdk.h"
#include "game/remote/default_remote_data.h"

namespace game {
namespace {

// Null when there is no current world or the world has no such system, so callers have to check
// the result.
engine::PublishingSdk* Sdk() {
    const engine::World* world = engine::World::Current();
    return world ? world->System<engine::PublishingSdk>() : nullptr;
}

}  // namespace

// Can be polled during start-up: it gives false until both the SDK and DefaultRemoteData are
// there.
bool BrennikWrapper::IsInitialized() {
    engine::PublishingSdk* sdk = Sdk();
    if (!sdk || !sdk->isInitialized()) return false;
    DefaultRemoteData* defaults = DefaultRemoteData::Instance();
    if (!defaults) return false;
    // Called for its effect, not its result: it makes sure the configuration is built before true
    // is returned. It comes after the SDK check, so this path does not build the configuration
    // before the SDK has initialised.
    defaults->GameConfig();
    return true;
}

void BrennikWrapper::ShowBanner() {
    if (auto* sdk = Sdk()) sdk->ShowBanner();
}

void BrennikWrapper::HideBanner() {
    if (auto* sdk = Sdk()) sdk->HideBanner();
}

void BrennikWrapper::ShowRateAppPopup() {
    // Drops the answer; a caller that needs to know whether the prompt was shown uses ShowRateApp.
    ShowRateApp();
}

bool BrennikWrapper::ShowRateApp() {
    auto* sdk = Sdk();
    return sdk && sdk->ShowRatePrompt();
}

bool BrennikWrapper::ShowCustomRateApp() {
    auto* sdk = Sdk();
    return sdk && sdk->ShowCustomRatePrompt();
}

bool BrennikWrapper::ShowInterstitial(std::string_view placement,
                                      std::function<void()> onCloseCallback) {
    auto* sdk = Sdk();
    if (!sdk) {
        // Runs before this function returns, so a caller must have its state ready before asking
        // for the advert.
        if (onCloseCallback) onCloseCallback();
        return false;
    }
    return sdk->ShowInterstitial(placement, std::move(onCloseCallback));
}

void BrennikWrapper::ShowRewarded(std::string_view place,
                                  std::function<void(bool rewarded)> onCloseCallback) {
    auto* sdk = Sdk();
    if (!sdk) {
        // Also runs before the return, with false, so no reward is given. This path does not
        // report "rewarded_cancelled", as no advert was opened.
        if (onCloseCallback) onCloseCallback(false);
        return;
    }
    // The place is copied into a string because the callback may run after the caller's text
    // behind the view is gone.
    sdk->ShowRewarded(place, [onCloseCallback = std::move(onCloseCallback),
                              place = std::string(place)](bool rewarded) {
        // The game hears the outcome first and the report follows. TrackEvent looks the SDK up
        // again at that moment, so if the callback has ended the world the event is simply
        // dropped.
        if (onCloseCallback) onCloseCallback(rewarded);
        if (!rewarded) TrackEvent("rewarded_cancelled", place);
    });
}

bool BrennikWrapper::isRewardedAvailable(std::string_view placement) {
    auto* sdk = Sdk();
    return sdk && sdk->isRewardedAvailable(placement);
}

bool BrennikWrapper::isInterstitialAvailable(std::string_view placement) {
    auto* sdk = Sdk();
    return sdk && sdk->isInterstitialAvailable(placement);
}

void BrennikWrapper::TrackLevelStarted(int level) {
    // A report made while no SDK is running is lost, not queued for later; the same holds for the
    // other Track functions.
    if (auto* sdk = Sdk()) sdk->TrackLevelStarted(level);
}

void BrennikWrapper::TrackLevelCompleted(int level, int score) {
    if (auto* sdk = Sdk()) sdk->TrackLevelCompleted(level, score);
}

void BrennikWrapper::TrackLevelFailed(int level, int score) {
    if (auto* sdk = Sdk()) sdk->TrackLevelFailed(level, score);
}

void BrennikWrapper::TrackChunkStarted(std::string_view chunkName, int sequenceNumber) {
    if (auto* sdk = Sdk()) sdk->TrackChunkStarted(chunkName, sequenceNumber);
}

void BrennikWrapper::TrackChunkCompleted() {
    if (auto* sdk = Sdk()) sdk->TrackChunkCompleted();
}

void BrennikWrapper::TrackChunkFailed() {
    if (auto* sdk = Sdk()) sdk->TrackChunkFailed();
}

void BrennikWrapper::TrackSoftIncome(int amount, int total) {
    if (auto* sdk = Sdk()) sdk->TrackSoftIncome(amount, total);
}

void BrennikWrapper::TrackSoftOutcome(int amount, int total) {
    if (auto* sdk = Sdk()) sdk->TrackSoftOutcome(amount, total);
}

void BrennikWrapper::TrackEvent(std::string_view eventName) {
    if (auto* sdk = Sdk()) sdk->TrackEvent(eventName);
}

void BrennikWrapper::TrackEvent(std::string_view eventName, int value) {
    if (auto* sdk = Sdk()) sdk->TrackEvent(eventName, value);
}

void BrennikWrapper::TrackEvent(std::string_view eventName, std::string_view value) {
    if (auto* sdk = Sdk()) sdk->TrackEvent(eventName, value);
}

void BrennikWrapper::TrackEvent(std::string_view eventName, int value, int value2) {
    if (auto* sdk = Sdk()) sdk->TrackEvent(eventName, value, value2);
}

void BrennikWrapper::TrackItem(std::string_view itemName) {
    if (auto* sdk = Sdk()) sdk->TrackItem(itemName);
}

bool BrennikWrapper::isGdprApplicable() {
    auto* sdk = Sdk();
    // The SDK's answer is optional: an answer not yet known counts as no, the same as having no
    // SDK.
    return sdk && sdk->consentApplicable().value_or(false);
}

void BrennikWrapper::RevokeGdprConsent() {
    if (auto* sdk = Sdk()) sdk->RevokeConsent();
}

std::string BrennikWrapper::GetLocalizedString(std::string_view key) {
    auto* sdk = Sdk();
    if (!sdk) return {};
    // An unknown key gives an empty string, which looks the same as having no SDK;
    // HasLocalizedString tells whether a key exists.
    return sdk->GetLocalizedString(key).value_or(std::string());
}

bool BrennikWrapper::HasLocalizedString(std::string_view key) {
    auto* sdk = Sdk();
    return sdk && sdk->HasLocalizedString(key);
}

std::vector<std::string> BrennikWrapper::GetLocalizeKeys() {
    auto* sdk = Sdk();
    // The explicit empty vector gives both branches the same type and leaves callers a list they
    // can loop over.
    return sdk ? sdk->GetLocalizeKeys() : std::vector<std::string>{};
}

}  // namespace game
