#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout_rebuild.h"
#include "engine/ui/layout_version.h"
#include "engine/ui/text.h"

namespace engine::ui {
namespace {

// The canvases between OnEnable and OnDisable, of every world.
std::vector<Canvas*>& LiveCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

std::uint64_t canvasesMade = 0;

}  // namespace

Canvas::Canvas() : madeAt_(++canvasesMade) {}

Canvas::~Canvas() {
    std::erase(LiveCanvases(), this);
}

void Canvas::OnEnable() {
    LayoutInput::OnEnable();
    LiveCanvases().push_back(this);
}

void Canvas::OnDisable() {
    LayoutInput::OnDisable();
    std::erase(LiveCanvases(), this);
}

void Canvas::CollectTouchable(const World& world, std::vector<Canvas*>& into) {
    into.clear();
    for (Canvas* canvas : LiveCanvases()) {
        const GameObject& object = canvas->gameObject();
        // What a search of the world would skip: whatever goes at the end of this frame.
        if (&canvas->world() != &world || canvas->isDestroying() || object.isDestroying() ||
            !object.scene().isLoaded() || !canvas->isRootCanvas()) {
            continue;
        }
        // Insertion sort: a screen has a handful of canvases.
        auto at = into.end();
        while (at != into.begin()) {
            const Canvas& before = **std::prev(at);
            if (before.sortOrder_ < canvas->sortOrder_ ||
                (before.sortOrder_ == canvas->sortOrder_ && before.madeAt_ < canvas->madeAt_)) {
                break;
            }
            --at;
        }
        into.insert(at, canvas);
    }
}

void Canvas::SetSortOrder(int order) {
    if (order == sortOrder_) return;
    sortOrder_ = order;
    MarkTouchAreasChanged();
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
        if (t->gameObject().GetComponent<Canvas>() != nullptr) return false;
    }
    return true;
}

float Canvas::unitScale() const {
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    if (scaler != nullptr && scaler->enabled()) {
        return scaler->ScaleFactorFor(world().input().screenSize());
    }
    return scaleFactor_ > 0.0f ? scaleFactor_ : 1.0f;
}

Vector2 Canvas::size() const {
    return world().input().screenSize() / unitScale();
}

RectFrame Canvas::screenFrame() const {
    const Vector2 screen = world().input().screenSize();
    return {{0.0f, 0.0f, screen.x, screen.y}, Vector2(unitScale())};
}

void Canvas::LateUpdate() {
    if (!isRootCanvas()) return;
    Text::MarkChangedSizes();
    // The screen's size is read here rather than marked where it changes.
    const Vector2 screen = world().input().screenSize();
    const std::uint64_t version = LayoutVersion();
    if (version == laidOutVersion_ && screen == laidOutScreen_) return;
    // Taken before the pass: what the pass itself moves is laid out once more next frame,
    // as it was when every frame laid out.
    laidOutVersion_ = version;
    laidOutScreen_ = screen;
    RebuildLayout(gameObject());
    ++layoutPasses_;
}

}  // namespace engine::ui
