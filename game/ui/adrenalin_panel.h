/*
 * Holds the scene links, settings and running state of the adrenalin panel. The links fall into
 * two groups, one per layout, and Initiate leaves one group's root switched on. The public update
 * methods take new targets from the game's events, while the private slide carries the shown
 * values after them. The values set up by Initiate stay fixed afterwards, so the links, the mark
 * template and the setup must be in place before the first enabling.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "engine/core/connections.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/e_element.h"
#include "game/ui/adrenalin_panel_setup.h"

namespace game {

// The fighter's adrenalin on the run's HUD. Layout A is one bar with a mark at every damage
// multiplier the fighter reaches on the way up; layout B (chosen by the remote configuration)
// has one bar per wanted element of the level, and none on a level that wants none. A rising
// bar slides up, a falling one drops at once.
class AdrenalinPanel : public engine::Component {
public:
    // Layout A.
    engine::assets::Link<engine::GameObject> root;
    // Also the parent of the multiplier marks, whose heights are taken from its rectangle.
    engine::assets::Link<engine::ui::Image> adrenalinFill;
    engine::assets::Link<engine::ui::Image> layer01Icon;
    engine::assets::Link<engine::ui::Image> layer02Icon;
    engine::assets::Link<engine::GameObject> layout;
    // Makes one multiplier mark under the given parent.
    std::function<engine::ui::Text&(engine::Transform& parent)> multiplierMarkTemplate;
    // Layout B.
    engine::assets::Link<engine::GameObject> rootB;
    engine::assets::Link<engine::GameObject> adrenalinFill01B;
    engine::assets::Link<engine::ui::Image> adrenalinFill01BImage;
    // Switched off when the level wants a single element; the image below carries the fill itself.
    engine::assets::Link<engine::GameObject> adrenalinFill02B;
    engine::assets::Link<engine::ui::Image> adrenalinFill02BImage;
    // Shown for a single wanted element; the next two icons replace it when there are two.
    engine::assets::Link<engine::ui::Image> layer01IconB;
    engine::assets::Link<engine::ui::Image> layer02IconB;
    engine::assets::Link<engine::ui::Image> layer03IconB;
    // Zone 1 and its background belong to the one-element form, zone 2 to the two-element form.
    engine::assets::Link<engine::GameObject> multZone01;
    engine::assets::Link<engine::GameObject> multZone01Bg;
    engine::assets::Link<engine::GameObject> multZone02;
    engine::assets::Link<engine::GameObject> multZone02Bg;
    engine::assets::Link<engine::ui::Text> multZoneText01;
    engine::assets::Link<engine::ui::Text> multZoneText02;
    // Copied by Initiate, so a change made after the first enabling does not reach the panel.
    AdrenalinPanelSetup adrenalinPanelSetup;

    void Initiate();
    void SetupMultipliers(float maxDamageMult);
    void UpdateAdrenalin(float adrenalin);
    void UpdateElements(float element1, float element2);
    // Skips the slide: the shown fill becomes the stored target at once.
    void UpdateAdrenalinImmediately();
    void UpdateElementsImmediately();
    void SetHudEnable(bool newEnable);

    bool isElementsUi() const { return _isElementsUi; }
    // Marks in rising order of multiplier; stays empty in layout B.
    const std::vector<engine::Handle<engine::ui::Text>>& multipliersMarks() const {
        return _multipliersMarks;
    }

    // The mark template is a function and is not visited, so it has to be set in code.
    template <class V>
    void Reflect(V& v) {
        v("root", root);
        v("adrenalinFill", adrenalinFill);
        v("layer01Icon", layer01Icon);
        v("layer02Icon", layer02Icon);
        v("layout", layout);
        v("rootB", rootB);
        v("adrenalinFill01B", adrenalinFill01B);
        v("adrenalinFill01BImage", adrenalinFill01BImage);
        v("adrenalinFill02B", adrenalinFill02B);
        v("adrenalinFill02BImage", adrenalinFill02BImage);
        v("layer01IconB", layer01IconB);
        v("layer02IconB", layer02IconB);
        v("layer03IconB", layer03IconB);
        v("multZone01", multZone01);
        v("multZone01Bg", multZone01Bg);
        v("multZone02", multZone02);
        v("multZone02Bg", multZone02Bg);
        v("multZoneText01", multZoneText01);
        v("multZoneText02", multZoneText02);
        v("adrenalinPanelSetup", adrenalinPanelSetup);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void InitiateLayoutA(const std::vector<EElement>& elements, float maxDamageMult);
    void InitiateLayoutB(const std::vector<EElement>& elements, float maxDamageMult);
    void ConfigureSliderFilling();
    void Slide(float target, float& shown, engine::ui::Image* bar) const;

    // These two defaults are replaced from the setup in Initiate.
    float _slidingTime = 0.7f;
    float _multiplierStep = 1.0f;
    bool _isInitiated = false;
    engine::Connections _connections;
    // The target, and below it the fill now shown; the shown one may exceed the target for a frame
    // while rising.
    float _adrenalin = 0.0f;
    float _fillAdrenalin = 0.0f;
    std::vector<engine::Handle<engine::ui::Text>> _multipliersMarks;
    // Targets of the two element bars, followed by their shown fills in the same order.
    float _element1 = 0.0f;
    float _element2 = 0.0f;
    float _fillElement1 = 0.0f;
    float _fillElement2 = 0.0f;
    bool _isElementsUi = false;
    // True for two or more wanted elements; when false the second bar is not slid.
    bool _isTwoElement = false;
};

}  // namespace game
