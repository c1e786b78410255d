/*
 * Builds the three new-item screens and the chest screens in code when the component awakes. Each
 * new-item screen is put together in the same order: a shaded root, a title, a card with picture
 * and name, the buttons, and last the screen component, whose links are then bound to the parts
 * just made. The skin and hat cards hold a raw image that gets its texture later through
 * RoomPicturePanel::Initiate, while the element card holds a plain image over a glow. No button is
 * given a handler here; the screen components receive the buttons through their links.
 */
#include "game/ui/reward_screens_layout.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/raw_image.h"
#include "game/room/skin_rotation.h"
#include "game/ui/chest_screens_build.h"
#include "game/ui/new_element_screen.h"
#include "game/ui/new_hat_screen.h"
#include "game/ui/new_skin_screen.h"
#include "game/ui/result_button_names.h"
#include "game/ui/reward_button_maker.h"
#include "game/ui/ui_kit.h"

namespace game {
namespace {

using engine::Vector2;
using namespace ui_kit;

// Where the parts of a reward screen sit, below the top of the 1080 x 1920 reference.
constexpr float kTitleY = -250.0f;
// Heights refer to the centres of the parts, so a change to one size can make neighbours touch:
// the card's rim is 996 high and reaches from -362 to -1358, just under the title's lower edge at
// -250 - 90 = -340.
constexpr float kCardY = -860.0f;
constexpr Vector2 kCardSize{900.0f, 980.0f};
constexpr float kPictureY = -40.0f;  // inside the card, from its centre
constexpr float kPictureSize = 760.0f;
constexpr float kIconY = 40.0f;  // inside the card, from its centre
constexpr float kIconSize = 500.0f;
// The glow ends at 40 - 320 = -280 and the name's box begins at -410 + 65 = -345, which leaves 65
// units between them.
constexpr float kGlowSize = 640.0f;
constexpr float kNameY = -410.0f;  // inside the card, from its centre
constexpr float kTakeY = -1510.0f;
constexpr float kPassY = -1740.0f;

void Title(engine::Transform& screen, const std::string& text) {
    Label("Title", screen, text, 120.0f, kTop, {0.0f, kTitleY}, {1000.0f, 180.0f}, true,
          palette::kGold);
}

// The card the item stands on: a rounded panel with a gold rim, and the name along its foot.
engine::ui::RectTransform& Card(engine::Transform& screen, engine::ui::Text*& name) {
    // The rim is 16 units larger than the face both ways, and the face is centred on it, so 8
    // units of gold show on each side.
    engine::ui::RectTransform& rim =
        Element("Card", screen, kTop, {0.0f, kCardY}, {kCardSize.x + 16.0f, kCardSize.y + 16.0f});
    Fill(rim, palette::kGold, "rounded").SetRaycastTarget(false);
    engine::ui::RectTransform& card = Element("Face", rim.transform(), kCentre, {}, kCardSize);
    Fill(card, palette::kPanel, "rounded").SetRaycastTarget(false);
    name = &Label("Name", card.transform(), "", 88.0f, kCentre, {0.0f, kNameY},
                  {kCardSize.x - 60.0f, 130.0f}, true);
    return card;
}

// The three screens share this button's look and place; only the object's name differs.
engine::ui::Button& Pass(const char* name, engine::Transform& screen) {
    return MakeButton(name, screen, "NO, THANKS", palette::kGrey, kTop, {0.0f, kPassY},
                      {480.0f, 120.0f});
}

// The skins room's picture on the card; dragging over it turns the fighter. The panel that
// shows it goes on the card.
engine::GameObject& RoomPicture(engine::Transform& screen, bool isTurnable) {
    // Card needs somewhere to put the label, but it goes unused here because BindPicture looks it
    // up again from the card.
    engine::ui::Text* name = nullptr;
    engine::ui::RectTransform& card = Card(screen, name);
    engine::ui::RectTransform& frame = Element("Picture", card.transform(), kCentre,
                                               {0.0f, kPictureY}, {kPictureSize, kPictureSize});
    frame.gameObject().AddComponent<engine::ui::RawImage>();
    // The drag handler sits on the picture's own object, so only a drag on the picture turns the
    // fighter, not one on the card around it.
    if (isTurnable) frame.gameObject().AddComponent<SkinRotation>();
    return card.gameObject();
}

// Finds the parts by type, so the card must hold one raw image and one text; a second of either
// could be bound by mistake. The results are used without a null check, so RoomPicture has to have
// filled the card first. Taking the base class lets the skin and hat panels share it.
void BindPicture(RoomPicturePanel& panel) {
    engine::GameObject& card = panel.gameObject();
    panel.image.Bind(card.GetComponentInChildren<engine::ui::RawImage>(true)->gameObject());
    panel.nameText.Bind(card.GetComponentInChildren<engine::ui::Text>(true)->gameObject());
}

void BuildNewSkinScreen(engine::Transform& parent) {
    engine::ui::RectTransform& root = ShadedScreen("NewSkinScreen", parent);
    engine::Transform& screen = root.transform();
    Title(screen, "NEW SKIN!");
    // The panel goes on the card's face, above the picture and the name in the hierarchy, which is
    // what lets BindPicture search downwards for them.
    auto& panel = RoomPicture(screen, true).AddComponent<NewSkinPanel>();
    BindPicture(panel);
    RewardButton& take =
        MakeRewardButton(result_buttons::kNewSkinReward, screen, "UNLOCK", palette::kGreen, kTakeY);
    engine::ui::Button& pass = Pass(result_buttons::kNewSkinDiscard, screen);
    auto& skin = root.gameObject().AddComponent<NewSkinScreen>();
    skin.newSkinRewardButton.Bind(take.gameObject());
    skin.newSkinDiscardButton.Bind(pass.gameObject());
    skin.newSkinPanel.Bind(panel.gameObject());
}

void BuildNewHatScreen(engine::Transform& parent) {
    engine::ui::RectTransform& root = ShadedScreen("NewHatScreen", parent);
    engine::Transform& screen = root.transform();
    Title(screen, "NEW HAT!");
    // The hat's picture is built without SkinRotation, so dragging does not turn it.
    auto& panel = RoomPicture(screen, false).AddComponent<NewHatPanel>();
    BindPicture(panel);
    RewardButton& take =
        MakeRewardButton(result_buttons::kNewHatReward, screen, "KEEP IT", palette::kGreen, kTakeY);
    engine::ui::Button& pass = Pass(result_buttons::kNewHatDiscard, screen);
    auto& hat = root.gameObject().AddComponent<NewHatScreen>();
    hat.newHatRewardButton.Bind(take.gameObject());
    hat.newHatDiscardButton.Bind(pass.gameObject());
    hat.newHatPanel.Bind(panel.gameObject());
}

// The element's icon on a soft disc of light, in the icon's own colours, clear of the name.
NewElementPanel& ElementPicture(engine::Transform& screen) {
    engine::ui::Text* name = nullptr;
    engine::ui::RectTransform& card = Card(screen, name);
    const Vector2 at{0.0f, kIconY};
    Fill(Element("Glow", card.transform(), kCentre, at, {kGlowSize, kGlowSize}),
         {1.0f, 1.0f, 1.0f, 0.09f}, "symbol: ")
        .SetRaycastTarget(false);
    engine::ui::Image& picture = Fill(
        Element("Icon", card.transform(), kCentre, at, {kIconSize, kIconSize}), palette::kText);
    picture.SetRaycastTarget(false);
    auto& panel = card.gameObject().AddComponent<NewElementPanel>();
    panel.image.Bind(picture.gameObject());
    panel.nameText.Bind(name->gameObject());
    return panel;
}

void BuildNewElementScreen(engine::Transform& parent) {
    engine::ui::RectTransform& root = ShadedScreen("NewElementScreen", parent);
    engine::Transform& screen = root.transform();
    Title(screen, "NEW ELEMENT!");
    NewElementPanel& panel = ElementPicture(screen);
    RewardButton& take = MakeRewardButton(result_buttons::kNewElementReward, screen, "UNLOCK",
                                          palette::kGreen, kTakeY);
    engine::ui::Button& pass = Pass(result_buttons::kNewElementDiscard, screen);
    // Stands at kTakeY, the same height as the reward button, so the two are alternatives and
    // would overlap if both were shown. Both are bound to the screen component.
    engine::ui::Button& claim = MakeButton(result_buttons::kNewElementClaim, screen, "CLAIM",
                                           palette::kGreen, kTop, {0.0f, kTakeY}, {680.0f, 160.0f});
    auto& element = root.gameObject().AddComponent<NewElementScreen>();
    element.newElementRewardButton.Bind(take.gameObject());
    element.newElementDiscardButton.Bind(pass.gameObject());
    element.newElementClaimButton.Bind(claim.gameObject());
    element.newElementPanel.Bind(panel.gameObject());
}

}  // namespace

// The screens become children of this component's own object, so they move and go with it.
void RewardScreensLayout::Awake() {
    engine::Transform& parent = transform();
    BuildNewSkinScreen(parent);
    BuildNewHatScreen(parent);
    BuildNewElementScreen(parent);
    chest_screens::Build(parent);
}

}  // namespace game
