#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/ui/layout_controller.h"
#include "engine/ui/layout_input.h"
#include "engine/ui/pointer_handlers.h"

namespace engine::ui {

class RectTransform;

// Pages side by side, one viewport wide each, swiped horizontally and snapping to a page.
// The pages live under a "Content" child that the scroller makes when it has none. A swipe
// turns the page when it covers swipeThreshold of a page width or is released faster than
// swipeVelocityThreshold (units per second); otherwise the page springs back. Snapping takes
// snapTime seconds of unscaled time, so it works while the game is paused. An attached
// pagination row shows the current page on its toggles.
class PageScroller : public LayoutInput,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler,
                     public LayoutController {
public:
    float swipeThreshold = 0.2f;
    float swipeVelocityThreshold = 1500.0f;
    float snapTime = 0.25f;
    // How far past the first or last page a drag may pull, in page widths.
    float overscroll = 0.15f;
    Event<int> onPageChanged;

    int pageCount() const;
    int currentPage() const { return currentPage_; }
    bool isSnapping() const { return snapping_; }
    // The content's offset in units: 0 on the first page, minus a page width per page.
    float contentPosition() const { return position_; }
    RectTransform& content();

    // Moves the page under the content, after the others.
    void AddPage(RectTransform& page);
    // Shows the page at once, with no animation and no page-changed event.
    void SetStartPage(int page);
    // Snaps to the page (clamped to the pages there are).
    void GoToPage(int page);
    void AttachPagination(GameObject& row);

    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void SetLayout() override;

protected:
    void Update() override;

private:
    float PageWidth() const;
    int ClampPage(int page) const;
    void ChangePage(int page);
    void StartSnap();
    void ShowPagination();
    std::vector<RectTransform*> LivePages();

    std::vector<Handle<RectTransform>> pages_;
    Handle<RectTransform> content_;
    ObjectHandle pagination_;
    int currentPage_ = 0;
    float position_ = 0.0f;
    bool dragging_ = false;
    float dragStart_ = 0.0f;
    float velocity_ = 0.0f;
    std::uint64_t lastDragFrame_ = 0;
    bool snapping_ = false;
    float snapFrom_ = 0.0f;
    float snapElapsed_ = 0.0f;
};

}  // namespace engine::ui
