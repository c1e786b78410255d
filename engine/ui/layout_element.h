#pragma once

#include "engine/ui/layout_input.h"
#include "engine/ui/layout_version.h"

namespace engine::ui {

// Overrides what an element asks of its layout group. A negative value leaves that size to
// the element's content; ignoreLayout takes the element out of the group's layout entirely.
// Each setter marks the layout changed when the value differs.
class LayoutElement : public LayoutInput {
public:
    bool ignoreLayout() const { return ignoreLayout_; }
    float minWidth() const { return minWidth_; }
    float minHeight() const { return minHeight_; }
    float preferredWidth() const { return preferredWidth_; }
    float preferredHeight() const { return preferredHeight_; }
    float flexibleWidth() const { return flexibleWidth_; }
    float flexibleHeight() const { return flexibleHeight_; }

    void SetIgnoreLayout(bool ignore) { SetLayoutValue(ignoreLayout_, ignore); }
    void SetMinWidth(float value) { SetLayoutValue(minWidth_, value); }
    void SetMinHeight(float value) { SetLayoutValue(minHeight_, value); }
    void SetPreferredWidth(float value) { SetLayoutValue(preferredWidth_, value); }
    void SetPreferredHeight(float value) { SetLayoutValue(preferredHeight_, value); }
    void SetFlexibleWidth(float value) { SetLayoutValue(flexibleWidth_, value); }
    void SetFlexibleHeight(float value) { SetLayoutValue(flexibleHeight_, value); }

private:
    bool ignoreLayout_ = false;
    float minWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float flexibleHeight_ = -1.0f;
};

}  // namespace engine::ui
