/*
 * Keeps three switches in step with the saved settings. Awake connects each toggle to its handler,
 * and Show copies the saved values into the toggles without setting those handlers off. A flip by
 * the player then runs one handler, which applies the choice, saves it and animates the switch. An
 * unbound link only drops its own part.
 */
#include "game/ui/settings_screen.h"

#include <utility>

#include "engine/platform/haptics.h"
#include "game/core/level_flow_ports.h"
#include "game/persistence/player_data.h"

namespace game {
namespace {

// Gives null both when the switch is unbound and when the switch has no toggle of its own, so
// callers need one check.
engine::ui::Toggle* ToggleOf(const engine::assets::Link<SettingsToggle>& link) {
    return link ? link->Toggle() : nullptr;
}

// Flips one saved switch and saves the record at once.
void SaveSwitch(bool save::Settings::*field, bool isActive) {
    auto& settings = PlayerData::Instance().settings;
    settings.MutableValue().*field = isActive;
    settings.Save();
}

void Animate(const engine::assets::Link<SettingsToggle>& link, bool isActive) {
    if (link) link->ChangeToggleValue(isActive, false);
}

}  // namespace

void SettingsScreen::Awake() {
    if (auto* t = ToggleOf(vibrationsToggle)) {
        _connections += t->onValueChanged.Subscribe<&SettingsScreen::OnVibrationToggleClick>(this);
    }
    if (auto* t = ToggleOf(soundToggle)) {
        _connections += t->onValueChanged.Subscribe<&SettingsScreen::OnSoundToggleClick>(this);
    }
    if (auto* t = ToggleOf(musicToggle)) {
        _connections += t->onValueChanged.Subscribe<&SettingsScreen::OnMusicToggleClick>(this);
    }
    if (closeButton)
        _connections += closeButton->onClick.Subscribe<&SettingsScreen::OnClickCloseButton>(this);
}

void SettingsScreen::Show() {
    UIScreen::Show();
    const save::Settings& saved = PlayerData::Instance().settings.Value();
    const std::pair<const engine::assets::Link<SettingsToggle>*, bool> switches[] = {
        {&vibrationsToggle, saved.isVibrationEnabled},
        {&soundToggle, saved.isSoundEnabled},
        {&musicToggle, saved.isMusicEnabled},
    };
    for (const auto& [link, isOn] : switches) {
        // Notifying here would run the click handlers, which would save the record again and play
        // the animation and the pulse.
        if (auto* t = ToggleOf(*link)) t->SetIsOnWithoutNotify(isOn);
        if (*link) (*link)->ChangeToggleValue(isOn, true);
    }
}

void SettingsScreen::OnVibrationToggleClick(bool isActive) {
    // Must come before Animate: switching on asks for a light pulse there, and the device has to
    // be enabled by then for it to be felt.
    engine::Haptics::Device().SetEnabled(isActive);
    SaveSwitch(&save::Settings::isVibrationEnabled, isActive);
    Animate(vibrationsToggle, isActive);
}

void SettingsScreen::OnSoundToggleClick(bool isActive) {
    // Without an audio instance the choice is still saved and shown.
    if (FlowAudio* audio = FlowAudio::Instance()) audio->SetSoundsEnabled(isActive);
    SaveSwitch(&save::Settings::isSoundEnabled, isActive);
    Animate(soundToggle, isActive);
}

void SettingsScreen::OnMusicToggleClick(bool isActive) {
    if (FlowAudio* audio = FlowAudio::Instance()) audio->SetMusicEnabled(isActive);
    SaveSwitch(&save::Settings::isMusicEnabled, isActive);
    Animate(musicToggle, isActive);
}

void SettingsScreen::OnClickCloseButton() {
    Hide();
}

}  // namespace game
