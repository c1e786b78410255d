/*
 * Moves a strip of pages by one offset, position_, which follows the finger during a drag, eases
 * to the current page during a snap and otherwise rests on that page. Ending a drag picks the
 * target page and starts the snap, which Update advances frame by frame. SetLayout turns the
 * offset into rectangles for the strip and its pages. Pages are held by handles, and those that
 * have gone empty are dropped when the pages are next laid out.
 */
#include "engine/ui/page_scroller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/math/math.h"
#include "engine/ui/layout_version.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"

namespace engine::ui {

RectTransform& PageScroller::content() {
    if (RectTransform* existing = content_.Get()) return *existing;
    Transform* child = transform().Find("Content");
    RectTransform* found =
        child != nullptr ? child->gameObject().GetComponent<RectTransform>() : nullptr;
    // A "Content" child without a RectTransform does not count, and a new object is made beside
    // it.
    if (found == nullptr) {
        found = &world().CreateObject("Content", &transform()).AddComponent<RectTransform>();
    }
    content_ = Handle<RectTransform>(found);
    return *found;
}

std::vector<RectTransform*> PageScroller::LivePages() {
    std::erase_if(pages_, [](const Handle<RectTransform>& page) { return !page; });
    std::vector<RectTransform*> live;
    for (const Handle<RectTransform>& page : pages_) live.push_back(page.Get());
    return live;
}

int PageScroller::pageCount() const {
    return static_cast<int>(std::count_if(pages_.begin(), pages_.end(),
                                          [](const Handle<RectTransform>& p) { return bool(p); }));
}

float PageScroller::PageWidth() const {
    const RectTransform* viewport = GetComponent<RectTransform>();
    return viewport != nullptr ? viewport->rect().width : 0.0f;
}

int PageScroller::ClampPage(int page) const {
    // With no pages the upper bound stays 0, because std::clamp needs its low bound not above its
    // high one.
    return std::clamp(page, 0, std::max(0, pageCount() - 1));
}

void PageScroller::AddPage(RectTransform& page) {
    page.transform().SetParent(&content().transform(), false);
    pages_.emplace_back(page);
    SetLayout();
    ShowPagination();
}

void PageScroller::SetStartPage(int page) {
    currentPage_ = ClampPage(page);
    // A snap still running would go on easing from its old start and undo the jump.
    snapping_ = false;
    position_ = -float(currentPage_) * PageWidth();
    SetLayout();
    ShowPagination();
}

void PageScroller::GoToPage(int page) {
    ChangePage(ClampPage(page));
    // Runs even when the page stays the same, so a strip that is off its place is still brought
    // back.
    StartSnap();
}

void PageScroller::AttachPagination(GameObject& row) {
    pagination_ = row.handle();
    ShowPagination();
}

void PageScroller::ChangePage(int page) {
    if (page == currentPage_) return;
    currentPage_ = page;
    MarkLayoutChanged();  // the content's place at rest follows the page
    ShowPagination();
    // Raised last, so listeners already see the new current page and the updated toggles.
    onPageChanged.Raise(page);
}

void PageScroller::ShowPagination() {
    GameObject* row = pagination_.Get();
    if (row == nullptr) return;
    const std::vector<Toggle*> toggles = row->GetComponentsInChildren<Toggle>(true);
    for (size_t i = 0; i < toggles.size(); ++i) {
        toggles[i]->SetIsOnWithoutNotify(static_cast<int>(i) == currentPage_);
    }
}

void PageScroller::StartSnap() {
    MarkLayoutChanged();
    snapping_ = true;
    snapFrom_ = position_;
    snapElapsed_ = 0.0f;
    // Without a duration the strip goes straight to its place, which also keeps Update from
    // dividing by zero.
    if (snapTime <= 0.0f) {
        snapping_ = false;
        position_ = -float(currentPage_) * PageWidth();
    }
}

void PageScroller::OnBeginDrag(PointerEventData&) {
    MarkLayoutChanged();
    dragging_ = true;
    snapping_ = false;
    dragStart_ = position_;
    velocity_ = 0.0f;
}

void PageScroller::OnDrag(PointerEventData& event) {
    if (!dragging_) return;
    const RectTransform* viewport = GetComponent<RectTransform>();
    const float unit = viewport != nullptr ? viewport->frame().unit.x : 1.0f;
    // Turns screen pixels into the viewport's units: 30 pixels at 2 pixels per unit move the strip
    // by 15.
    const float moved = unit != 0.0f ? event.delta.x / unit : 0.0f;
    const float width = PageWidth();
    const float first = overscroll * width;
    // Offsets are negative towards later pages. Three pages 400 wide with overscroll 0.15 allow
    // -860 to 60.
    const float last = -float(std::max(0, pageCount() - 1)) * width - overscroll * width;
    position_ = std::clamp(position_ + moved, last, first);
    const float dt = world().time().unscaledDeltaTime();
    if (dt > 0.0f) velocity_ = moved / dt;
    lastDragFrame_ = world().time().frameCount();
    SetLayout();
}

void PageScroller::OnEndDrag(PointerEventData&) {
    if (!dragging_) return;
    MarkLayoutChanged();
    dragging_ = false;
    const float width = PageWidth();
    // The nearest page wins first: offset -650 at width 400 is 1.625 and rounds to page 2. A
    // viewport without width keeps the current page.
    int target =
        width > 0.0f ? ClampPage(static_cast<int>(std::lround(-position_ / width))) : currentPage_;
    if (target == currentPage_) {
        const float travelled = position_ - dragStart_;
        const bool flick = std::abs(velocity_) >= swipeVelocityThreshold;
        // A swipe too short to round to another page can still turn it: at width 400 and threshold
        // 0.2, 80 units are enough.
        const bool far = std::abs(travelled) >= swipeThreshold * width;
        // Content moving left (negative) brings the next page in.
        const float direction = flick ? velocity_ : travelled;
        // A flick's direction outranks the distance travelled, so a strip pulled left but flung
        // right goes back a page.
        if ((flick || far) && direction != 0.0f) {
            target = ClampPage(currentPage_ + (direction < 0.0f ? 1 : -1));
        }
    }
    ChangePage(target);
    StartSnap();
}

void PageScroller::Update() {
    // A finger held still for a frame has no speed left to flick with.
    if (dragging_ && lastDragFrame_ != world().time().frameCount()) velocity_ = 0.0f;
    if (!snapping_) return;
    snapElapsed_ += world().time().unscaledDeltaTime();
    const float t = math::Clamp01(snapElapsed_ / snapTime);
    // Cubic ease-out, fast first and slow at the end: halfway through the time, 0.875 of the way
    // is done.
    const float eased = 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
    // The target is worked out anew each frame, so a viewport resized during the snap still ends
    // on the page.
    position_ = math::Lerp(snapFrom_, -float(currentPage_) * PageWidth(), eased);
    // Cleared before SetLayout, which then puts the strip exactly at its resting place.
    if (t >= 1.0f) snapping_ = false;
    SetLayout();
}

void PageScroller::SetLayout() {
    const float width = PageWidth();
    // At rest the content follows the current page, whatever the viewport's width became.
    if (!dragging_ && !snapping_) position_ = -float(currentPage_) * width;
    RectTransform& strip = content();
    const std::vector<RectTransform*> pages = LivePages();
    strip.SetAnchorMin({0.0f, 0.0f});
    strip.SetAnchorMax({0.0f, 1.0f});
    strip.SetPivot({0.0f, 0.5f});
    strip.SetSizeDelta({width * float(pages.size()), 0.0f});
    strip.SetAnchoredPosition({position_, 0.0f});
    for (size_t i = 0; i < pages.size(); ++i) {
        RectTransform& page = *pages[i];
        page.SetAnchorMin({0.0f, 0.0f});
        page.SetAnchorMax({0.0f, 1.0f});
        page.SetPivot({0.0f, 0.5f});
        page.SetSizeDelta({width, 0.0f});
        // Page i sits i widths into the strip, so a strip offset of -i widths brings it to the
        // viewport's left edge.
        page.SetAnchoredPosition({width * float(i), 0.0f});
    }
}

}  // namespace engine::ui
