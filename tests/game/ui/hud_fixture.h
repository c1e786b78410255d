/*
 * Builds a level scene with the screens around a run and gives tests a way to reach into them.
 * StartHud starts the world of the result screens, writes level and money into the save, adds the
 * components and runs a frame; the other helpers work on what it built, so it comes first. It may
 * be called again within one test, as table-driven tests do for each case. The haptics device is
 * shared beyond one test, so it is reset at each start and switched on again at the end.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/haptics.h"
#include "engine/ui/text.h"
#include "game/combat/player_pumping_controller.h"
#include "game/core/level_flow_ports.h"
#include "game/ui/hud_button_names.h"
#include "game/ui/hud_screens_layout.h"
#include "result_screens_fixture.h"

namespace game::testing {

// Records the switches and sounds the screens ask for.
class FakeAudio : public FlowAudio {
public:
    void SetHapticsEnabled(bool enabled) override { calls.push_back(Call("haptics", enabled)); }
    void SetMusicEnabled(bool enabled) override { calls.push_back(Call("music", enabled)); }
    void SetSoundsEnabled(bool enabled) override { calls.push_back(Call("sounds", enabled)); }
    void PlaySound(const std::string& name) override { calls.push_back(name); }

    // Switches and sound names share one list in the order they arrived, so a test can check their
    // order: "music off", then a sound's name.
    std::vector<std::string> calls;

private:
    static std::string Call(const char* what, bool on) {
        // The std::string is what makes the + a concatenation; two character pointers cannot be
        // added.
        return what + std::string(on ? " on" : " off");
    }
};

// Filled with designated initialisers, so callers must name the fields in the order declared here.
struct HudSetup {
    engine::AdvertPolicy adverts = engine::AdvertPolicy::Watch;
    std::string remote = "{}";
    int level = 1;
    int money = 0;
    std::optional<ItemsStacks> catalogue{};
};

// The level scene of the result screens' tests with the screens around a run built beside
// them, the upgrades controller, a recording audio port and a counter of first taps.
class HudTest : public ResultScreensTest {
protected:
    ~HudTest() override { engine::Haptics::Device().SetEnabled(true); }

    PanelManager& StartHud(const HudSetup& setup = {}) {
        PanelManager& panels = Start({.adverts = setup.adverts,
                                      .remote = setup.remote,
                                      .otherScreens = false,
                                      .catalogue = setup.catalogue});
        Save().level.SetValue(setup.level);
        // SetMoney takes a change, not a balance: with 15 held and 40 wanted, 25 is passed.
        Save().SetMoney(setup.money - Save().GetMoney());
        world_->CreateObject("Upgrades").AddComponent<PlayerPumpingController>();
        audio_ = &world_->CreateObject("Audio").AddComponent<FakeAudio>();
        panels.gameObject().AddComponent<HudScreensLayout>();
        // Reset by hand because the fixture outlives each start within a test.
        firstTaps_ = 0;
        busConnections_ +=
            GameEventManager::Instance().FirstTapDetected.Subscribe<&HudTest::OnFirstTap>(this);
        engine::Haptics::Device().SetEnabled(true);
        engine::Haptics::Device().ResetCounts();
        Frame();
        return panels;
    }

    void ShowStartScreen() {
        Panels().ShowScreen<LevelStartScreen>(0.0f);
        Frame();
    }

    // The label of that name under the named screen, shown or not.
    engine::ui::Text& TextIn(const std::string& screen, const std::string& name) {
        // The true argument includes inactive labels. The screen itself must exist; only a missing
        // label is reported.
        for (auto* text : Find<engine::ui::RectTransform>(screen)
                              ->gameObject()
                              .GetComponentsInChildren<engine::ui::Text>(true)) {
            if (text->gameObject().name() == name) return *text;
        }
        ADD_FAILURE() << "no label " << name << " in " << screen;
        // Static, so the reference returned after a recorded failure stays valid while the test
        // runs on.
        static engine::ui::Text none;
        return none;
    }

    static int LightPulses() {
        return engine::Haptics::Device().pulseCount(engine::ImpactStyle::Light);
    }

    void OnFirstTap() { ++firstTaps_; }

    FakeAudio* audio_ = nullptr;
    int firstTaps_ = 0;
};

}  // namespace game::testing
