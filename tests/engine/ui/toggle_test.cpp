/*
 * Checks toggles alone and in a group, mostly by real clicks through a simulated pointer. The
 * fixture builds three tabs, gives each a check mark and a log of reported values, and can put
 * them in one group. The tests then compare three things that must agree: the toggles' states, the
 * values reported to listeners and whether the check marks are shown. The group's table test
 * builds its own scenes instead, as it needs a new one per case.
 */
#include "engine/ui/toggle.h"

#include <vector>

#include "engine/core/connections.h"
#include "engine/ui/pointer.h"
#include "engine/ui/toggle_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::ui {
namespace {

// Keeps the reported values in order, so a test sees missing, repeated and wrongly ordered reports
// alike.
struct ChangeLog {
    std::vector<bool> values;
    void OnChanged(bool on) { values.push_back(on); }
};

// Three tabs side by side, with a check mark each, optionally in one group.
class ToggleTest : public UiFixture {
protected:
    void Build(bool grouped, bool allowSwitchOff) {
        ToggleGroup* group = nullptr;
        if (grouped) {
            group = &canvas->gameObject().AddComponent<ToggleGroup>();
            group->allowSwitchOff = allowSwitchOff;
        }
        for (int i = 0; i < 3; ++i) {
            RectTransform& element =
                Panel("Tab" + std::to_string(i), 100.0f * float(i), 0, 100, 100);
            Toggle& toggle = element.gameObject().AddComponent<Toggle>();
            RectTransform& mark = Panel("Mark", 40, 40, 20, 20, &element.transform());
            // The mark lies over the middle of its tab. As a raycast target it would be the
            // topmost object there and take the touch in place of the tab.
            mark.GetComponent<Image>()->SetRaycastTarget(false);
            toggle.graphic = Handle<Graphic>(mark.GetComponent<Image>());
            // group is null when the tabs are built ungrouped, which leaves each toggle
            // independent.
            toggle.SetGroup(group);
            connections += toggle.onValueChanged.Subscribe<&ChangeLog::OnChanged>(&logs[i]);
            toggles.push_back(&toggle);
        }
        Frame();
    }

    // Pointer.Click finds the tab by name. A failed ASSERT here leaves only this helper, so the
    // calling test goes on. The two frames afterwards let the click be handled before a test looks
    // at the result.
    void Click(int index) {
        ASSERT_TRUE(pointer.Click("Tab" + std::to_string(index)));
        Frames(2);
    }

    std::vector<bool> States() const {
        std::vector<bool> states;
        for (const Toggle* toggle : toggles) states.push_back(toggle->isOn());
        return states;
    }

    Pointer pointer{world};
    std::vector<Toggle*> toggles;
    ChangeLog logs[3];
    // Declared after logs and so destroyed before them, because the subscriptions hold pointers to
    // the logs.
    Connections connections;
};

TEST_F(ToggleTest, AClickFlipsAToggleAndReportsTheNewValue) {
    Build(false, false);
    Click(1);
    Click(2);
    Click(1);
    // Tab 1 was clicked twice and is off again. Tab 2 stays on through that, as no group links
    // them.
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(logs[1].values, (std::vector<bool>{true, false}));
    EXPECT_FALSE(toggles[1]->graphic->enabled());
    EXPECT_TRUE(toggles[2]->graphic->enabled());
}

TEST(ToggleGroupTest, SwitchingOneOnSwitchesTheOthersOff) {
    struct Case {
        bool allowSwitchOff;
        std::vector<int> clicks;
        std::vector<bool> expected;
    };
    // Clicking tab 0 twice tells the two settings apart: without allowSwitchOff the second click
    // leaves it on, with it all three end up off. Clicks on different tabs leave just the last one
    // on in either setting.
    const Case cases[] = {
        {false, {0}, {true, false, false}},    {false, {0, 2}, {false, false, true}},
        {false, {0, 0}, {true, false, false}},  // the last one on stays on
        {true, {0, 0}, {false, false, false}}, {true, {1, 2, 0}, {true, false, false}},
    };
    for (const Case& c : cases) {
        UiScene fresh;  // a world of its own per case
        ToggleGroup& group = fresh.canvas->gameObject().AddComponent<ToggleGroup>();
        group.allowSwitchOff = c.allowSwitchOff;
        std::vector<Toggle*> made;
        for (int i = 0; i < 3; ++i) {
            RectTransform& element =
                fresh.Panel("Tab" + std::to_string(i), 100.0f * float(i), 0, 100, 100);
            Toggle& toggle = element.gameObject().AddComponent<Toggle>();
            toggle.SetGroup(&group);
            made.push_back(&toggle);
        }
        fresh.Frame();
        Pointer finger(fresh.world);
        for (int index : c.clicks) {
            ASSERT_TRUE(finger.Click("Tab" + std::to_string(index)));
            fresh.Frames(2);
        }
        std::vector<bool> states;
        for (const Toggle* toggle : made) states.push_back(toggle->isOn());
        EXPECT_EQ(states, c.expected) << "allowSwitchOff " << c.allowSwitchOff;
        EXPECT_EQ(group.AnyTogglesOn(), !group.ActiveToggles().empty());
    }
}

TEST_F(ToggleTest, TheGroupReportsEachChangeOnceAndSilentSettingReportsNone) {
    Build(true, false);
    Click(0);
    Click(1);
    // The click on tab 1 also switches tab 0 off, and tab 0 reports that too. Each log holds
    // exactly its own changes, with no repeats.
    EXPECT_EQ(logs[0].values, (std::vector<bool>{true, false}));
    EXPECT_EQ(logs[1].values, (std::vector<bool>{true}));
    toggles[2]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(logs[2].values.empty());
    // Only the report is left out; the check mark still follows the new state.
    EXPECT_TRUE(toggles[2]->graphic->enabled());
}

TEST_F(ToggleTest, ADisabledToggleLeavesItsGroup) {
    Build(true, false);
    Click(0);
    toggles[1]->SetEnabled(false);
    // Switching on from code works through the group as a click does: tab 0 goes off without being
    // touched.
    toggles[2]->SetIsOn(true);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(toggles[0]->group()->ActiveToggles(), (std::vector<Toggle*>{toggles[2]}));
}

}  // namespace
}  // namespace engine::ui
