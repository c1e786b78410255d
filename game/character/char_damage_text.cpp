/*
 * Shows a climbing, fading number for each damage event of a fighter. OnDamaged places a text in
 * the interface layer, records it as shown and has LiftAbove clear the older ones out of its way.
 * Update ages the shown numbers and passes expired ones to the hidden list, which TakeText
 * searches before it makes a new object. The texts live under the layer and are held by handle, so
 * a handle is checked for a lost object before its text is used.
 */
#include "game/character/char_damage_text.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/character/character.h"
#include "game/core/ui_layer.h"

namespace game {

namespace {

// A bold digit is about this share of the font size wide, and a line this share high.
constexpr float kDigitWidth = 0.62f;
constexpr float kLineHeight = 1.05f;

engine::ui::RectTransform* RectOf(const engine::ObjectHandle& text) {
    engine::GameObject* made = text.Get();
    return made ? made->GetComponent<engine::ui::RectTransform>() : nullptr;
}

// Boxes that only touch, or overlap by less than this, do not overlap: a number lifted to sit
// on another's top edge may land a rounding error short of it, and must not be lifted again.
constexpr float kTouching = 0.01f;

bool Overlaps(engine::Vector2 a, engine::Vector2 aSize, engine::Vector2 b, engine::Vector2 bSize) {
    const engine::Vector2 apart = glm::abs(a - b);
    // Centred boxes touch when their centres are half the summed sizes apart. Two boxes 40 wide
    // therefore overlap in x only when their centres are closer than 39.99.
    const engine::Vector2 reach = (aSize + bSize) * 0.5f - kTouching;
    return apart.x < reach.x && apart.y < reach.y;
}

}  // namespace

std::string CharDamageText::DamageLabel(float damage) {
    return std::to_string(engine::math::RoundToInt(damage));
}

engine::Vector2 CharDamageText::DigitsSize(const std::string& label) const {
    const float size = textTemplate.fontSize;
    // At font size 64 the label "125" takes 64 * 0.62 * 3 = 119.04 by 64 * 1.05 = 67.2 units.
    return {size * kDigitWidth * static_cast<float>(label.size()), size * kLineHeight};
}

void CharDamageText::OnEnable() {
    if (Character* fighter = character.get()) {
        _damaged = fighter->OnDamaged.Subscribe<&CharDamageText::OnDamaged>(this);
    }
}

void CharDamageText::OnDisable() {
    _damaged.Reset();
    // The numbers still showing go now rather than staying on screen for good.
    for (const ShownNumber& shown : _shown) {
        if (engine::GameObject* text = shown.text.Get()) {
            text->SetActive(false);
            _hidden.push_back(shown.text);
        }
    }
    _shown.clear();
}

// The numbers belong to the fighter, not to the interface layer that outlives it.
void CharDamageText::OnDestroy() {
    // Shown numbers join the hidden ones first, so the one loop below destroys both kinds.
    for (const ShownNumber& shown : std::exchange(_shown, {})) _hidden.push_back(shown.text);
    for (const engine::ObjectHandle& text : std::exchange(_hidden, {})) {
        if (engine::GameObject* made = text.Get()) world().Destroy(*made);
    }
}

void CharDamageText::Update() {
    const float dt = world().time().deltaTime();
    // With a time of 1 second and a fade share of 0.4, the fade covers the last 0.4 seconds.
    const float fadeTime = time * textTemplate.fadeShare;
    for (ShownNumber& shown : _shown) {
        shown.age += dt;
        engine::ui::RectTransform* rect = RectOf(shown.text);
        // The entry of a lost text is skipped here and removed by the erase below.
        if (rect == nullptr) continue;
        if (shown.age >= time) {
            rect->gameObject().SetActive(false);
            // The entry stays in _shown for now, since erasing inside this loop would invalidate
            // it; being inactive marks it for removal afterwards.
            _hidden.push_back(shown.text);
            continue;
        }
        rect->SetAnchoredPosition(rect->anchoredPosition() +
                                  engine::Vector2(0.0f, textTemplate.riseSpeed * dt));
        const float left = time - shown.age;
        if (fadeTime > 0.0f && left < fadeTime) {
            auto* label = rect->GetComponent<engine::ui::Text>();
            // The alpha is worked out from the template, not from the current colour, so the fade
            // does not compound from frame to frame: with 0.1 of 0.4 seconds left it is a quarter
            // of the template's. The check on fadeTime also keeps this from dividing by zero.
            label->color.a = textTemplate.color.a * std::max(0.0f, left / fadeTime);
        }
    }
    std::erase_if(_shown, [](const ShownNumber& shown) {
        const engine::GameObject* text = shown.text.Get();
        return text == nullptr || !text->activeSelf();
    });
}

// Newest first, each older number moves up until no newer one covers it; all climb at one
// speed afterwards, so they never meet again.
void CharDamageText::LiftAbove(const ShownNumber& newest) {
    std::vector<std::pair<engine::ui::RectTransform*, engine::Vector2>>& settled = _settled;
    settled.clear();
    if (engine::ui::RectTransform* rect = RectOf(newest.text))
        settled.emplace_back(rect, newest.digits);
    for (auto older = _shown.rbegin(); older != _shown.rend(); ++older) {
        engine::ui::RectTransform* rect = RectOf(older->text);
        // OnDamaged has already added the newest number to _shown, so it is met here too and must
        // not be lifted above itself.
        if (rect == nullptr || older->text == newest.text) continue;
        // Clearing one settled number can push this one onto another, so the check repeats until a
        // whole pass moves nothing. It ends because each lift goes upwards only.
        for (bool moved = true; moved;) {
            moved = false;
            for (const auto& [above, size] : settled) {
                if (!Overlaps(rect->anchoredPosition(), older->digits, above->anchoredPosition(),
                              size)) {
                    continue;
                }
                // Sets the older box's bottom edge on the other's top edge: with both 67.2 high
                // and the settled one at y 300, the older centre goes to 367.2.
                rect->SetAnchoredPosition(
                    {rect->anchoredPosition().x,
                     above->anchoredPosition().y + (size.y + older->digits.y) * 0.5f});
                moved = true;
            }
        }
        settled.emplace_back(rect, older->digits);
    }
}

void CharDamageText::OnDamaged(float damage) {
    engine::ui::RectTransform* layer = UILayer::RectTransform();
    const engine::render::Camera* camera = engine::render::Camera::main(world());
    const Character* fighter = character.get();
    if (layer == nullptr || camera == nullptr || fighter == nullptr) return;

    const engine::Vector2 screen = world().input().screenSize();
    // The random offset is added in screen pixels, before the conversion to interface units below.
    // Its depth part is not used.
    const engine::Vector3 projected =
        camera->WorldToScreenPoint(fighter->transform().position(), static_cast<int>(screen.x),
                                   static_cast<int>(screen.y)) +
        world().random().InsideUnitSphere() * offsetRadius;

    engine::GameObject& made = TakeText(layer->transform());
    auto& rect = *made.GetComponent<engine::ui::RectTransform>();
    const engine::ui::RectFrame parent = layer->frame();
    // Both anchors sit at the parent's minimum corner, so the anchored position below has to be
    // measured from that corner.
    rect.SetAnchors(engine::Vector2{0.0f});
    rect.SetSizeDelta(textTemplate.size);
    // Takes the parent's corner off the screen point and divides by the parent's unit: x 500 with
    // a corner at 100 and a unit of 2 gives 200.
    rect.SetAnchoredPosition((engine::Vector2{projected.x, projected.y} - parent.rect.min()) /
                             parent.unit);

    auto& label = *made.GetComponent<engine::ui::Text>();
    label.text = DamageLabel(damage);
    // A reused text still has the faded alpha of its last showing, so the colour is set afresh.
    label.color = textTemplate.color;
    label.SetRaycastTarget(false);
    label.settings.fontSize = textTemplate.fontSize;
    label.settings.wrap = false;
    label.settings.horizontal = engine::ui::HorizontalAlignment::Center;
    label.settings.vertical = engine::ui::VerticalAlignment::Middle;
    if (textTemplate.bold) label.fontName = "fonts/DejaVuSans-Bold";
    // Adding at the end keeps _shown oldest first, the order LiftAbove walks backwards.
    _shown.push_back({made.handle(), DigitsSize(label.text)});
    LiftAbove(_shown.back());
}

// A hidden number still in the layer, or a new one.
engine::GameObject& CharDamageText::TakeText(engine::Transform& layer) {
    while (!_hidden.empty()) {
        engine::GameObject* text = _hidden.back().Get();
        // Removed before it is checked, so an entry that does not fit is dropped and the search
        // moves on.
        _hidden.pop_back();
        if (text == nullptr || text->transform().parent() != &layer) continue;
        text->SetActive(true);
        return *text;
    }
    // OnDamaged uses both components without a null check, so a text made here must carry the two
    // of them.
    engine::GameObject& made = world().CreateObject("Damage Text", &layer);
    made.AddComponent<engine::ui::RectTransform>();
    made.AddComponent<engine::ui::Text>();
    return made;
}

}  // namespace game
