#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

// A world with an event system and one canvas over a 1080 x 1920 screen, so canvas units are
// screen pixels until a test changes the screen. Tables of cases build a fresh one per case.
class UiScene {
public:
    UiScene() {
        world.input().SetScreenSize({1080.0f, 1920.0f});
        world.CreateObject("EventSystem").AddComponent<EventSystem>();
        canvas = &MakeCanvas("Canvas", 0);
    }

    Canvas& MakeCanvas(const std::string& name, int sortOrder) {
        GameObject& object = world.CreateObject(name);
        object.AddComponent<RectTransform>();
        Canvas& made = object.AddComponent<Canvas>();
        made.SetSortOrder(sortOrder);
        object.AddComponent<CanvasScaler>();
        return made;
    }

    // An element whose lower-left corner is at (x, y) of its parent, in units.
    RectTransform& Box(const std::string& name, float x, float y, float width, float height,
                       Transform* parent = nullptr) {
        GameObject& object =
            world.CreateObject(name, parent != nullptr ? parent : &canvas->transform());
        RectTransform& element = object.AddComponent<RectTransform>();
        element.SetAnchors(Vector2(0.0f));
        element.SetPivot(Vector2(0.0f));
        element.SetAnchoredPosition({x, y});
        element.SetSizeDelta({width, height});
        return element;
    }

    // The same with an image that touches land on.
    RectTransform& Panel(const std::string& name, float x, float y, float width, float height,
                         Transform* parent = nullptr) {
        RectTransform& element = Box(name, x, y, width, height, parent);
        element.gameObject().AddComponent<Image>();
        return element;
    }

    void Frame() { world.Step(1.0f / 60.0f); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    World world;
    Canvas* canvas = nullptr;
};

class UiFixture : public ::testing::Test, public UiScene {};

}  // namespace engine::ui
